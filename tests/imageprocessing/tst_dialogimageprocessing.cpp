/*
 * Tests the image-processing dialog end to end: tool switching, crop dragging, sharpen edits, mask
 * polygons, auto-crop, column navigation, orientation, zoom presets and zoom shortcuts. The
 * Fixture writes one PNG per column into a temporary folder, points the project's images at those
 * files, then opens and shows the dialog. It calls slotTimer to perform the first load unless
 * asked not to. Most tests edit through the dialog's widgets or invoke its slots by name, then
 * read the result from the project's settings, the undo stack and the panels.
 */
#include "imageprocessing/dialogimageprocessing.h"

#include "imageprocessing/bwobjectimageviewer.h"
#include "imageprocessing/cropparams.h"
#include "imageprocessing/imagewidget.h"
#include "imageprocessing/maskparams.h"
#include "imageprocessing/sharpenparams.h"
#include "imageprocessingtestsupport.h"
#include "project/bwobjectimage.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectsharpen.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QTest>

namespace {

// A project of `columns` pictures on disk, each `size` (or `sizes[i]`), with
// the given processing settings, and its dialog after the first load.
struct Fixture
{
    // The project has `columns` slots in a single row; the crop and other settings come from
    // `processing`.
    Fixture(const QString &processing, int columns, QList<QSize> sizes, bool load = true)
        : project(processingProject(processing, columns, 1))
    {
        for (int i = 0; i < columns; ++i) {
            // When `sizes` is shorter than `columns`, the last size repeats: with {400x300} and
            // two columns, both pictures are 400x300.
            QImage picture(sizes[qMin(i, int(sizes.size()) - 1)], QImage::Format_RGB32);
            // Red differs per column (0, 40, 80 and so on), so the pictures are not all identical.
            picture.fill(QColor(40 * i % 255, 120, 200));
            const QString file = folder.filePath(QStringLiteral("p%1.png").arg(i));
            picture.save(file);
            project->images[i]->fileName = file;
        }
        // The dialog is created with new and deleted in the destructor, so the project and its
        // pictures still exist while it is torn down.
        dialog = new DialogImageProcessing(project.get(), nullptr);
        dialog->resize(1000, 700);
        dialog->show();
        // Skipped by tests that must act before any picture is loaded.
        if (load)
            dialog->slotTimer();
    }
    ~Fixture() { delete dialog; }
    SfgConfigObjectCrop *crop() const { return project->config->imageProcessing->crop; }
    QRect cropRect() const { return QRect(crop()->xpos(), crop()->ypos(), crop()->width(), crop()->height()); }

    QTemporaryDir folder;
    std::unique_ptr<BwObjectProject> project;
    DialogImageProcessing *dialog;
};

} // namespace

class TestDialogImageProcessing : public QObject
{
    Q_OBJECT

private slots:
    void firstLoadSetsCropAndFitsZoom();
    void toolSwitching();
    void cropDragIsOneUndoStep();
    void sharpenEditUndoes();
    void polygonDrawnDeletedAndUndone();
    void copyMaskKeepsReuseFlags();
    void autoCropRepairsOffsets_data();
    void autoCropRepairsOffsets();
    void columnsWrap();
    void orientationTurnsInsideShownPicture();
    void editsBeforeFirstLoad();
    void zoomFitShowsTheCrop_data();
    void zoomFitShowsTheCrop();
    void zoomKeys_data();
    void zoomKeys();
    void zoomTextsInTheLocalesDigits_data();
    void zoomTextsInTheLocalesDigits();
};

void TestDialogImageProcessing::firstLoadSetsCropAndFitsZoom()
{
    Fixture f(QString(), 2, {QSize(400, 300)});
    // With no crop configured, the first load sets the crop to the whole 400x300 picture.
    QCOMPARE(f.cropRect(), QRect(0, 0, 400, 300));
    QCOMPARE(f.dialog->currentImageSize(), QSize(400, 300));
    // The largest preset that leaves the margin free.
    const float zoom = f.dialog->viewer()->zoom();
    // b is the free margin on both sides of the picture in the viewer.
    const int b = 2 * ImageWidget::margin;
    QVERIFY(400 * zoom < f.dialog->viewer()->width() - b && 300 * zoom < f.dialog->viewer()->height() - b);
    // Neither the first load nor its automatic crop may leave an undo step.
    QCOMPARE(f.dialog->undoStack()->count(), 0);
}

void TestDialogImageProcessing::toolSwitching()
{
    Fixture f(QStringLiteral("<crop><enable>1</enable></crop>"), 2, {QSize(400, 300)});
    f.dialog->toolAction(DialogImageProcessing::ToolCrop)->setChecked(true);
    QCOMPARE(f.dialog->toolBox()->title(), QStringLiteral("Crop Parameters"));
    f.dialog->toolAction(DialogImageProcessing::ToolLevels)->setChecked(true);
    QCOMPARE(f.dialog->toolBox()->title(), QStringLiteral("Levels Parameters"));
    // Tool actions are exclusive: checking Levels unchecks Crop.
    QVERIFY(!f.dialog->toolAction(DialogImageProcessing::ToolCrop)->isChecked());
    f.dialog->toolAction(DialogImageProcessing::ToolCrop)->setChecked(true);
    // Return in crop mode ends crop editing.
    QTest::keyClick(f.dialog->viewer()->imageWidget(), Qt::Key_Return);
    QVERIFY(!f.dialog->toolAction(DialogImageProcessing::ToolCrop)->isChecked());
    // Leaving crop mode returns the panel area to its generic title.
    QCOMPARE(f.dialog->toolBox()->title(), QStringLiteral("Tools"));
}

void TestDialogImageProcessing::cropDragIsOneUndoStep()
{
    Fixture f(QStringLiteral("<crop><enable>1</enable><xpos>50</xpos><ypos>40</ypos><width>200</width>"
                             "<height>150</height></crop>"),
              2, {QSize(400, 300)});
    // A drag of (20, 10) view pixels must move the crop by (20, 10) picture pixels, so this test
    // relies on preset 6 showing the picture at one view pixel per picture pixel.
    f.dialog->zoomBox()->setCurrentIndex(6);
    f.dialog->toolAction(DialogImageProcessing::ToolCrop)->setChecked(true);
    ImageWidget *widget = f.dialog->viewer()->imageWidget();
    const int m = ImageWidget::margin;
    // Inside the crop: a move drag by (20, 10).
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(m + 100, m + 100));
    QTest::mouseMove(widget, QPoint(m + 110, m + 105));
    QTest::mouseMove(widget, QPoint(m + 120, m + 110));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(m + 120, m + 110));
    QCOMPARE(f.cropRect(), QRect(70, 50, 200, 150));
    // Two mouse moves and the release must merge into a single "Change crop" step.
    QCOMPARE(f.dialog->undoStack()->count(), 1);
    QCOMPARE(f.dialog->undoStack()->text(0), QStringLiteral("Change crop"));
    // The X spin box follows the drag and shows 70.
    QCOMPARE(f.dialog->cropParams()->findChildren<QSpinBox *>().first()->value(), 70);
    f.dialog->undoStack()->undo();
    // After undo, slotUndoRedo is invoked by name. The checks that follow expect the settings, the
    // widget's rectangle and the X box all back at 50, 40.
    QVERIFY(QMetaObject::invokeMethod(f.dialog, "slotUndoRedo"));
    QCOMPARE(f.cropRect(), QRect(50, 40, 200, 150));
    QCOMPARE(widget->cropRect(), QRect(50, 40, 200, 150));
    QCOMPARE(f.dialog->cropParams()->findChildren<QSpinBox *>().first()->value(), 50);
}

void TestDialogImageProcessing::sharpenEditUndoes()
{
    Fixture f(QStringLiteral("<sharpen><enable>1</enable></sharpen>"), 2, {QSize(200, 100)});
    f.dialog->toolAction(DialogImageProcessing::ToolSharpen)->setChecked(true);
    QDoubleSpinBox *amount = f.dialog->sharpenParams()->findChildren<QDoubleSpinBox *>().first();
    // The amount goes from 60 to 65; the undo below expects 60 back in both the settings and the
    // spin box.
    amount->setValue(65.0);
    const SfgConfigObjectSharpen *sharpen = f.project->config->imageProcessing->sharpen;
    QCOMPARE(sharpen->amount(), 65.0);
    QCOMPARE(f.dialog->undoStack()->text(0), QStringLiteral("Change sharpen"));
    f.dialog->undoStack()->undo();
    QVERIFY(QMetaObject::invokeMethod(f.dialog, "slotUndoRedo"));
    QCOMPARE(sharpen->amount(), 60.0);
    QCOMPARE(amount->value(), 60.0);
}

void TestDialogImageProcessing::polygonDrawnDeletedAndUndone()
{
    Fixture f(QStringLiteral("<masks><enable>1</enable></masks>"), 2, {QSize(400, 300)});
    // Preset 6 again maps picture pixels one to one, so at(20, 20) lands on picture point (20,
    // 20).
    f.dialog->zoomBox()->setCurrentIndex(6);
    f.dialog->toolAction(DialogImageProcessing::ToolMask)->setChecked(true);
    // The panel says how a polygon begins.
    const QLabel *hint = f.dialog->maskParams()->findChild<QLabel *>(QStringLiteral("drawingHint"));
    QVERIFY(hint && hint->isVisible());
    QVERIFY(hint->text().startsWith(QLatin1String("Double-click on the picture to start a polygon")));
    ImageWidget *widget = f.dialog->viewer()->imageWidget();
    auto at = [](int x, int y) { return QPoint(ImageWidget::margin + x, ImageWidget::margin + y); };
    // A double-click starts the polygon and each later left click adds a vertex.
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at(20, 20));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at(120, 20));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at(120, 120));
    // The right click at (60, 100) is on no vertex; afterwards the settings hold one polygon of
    // the three placed points, selected in the mask panel.
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, at(60, 100));
    const SfgConfigObjectMasks *masks = f.project->config->imageProcessing->masks;
    QCOMPARE(masks->maskPolys.size(), 1);
    QCOMPARE(masks->maskPolys.first()->polygon(), QStringLiteral("(20,20)(120,20)(120,120)"));
    QCOMPARE(f.dialog->maskParams()->selectedPoly().id, masks->maskPolys.first()->id());
    QTest::keyClick(widget, Qt::Key_Delete);
    QCOMPARE(masks->maskPolys.size(), 0);
    // Index 0 holds the creation step and index 1 the deletion.
    QCOMPARE(f.dialog->undoStack()->text(1), QStringLiteral("Delete Mask Polygon"));
    // Two full rounds show that undoing past the creation and redoing both steps can repeat. After
    // two undos the polygon is gone from both the settings and the widget; one redo recreates it
    // and the next deletes it again.
    for (int round = 0; round < 2; ++round) {
        f.dialog->undoStack()->undo();
        f.dialog->undoStack()->undo();
        QVERIFY(QMetaObject::invokeMethod(f.dialog, "slotUndoRedo"));
        QCOMPARE(masks->maskPolys.size(), 0);
        QCOMPARE(widget->currentPolys().size(), 0);
        f.dialog->undoStack()->redo();
        QCOMPARE(masks->maskPolys.size(), 1);
        f.dialog->undoStack()->redo();
        QCOMPARE(masks->maskPolys.size(), 0);
    }
}

void TestDialogImageProcessing::copyMaskKeepsReuseFlags()
{
    // A polygon in column 1 that reuses both column and row, on a project of four columns.
    Fixture f(QStringLiteral("<masks><enable>1</enable><maskpoly><id>{a}</id><column>1</column><row>0</row>"
                             "<state>0</state><reusecolumn>1</reusecolumn><reuserow>1</reuserow>"
                             "<polygon>(1,1)(50,1)(50,50)</polygon></maskpoly></masks>"),
              4, {QSize(200, 100)});
    BwMaskPoly poly;
    poly.id = QStringLiteral("{a}");
    poly.column = 1;
    poly.reuseColumn = true;
    poly.reuseRow = true;
    poly.points = QPolygon({QPoint(1, 1), QPoint(50, 1), QPoint(50, 50)});
    // The slot is invoked by name with a BwMaskPoly mirroring the stored one.
    QVERIFY(QMetaObject::invokeMethod(f.dialog, "slotCopyMaskColumn", Q_ARG(BwMaskPoly *, &poly)));
    const QVector<SfgConfigObjectMaskPoly *> &list = f.project->config->imageProcessing->masks->maskPolys;
    // Copying must fill the four columns 0..3 in one undo step, the original included.
    QCOMPARE(list.size(), 4);
    QCOMPARE(f.dialog->undoStack()->count(), 1);
    QCOMPARE(f.dialog->undoStack()->text(0), QStringLiteral("Copy mask to columns"));
    QSet<int> columns;
    for (const SfgConfigObjectMaskPoly *node : list) {
        columns << node->column();
        // Every copy is written with reuseColumn cleared and reuseRow kept.
        QVERIFY(!node->reuseColumn());
        QVERIFY(node->reuseRow());
    }
    QCOMPARE(columns, (QSet<int>{0, 1, 2, 3}));
    f.dialog->undoStack()->undo();
    // Undo leaves only the original polygon, which again has reuseColumn set.
    QCOMPARE(list.size(), 1);
    QVERIFY(list.first()->reuseColumn());
}

void TestDialogImageProcessing::autoCropRepairsOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QRect>("expected");
    // Column 1 is shifted by the offset. For +10 the crop loses 10 on the right: 400 - 10 = 390
    // wide at x 0. For -10 it loses 10 on the left and starts at x 10.
    QTest::newRow("right") << 10 << QRect(0, 0, 390, 300);
    QTest::newRow("left") << -10 << QRect(10, 0, 390, 300);
}

void TestDialogImageProcessing::autoCropRepairsOffsets()
{
    QFETCH(int, offset);
    QFETCH(QRect, expected);
    Fixture f(QStringLiteral("<crop><xpos>0</xpos><ypos>0</ypos><width>400</width><height>300</height></crop>"
                             "<transform><enable>1</enable><individualtransform><row>0</row><column>1</column>"
                             "<state>0</state><offx>%1</offx></individualtransform></transform>")
                  .arg(offset),
              2, {QSize(400, 300)});
    // The offset makes the current crop fall outside a shifted picture, so the warning shows
    // before auto-crop.
    QVERIFY(!f.dialog->cropWarning()->isHidden());
    // Auto-crop must be recorded as a "Change crop" step and hide the warning.
    QVERIFY(QMetaObject::invokeMethod(f.dialog, "slotAutoCrop"));
    QCOMPARE(f.cropRect(), expected);
    QCOMPARE(f.dialog->undoStack()->text(0), QStringLiteral("Change crop"));
    QVERIFY(f.dialog->cropWarning()->isHidden());
}

void TestDialogImageProcessing::columnsWrap()
{
    Fixture f(QString(), 5, {QSize(100, 80)});
    QSpinBox *column = f.dialog->columnSpin();
    QVERIFY(column);
    // Left at column 0 wraps to the last of the five columns (4), and Right from 4 wraps back to
    // 0; the image widget follows.
    QTest::keyClick(f.dialog->viewer(), Qt::Key_Left);
    QCOMPARE(column->value(), 4);
    QTest::keyClick(f.dialog->viewer(), Qt::Key_Right);
    QCOMPARE(column->value(), 0);
    QCOMPARE(f.dialog->viewer()->imageWidget()->currentColumn(), 0);
}

void TestDialogImageProcessing::orientationTurnsInsideShownPicture()
{
    // The first slot's picture is 300 x 200, the shown one 400 x 100.
    Fixture f(QStringLiteral("<crop><enable>1</enable><xpos>10</xpos><ypos>20</ypos><width>100</width><height>50</height></crop>"), 2,
              {QSize(300, 200), QSize(400, 100)});
    f.dialog->columnSpin()->setValue(1);
    // Changing the column needs another slotTimer before the 400x100 picture is the current one.
    f.dialog->slotTimer();
    QCOMPARE(f.dialog->currentImageSize(), QSize(400, 100));
    QVERIFY(QMetaObject::invokeMethod(f.dialog, "slotOrientationChanged", Q_ARG(int, 90)));
    // Clockwise inside 400 x 100: (100 - 20 - 50, 10, 50, 100).
    QCOMPARE(f.cropRect(), QRect(30, 10, 50, 100));
    // The shown size swaps its sides after the quarter turn.
    QCOMPARE(f.dialog->currentImageSize(), QSize(100, 400));
    f.dialog->undoStack()->undo();
    // Undo restores both the crop and the shown picture's 400x100 size.
    QCOMPARE(f.cropRect(), QRect(10, 20, 100, 50));
    QCOMPARE(f.dialog->currentImageSize(), QSize(400, 100));
}

void TestDialogImageProcessing::editsBeforeFirstLoad()
{
    Fixture f(QStringLiteral("<crop><enable>1</enable><xpos>5</xpos><ypos>5</ypos><width>50</width>"
                             "<height>40</height></crop>"),
              2, {QSize(100, 80)}, false);
    // No picture has been loaded yet, so the current size is invalid.
    QVERIFY(!f.dialog->currentImageSize().isValid());
    // Reset, zoom fit and the bounds check must all run without a picture and leave the configured
    // crop as it was.
    QVERIFY(QMetaObject::invokeMethod(f.dialog, "slotResetCrop", Q_ARG(int, 5), Q_ARG(int, 5), Q_ARG(int, 50),
                                      Q_ARG(int, 40)));
    QVERIFY(QMetaObject::invokeMethod(f.dialog, "slotZoomFit"));
    f.dialog->checkCropBounds();
    QCOMPARE(f.cropRect(), QRect(5, 5, 50, 40));
    // The delayed first load still works afterwards.
    f.dialog->slotTimer();
    QCOMPARE(f.dialog->currentImageSize(), QSize(100, 80));
}

void TestDialogImageProcessing::zoomFitShowsTheCrop_data()
{
    QTest::addColumn<QRect>("crop");
    // The crops sit in the corners and middle of a 2000x1500 picture, so the fit must pan as well
    // as zoom.
    QTest::newRow("bottom right") << QRect(1500, 1100, 400, 300);
    QTest::newRow("top left") << QRect(20, 10, 400, 300);
    QTest::newRow("middle") << QRect(800, 600, 300, 200);
}

void TestDialogImageProcessing::zoomFitShowsTheCrop()
{
    QFETCH(QRect, crop);
    Fixture f(QStringLiteral("<crop><enable>1</enable><xpos>%1</xpos><ypos>%2</ypos><width>%3</width>"
                             "<height>%4</height></crop>")
                  .arg(crop.x())
                  .arg(crop.y())
                  .arg(crop.width())
                  .arg(crop.height()),
              2, {QSize(2000, 1500)});
    // Crop editing shows the whole picture, larger than the view at the crop's zoom.
    f.dialog->toolAction(DialogImageProcessing::ToolCrop)->setChecked(true);
    // Preset 0 is below any fit, so a working fit must raise the index.
    f.dialog->zoomBox()->setCurrentIndex(0);
    QAction *fit = nullptr;
    // The fit action is found by its Ctrl+0 shortcut.
    for (QAction *action : f.dialog->findChildren<QAction *>()) {
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+0")))
            fit = action;
    }
    QVERIFY(fit);
    fit->trigger();
    QVERIFY(f.dialog->zoomBox()->currentIndex() > 0);
    ImageWidget *widget = f.dialog->viewer()->imageWidget();
    // The crop, after zoom and pan, must lie wholly inside the widget; the message prints both
    // rectangles on failure.
    const QRect shown = widget->getZoomedAndPannedCropRect();
    QVERIFY2(widget->rect().contains(shown), qPrintable(QStringLiteral("crop at %1,%2 %3x%4 in a view of %5x%6")
                                                            .arg(shown.x())
                                                            .arg(shown.y())
                                                            .arg(shown.width())
                                                            .arg(shown.height())
                                                            .arg(widget->width())
                                                            .arg(widget->height())));
}

void TestDialogImageProcessing::zoomKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("step");
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    // Ctrl+= zooms in like Ctrl++.
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
}

void TestDialogImageProcessing::zoomKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, step);
    Fixture f(QString(), 2, {QSize(400, 300)});
    f.dialog->activateWindow();
    // Key shortcuts reach the dialog only once its window is active, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(f.dialog));
    // Starting at preset 3 leaves room to step either way.
    f.dialog->zoomBox()->setCurrentIndex(3);
    f.dialog->viewer()->setFocus();
    QTest::keyClick(f.dialog->viewer(), Qt::Key(key), modifiers);
    QCOMPARE(f.dialog->zoomBox()->currentIndex(), 3 + step);
}

void TestDialogImageProcessing::zoomTextsInTheLocalesDigits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("digits");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("66");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("66");
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << QStringLiteral("\u0666\u0666");
}

// The zoom steps are written as the window's spin boxes write numbers.
void TestDialogImageProcessing::zoomTextsInTheLocalesDigits()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, digits);
    const QLocale before;
    // The default locale applies only while the dialog is built and is restored at once, so later
    // rows and tests keep the previous default.
    QLocale::setDefault(locale);
    Fixture f(QString(), 1, {QSize(40, 30)}, false);
    QLocale::setDefault(before);
    // Item 5 is expected to read 66 followed by the percent sign.
    const QString text = f.dialog->zoomBox()->itemText(5);
    QVERIFY2(text.startsWith(digits) && text.endsWith(locale.percent()), qPrintable(text));
    // The size check rules out any separator, space or extra digits between the number and the
    // percent sign.
    QCOMPARE(text.size(), digits.size() + locale.percent().size());
}

QTEST_MAIN(TestDialogImageProcessing)
#include "tst_dialogimageprocessing.moc"
