/*
 * Tests that the crop panel reports spin-box edits as differences from the shown crop and
 * refreshes from the project's crop settings without emitting. It also checks that orientation,
 * reset, enable and background-colour changes leave as signals. Each test builds a fresh Fixture
 * whose panel reads a crop of (10, 20, 100, 200) at orientation 90. The tests reach the panel's
 * spin boxes, check boxes and buttons by type and index, so they rely on the order in which the
 * panel creates them.
 */
#include "imageprocessing/cropparams.h"

#include "imageprocessingtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

struct Fixture
{
    Fixture()
        : project(processingProject(QStringLiteral(
              "<crop><enable>1</enable><xpos>10</xpos><ypos>20</ypos><width>100</width><height>200</height>"
              "<orientation>90</orientation></crop>")))
        , panel(project.get(), nullptr)
        , spins(panel.findChildren<QSpinBox *>())
        , checks(panel.findChildren<QCheckBox *>())
    {
    }
    std::unique_ptr<BwObjectProject> project;
    CropParams panel;
    // X, Y, width, height.
    QList<QSpinBox *> spins;
    // "Enable", "transparent".
    QList<QCheckBox *> checks;
};

} // namespace

class TestCropParams : public QObject
{
    Q_OBJECT

private slots:
    void spinBoxesReportOneDifference();
    void refreshEmitsNothing();
    void orientationReportsNewValue();
    void resetReportsShownRectangle();
    void enableWritesAtOnce();
    void transparencyTogglesAndStopsEyedropper();
};

void TestCropParams::spinBoxesReportOneDifference()
{
    Fixture f;
    QSignalSpy changed(&f.panel, &CropParams::signalCropChanged);
    // Stepping X from 10 to 11 reports {1, 0, 0, 0}, and setting the width from 100 to 150 reports
    // {0, 0, 50, 0}, so each signal carries only that edit's change.
    f.spins[0]->stepUp();
    f.spins[2]->setValue(150);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed[0], (QVariantList{1, 0, 0, 0}));
    QCOMPARE(changed[1], (QVariantList{0, 0, 50, 0}));
}

void TestCropParams::refreshEmitsNothing()
{
    Fixture f;
    QSignalSpy changed(&f.panel, &CropParams::signalCropChanged);
    QSignalSpy orientation(&f.panel, &CropParams::signalOrientationChanged);
    SfgConfigObjectCrop *crop = f.project->config->imageProcessing->crop;
    crop->setXpos(33);
    crop->setHeight(77);
    crop->setOrientation(180);
    // The settings were changed behind the panel; the refresh must update the spin boxes without
    // sending either signal back.
    f.panel.slotCropChanged();
    QCOMPARE(changed.count() + orientation.count(), 0);
    QCOMPARE(f.spins[0]->value(), 33);
    QCOMPARE(f.spins[3]->value(), 77);
}

void TestCropParams::orientationReportsNewValue()
{
    Fixture f;
    QSignalSpy orientation(&f.panel, &CropParams::signalOrientationChanged);
    QComboBox *box = f.panel.findChild<QComboBox *>();
    box->setCurrentIndex(box->findData(270));
    QCOMPARE(orientation.first(), (QVariantList{270}));
}

void TestCropParams::resetReportsShownRectangle()
{
    Fixture f;
    QSignalSpy reset(&f.panel, &CropParams::signalResetCrop);
    QPushButton *button = f.panel.findChildren<QPushButton *>().first();
    // The reset arguments are the rectangle the panel shows, here the fixture's 10, 20, 100, 200.
    emit button->pressed();
    QCOMPARE(reset.first(), (QVariantList{10, 20, 100, 200}));
}

void TestCropParams::enableWritesAtOnce()
{
    Fixture f;
    QSignalSpy enabled(&f.panel, &CropParams::signalEnableCropChanged);
    f.checks[0]->setChecked(false);
    QVERIFY(!f.project->config->imageProcessing->crop->enable());
    QCOMPARE(enabled.count(), 1);
    // With crop disabled, the position boxes are greyed out but the orientation box stays usable.
    QVERIFY(!f.spins[0]->isEnabled());
    QVERIFY(f.panel.findChild<QComboBox *>()->isEnabled());
}

void TestCropParams::transparencyTogglesAndStopsEyedropper()
{
    Fixture f;
    QSignalSpy colour(&f.panel, &CropParams::signalBGColorChanged);
    QSignalSpy eyedropper(&f.panel, &CropParams::signalEyedropperMode);
    // The dropper is taken as the last push button, while the reset test uses the first.
    QPushButton *dropper = f.panel.findChildren<QPushButton *>().last();
    dropper->click();
    QCOMPARE(eyedropper.last(), (QVariantList{true}));
    f.panel.setSampledColor(QColor(), QColor(250, 250, 250));
    // A sample of 250 in each channel is expected to arrive as -5 per channel with transparency
    // off.
    QCOMPARE(colour.first(), (QVariantList{-5, -5, -5, false}));
    f.checks[1]->setChecked(true);
    // Turning transparency on reports zeros with the flag set.
    QCOMPARE(colour.last(), (QVariantList{0, 0, 0, true}));
    f.project->config->imageProcessing->crop->setBgTransparent(true);
    // Once the settings say transparent, the refresh must end eyedropper mode and disable the
    // dropper button.
    f.panel.slotBGColorChanged();
    QCOMPARE(eyedropper.last(), (QVariantList{false}));
    QVERIFY(!dropper->isEnabled());
}

QTEST_MAIN(TestCropParams)
#include "tst_cropparams.moc"
