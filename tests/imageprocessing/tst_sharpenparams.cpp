/*
 * Checks the sharpen panel's two-way link between each spin box and its slider, and that its
 * signals carry the change from the value held before rather than the new value. The first spin
 * box and slider hold the amount and the second pair the radius.
 */
#include "imageprocessing/sharpenparams.h"

#include "imageprocessingtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectsharpen.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

class TestSharpenParams : public QObject
{
    Q_OBJECT

private slots:
    void spinBoxMovesSliderAndReports();
    void sliderMovesSpinBox();
    void storedValueShownRounded();
    void resetReportsDifferences();
};

void TestSharpenParams::spinBoxMovesSliderAndReports()
{
    auto project = processingProject(QStringLiteral("<sharpen><enable>1</enable></sharpen>"));
    SharpenParams panel(project.get(), nullptr);
    QSignalSpy amount(&panel, &SharpenParams::signalSharpenAmountChanged);
    panel.findChildren<QDoubleSpinBox *>()[0]->setValue(65.0);
    // The slider runs in tenths, so 65.0 on the spin box is 650.
    QCOMPARE(panel.findChildren<QSlider *>()[0]->value(), 650);
    // Setting 65 is reported as 5, the step from the amount held before.
    QCOMPARE(amount.first(), (QVariantList{5.0}));
}

void TestSharpenParams::sliderMovesSpinBox()
{
    auto project = processingProject(QStringLiteral("<sharpen><enable>1</enable></sharpen>"));
    SharpenParams panel(project.get(), nullptr);
    QSignalSpy radius(&panel, &SharpenParams::signalSharpenRadiusChanged);
    panel.findChildren<QSlider *>()[1]->setValue(17);
    QCOMPARE(panel.findChildren<QDoubleSpinBox *>()[1]->value(), 1.7);
    // The spin box follows the slider without a second signal; 1.7 is reported as a change of 0.5.
    QCOMPARE(radius.count(), 1);
    QVERIFY(qAbs(radius.first()[0].toDouble() - 0.5) < 1e-9);
}

void TestSharpenParams::storedValueShownRounded()
{
    auto project = processingProject(QStringLiteral("<sharpen><radius>1.26</radius></sharpen>"));
    SharpenParams panel(project.get(), nullptr);
    QSignalSpy radius(&panel, &SharpenParams::signalSharpenRadiusChanged);
    // A stored radius of 1.26 shows as 1.3 and puts the slider at 13.
    QCOMPARE(panel.findChildren<QDoubleSpinBox *>()[1]->value(), 1.3);
    QCOMPARE(panel.findChildren<QSlider *>()[1]->value(), 13);
    panel.slotSharpenRadiusChanged();
    // The gap between the stored 1.26 and the shown 1.3 is not reported as a change.
    QCOMPARE(radius.count(), 0);
}

void TestSharpenParams::resetReportsDifferences()
{
    auto project = processingProject(QStringLiteral(
        "<sharpen><enable>1</enable><amount>80</amount><threshold>4</threshold><radius>2</radius></sharpen>"));
    SharpenParams panel(project.get(), nullptr);
    QSignalSpy values(&panel, &SharpenParams::signalSharpenValuesChanged);
    // The panel's only push button resets all three values, and one signal carries the three
    // differences: from 80, 4 and 2 the restored values are 60, 0 and 1.2.
    emit panel.findChild<QPushButton *>()->pressed();
    QCOMPARE(values.first()[0].toDouble(), -20.0);
    QCOMPARE(values.first()[1].toDouble(), -4.0);
    QVERIFY(qAbs(values.first()[2].toDouble() + 0.8) < 1e-9);
}

QTEST_MAIN(TestSharpenParams)
#include "tst_sharpenparams.moc"
