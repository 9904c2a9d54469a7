#include "hotspots/dialogobjecthotspot.h"
#include "hotspots/hotspotmodel.h"
#include "hotspottestsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

const QByteArray twoPointsOnePolyTwoAreas =
    "<hotspots><enabled>1</enabled>"
    "<hotspot><type>point</type><id>P1</id><skinid>s1</skinid><title>t1</title></hotspot>"
    "<hotspot><type>point</type><id>P2</id></hotspot>"
    "<hotspot><type>poly</type><id>Q1</id><url>u</url><target>_top</target></hotspot>"
    "<hotspot><id>3</id><title>Lid</title></hotspot><hotspot><id>7</id></hotspot></hotspots>";

} // namespace

class tst_HotspotModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cells_data();
    void cells();
    void headersAndFlags();
    void editing_data();
    void editing();
    void editShowsInFields();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<BwObjectProject> m_project;
    DialogObjectHotspot *m_dialog = nullptr;
    HotspotModel *m_model = nullptr;
};

void tst_HotspotModel::init()
{
    m_project = hotspotProject(m_dir, 1, 1, 1, QSize(8, 8), twoPointsOnePolyTwoAreas);
    m_dialog = new DialogObjectHotspot(m_project.get(), nullptr);
    m_model = m_dialog->model();
}

void tst_HotspotModel::cleanup()
{
    delete m_dialog;
}

void tst_HotspotModel::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("point") << 0 << QStringList{"Point", "P1", "s1", "t1", "", ""};
    QTest::newRow("second point") << 1 << QStringList{"Point", "P2", "", "", "", ""};
    QTest::newRow("polygon") << 2 << QStringList{"Polygon", "Q1", "", "", "u", "_top"};
    QTest::newRow("area with title") << 3 << QStringList{"Area", "3 - Lid", "", "Lid", "", ""};
    QTest::newRow("area without title") << 4 << QStringList{"Area", "Hotspot 7", "", "", "", ""};
}

void tst_HotspotModel::cells()
{
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(m_model->columnCount(), 6);
    for (int column = 0; column < 6; ++column) {
        QCOMPARE(m_model->index(row, column).data(Qt::DisplayRole).toString(), texts[column]);
        QCOMPARE(m_model->index(row, column).data(Qt::EditRole).toString(), texts[column]);
    }
    QVERIFY(!m_model->index(row, 1).data(Qt::ToolTipRole).isValid());
}

void tst_HotspotModel::headersAndFlags()
{
    QCOMPARE(m_model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("URL"));
    QVERIFY(!m_model->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    QVERIFY(!(m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(m_model->flags(m_model->index(4, 2)) & Qt::ItemIsEditable);
    QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemIsEnabled);
}

void tst_HotspotModel::editing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::newRow("point id") << 1 << 1 << "P3";
    // Ids are unique within a kind only.
    QTest::newRow("point id as a polygon's") << 0 << 1 << "Q1";
    QTest::newRow("polygon target") << 2 << 5 << "_self";
    QTest::newRow("area title") << 3 << 3 << "Box";
    QTest::newRow("area id unchanged") << 3 << 1 << "3 - Lid";
    QTest::newRow("area skin id unchanged") << 4 << 2 << "";
}

void tst_HotspotModel::editing()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, shown);
    const QModelIndex index = m_model->index(row, column);
    QVERIFY(!m_model->setData(index, QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(m_model->setData(index, shown == "3 - Lid" || column == 2 ? QStringLiteral("ignored") : shown,
                             Qt::EditRole));
    QCOMPARE(index.data().toString(), shown);
}

void tst_HotspotModel::editShowsInFields()
{
    // Area 3 is chosen in the area tab; a new point hotspot is current.
    m_dialog->addPointHSClicked();
    BwPointHotspot *added = m_dialog->currentPointHotspot();
    QVERIFY(m_model->setData(m_model->index(2, 3), QStringLiteral("knob"), Qt::EditRole));
    QCOMPARE(added->title, QStringLiteral("knob"));
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("title"))->text(), QStringLiteral("knob"));

    // Rows 4 and 5 are now areas 3 and 7.
    QVERIFY(m_model->setData(m_model->index(4, 3), QStringLiteral("Top"), Qt::EditRole));
    auto *areaId = m_dialog->findChild<QComboBox *>(QStringLiteral("areaId"));
    QCOMPARE(m_model->index(4, 1).data().toString(), QStringLiteral("3 - Top"));
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("areaTitle"))->text(), QStringLiteral("Top"));
    QCOMPARE(areaId->currentText(), QStringLiteral("3 - Top"));
    // Area 7 is not shown: its edit stays in the table.
    QVERIFY(m_model->setData(m_model->index(5, 4), QStringLiteral("http://x"), Qt::EditRole));
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("areaUrl"))->text(), QString());
}

QTEST_MAIN(tst_HotspotModel)
#include "tst_hotspotmodel.moc"
