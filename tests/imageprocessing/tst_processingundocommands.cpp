/*
 * Checks the processing undo commands for crop, orientation, background, levels, sharpen, masks
 * and transforms on a project loaded from one settings fragment. A table of factories feeds a
 * data-driven test that pushes each command and compares the whole saved configuration through two
 * undo and redo rounds. The other tests check the arithmetic of single commands. Crop, background,
 * sharpen and offset commands add their arguments to the stored values, and undo gives back the
 * stored values exactly, even after clamping.
 */
#include "imageprocessing/processingundocommands.h"

#include "imageprocessingtestsupport.h"
#include "project/bwobjectimage.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjecttransform.h"

#include <QUndoStack>
#include <QTest>

#include <functional>

namespace {

// Every value present, so that an undo can give back the very same document.
const QString settings = QStringLiteral(
    "<crop><enable>1</enable><xpos>100</xpos><ypos>200</ypos><width>1000</width><height>500</height>"
    "<orientation>0</orientation><bgcolor>#fa1020</bgcolor><bgtransparent>0</bgtransparent></crop>"
    "<levels><enable>1</enable><blackpoint>10</blackpoint><gamma>1.2</gamma><whitepoint>240</whitepoint>"
    "<neutralcolorred>1</neutralcolorred><neutralcolorgreen>1</neutralcolorgreen>"
    "<neutralcolorblue>1</neutralcolorblue></levels>"
    "<sharpen><enable>1</enable><amount>60</amount><radius>1.2</radius><threshold>0</threshold></sharpen>"
    "<masks><enable>1</enable><feather>3</feather><color>#fafafa</color><masktop>1</masktop>"
    "<maskbottom>0</maskbottom><maskleft>0</maskleft><maskright>1</maskright></masks>"
    "<transform><enable>1</enable><dewobbletransform><row>1</row><state>0</state>"
    "<anchorimage>2</anchorimage><majoroffx>3</majoroffx><majoroffy>0</majoroffy><minoroffx>1</minoroffx>"
    "<minoroffy>0</minoroffy><rowoffx>0</rowoffx><rowoffy>0</rowoffy></dewobbletransform>"
    // Last and in the order a new node is written, as an undo brings it back.
    "<individualtransform><row>0</row><column>1</column><state>0</state><offx>4</offx><offy>-2</offy>"
    "</individualtransform></transform>");

using Factory = std::function<QUndoCommand *(BwObjectProject *)>;

// Built once on first call; QMap keeps the names sorted, so the data rows run in alphabetical
// order.
QMap<QString, Factory> &factories()
{
    // The stored offsets are 4, -2 at row 0, column 1, state 0, so "offset to zero" brings them to
    // zero and removes that node. "new offset" and "new dewobble" address places with no stored
    // node, so they must add one that undo removes again. "anchor" moves the stored anchor 2 by
    // -2.
    static QMap<QString, Factory> map{
        {"crop", [](BwObjectProject *p) { return new CropUndoCommand(p, 10, -5, 3, 0); }},
        {"orientation", [](BwObjectProject *p) { return new OrientationUndoCommand(p, nullptr, 90); }},
        {"background", [](BwObjectProject *p) { return new BGColorUndoCommand(p, 10, -20, 0, true); }},
        {"levels", [](BwObjectProject *p) { return new LevelsUndoCommand(p, 5, 0.25f, -10, 0, 0); }},
        {"white balance", [](BwObjectProject *p) { return new LevelsUndoCommand(p, 0, 0, 0, 12, -7); }},
        {"sharpen", [](BwObjectProject *p) { return new SharpenUndoCommand(p, 5, 1.5, 0.3); }},
        {"mask parameters", [](BwObjectProject *p) { return new MaskParamsUndoCommand(p, 10, 0, -3, 2); }},
        {"mask borders", [](BwObjectProject *p) { return new ModifyMaskBordersUndoCommand(p, false, true, true, false); }},
        {"offset to zero", [](BwObjectProject *p) { return new IndTransUndoCommand(p, -4, 2, 0, 1, 0); }},
        {"new offset", [](BwObjectProject *p) { return new IndTransUndoCommand(p, 3, 0, 2, 3, 0); }},
        {"dewobble", [](BwObjectProject *p) { return new DewobbleUndoCommand(p, 1, 0, -3, 0, -1, 0, 2, 5); }},
        {"new dewobble", [](BwObjectProject *p) { return new DewobbleUndoCommand(p, 0, 0, 0, 0, 0, 0, 1, 1); }},
        {"anchor", [](BwObjectProject *p) { return new SetDewobbleAnchorImageUndoCommand(p, 1, 0, -2); }},
    };
    return map;
}

} // namespace

class TestProcessingUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void undoRestoresTheDocument_data();
    void undoRestoresTheDocument();
    void commandsNeverMerge();
    void cropCommandAddsDifferences();
    void orientationTurnsCropAndSizes_data();
    void orientationTurnsCropAndSizes();
    void colourUndoIsExactAfterClamping();
    void levelsLeaveNeutralColourAlone();
    void whiteBalanceRoundTrip();
    void offsetNodesComeAndGo();
    void anchorKeepsNodeWithOffsets();
};

void TestProcessingUndoCommands::undoRestoresTheDocument_data()
{
    QTest::addColumn<QString>("command");
    // One row per factory name.
    for (const QString &name : factories().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestProcessingUndoCommands::undoRestoresTheDocument()
{
    QFETCH(QString, command);
    auto project = processingProject(settings, 4, 3);
    QVERIFY(project);
    const QString before = project->saveConfigToString();
    QUndoStack stack;
    stack.push(factories()[command](project.get()));
    const QString after = project->saveConfigToString();
    // A command that changed nothing would pass the round trips trivially, so a change is required
    // first.
    QVERIFY(after != before);
    // Two rounds show that redo after undo still finds and alters the same nodes.
    for (int round = 0; round < 2; ++round) {
        stack.undo();
        QCOMPARE(project->saveConfigToString(), before);
        stack.redo();
        QCOMPARE(project->saveConfigToString(), after);
    }
}

void TestProcessingUndoCommands::commandsNeverMerge()
{
    auto project = processingProject(settings);
    QUndoStack stack;
    stack.push(new SharpenUndoCommand(project.get(), 5, 0, 0));
    stack.push(new SharpenUndoCommand(project.get(), 5, 0, 0));
    // Identical commands stay two entries: 60 + 5 + 5 gives 70, and one undo leaves 65.
    QCOMPARE(stack.count(), 2);
    QCOMPARE(project->config->imageProcessing->sharpen->readValueFloat("amount", 0), 70.0);
    stack.undo();
    QCOMPARE(project->config->imageProcessing->sharpen->readValueFloat("amount", 0), 65.0);
}

void TestProcessingUndoCommands::cropCommandAddsDifferences()
{
    auto project = processingProject(settings);
    const SfgConfigObjectCrop *crop = project->config->imageProcessing->crop;
    QUndoStack stack;
    stack.push(new CropUndoCommand(project.get(), 10, -5, 0, 0));
    // The offsets add to the stored 100 and 200, giving 110 and 195, with the size unchanged.
    QCOMPARE(QRect(crop->xpos(), crop->ypos(), crop->width(), crop->height()), QRect(110, 195, 1000, 500));
    stack.undo();
    QCOMPARE(QRect(crop->xpos(), crop->ypos(), crop->width(), crop->height()), QRect(100, 200, 1000, 500));
}

void TestProcessingUndoCommands::orientationTurnsCropAndSizes_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<QSize>("recorded");
    // With a 3000 × 2000 source and the crop at 100, 200, 1000 × 500: turning by 90 puts x at 2000
    // - 200 - 500 = 1300 and y at 100, with width and height swapped. 180 gives 3000 - 100 - 1000
    // = 1900 and 2000 - 200 - 500 = 1300. 270 gives x 200 and y 3000 - 100 - 1000 = 1900.
    QTest::newRow("90") << 90 << QRect(1300, 100, 500, 1000) << QSize(2000, 3000);
    QTest::newRow("180") << 180 << QRect(1900, 1300, 1000, 500) << QSize(3000, 2000);
    QTest::newRow("270") << 270 << QRect(200, 1900, 500, 1000) << QSize(2000, 3000);
}

void TestProcessingUndoCommands::orientationTurnsCropAndSizes()
{
    QFETCH(int, orientation);
    QFETCH(QRect, crop);
    QFETCH(QSize, recorded);
    auto project = processingProject(settings, 2, 1);
    // Every image gets the same source size before the turn; images[1] is the one checked
    // afterwards.
    for (const auto &picture : std::as_const(project->images))
        picture->sourceSize = QSize(3000, 2000);
    const SfgConfigObjectCrop *node = project->config->imageProcessing->crop;
    QUndoStack stack;
    stack.push(new OrientationUndoCommand(project.get(), nullptr, orientation));
    QCOMPARE(node->orientation(), orientation);
    QCOMPARE(QRect(node->xpos(), node->ypos(), node->width(), node->height()), crop);
    QCOMPARE(project->images[1]->sourceSize, recorded);
    stack.undo();
    // Undo restores the crop, the recorded size and orientation 0.
    QCOMPARE(QRect(node->xpos(), node->ypos(), node->width(), node->height()), QRect(100, 200, 1000, 500));
    QCOMPARE(project->images[1]->sourceSize, QSize(3000, 2000));
    QCOMPARE(node->orientation(), 0);
}

void TestProcessingUndoCommands::colourUndoIsExactAfterClamping()
{
    auto project = processingProject(settings);
    SfgConfigObjectCrop *crop = project->config->imageProcessing->crop;
    QUndoStack stack;
    // Red 250 + 10 is held at 255; undo gives 250 back, not 245.
    stack.push(new BGColorUndoCommand(project.get(), 10, -40, 0, false));
    // Green 16 - 40 falls to 0 and likewise comes back as 16, so undo must restore the old colour
    // rather than subtract the change.
    QCOMPARE(crop->bgColor(), QColor(255, 0, 32));
    stack.undo();
    QCOMPARE(crop->bgColor(), QColor(250, 16, 32));
    // The mask colour of 250 per channel plus 10 is held at 255 and must come back as 250.
    stack.push(new MaskParamsUndoCommand(project.get(), 10, 10, 10, 0));
    QCOMPARE(project->config->imageProcessing->masks->color(), QColor(255, 255, 255));
    stack.undo();
    QCOMPARE(project->config->imageProcessing->masks->color(), QColor(250, 250, 250));
}

void TestProcessingUndoCommands::levelsLeaveNeutralColourAlone()
{
    auto project = processingProject(QStringLiteral("<levels><neutralcolorred>0.9013</neutralcolorred>"
                                                    "<neutralcolorgreen>1.01</neutralcolorgreen>"
                                                    "<neutralcolorblue>1.0987</neutralcolorblue></levels>"));
    const SfgConfigObjectLevels *levels = project->config->imageProcessing->levels;
    QUndoStack stack;
    // With temperature and tint at zero, the neutral colour's stored text, four decimals included,
    // must not be rewritten by the push or by its undo.
    stack.push(new LevelsUndoCommand(project.get(), 7, 0, 0, 0, 0));
    QCOMPARE(levels->blackPoint(), 7);
    QCOMPARE(levels->readValueString("neutralcolorred", QString()), QStringLiteral("0.9013"));
    stack.undo();
    QCOMPARE(levels->readValueString("neutralcolorblue", QString()), QStringLiteral("1.0987"));
}

void TestProcessingUndoCommands::whiteBalanceRoundTrip()
{
    auto project = processingProject(settings);
    const SfgConfigObjectLevels *levels = project->config->imageProcessing->levels;
    QUndoStack stack;
    // Temperature of 25 units, starting from the stored neutral 1, 1, 1.
    stack.push(new LevelsUndoCommand(project.get(), 0, 0, 0, 25, 0));
    BwColor neutral(levels->neutralColorRed(), levels->neutralColorGreen(), levels->neutralColorBlue(), 0);
    float temp = 0, tint = 0;
    neutral.toTempTint(temp, tint);
    // One unit is 1/200 of the temperature toTempTint returns, so 25 units must round back to 25,
    // with tint 0.
    QCOMPARE(qRound(temp * 200), 25);
    QCOMPARE(qRound(tint * 200), 0);
    // A positive temperature lifts blue above red.
    QVERIFY(levels->neutralColorBlue() > levels->neutralColorRed());
}

void TestProcessingUndoCommands::offsetNodesComeAndGo()
{
    auto project = processingProject(settings);
    SfgConfigObjectTransform *transform = project->config->imageProcessing->transform;
    QUndoStack stack;
    // Stored offsets 4, -2 plus -4, 2 give zero, and the node for row 0, column 1, state 0 is
    // removed.
    stack.push(new IndTransUndoCommand(project.get(), -4, 2, 0, 1, 0));
    QVERIFY(!transform->getIndividualTransformByRowColumnState(0, 1, 0));
    stack.undo();
    const auto *node = transform->getIndividualTransformByRowColumnState(0, 1, 0);
    QVERIFY(node);
    // Undo writes the node back with its old offsets.
    QCOMPARE(QPoint(node->offX(), node->offY()), QPoint(4, -2));
}

void TestProcessingUndoCommands::anchorKeepsNodeWithOffsets()
{
    auto project = processingProject(settings);
    SfgConfigObjectTransform *transform = project->config->imageProcessing->transform;
    QUndoStack stack;
    // Offsets to zero keep the node while the anchor is set.
    stack.push(new DewobbleUndoCommand(project.get(), 1, 0, -3, 0, -1, 0, 0, 0));
    QVERIFY(transform->getDewobbleTransformByRowState(1, 0));
    stack.push(new SetDewobbleAnchorImageUndoCommand(project.get(), 1, 0, -2));
    // With the offsets at zero, moving the anchor by -2 from the stored 2 removes the node.
    QVERIFY(!transform->getDewobbleTransformByRowState(1, 0));
    stack.undo();
    // Undoing the anchor brings the node back with anchor 2.
    QCOMPARE(transform->getDewobbleTransformByRowState(1, 0)->anchorImage(), 2);
}

QTEST_MAIN(TestProcessingUndoCommands)
#include "tst_processingundocommands.moc"
