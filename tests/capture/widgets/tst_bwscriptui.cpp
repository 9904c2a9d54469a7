/*
 * Loads small scripts into a BwTurntableControl and checks the widgets they build through
 * BwScriptPanels. setup and control widgets go into two separate grids. load() writes each script
 * to a temporary file, and each call uses a new host so that no earlier script stays loaded. The
 * tests reach the scripts' ex functions through the host's moveTo, step and isConnected calls,
 * whose results carry what the script observed.
 */
#include "capture/bwturntablecontrol.h"
#include "capture/widgets/bwscriptportcombobox.h"
#include "capture/widgets/bwscriptui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestBwScriptUI : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void comboBoxValues();
    void callbacks();
    void unloadEmptiesLayouts();
    void portDisplayNames_data();
    void portDisplayNames();

private:
    // Loads a script into a host with panels laid out into two grids.
    bool load(const QString &text);

    QTemporaryDir m_dir;
    BwScriptPanels m_panels;
    QWidget m_setupBox;
    QWidget m_controlBox;
    // The grids are created in the member initialisers and parented to the boxes declared just
    // before them, so each box exists first and owns its grid.
    QGridLayout *m_setupGrid = new QGridLayout(&m_setupBox);
    QGridLayout *m_controlGrid = new QGridLayout(&m_controlBox);
    // Declared last, so the host is destroyed before the grids and boxes it lays widgets into.
    std::unique_ptr<BwTurntableControl> m_host;
};

bool TestBwScriptUI::load(const QString &text)
{
    // Replacing the pointer destroys the previous host before the new one takes the grids.
    m_host = std::make_unique<BwTurntableControl>();
    m_host->setPanelFactory(&m_panels);
    m_host->setupLayout = m_setupGrid;
    m_host->controlLayout = m_controlGrid;
    const QString path = m_dir.filePath(QStringLiteral("panel.qs"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    file.close();
    // The result of loadScript for the written file; false also covers a file that could not be
    // written.
    return m_host->loadScript(path);
}

void TestBwScriptUI::layout()
{
    QVERIFY(load(QStringLiteral(
        "setup.addLabel('Port:'); setup.addComboBox(); setup.addButton('A'); setup.addButton('B');\n"
        "setup.addNewLine(); setup.addLabel('Speed:'); setup.addDoubleSpinBox(0, 10);")));
    const auto cellOf = [this](int index) {
        int row, column, rowSpan, columnSpan;
        m_setupGrid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
    };
    QCOMPARE(m_setupGrid->count(), 6);
    QList<QPoint> cells;
    for (int i = 0; i < 6; ++i)
        cells << cellOf(i);
    // Items start at column 1. addNewLine moves to the next row, again from column 1.
    QCOMPARE(cells, (QList<QPoint>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 1}, {2, 1}}));
    // Column 6 is expected to carry a stretch of 1.
    QCOMPARE(m_setupGrid->columnStretch(6), 1);
    QCOMPARE(m_controlGrid->count(), 0);
}

void TestBwScriptUI::comboBoxValues()
{
    QVERIFY(load(QStringLiteral(
        "var box = control.addComboBox();\n"
        "box.addItem('one', 1); box.addItem('two', 2); box.addItem('again', 2);\n"
        "function exMoveTo() { box.setCurrentValue(2); return box.currentIndex() == 2; }\n"
        "function exStep() { box.setCurrentValue(3); return box.currentIndex() == 2 && box.currentValue == 2"
        " && box.count() == 3; }\n"
        "function exIsConnected() { var empty = control.addCombobox(); return empty.currentValue === undefined; }")));
    QVERIFY(m_host->moveTo(0, 0));
    QVERIFY(m_host->step());
    QVERIFY(m_host->isConnected());
}

void TestBwScriptUI::callbacks()
{
    QVERIFY(load(QStringLiteral(
        "var clicks = [];\n"
        "var button = control.addButton('Go');\n"
        "button.onclick = function () { clicks.push('first'); };\n"
        "button.onClick = function () { clicks.push(this.text); };\n"
        "var check = control.addCheckbox('On');\n"
        "check.onChange = function (state) { clicks.push(state); };\n"
        "function exMoveTo() { return clicks.join(',') == 'Go,2'; }")));
    auto *button = qobject_cast<QPushButton *>(m_controlGrid->itemAt(0)->widget());
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    auto *check = qobject_cast<QAbstractButton *>(m_controlGrid->itemAt(1)->widget());
    check->click();
    QVERIFY(m_host->moveTo(0, 0));
}

void TestBwScriptUI::unloadEmptiesLayouts()
{
    QVERIFY(load(QStringLiteral("setup.addLabel('x'); control.addButton('y');")));
    QCOMPARE(m_setupGrid->count(), 1);
    m_host->unloadScript();
    QCOMPARE(m_setupGrid->count(), 0);
    QCOMPARE(m_controlGrid->count(), 0);
    // unloadScript must delete the widgets as well as take them out of the grids.
    QVERIFY(m_setupBox.findChildren<QWidget *>().isEmpty());
}

void TestBwScriptUI::portDisplayNames_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("withPort");
    QTest::addColumn<QString>("shown");
    QTest::newRow("product name") << "  USB Serial  " << false << "USB Serial";
    // Without a product name, the port's own name is shown; a product name is shown trimmed.
    QTest::newRow("no product name") << "" << false << "ttyUSB0";
    QTest::newRow("with port") << "USB Serial" << true << "USB Serial (/dev/ttyUSB0)";
}

void TestBwScriptUI::portDisplayNames()
{
    QFETCH(QString, product);
    QFETCH(bool, withPort);
    QFETCH(QString, shown);
    QCOMPARE(BwScriptPortComboBox::portDisplayName(product, QStringLiteral("/dev/ttyUSB0"), withPort), shown);
}

QTEST_MAIN(TestBwScriptUI)
#include "tst_bwscriptui.moc"
