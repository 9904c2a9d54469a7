// Opens a project of 16 pictures whose description has the given millions of
// characters in a main window, as File > Open does (window shown, then the
// file loaded), each size in a process of its own. Prints per size:
// - file read: the time until the progress window shows (the file is read
//   before it);
// - open: the time from then until the window shows the project and its
//   event loop runs again;
// - longest wait for input: the longest time the event loop was kept from
//   running meanwhile, that is the longest a click or a key waited;
// - one refresh of the summary (updateLabels), and of it the check whether
//   the project is modified;
// - user data: the time to open the User Data dialog (shown and painted) and
//   to close it with OK, and whether the project then counts as modified;
// - the peak resident memory of the process.
//
// bench_mainwindow [MB ...]   (default: 20 60)
// Pictures of 1600 x 1200 are made in a temporary folder; the program runs
// in a home folder of its own.

#include "describedproject.h"

#include "app/objectmainwindow.h"
#include "foundation/widgets/appprompts.h"
#include "project/objectconfigmaps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <cstdio>

namespace {

constexpr int pictureCount = 16;

QStringList makePictures(const QString &folder)
{
    QStringList files;
    for (int i = 0; i < pictureCount; ++i) {
        QImage image(1600, 1200, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, image.width(), image.height());
        gradient.setColorAt(0, QColor::fromHsv(i * 20 % 360, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv((i * 20 + 120) % 360, 160, 90));
        painter.fillRect(image.rect(), gradient);
        painter.end();
        files << folder + QStringLiteral("/pic_%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        image.save(files.last(), "JPEG", 90);
    }
    return files;
}

long peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Measures the longest gap between two runs of the event loop, and when the
// first progress window showed: until then the file is being read.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_tick.restart()); });
        m_clock.start();
        m_tick.start();
        m_timer.start(5);
        qApp->installEventFilter(this);
    }
    qint64 longest() const { return std::max(m_longest, m_tick.elapsed()); }
    qint64 progressShown() const { return m_progressShown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_progressShown < 0 && event->type() == QEvent::Show && watched->inherits("BwProgressDialog")) {
            m_progressShown = m_clock.elapsed();
            m_longest = 0;
            m_tick.restart();
        }
        return false;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_tick;
    qint64 m_longest = 0;
    qint64 m_progressShown = -1;
};

// Runs the event loop until the condition holds.
template <typename Condition>
void waitFor(Condition condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Lets the event loop run once more: returns once queued events are through.
void eventLoopTurn()
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    waitFor([&ran] { return ran; });
}

int openOne(const QString &file)
{
    appPrompts().message = [](QWidget *, QMessageBox::Icon, const QString &, const QString &text,
                              QMessageBox::StandardButtons, QMessageBox::StandardButton fallback) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return fallback;
    };
    auto *window = new ObjectMainWindow;
    window->show();
    eventLoopTurn();

    QElapsedTimer clock;
    clock.start();
    qint64 stall = 0;
    qint64 read = 0;
    {
        Heartbeat heartbeat;
        window->loadFile(file, false);
        eventLoopTurn();
        stall = heartbeat.longest();
        read = heartbeat.progressShown();
    }
    const qint64 opened = clock.elapsed();
    clock.restart();
    window->project->isModified();
    const double modifiedCheck = clock.nsecsElapsed() / 1e6;
    clock.restart();
    window->updateLabels();
    const double refresh = clock.nsecsElapsed() / 1e6;

    // The User Data dialog, as its Modify button opens it.
    clock.restart();
    window->userdataButton->click();
    QWidget *dialog = nullptr;
    waitFor([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("DialogObjectUserdata") && top->isVisible())
                dialog = top;
        }
        return dialog != nullptr;
    });
    dialog->repaint();
    eventLoopTurn();
    const qint64 dialogShown = clock.elapsed();
    clock.restart();
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    waitFor([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("DialogObjectUserdata") && top->isVisible())
                return false;
        }
        return true;
    });
    eventLoopTurn();
    const qint64 dialogClosed = clock.elapsed();

    std::printf("file read %.2f s, then open %.2f s, longest wait for input %.2f s, one refresh of the summary %.1f ms (modified check %.1f ms), "
                "user data shown %.2f s, OK %.2f s, modified after OK: %s, peak %ld MB\n",
                read / 1000.0, (opened - read) / 1000.0, stall / 1000.0, refresh, modifiedCheck, dialogShown / 1000.0, dialogClosed / 1000.0,
                window->project->isModified() ? "yes" : "no", peakResidentMb());
    std::fflush(stdout);
    delete window;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A home of its own: opening a project writes the recent files.
    std::unique_ptr<QTemporaryDir> home;
    if (qEnvironmentVariable("SPINFORGE_BENCH_HOME").isEmpty()) {
        home = std::make_unique<QTemporaryDir>();
        for (const char *name : {"SPINFORGE_BENCH_HOME", "HOME"})
            qputenv(name, home->path().toUtf8());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qunsetenv(name);
    }
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    initObjectConfigMaps();
    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--open"))
        return openOne(arguments.value(1));
    if (arguments.isEmpty())
        arguments = {QStringLiteral("20"), QStringLiteral("60")};

    QTemporaryDir dir;
    const QStringList pictures = makePictures(dir.path());
    std::printf("%d pictures of 1600 x 1200; per description size (millions of characters):\n", pictureCount);
    for (const QString &size : arguments) {
        const QString file = makeDescribedProject(dir.path(), size.toInt(), QStringLiteral("UTF-8"), pictures);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), file});
        child.waitForFinished(-1);
        std::printf("%s: %s", qPrintable(size), child.readAllStandardOutput().constData());
        std::fflush(stdout);
        QFile::remove(file);
    }
    return 0;
}
