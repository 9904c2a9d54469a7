// Fills the light table of a 72 x 12 grid with 864 JPEG pictures, as Add
// Images does: the pictures take their slots at once and their thumbnails
// are made in the background. Prints the time until every thumbnail is shown,
// the longest time the event loop was kept from running (how responsive the
// window stays) and the peak resident memory of the process. With "blocking"
// it makes the same thumbnails with the project's own blocking loader
// instead, for comparison (same pictures, same thumbnail size).
//
// With "shot=<file.png>" it then parks three pictures among the spare ones,
// selects two more and saves a picture of the window.
//
// bench_lighttable [picture folder] [width height] [blocking] [shot=<file.png>]
// (defaults: /tmp/spinforge-bench-lighttable, 2000 x 1500; the pictures are
// generated there when missing)

#include "dialogs/project/dialogobjectlighttable.h"
#include "dialogs/project/lighttablethumbnailloader.h"
#include "dialogs/project/objectlighttable.h"
#include "foundation/widgets/appprompts.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/objectconfigmaps.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int columns = 72;
constexpr int rows = 12;

// One picture per slot: a gradient with the slot number, so that the JPEGs
// are not trivially small.
QStringList makePictures(const QDir &folder, QSize size)
{
    QStringList files;
    folder.mkpath(QStringLiteral("."));
    for (int i = 0; i < columns * rows; ++i) {
        const QString file = folder.filePath(QStringLiteral("pic_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        files << file;
        if (QFileInfo::exists(file))
            continue;
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, size.width(), size.height());
        gradient.setColorAt(0, QColor::fromHsv(i * 5 % 360, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv((i * 5 + 120) % 360, 160, 90));
        painter.fillRect(image.rect(), gradient);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(size.height() / 4);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        BwImage(image).save(file, nullptr, 90);
    }
    return files;
}

long peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// No message boxes during the measurement.
void quietPrompts()
{
    appPrompts().message = [](QWidget *, QMessageBox::Icon, const QString &, const QString &text,
                              QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return QMessageBox::Ok;
    };
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    initObjectConfigMaps();
    const QStringList args = app.arguments();
    const QDir folder(args.size() > 1 ? args[1] : QStringLiteral("/tmp/spinforge-bench-lighttable"));
    const QSize size(args.size() > 3 ? args[2].toInt() : 2000, args.size() > 3 ? args[3].toInt() : 1500);
    const bool blocking = args.contains(QStringLiteral("blocking"));
    quietPrompts();

    QElapsedTimer timer;
    timer.start();
    const QStringList files = makePictures(folder, size);
    std::printf("pictures: %d of %d x %d in %s (ready after %.1f s)\n", int(files.size()), size.width(),
                size.height(), qPrintable(folder.path()), timer.elapsed() / 1000.0);

    BwObjectProject project;
    project.initFromConfigString(QStringLiteral("<?xml version=\"1.0\"?><spinforgeconfig><object><input>"
                                                "<columns>%1</columns><rows>%2</rows></input></object>"
                                                "</spinforgeconfig>")
                                     .arg(columns)
                                     .arg(rows));
    project.thumbnailSize = 256;
    auto *dialog = new DialogObjectLightTable(&project, nullptr);
    dialog->resize(1200, 900);
    dialog->show();
    ObjectLightTable *table = dialog->inputTable();

    // The longest gap between two runs of the event loop while the grid fills.
    qint64 longestStall = 0;
    QElapsedTimer tick;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, tick.restart());
    });
    const long before = peakResidentMb();
    timer.restart();
    tick.start();
    heartbeat.start(5);
    if (blocking) {
        for (int i = 0; i < files.size(); ++i) {
            project.images[i]->fileName = files[i];
        }
        project.loadThumbnails(nullptr);
        longestStall = std::max(longestStall, tick.elapsed());
    } else {
        table->addFiles(files, -1);
        const qint64 placed = timer.elapsed();
        std::printf("pictures placed in their slots after: %lld ms\n", placed);
        // From here on the thumbnails arrive while the event loop runs.
        longestStall = 0;
        tick.restart();
        QEventLoop loop;
        QObject::connect(table->thumbnailLoader(), &LightTableThumbnailLoader::finished, &loop, &QEventLoop::quit);
        if (table->thumbnailLoader()->isBusy())
            loop.exec();
    }
    const qint64 elapsed = timer.elapsed();
    heartbeat.stop();

    int shown = 0;
    for (const QSharedPointer<BwObjectImage> &picture : project.images)
        shown += !picture->thumbnail.isNull();
    std::printf("mode: %s\n", blocking ? "blocking project loader" : "light table, background thumbnails");
    std::printf("thumbnails: %d of %d\n", shown, int(project.images.size()));
    std::printf("time to fill the grid: %.2f s (%.1f pictures/s)\n", elapsed / 1000.0,
                elapsed > 0 ? shown * 1000.0 / elapsed : 0.0);
    std::printf("longest event-loop stall while thumbnails load: %lld ms\n", longestStall);
    std::printf("peak resident memory: %ld MB (before filling: %ld MB)\n", peakResidentMb(), before);

    const QStringList shots = args.filter(QStringLiteral("shot="));
    if (!shots.isEmpty()) {
        for (int i : {2, 3, 4})
            project.images[i]->selected = true;
        QKeyEvent remove(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(table, &remove);
        for (int i : {7, 8})
            project.images[i]->selected = true;
        table->update();
        QTimer::singleShot(300, &app, &QApplication::quit);
        app.exec();
        dialog->grab().save(shots.first().mid(5));
    }
    delete dialog;
    return shown == int(project.images.size()) ? 0 : 1;
}
