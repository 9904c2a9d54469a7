/*
 * Checks the transform panel's five edit modes, the checkable buttons that switch them and the
 * spin boxes that report offsets as differences. The fixture builds a project with a chosen row
 * count and 36 as the count the anchor test wraps at, then collects the checkable buttons and the
 * spin boxes in creation order. modes() prints the five mode flags as one digit string so that a
 * whole state is compared at once.
 */
#include "imageprocessing/transformparams.h"

#include "imageprocessingtestsupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

struct Fixture
{
    explicit Fixture(int rows = 3, const QString &transform = QString())
        : project(processingProject(QStringLiteral("<transform><enable>1</enable>%1</transform>").arg(transform),
                                    36, rows))
        , panel(project.get(), nullptr)
    {
        for (QPushButton *button : panel.findChildren<QPushButton *>())
            if (button->isCheckable())
                buttons << button;
        spins = panel.findChildren<FocusSpinBox *>();
    }
    std::unique_ptr<BwObjectProject> project;
    TransformParams panel;
    // Crop, individual, major, minor and (with rows) row edit buttons.
    QList<QPushButton *> buttons;
    // Crop X, Y, offset X, Y, anchor, major X, Y, minor X, Y, row X, Y.
    QList<FocusSpinBox *> spins;
};

// The flags are in the order crop, individual, major, minor and row, so "10000" means only crop
// mode is on.
QString modes(const TransformParams &p)
{
    return QStringLiteral("%1%2%3%4%5")
        .arg(p.cropTransformMode)
        .arg(p.individualTransformMode)
        .arg(p.dewobbleMajorMode)
        .arg(p.dewobbleMinorMode)
        .arg(p.dewobbleRowMode);
}

} // namespace

class TestTransformParams : public QObject
{
    Q_OBJECT

private slots:
    void startsInCropMode();
    void rowOffsetOnlyWithRows();
    void individualButtonSwitchesMode();
    void dewobbleTypeChangeAnnouncesNewType();
    void spinBoxesReportDifferences();
    void anchorWrapsBackwards();
};

void TestTransformParams::startsInCropMode()
{
    Fixture f;
    QCOMPARE(modes(f.panel), QStringLiteral("10000"));
    QVERIFY(f.buttons.first()->isChecked());
    QCOMPARE(f.panel.findChild<QSlider *>()->value(), 20);
}

void TestTransformParams::rowOffsetOnlyWithRows()
{
    Fixture one(1);
    // The row edit button exists only when there is more than one row.
    QCOMPARE(one.buttons.size(), 4);
    Fixture three(3);
    QCOMPARE(three.buttons.size(), 5);
}

void TestTransformParams::individualButtonSwitchesMode()
{
    Fixture f;
    f.panel.toolActive = true;
    QStringList seen;
    connect(&f.panel, &TransformParams::signalToggleIndividualTransformMode,
            [&](bool on) { seen << QStringLiteral("ind %1").arg(on); });
    connect(&f.panel, &TransformParams::signalToggleCropTransformMode,
            [&](bool on) { seen << QStringLiteral("crop %1").arg(on); });
    f.buttons[1]->click();
    // Switching to individual mode announces the new mode first and only then turns crop mode off.
    QCOMPARE(seen, (QStringList{"ind 1", "crop 0"}));
    QCOMPARE(modes(f.panel), QStringLiteral("01000"));
}

void TestTransformParams::dewobbleTypeChangeAnnouncesNewType()
{
    Fixture f;
    QSignalSpy dewobble(&f.panel, &TransformParams::signalToggleDewobbleMode);
    f.buttons[2]->click();
    QCOMPARE(dewobble.count(), 1);
    f.buttons[3]->click();
    // Going from major to minor sends one signal naming the new type, with no separate signal
    // turning major off.
    QCOMPARE(dewobble.count(), 2);
    QCOMPARE(dewobble.last()[0].toBool(), true);
    QCOMPARE(dewobble.last()[1].value<DewobbleType>(), DewobbleMinor);
    QCOMPARE(modes(f.panel), QStringLiteral("00010"));
}

void TestTransformParams::spinBoxesReportDifferences()
{
    Fixture f(3, QStringLiteral("<dewobbletransform><row>1</row><state>0</state><minoroffy>3</minoroffy>"
                                "</dewobbletransform>"));
    // With row 1 and state 0 matching the dewobble element, the minor Y box shows the stored
    // offset 3.
    f.panel.setRowColumnState(1, 2, 0);
    QCOMPARE(f.spins[8]->value(), 3);
    QSignalSpy dewobble(&f.panel, &TransformParams::signalDewobbleTransformChanged);
    QSignalSpy ind(&f.panel, &TransformParams::signalIndTransChanged);
    f.spins[8]->setValue(4);
    // Raising 3 to 4 is sent as a change of 1 in the sixth place, not as the new value 4.
    QCOMPARE(dewobble.first(), (QVariantList{1, 0, 0, 0, 0, 1, 0, 0}));
    f.spins[2]->setValue(-1);
    // The offset X change of -1 comes first, then 0 for Y, then the three numbers given to
    // setRowColumnState.
    QCOMPARE(ind.first(), (QVariantList{-1, 0, 1, 2, 0}));
    // Another picture without offsets shows zeros without a signal.
    f.panel.setRowColumnState(0, 0, 0);
    QCOMPARE(ind.count(), 1);
    QCOMPARE(f.spins[2]->value(), 0);
}

void TestTransformParams::anchorWrapsBackwards()
{
    Fixture f;
    QSignalSpy anchor(&f.panel, &TransformParams::signalDewobbleAnchorImageChanged);
    // Stepping below 0 wraps to 35, the last of the 36 columns.
    f.spins[4]->stepDown();
    QCOMPARE(anchor.first(), (QVariantList{0, 0, 35}));
}

QTEST_MAIN(TestTransformParams)
#include "tst_transformparams.moc"
