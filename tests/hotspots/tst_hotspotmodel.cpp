/*
 * Tests the hotspot table model that DialogObjectHotspot exposes, using a project built from a
 * small hotspot XML. init builds a fresh project and dialog before each test function and each
 * data row, and cleanup deletes the dialog. The tests check each cell's display and edit text, the
 * headers and flags, which edits are accepted or ignored, how table edits reach the dialog's
 * fields, and whether user text keeps its left-to-right reading order in a right-to-left
 * interface.
 */
#include "hotspots/dialogobjecthotspot.h"
#include "hotspots/hotspotmodel.h"
#include "hotspottestsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QLineEdit>
#include <QListWidget>
#include <QMultiMap>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTextLayout>

namespace {

// Holds two points, one polygon and two entries without a type. The tests expect them as rows 0 to
// 4 in that order, with the untyped entries shown as areas.
const QByteArray twoPointsOnePolyTwoAreas =
    "<hotspots><enabled>1</enabled>"
    "<hotspot><type>point</type><id>P1</id><skinid>s1</skinid><title>t1</title></hotspot>"
    "<hotspot><type>point</type><id>P2</id></hotspot>"
    "<hotspot><type>poly</type><id>Q1</id><url>u</url><target>_top</target></hotspot>"
    "<hotspot><id>3</id><title>Lid</title></hotspot><hotspot><id>7</id></hotspot></hotspots>";

// A view shows what the user typed isolated from the cell around it.
QString isolated(const QString &text)
{
    // U+2068 (first strong isolate) and U+2069 (pop directional isolate) keep the text's own
    // direction from mixing with the text around it.
    return QChar(0x2068) + text + QChar(0x2069);
}

// The text as the eye reads it from left to right when a view lays it out
// in the given direction: characters in visual order, those of a
// right-to-left run mirrored, invisible formatting left out.
QString visualText(const QString &text, Qt::LayoutDirection direction, const QFont &font)
{
    // Uses the view's font so the glyph positions match what the view would draw.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    // Only one line is created, so every glyph's x position is measured on the same line and can
    // be compared with the others.
    layout.createLine();
    layout.endLayout();
    QMultiMap<qreal, QChar> placed;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        // Format characters such as the isolates from isolated() draw nothing, and characters with
        // no glyph have no position, so both are skipped.
        if (c.category() == QChar::Other_Format || runs.isEmpty() || runs.first().positions().isEmpty())
            continue;
        // Keying by x puts the characters in visual order. A multimap keeps glyphs that share an
        // x, and iterating it runs from the smallest x. A '<' drawn inside a right-to-left run
        // appears as '>', so it is stored mirrored.
        placed.insert(runs.first().positions().first().x(), runs.first().isRightToLeft() ? c.mirroredChar() : c);
    }
    QString shown;
    for (const QChar c : placed)
        shown += c;
    return shown;
}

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
    void typedTextKeepsItsOrderRightToLeft_data();
    void typedTextKeepsItsOrderRightToLeft();

private:
    // Shared by every test as the folder passed to hotspotProject.
    QTemporaryDir m_dir;
    std::unique_ptr<BwObjectProject> m_project;
    DialogObjectHotspot *m_dialog = nullptr;
    // Taken from m_dialog and not deleted here.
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
    // m_project is not reset here; the next init replaces it.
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
    // An area with a title shows "id - title" in the id column, and one without shows "Hotspot
    // id".
    QTest::newRow("area without title") << 4 << QStringList{"Area", "Hotspot 7", "", "", "", ""};
}

void tst_HotspotModel::cells()
{
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(m_model->columnCount(), 6);
    for (int column = 0; column < 6; ++column) {
        const QString typed = texts[column];
        // The type column is never wrapped, and an empty cell stays empty. Every other cell shows
        // the edit text inside isolates.
        QCOMPARE(m_model->index(row, column).data(Qt::DisplayRole).toString(),
                 column == 0 || typed.isEmpty() ? typed : isolated(typed));
        QCOMPARE(m_model->index(row, column).data(Qt::EditRole).toString(), typed);
    }
    QVERIFY(!m_model->index(row, 1).data(Qt::ToolTipRole).isValid());
}

void tst_HotspotModel::headersAndFlags()
{
    QCOMPARE(m_model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("URL"));
    QVERIFY(!m_model->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    QVERIFY(!(m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEditable));
    // Row 4 is the titleless area. Its skin-id cell reports itself as editable, yet editing()
    // shows that a write to it changes nothing.
    QVERIFY(m_model->flags(m_model->index(4, 2)) & Qt::ItemIsEditable);
    // The invalid index stands for the root, which is enabled and nothing else.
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
    // The area id column shows the composed "3 - Lid". Writing to it is accepted but leaves the
    // text as it was.
    QTest::newRow("area id unchanged") << 3 << 1 << "3 - Lid";
    QTest::newRow("area skin id unchanged") << 4 << 2 << "";
}

void tst_HotspotModel::editing()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, shown);
    const QModelIndex index = m_model->index(row, column);
    // Writes through the display role are refused.
    QVERIFY(!m_model->setData(index, QStringLiteral("x"), Qt::DisplayRole));
    // Cells whose value must not change get "ignored" written to them. setData still returns true,
    // and the check below confirms the old text remains.
    QVERIFY(m_model->setData(index, shown == "3 - Lid" || column == 2 ? QStringLiteral("ignored") : shown,
                             Qt::EditRole));
    QCOMPARE(index.data(Qt::EditRole).toString(), shown);
}

void tst_HotspotModel::editShowsInFields()
{
    // Area 3 is chosen in the area tab; a new point hotspot is current.
    m_dialog->addPointHSClicked();
    // The new point is placed after P1 and P2, ahead of the polygon, so it is row 2, and every
    // later row moves down by one.
    BwPointHotspot *added = m_dialog->currentPointHotspot();
    QVERIFY(m_model->setData(m_model->index(2, 3), QStringLiteral("knob"), Qt::EditRole));
    QCOMPARE(added->title, QStringLiteral("knob"));
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("title"))->text(), QStringLiteral("knob"));

    // Rows 4 and 5 are now areas 3 and 7.
    QVERIFY(m_model->setData(m_model->index(4, 3), QStringLiteral("Top"), Qt::EditRole));
    auto *areaId = m_dialog->findChild<QComboBox *>(QStringLiteral("areaId"));
    // The area's title change also changes its composed id text.
    QCOMPARE(m_model->index(4, 1).data(Qt::EditRole).toString(), QStringLiteral("3 - Top"));
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("areaTitle"))->text(), QStringLiteral("Top"));
    QCOMPARE(areaId->currentText(), QStringLiteral("3 - Top"));
    // Area 7 is not shown: its edit stays in the table.
    QVERIFY(m_model->setData(m_model->index(5, 4), QStringLiteral("http://x"), Qt::EditRole));
    // The area fields show area 3, whose URL is empty, so area 7's new URL does not appear there.
    QCOMPARE(m_dialog->findChild<QLineEdit *>(QStringLiteral("areaUrl"))->text(), QString());
}

void tst_HotspotModel::typedTextKeepsItsOrderRightToLeft_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seen");
    // Column -1 is the point hotspot's entry in the list beside the picture.
    QTest::newRow("title cell") << 3 << "Lid <b>x</b>" << "Lid <b>x</b>";
    QTest::newRow("id cell of a titled area") << 1 << "1 - Lid <b>x</b>" << "1 - Lid <b>x</b>";
    // The list entry is not compared with any edit text, so typed is left empty.
    QTest::newRow("point list entry") << -1 << "" << "<2> Handle";
}

// In a right-to-left interface a Latin title with brackets reads as typed:
// no bracket moves to the other end, no part swaps with the number or id.
void tst_HotspotModel::typedTextKeepsItsOrderRightToLeft()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, seen);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // The guard restores left-to-right when the test ends, including an early return from a failed
    // check, so later tests are not run right to left.
    const auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    const auto project = hotspotProject(m_dir, 1, 1, 1, QSize(8, 8),
                                        "<hotspots><enabled>1</enabled>"
                                        "<hotspot><type>point</type><id>2</id><title>Handle</title></hotspot>"
                                        "<hotspot><id>1</id><title>Lid &lt;b&gt;x&lt;/b&gt;</title></hotspot>"
                                        "</hotspots>");
    QVERIFY(project);
    DialogObjectHotspot dialog(project.get(), nullptr);
    QString shown;
    QWidget *view = nullptr;
    if (column < 0) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("hotspotList"));
        QVERIFY(list && list->count() == 1);
        shown = list->item(0)->text();
        view = list;
    } else {
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("hotspotTable"));
        QVERIFY(table);
        // The point comes first, so row 1 is the area.
        const QModelIndex cell = table->model()->index(1, column);
        QCOMPARE(cell.data(Qt::EditRole).toString(), typed);
        shown = cell.data(Qt::DisplayRole).toString();
        view = table;
    }
    // The view must take the application's direction, or the layout below would not test
    // right-to-left.
    QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(visualText(shown, view->layoutDirection(), view->font()), seen);
}

// Creates a QApplication, which the dialog's widgets need.
QTEST_MAIN(tst_HotspotModel)
#include "tst_hotspotmodel.moc"
