// Opens the image-processing editor on one large picture and measures, for a
// series of white-balance and sharpening changes made through the panels'
// spin boxes, the wall time from the change to the repainted view (the
// command, the pipeline run on the visible region and the screen
// conversion). Prints the picture's load time, the latencies and the
// resident memory.
//
// bench_imageprocessing [megapixels] [zoom index or "fit"] [screenshot.png]
// Run it on a display or with QT_QPA_PLATFORM=offscreen.

#include "image/bwimage.h"
#include "imageprocessing/bwobjectimageviewer.h"
#include "imageprocessing/dialogimageprocessing.h"
#include "imageprocessing/guide.h"
#include "imageprocessing/rulerwidget.h"
#include "imageprocessing/imagewidget.h"
#include "imageprocessing/levelsparams.h"
#include "imageprocessing/sharpenparams.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QUndoStack>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// "VmRSS" or "VmHWM" of this process in MiB.
double memoryMiB(const char *field)
{
    // This reads the Linux per-process status file. It returns 0 when the file cannot be opened or
    // the field is absent.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// A photograph-like test picture: smooth gradients with some texture.
QImage testPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x * 255 / width, y * 255 / height, int(128 + 100 * std::sin(x * 0.05) * std::cos(y * 0.03)));
    }
    return picture;
}

// The vector is taken by value, so the sort does not change the caller's samples. It must not be
// empty. With 20 samples, the median is element 10.
void printLatencies(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-28s n=%zu  min %.1f ms  median %.1f ms  max %.1f ms\n", what, times.size(), times.front(),
                times[times.size() / 2], times.back());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Test mode makes QStandardPaths use separate test locations, so the user's real settings are
    // not read or changed.
    QStandardPaths::setTestModeEnabled(true);
    // Setting BENCH_DEBUG keeps the debug messages.
    if (!qEnvironmentVariableIsSet("BENCH_DEBUG"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    initObjectConfigMaps();
    const double megapixels = argc > 1 ? QByteArray(argv[1]).toDouble() : 24.0;
    const QByteArray zoomArgument = argc > 2 ? QByteArray(argv[2]) : QByteArray("fit");
    // The picture has a 3:2 shape. 24 MP gives a width of √(36e6) = 6000 and a height of 4000.
    const int width = int(std::sqrt(megapixels * 1e6 * 3 / 2)), height = width * 2 / 3;

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("picture.jpg"));
    testPicture(width, height).save(file, "JPEG", 90);
    BwObjectProject project;
    // For 6000 x 4000, the crop starts at (600, 400) and is 4800 x 3200. The mask triangle is
    // (600,400), (2000,400), (600,1333). The result of initFromConfigString is not checked.
    project.initFromConfigString(QStringLiteral(
        "<spinforgeconfig><object><input><columns>2</columns></input><imageprocessing>"
        "<crop><enable>1</enable><xpos>%1</xpos><ypos>%2</ypos><width>%3</width><height>%4</height></crop>"
        "<levels><enable>1</enable><blackpoint>5</blackpoint><gamma>1.1</gamma></levels>"
        "<sharpen><enable>1</enable></sharpen><masks><enable>1</enable><feather>20</feather><maskpoly><id>{m}</id>"
        "<polygon>(%1,%2)(%5,%2)(%1,%6)</polygon></maskpoly></masks></imageprocessing></object></spinforgeconfig>")
                                     .arg(width / 10)
                                     .arg(height / 10)
                                     .arg(width * 8 / 10)
                                     .arg(height * 8 / 10)
                                     .arg(width / 3)
                                     .arg(height / 3));
    // Every image slot points at the same picture file.
    for (const auto &slot : std::as_const(project.images))
        slot->fileName = file;

    std::printf("picture %d x %d (%.1f MP), JPEG quality 90\n", width, height, width * double(height) / 1e6);
    std::printf("memory before the editor: RSS %.0f MiB\n", memoryMiB("VmRSS"));
    auto *dialog = new DialogImageProcessing(&project, nullptr);
    dialog->resize(1600, 1000);
    dialog->show();
    // Events are processed first so that showing the dialog is not counted in the load time.
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    dialog->slotTimer();
    std::printf("first load (decode, fit zoom, first view): %lld ms\n", timer.elapsed());
    // The argument is a zoom box index. A non-numeric value reads as index 0.
    if (zoomArgument != "fit")
        dialog->zoomBox()->setCurrentIndex(zoomArgument.toInt());
    BwObjectImageViewer *viewer = dialog->viewer();
    QApplication::processEvents();
    std::printf("zoom %.2f, view %d x %d, visible image %d x %d\n", double(viewer->zoom()),
                viewer->imageWidget()->width(), viewer->imageWidget()->height(), viewer->visibleImage()->width,
                viewer->visibleImage()->height);
    std::printf("memory after loading: RSS %.0f MiB, peak %.0f MiB\n", memoryMiB("VmRSS"), memoryMiB("VmHWM"));

    // One change through a panel's spin box, then the repaint of the view.
    auto measure = [&](auto change) {
        QElapsedTimer t;
        // The timed span covers the change and a synchronous repaint() of the image widget. It is
        // returned in milliseconds.
        t.start();
        change();
        viewer->imageWidget()->repaint();
        return double(t.nsecsElapsed()) / 1e6;
    };
    dialog->toolAction(DialogImageProcessing::ToolLevels)->setChecked(true);
    // The first QSpinBox child, in findChildren order, is taken as the temperature control.
    QSpinBox *temperature = dialog->levelsParams()->findChildren<QSpinBox *>().first();
    std::vector<double> levels;
    for (int i = 1; i <= 20; ++i)
        levels.push_back(measure([&] { temperature->setValue(i % 2 ? 10 + i : -10 - i); }));
    printLatencies("white balance change:", levels);
    dialog->toolAction(DialogImageProcessing::ToolSharpen)->setChecked(true);
    QDoubleSpinBox *amount = dialog->sharpenParams()->findChildren<QDoubleSpinBox *>().first();
    std::vector<double> sharpen;
    for (int i = 1; i <= 20; ++i)
        sharpen.push_back(measure([&] { amount->setValue(60.0 + i); }));
    printLatencies("sharpen amount change:", sharpen);
    std::printf("undo steps recorded: %d\n", dialog->undoStack()->count());
    std::printf("memory while editing: RSS %.0f MiB, peak %.0f MiB\n", memoryMiB("VmRSS"), memoryMiB("VmHWM"));

    if (argc > 3) {
        // The crop tool with rulers and two guides, then the mask tool.
        const QString shot = QString::fromLocal8Bit(argv[3]);
        dialog->showRulersAction()->setChecked(true);
        auto *vertical = new Guide;
        vertical->id = QStringLiteral("{v}");
        vertical->orientation = Qt::Vertical;
        // The guide is placed at a negative position with mirrored set, for example -1200 on a
        // 6000-pixel picture.
        vertical->position = -width / 5;
        vertical->mirrored = 1;
        dialog->horizontalRuler()->addGuide(vertical);
        auto *horizontal = new Guide;
        horizontal->id = QStringLiteral("{h}");
        horizontal->position = 30;
        // This guide is at 30 in percent units rather than pixels.
        horizontal->unit = ObjectGuidePercent;
        dialog->verticalRuler()->addGuide(horizontal);
        dialog->toolAction(DialogImageProcessing::ToolCrop)->setChecked(true);
        QApplication::processEvents();
        // The crop-tool picture is taken after events are processed, so the rulers and guides are
        // drawn.
        dialog->grab().save(shot);
        dialog->toolAction(DialogImageProcessing::ToolMask)->setChecked(true);
        // The click at (60, 60) lands in the image widget while the mask tool is active.
        QTest::mouseClick(viewer->imageWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QApplication::processEvents();
        // "shot.png" becomes "shot-mask.png". A name without ".png" stays unchanged, and this
        // picture then replaces the first.
        dialog->grab().save(QString(shot).replace(QStringLiteral(".png"), QStringLiteral("-mask.png")));
    }
    // The dialog has no parent, so it is deleted here before the application object goes away.
    delete dialog;
    return 0;
}
