// Paints with the area painter on a 6000 x 4000 picture shown in a
// 1200 x 800 window (fit zoom 0.2) and prints the time of each step, from
// the mouse event to the repainted window: pen stroke segments, finishing a
// stroke, finishing a large rectangle and a full repaint after switching
// the current area.
//
//     bench_hotspots [width height [window width window height]]

#include "hotspots/hotspotpainter.h"
#include "hotspots/hotspotstorage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One stream serves all output. Figures::print flushes it after each line.
QTextStream out(stdout);

// The event carries the global position mapped from the widget position. sendEvent delivers it
// synchronously, so the painter's handler has run when send returns.
void send(QWidget *widget, QEvent::Type type, const QPointF &at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Runs the event loop until the window is repainted.
void settle()
{
    // Posted events, such as the update requests made by the handlers, are delivered first. The
    // single processEvents pass that follows then lets the paint happen.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Each Paint event adds 1. Returning false lets the widget still receive and handle the
        // event.
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

struct Figures
{
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    void print(const QString &what)
    {
        // Sorting in place lets the median be ms[size / 2] and the worst be the last element. For
        // 500 samples the median is ms[250]. At least one sample is needed.
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double v : ms)
            sum += v;
        // The label is left-aligned in 44 columns. The field width is reset to 0 before the
        // numbers.
        out << qSetFieldWidth(44) << Qt::left << what << qSetFieldWidth(0) << " mean " << QString::number(sum / ms.size(), 'f', 2)
            << " ms, median " << QString::number(ms[ms.size() / 2], 'f', 2) << " ms, worst "
            << QString::number(ms.back(), 'f', 2) << " ms (" << ms.size() << " samples)\n";
        out.flush();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The picture size is read only when both width and height are given. The window size likewise
    // needs both of its arguments.
    const int width = args.size() > 2 ? args[1].toInt() : 6000;
    const int height = args.size() > 2 ? args[2].toInt() : 4000;
    const int windowWidth = args.size() > 4 ? args[3].toInt() : 1200;
    const int windowHeight = args.size() > 4 ? args[4].toInt() : 800;

    auto *painter = new HotspotPainter;
    painter->image = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(painter->image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | quint32((x * 255 / width) << 16) | quint32((y * 255 / height) << 8) | 0x60;
    }
    painter->hotspot = QImage(width, height, QImage::Format_RGB32);
    // The hotspot mask starts cleared. The overlay only gets the same size and format here.
    HotspotStorage::clearMask(&painter->hotspot);
    painter->overlay = QImage(width, height, QImage::Format_RGB32);
    painter->currentHotspot = 1;

    QScrollArea window;
    window.setWidget(painter);
    window.resize(windowWidth, windowHeight);
    window.show();
    // The zoom is the smaller of the two ratios. With the defaults, 1200 / 6000 and 800 / 4000 are
    // both 0.2.
    const float fit = std::min(float(windowWidth) / float(width), float(windowHeight) / float(height));
    painter->setZoom(fit);
    // The overlay is recomputed after the zoom is set, before the first settle shows the window.
    painter->hotspotToOverlay();
    settle();
    out << "picture " << width << " x " << height << " (" << QString::number(width * double(height) / 1e6, 'f', 1)
        << " MP), window " << windowWidth << " x " << windowHeight << ", zoom " << fit << ", platform "
        << QApplication::platformName() << "\n";

    PaintCounter counter;
    // The counter is installed after the first paint, so it counts only the benchmark's paints.
    painter->installEventFilter(&counter);
    QElapsedTimer timer;
    // Pen strokes: circles of 100 segments, each segment about 10 window pixels.
    painter->setTool(PaintToolPen);
    Figures segments, strokeEnds;
    // Both values are in painter widget coordinates, not picture pixels.
    const QPointF centre(painter->width() / 2.0, painter->height() / 2.0);
    const double radius = std::min(painter->width(), painter->height()) / 3.0;
    for (int stroke = 0; stroke < 5; ++stroke) {
        // Each stroke has a radius 15% smaller than the previous one: 1, 0.85, 0.7, 0.55 and 0.4
        // of the base radius.
        const double r = radius * (1.0 - 0.15 * stroke);
        // The step is 0.0628 rad, so 100 steps make about one full circle. Each segment is about r
        // × 0.0628 long, for example 10 px when r is 160.
        auto at = [&](int i) { return centre + QPointF(r * std::cos(i * 0.0628), r * std::sin(i * 0.0628)); };
        send(painter, QEvent::MouseButtonPress, at(0), Qt::LeftButton, Qt::LeftButton);
        // The press and its repaint are not timed. Only the moves and the release are.
        settle();
        for (int i = 1; i <= 100; ++i) {
            timer.start();
            send(painter, QEvent::MouseMove, at(i), Qt::NoButton, Qt::LeftButton);
            settle();
            segments.add(timer.nsecsElapsed() / 1e6);
        }
        timer.start();
        send(painter, QEvent::MouseButtonRelease, at(100), Qt::LeftButton, Qt::NoButton);
        settle();
        strokeEnds.add(timer.nsecsElapsed() / 1e6);
        // The next stroke paints another area. Strokes use areas 1 to 5, and the rectangles later
        // use area 6.
        painter->currentHotspot = quint8(2 + stroke);
    }
    segments.print(QStringLiteral("pen stroke segment (move + repaint)"));
    // Comparing paint events with mouse events shows whether repaints are merged or happen once
    // per event.
    out << "  (" << counter.paints << " paint events for " << segments.ms.size() + strokeEnds.ms.size()
        << " mouse events)\n";
    strokeEnds.print(QStringLiteral("finishing a stroke (mask + overlay)"));

    // Large rectangles, half the picture each.
    painter->setTool(PaintToolRect);
    Figures rectangles;
    for (int i = 0; i < 5; ++i) {
        // Each rectangle spans from 20% to 90% of the widget along both axes.
        const QPointF from(painter->width() * 0.2, painter->height() * 0.2);
        const QPointF to(painter->width() * 0.9, painter->height() * 0.9);
        send(painter, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The press and the drag are outside the timer. Only the release, which finishes the
        // rectangle, is timed.
        send(painter, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        settle();
        timer.start();
        send(painter, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
        rectangles.add(timer.nsecsElapsed() / 1e6);
    }
    rectangles.print(QStringLiteral("finishing a large rectangle"));

    // Choosing another area recomputes the whole overlay.
    Figures switches;
    for (int i = 0; i < 5; ++i) {
        timer.start();
        // Areas 10 to 14 were never painted in this run. Each switch is followed by an explicit
        // overlay rebuild and an update that the settle then paints.
        painter->currentHotspot = quint8(10 + i);
        painter->hotspotToOverlay();
        painter->update();
        settle();
        switches.add(timer.nsecsElapsed() / 1e6);
    }
    switches.print(QStringLiteral("whole overlay after choosing another area"));
    return 0;
}
