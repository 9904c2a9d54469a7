/*
 * Checks the mask panel built on a project holding one polygon, {a}, with its column reuse flag
 * and the top border set. Tests find check boxes by their text, select polygons by id through
 * slotMaskPolySelected and watch the panel's signals for feather, border and polygon changes.
 */
#include "imageprocessing/maskparams.h"

#include "imageprocessingtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

const QString stored = QStringLiteral(
    "<masks><enable>1</enable><masktop>1</masktop><maskpoly><id>{a}</id><column>0</column><row>0</row>"
    "<state>0</state><reusecolumn>1</reusecolumn><polygon>(1,1)(9,1)(9,9)</polygon></maskpoly></masks>");

// Returns the first check box with exactly this text, or null when none matches, so a test can
// also assert that a box is absent.
QCheckBox *box(MaskParams &panel, const QString &text)
{
    for (QCheckBox *check : panel.findChildren<QCheckBox *>())
        if (check->text() == text)
            return check;
    return nullptr;
}

} // namespace

class TestMaskParams : public QObject
{
    Q_OBJECT

private slots:
    void reuseRowsOnlyWithRows_data();
    void reuseRowsOnlyWithRows();
    void featherReportsWhenEditingEnds();
    void bordersReportAllFour();
    void selectionShowsStoredFlags();
    void lostPolygonClearsSelection();
};

void TestMaskParams::reuseRowsOnlyWithRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("rowBox");
    QTest::newRow("one row") << 1 << false;
    QTest::newRow("two rows") << 2 << true;
}

void TestMaskParams::reuseRowsOnlyWithRows()
{
    QFETCH(int, rows);
    QFETCH(bool, rowBox);
    // With one row the panel has no "Reuse in all rows" box and with two it has one; no states box
    // appears in either case.
    auto project = processingProject(stored, 4, rows);
    MaskParams panel(project.get(), nullptr);
    QVERIFY(box(panel, QStringLiteral("Reuse in all columns")));
    QCOMPARE(box(panel, QStringLiteral("Reuse in all rows")) != nullptr, rowBox);
    QVERIFY(!box(panel, QStringLiteral("Reuse in all states")));
}

void TestMaskParams::featherReportsWhenEditingEnds()
{
    auto project = processingProject(stored);
    MaskParams panel(project.get(), nullptr);
    QSignalSpy changed(&panel, &MaskParams::signalMaskParamsChanged);
    QSpinBox *feather = panel.findChild<QSpinBox *>();
    // Setting the value alone reports nothing; the change goes out only on editingFinished, with 5
    // in the last slot.
    feather->setValue(5);
    QCOMPARE(changed.count(), 0);
    emit feather->editingFinished();
    QCOMPARE(changed.first(), (QVariantList{0, 0, 0, 5}));
}

void TestMaskParams::bordersReportAllFour()
{
    auto project = processingProject(stored);
    MaskParams panel(project.get(), nullptr);
    QSignalSpy borders(&panel, &MaskParams::signalMaskBordersChanged);
    box(panel, QStringLiteral("Left"))->click();
    // Clicking one box reports all four flags, two of them set: the stored top and the clicked
    // left.
    QCOMPARE(borders.first(), (QVariantList{true, false, true, false}));
}

void TestMaskParams::selectionShowsStoredFlags()
{
    auto project = processingProject(stored);
    MaskParams panel(project.get(), nullptr);
    // The last group box belongs to the selected polygon and stays disabled while nothing is
    // selected.
    QGroupBox *active = panel.findChildren<QGroupBox *>().last();
    QVERIFY(!active->isEnabled());
    BwMaskPoly poly;
    poly.id = QStringLiteral("{a}");
    // Only the id is filled in, yet the columns box comes up checked, so the panel reads the flags
    // stored under that id.
    panel.slotMaskPolySelected(&poly);
    QVERIFY(active->isEnabled());
    QCheckBox *columns = box(panel, QStringLiteral("Reuse in all columns"));
    QVERIFY(columns->isChecked());
    QSignalSpy modified(&panel, &MaskParams::signalModifyMaskPoly);
    columns->click();
    QCOMPARE(modified.count(), 1);
    // The click sends exactly one modify request, carrying the cleared flag.
    QVERIFY(!modified.first()[0].value<BwMaskPoly *>()->reuseColumn);
}

void TestMaskParams::lostPolygonClearsSelection()
{
    auto project = processingProject(stored);
    MaskParams panel(project.get(), nullptr);
    BwMaskPoly poly;
    poly.id = QStringLiteral("{gone}");
    // An unknown id selects nothing.
    panel.slotMaskPolySelected(&poly);
    QVERIFY(panel.selectedPoly().id.isEmpty());
    poly.id = QStringLiteral("{a}");
    panel.slotMaskPolySelected(&poly);
    project.get()->config->imageProcessing->masks->clear();
    // Once the stored polygons are cleared, updateParams drops the selection and disables its
    // group.
    panel.updateParams();
    QVERIFY(panel.selectedPoly().id.isEmpty());
    QVERIFY(!panel.findChildren<QGroupBox *>().last()->isEnabled());
}

QTEST_MAIN(TestMaskParams)
#include "tst_maskparams.moc"
