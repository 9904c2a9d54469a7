/*
 * Tests the AllParams panel against a project built from processing XML. Ticking a box writes its
 * enable setting to the project config at once and emits that box's signal. Buttons emit their
 * panel signal without changing any enable. updateCheckboxes copies the config into the boxes
 * without emitting. The tests pick widgets by their position in findChildren.
 */
#include "imageprocessing/allparams.h"

#include "imageprocessingtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectsharpen.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestAllParams : public QObject
{
    Q_OBJECT

private slots:
    void ticksWriteEnableAtOnce();
    void buttonsOpenPanels();
    void updateMatchingBoxesEmitsNothing();
};

void TestAllParams::ticksWriteEnableAtOnce()
{
    auto project = processingProject(QString());
    AllParams panel(project.get(), nullptr);
    const QList<QCheckBox *> boxes = panel.findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes)
        QVERIFY(!box->isChecked());
    QSignalSpy sharpen(&panel, &AllParams::signalEnableSharpenChanged);
    // Box 2 is the one tied to sharpening.
    boxes[2]->setChecked(true);
    QVERIFY(project->config->imageProcessing->sharpen->enable());
    QCOMPARE(sharpen.count(), 1);
}

void TestAllParams::buttonsOpenPanels()
{
    auto project = processingProject(QString());
    AllParams panel(project.get(), nullptr);
    QSignalSpy masks(&panel, &AllParams::signalMasks);
    QSignalSpy enable(&panel, &AllParams::signalEnableMasksChanged);
    // Button 3 is the one that opens the masks panel.
    panel.findChildren<QPushButton *>()[3]->click();
    QCOMPARE(masks.count(), 1);
    QCOMPARE(enable.count(), 0);
}

void TestAllParams::updateMatchingBoxesEmitsNothing()
{
    auto project = processingProject(QStringLiteral("<levels><enable>1</enable></levels>"));
    AllParams panel(project.get(), nullptr);
    QSignalSpy levels(&panel, &AllParams::signalEnableLevelsChanged);
    // Levels is already enabled in the XML, so the box changes nothing and sends no signal.
    panel.updateCheckboxes();
    QCOMPARE(levels.count(), 0);
    QVERIFY(panel.findChildren<QCheckBox *>()[1]->isChecked());
}

QTEST_MAIN(TestAllParams)
#include "tst_allparams.moc"
