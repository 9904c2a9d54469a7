/*
 * Tests BwObjectImageViewer with an ImageWidget in a shown window. Each test builds its project
 * from processing XML, gives it a ramp picture, and checks cropRect, margins, ruler signals and
 * scroll bars under cropped and full framing. It also compares the shown picture with the
 * project's own processImage result, scaled to the zoom. Further tests cover scrolling, the
 * highlights display, key and wheel handling, panning by Control drag, and calls made with no
 * picture set.
 */
#include "imageprocessing/bwobjectimageviewer.h"

#include "imageprocessing/imagewidget.h"
#include "imageprocessingtestsupport.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// A shown frame of the given size around a new image widget.
struct Fixture
{
    // The members are built in declaration order: the project first, then the widget that uses it,
    // then the viewer that receives the widget.
    explicit Fixture(const QString &processing, QSize size = QSize(600, 500))
        : project(processingProject(processing))
        , widget(new ImageWidget(project.get(), nullptr))
        , viewer(widget, project.get(), nullptr)
    {
        viewer.resize(size);
        viewer.show();
        // A failed check here only leaves the constructor, and the test then goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    }
    std::unique_ptr<BwObjectProject> project;
    ImageWidget *widget;
    BwObjectImageViewer viewer;
};

// Several tests use these levels so that the processed picture differs from the input.
const QString levels = QStringLiteral("<levels><enable>1</enable><blackpoint>20</blackpoint><gamma>1.4</gamma>"
                                      "<whitepoint>230</whitepoint><neutralcolorred>0.9</neutralcolorred>"
                                      "</levels>");

} // namespace

class TestBwObjectImageViewer : public QObject
{
    Q_OBJECT

private slots:
    void emptyCropCoversPicture();
    void smallContentStartsAtMargin();
    void fullFramingContentSize();
    void shownPictureIsPipelinePicture_data();
    void shownPictureIsPipelinePicture();
    void scrollingMovesTheVisibleRegion();
    void highlightsMaskNearWhite();
    void keys_data();
    void keys();
    void controlWheelWithoutDeltaIsPassedOn();
    void controlDragPans();
    void nothingHappensWithoutPicture();
};

void TestBwObjectImageViewer::emptyCropCoversPicture()
{
    // Crop is not enabled, so the rectangle keeps the given position but takes the picture's full
    // 120 x 80 size.
    Fixture f(QStringLiteral("<crop><xpos>3</xpos><ypos>4</ypos></crop>"));
    std::unique_ptr<BwImage> picture(rampPicture(120, 80));
    f.viewer.setImage(picture.get());
    QCOMPARE(f.viewer.cropRect(), QRect(3, 4, 120, 80));
}

void TestBwObjectImageViewer::smallContentStartsAtMargin()
{
    Fixture f{QString()};
    std::unique_ptr<BwImage> picture(rampPicture(120, 80));
    QSignalSpy hor(&f.viewer, &BwObjectImageViewer::signalRulerLimitsHor);
    QSignalSpy vert(&f.viewer, &BwObjectImageViewer::signalRulerLimitsVert);
    f.viewer.setImage(picture.get());
    // A 120 x 80 picture fits easily in a 600 x 500 frame, so no bar is needed and both gaps stay
    // at the margin.
    QVERIFY(f.viewer.horizontalScrollBar()->isHidden());
    QVERIFY(f.viewer.verticalScrollBar()->isHidden());
    QCOMPARE(f.widget->gapX(), ImageWidget::margin);
    QCOMPARE(f.widget->gapY(), ImageWidget::margin);
    // Ruler values count from the centre: -60 .. 60 across, offset 20.
    QCOMPARE(hor.last(), (QVariantList{-60, 60, 20}));
    QCOMPARE(vert.last(), (QVariantList{-40, 40, 20}));
}

void TestBwObjectImageViewer::fullFramingContentSize()
{
    Fixture f(QStringLiteral("<crop><enable>1</enable><xpos>10</xpos><ypos>10</ypos><width>100</width>"
                             "<height>100</height></crop>"),
              QSize(300, 300));
    std::unique_ptr<BwImage> picture(rampPicture(800, 600));
    f.viewer.setZoom(0.5f);
    f.viewer.setImage(picture.get());
    // Cropped framing: the crop only, 50 x 50 on screen, no bars.
    QVERIFY(f.viewer.horizontalScrollBar()->isHidden());
    // The 100 x 100 crop at zoom 0.5 shows 50 pixels wide.
    QCOMPARE(f.viewer.visibleImage()->width, 50);
    f.viewer.setCropMode(true);
    // Full framing: 400 + 40 wide content in a 300-pixel view.
    QVERIFY(!f.viewer.horizontalScrollBar()->isHidden());
    QCOMPARE(f.viewer.horizontalScrollBar()->maximum() + f.viewer.horizontalScrollBar()->pageStep()
                 - f.viewer.verticalScrollBar()->sizeHint().width(),
             440);
}

void TestBwObjectImageViewer::shownPictureIsPipelinePicture_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("tolerance");
    const QString sharpen = QStringLiteral("<sharpen><enable>1</enable></sharpen>");
    // Sharpening a smaller or enlarged copy differs from scaling the sharpened picture.
    QTest::newRow("zoom 1 sharpened") << 1.0f << sharpen << 1;
    QTest::newRow("zoom 0.5") << 0.5f << QString() << 3;
    QTest::newRow("zoom 0.5 sharpened") << 0.5f << sharpen << 12;
    QTest::newRow("zoom 2") << 2.0f << QString() << 1;
}

void TestBwObjectImageViewer::shownPictureIsPipelinePicture()
{
    QFETCH(float, zoom);
    QFETCH(QString, extra);
    QFETCH(int, tolerance);
    Fixture f(levels + extra, QSize(700, 600));
    std::unique_ptr<BwImage> picture(rampPicture(240, 200));
    f.viewer.setZoom(zoom);
    f.viewer.setImage(picture.get());
    // The reference is the whole picture processed at scale 1.
    std::unique_ptr<BwImage> processed(f.project->processImage(picture.get(), QRect(), 1.0f, 0, 0, 0, QPointF()));
    QVERIFY(processed);
    BwImage *shown = f.viewer.visibleImage();
    // For example, at zoom 0.5 this gives 120 x 100, and the shown width must not exceed the
    // widget's width less both margins.
    const int w = int(240 * zoom), h = int(200 * zoom);
    QCOMPARE(shown->width, qMin(w, f.widget->width() - 2 * ImageWidget::margin));
    BwImage expected;
    // Zoom 1 must match the processed picture exactly, apart from the tolerance.
    if (zoom == 1.0f)
        expected = *processed;
    else if (zoom > 1.0f)
        // Enlarged views use the fast scaler.
        expected.fastScaled(processed.get(), nullptr, unsigned(shown->width), unsigned(shown->height));
    else
        expected.scaled(processed.get(), nullptr, unsigned(shown->width), unsigned(shown->height));
    QVERIFY2(maxChannelDifference(shown, &expected) <= tolerance,
             qPrintable(QString::number(maxChannelDifference(shown, &expected))));
}

void TestBwObjectImageViewer::scrollingMovesTheVisibleRegion()
{
    // An 800 x 600 picture in a 300 x 250 frame needs a horizontal bar.
    Fixture f(levels, QSize(300, 250));
    std::unique_ptr<BwImage> picture(rampPicture(800, 600));
    f.viewer.setImage(picture.get());
    QScrollBar *bar = f.viewer.horizontalScrollBar();
    QVERIFY(!bar->isHidden());
    bar->setValue(200);
    QCOMPARE(f.viewer.scrollX(), 200);
    // Scrolled past the margin: no left gap, the first column is 200 - 20.
    QCOMPARE(f.widget->gapX(), 0);
    std::unique_ptr<BwImage> processed(f.project->processImage(picture.get(), QRect(), 1.0f, 0, 0, 0, QPointF()));
    BwImage *shown = f.viewer.visibleImage();
    std::unique_ptr<BwImage> part(processed->getSubImage(180, 0, unsigned(shown->width), unsigned(shown->height),
                                                         BwColor(0, 0, 0, 1)));
    // A tolerance of 1 allows for rounding between the two paths.
    QVERIFY(maxChannelDifference(shown, part.get()) <= 1);
}

void TestBwObjectImageViewer::highlightsMaskNearWhite()
{
    Fixture f{QString()};
    // Pixel 0 stays pure white, pixel 1 is nearly white, and pixel 2 is mid grey.
    BwImage picture(3, 1, BwImageFormat8, BwColor(1, 1, 1, 1));
    picture.setPixel(1, 0, 0.96f, 0.97f, 0.98f, 1);
    picture.setPixel(2, 0, 0.5f, 0.5f, 0.5f, 1);
    f.viewer.setImage(&picture);
    f.viewer.setDisplayMode(DisplayHighlights);
    BwImage *shown = f.viewer.visibleImage();
    QCOMPARE(shown->pixelRgb(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(shown->pixelRgb(2, 0) & 0xFFFFFF, 0u);
    // The near-white pixel, whose red is lowest, is marked with more red than blue.
    QVERIFY(qRed(shown->pixelRgb(1, 0)) > qBlue(shown->pixelRgb(1, 0)));
    f.viewer.setDisplayMode(DisplayNormal);
    // Back in the normal mode, grey 0.5 shows as 128.
    QCOMPARE(qRed(f.viewer.visibleImage()->pixelRgb(2, 0)), 128);
}

void TestBwObjectImageViewer::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers() << "state -1";
    QTest::newRow("control minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::ControlModifier) << "out";
    QTest::newRow("control plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier) << "in";
    QTest::newRow("control equal") << int(Qt::Key_Equal) << Qt::KeyboardModifiers(Qt::ControlModifier) << "in";
    QTest::newRow("control zero") << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::ControlModifier) << "100";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << "state 1";
    QTest::newRow("left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << "column -1";
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << "row 1";
    // Control with the left arrow key emits none of the watched signals.
    QTest::newRow("control left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

void TestBwObjectImageViewer::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expected);
    Fixture f{QString()};
    QStringList seen;
    connect(&f.viewer, &BwObjectImageViewer::signalZoomIn, [&] { seen << "in"; });
    connect(&f.viewer, &BwObjectImageViewer::signalZoomOut, [&] { seen << "out"; });
    connect(&f.viewer, &BwObjectImageViewer::signalZoom100, [&] { seen << "100"; });
    connect(&f.viewer, &BwObjectImageViewer::signalStateChanged, [&](int s) { seen << QStringLiteral("state %1").arg(s); });
    connect(&f.viewer, &BwObjectImageViewer::signalColumnChanged, [&](int s) { seen << QStringLiteral("column %1").arg(s); });
    connect(&f.viewer, &BwObjectImageViewer::signalRowChanged, [&](int s) { seen << QStringLiteral("row %1").arg(s); });
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&f.viewer, &event);
    // Signals are joined in the order they were emitted, so each key must emit exactly the
    // expected one.
    QCOMPARE(seen.join(QLatin1Char(',')), expected);
    // Keys travel on to the dialog.
    QVERIFY(!event.isAccepted());
}

void TestBwObjectImageViewer::controlWheelWithoutDeltaIsPassedOn()
{
    Fixture f{QString()};
    QSignalSpy in(&f.viewer, &BwObjectImageViewer::signalZoomIn);
    // A Control wheel event whose angle delta is zero must stay unaccepted, so it reaches the
    // parent.
    QWheelEvent none(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 0), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.viewer, &none);
    QVERIFY(!none.isAccepted());
    // One notch of 120 with Control zooms in once and is accepted.
    QWheelEvent up(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.viewer, &up);
    QVERIFY(up.isAccepted());
    QCOMPARE(in.count(), 1);
}

void TestBwObjectImageViewer::controlDragPans()
{
    Fixture f(levels, QSize(300, 250));
    std::unique_ptr<BwImage> picture(rampPicture(800, 600));
    f.viewer.setImage(picture.get());
    // Crop mode is on, yet a Control drag only pans and must not change the crop.
    f.viewer.setCropMode(true);
    QSignalSpy crop(f.widget, &ImageWidget::signalCropChanged);
    // Dragging left and up by (60, 40) with Control moves the view right and down.
    QTest::mousePress(f.widget, Qt::LeftButton, Qt::ControlModifier, QPoint(200, 150));
    // The move is built by hand so that it carries the held left button and Control.
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 110), f.widget->mapToGlobal(QPointF(140, 110)), Qt::NoButton,
                     Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(f.widget, &move);
    QTest::mouseRelease(f.widget, Qt::LeftButton, Qt::ControlModifier, QPoint(140, 110));
    // The drag from (200, 150) to (140, 110) moves 60 across and 40 down.
    QCOMPARE(f.viewer.scrollX(), 60);
    QCOMPARE(f.viewer.scrollY(), 40);
    // The cursor is back to an arrow after release.
    QCOMPARE(f.widget->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(crop.count(), 0);
}

void TestBwObjectImageViewer::nothingHappensWithoutPicture()
{
    Fixture f{QString()};
    QSignalSpy hor(&f.viewer, &BwObjectImageViewer::signalRulerLimitsHor);
    f.viewer.setZoom(0.5f);
    f.viewer.setCropMode(true);
    f.viewer.slotCropChanged();
    f.viewer.setDisplayMode(DisplayHighlights);
    QCOMPARE(hor.count(), 0);
    // With no picture, every call above leaves the rulers silent and the visible picture null. The
    // repaint must also go through.
    QVERIFY(f.viewer.visibleImage()->isNull());
    f.widget->repaint();
}

// Widgets need a full QApplication, so this uses QTEST_MAIN.
QTEST_MAIN(TestBwObjectImageViewer)
#include "tst_bwobjectimageviewer.moc"
