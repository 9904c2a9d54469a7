/*
 * Qt Test cases for BwCameraPreview. Each case loads a picture with setImage and then checks one
 * behaviour: where the picture sits in the widget, how the histogram is drawn, what the context
 * menu's zoom and display mode entries do, and how clicks, keys and rotation behave. Menu choices
 * go through chooseFromMenu. It arms a zero-delay timer before it sends the context-menu event, so
 * the timer's lambda can find the open popup, trigger the entry and close the menu. Cases that use
 * the menu or the mouse call show() first.
 */
#include "camera/widgets/bwcamerapreview.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The preview's layout, histogram, zoom and display modes.
class TestBwCameraPreview : public QObject
{
    Q_OBJECT

private slots:
    void fitArea_data();
    void fitArea();
    void zoomFromMenu();
    void blackShotHistogram();
    void histogramColours();
    void displayModeFromMenu();
    void tinyAreaIgnoresClicks();
    void reviewSignalAndKeys();
    void rotation();

private:
    // Opens the context menu and triggers the entry with this text.
    void chooseFromMenu(BwCameraPreview &preview, const QString &submenu, const QString &entry);
};

void TestBwCameraPreview::chooseFromMenu(BwCameraPreview &preview, const QString &submenu, const QString &entry)
{
    // The timer is armed before the event is sent, so it can only fire once an event loop runs
    // while the popup is open. That is why the lambda can act on the popup.
    QTimer::singleShot(0, [submenu, entry] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Entries are matched by their visible text, submenu first and then entry. If no text
        // matches, nothing is triggered, but the menu is still closed.
        for (QAction *action : menu->actions())
            if (action->text() == submenu)
                for (QAction *item : action->menu()->actions())
                    if (item->text() == entry)
                        item->trigger();
        // Closing the popup ends the menu handling, so the sendEvent below can return.
        menu->close();
    });
    // (5, 5) lies inside the widget. The global position is mapped from it so the popup opens over
    // the preview.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), preview.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&preview, &event);
}

void TestBwCameraPreview::fitArea_data()
{
    QTest::addColumn<QSize>("shot");
    QTest::addColumn<QRect>("area");
    // An 800x200 shot in 640x480 scales by 640/800 = 0.8 to 640x160. It is centred vertically at y
    // = (480 - 160) / 2 = 160.
    QTest::newRow("wide: fills the width") << QSize(800, 200) << QRect(0, 160, 640, 160);
    // A 300x600 shot scales by 480/600 = 0.8 to 240x480. It is centred horizontally at x = (640 -
    // 240) / 2 = 200.
    QTest::newRow("tall: fills the height") << QSize(300, 600) << QRect(200, 0, 240, 480);
}

void TestBwCameraPreview::fitArea()
{
    QFETCH(QSize, shot);
    QFETCH(QRect, area);
    BwCameraPreview preview;
    QImage image(shot, QImage::Format_RGB32);
    image.fill(Qt::gray);
    preview.setImage(image, 0, 0, 0);
    QCOMPARE(preview.pictureArea(QSize(640, 480)), area);
}

void TestBwCameraPreview::zoomFromMenu()
{
    BwCameraPreview preview;
    preview.show();
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::gray);
    preview.setImage(image, 1, 2, 0);
    // Counts changeZoom emissions, whose first argument is the zoom factor.
    QSignalSpy zoom(&preview, &BwCameraPreview::changeZoom);
    chooseFromMenu(preview, QStringLiteral("Zoom"), QStringLiteral("100%"));
    QCOMPARE(zoom.size(), 1);
    QCOMPARE(zoom.first().first().toDouble(), 1.0);
    // At 100% the widget takes the image's own size.
    QCOMPARE(preview.size(), QSize(300, 200));
    chooseFromMenu(preview, QStringLiteral("Zoom"), QStringLiteral("100%"));
    // Choosing the zoom already in effect emits nothing more.
    QCOMPARE(zoom.size(), 1);
    chooseFromMenu(preview, QStringLiteral("Zoom"), QStringLiteral("25%"));
    // 25% of 300x200 is 75x50.
    QCOMPARE(preview.size(), QSize(75, 50));
}

void TestBwCameraPreview::blackShotHistogram()
{
    BwCameraPreview preview;
    QImage black(40, 30, QImage::Format_RGB32);
    black.fill(Qt::black);
    preview.setImage(black, 0, 0, 0);
    const QImage histogram = preview.histogramImage();
    // The default histogram is 128x64. toggleHistogramSize doubles it to 256x128 below.
    QCOMPARE(histogram.size(), QSize(128, 64));
    // The lowest bin is capped at a tenth of the pixels and reaches row 0.
    QCOMPARE(histogram.pixel(0, 0), qRgba(255, 255, 255, 128));
    // Column 0 has the white bar at the top but half-transparent black at the bottom row. Column 1
    // is the same black at row 0.
    QCOMPARE(histogram.pixel(0, 63), qRgba(0, 0, 0, 128));
    QCOMPARE(histogram.pixel(1, 0), qRgba(0, 0, 0, 128));
    preview.toggleHistogramSize();
    QCOMPARE(preview.histogramImage().size(), QSize(256, 128));
}

void TestBwCameraPreview::histogramColours()
{
    BwCameraPreview preview;
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    preview.setImage(red, 0, 0, 0);
    const QImage histogram = preview.histogramImage();
    // Red bars at the top bin, green and blue at the bottom bin.
    QCOMPARE(histogram.pixel(127, 10), qRgba(255, 0, 0, 128));
    QCOMPARE(histogram.pixel(0, 10), qRgba(0, 255, 255, 128));
}

void TestBwCameraPreview::displayModeFromMenu()
{
    BwCameraPreview preview;
    preview.show();
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    // One grey pixel among white ones. In the highlights mask it comes out black.
    image.setPixel(0, 0, qRgb(100, 100, 100));
    preview.setImage(image, 0, 0, 0);
    QSignalSpy mode(&preview, &BwCameraPreview::changeDisplayMode);
    chooseFromMenu(preview, QStringLiteral("Display mode"), QStringLiteral("Highlights"));
    const QImage mask = preview.shownImage();
    // Choosing Highlights a second time still emits changeDisplayMode, which is why the count is
    // 2. The shown image keeps its cacheKey, so the mask is not built again.
    chooseFromMenu(preview, QStringLiteral("Display mode"), QStringLiteral("Highlights"));
    QCOMPARE(mode.size(), 2);
    QCOMPARE(mode.at(1).first().value<BwCameraPreview::DisplayMode>(), BwCameraPreview::Highlights);
    QCOMPARE(preview.shownImage().cacheKey(), mask.cacheKey()); // computed once
    QCOMPARE(QColor(mask.pixel(0, 0)), QColor(Qt::black));
    chooseFromMenu(preview, QStringLiteral("Display mode"), QStringLiteral("Normal"));
    // Normal mode shows the loaded image unchanged.
    QCOMPARE(preview.shownImage(), image);
}

void TestBwCameraPreview::tinyAreaIgnoresClicks()
{
    BwCameraPreview preview;
    preview.show();
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::gray);
    preview.setImage(image, 0, 0, 0);
    // At 0.05 zoom a 1x1 picture is far less than a pixel wide. repaint draws at that zoom before
    // the click.
    preview.setZoom(0.05);
    preview.repaint();
    QSignalSpy focus(&preview, &BwCameraPreview::changeFocusPoint);
    QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    QCOMPARE(focus.size(), 0);
}

void TestBwCameraPreview::reviewSignalAndKeys()
{
    BwCameraPreview preview;
    QSignalSpy review(&preview, &BwCameraPreview::isReviewImage);
    QSignalSpy walk(&preview, &BwCameraPreview::changeColumnRowState);
    // A null image with three -1 values. isReviewImage emits those three numbers back unchanged.
    preview.setImage(QImage(), -1, -1, -1);
    QCOMPARE(review.first(), (QList<QVariant>{-1, -1, -1}));
    // Left emits {-1, 0, 0} and Up emits {0, 1, 0}. A is not a walking key, so only two emissions
    // arrive.
    QTest::keyClick(&preview, Qt::Key_Left);
    QTest::keyClick(&preview, Qt::Key_Up);
    QTest::keyClick(&preview, Qt::Key_A);
    QCOMPARE(walk.size(), 2);
    QCOMPARE(walk.at(0), (QList<QVariant>{-1, 0, 0}));
    QCOMPARE(walk.at(1), (QList<QVariant>{0, 1, 0}));
}

void TestBwCameraPreview::rotation()
{
    BwCameraPreview preview;
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    preview.setImage(image, 0, 0, 0);
    // 90 degrees turns the 4x2 shot into 2x4. The white pixel at (0, 0) moves to (1, 0).
    preview.rotateImage(90);
    QCOMPARE(preview.shot().size(), QSize(2, 4));
    // Clockwise: the top left corner moves to the top right.
    QCOMPARE(QColor(preview.shot().pixel(1, 0)), QColor(Qt::white));
}

QTEST_MAIN(TestBwCameraPreview)
#include "tst_bwcamerapreview.moc"
