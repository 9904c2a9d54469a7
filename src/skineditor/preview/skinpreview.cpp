/*
 * Shows a live preview of the skin in a web view inside its own window. Edits only mark the
 * preview dirty; a 200 ms timer then copies the skin and sends the copy, with a rising generation
 * number, to a worker on its own thread that writes the files into a temporary folder. When the
 * worker reports back, an index page is written into that generation's folder and loaded, and once
 * the load succeeds older generation folders are deleted. Any failure replaces the view with a
 * message label.
 */
#include "skineditor/preview/skinpreview.h"

#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "skin/js/skincopy.h"
#include "skin/skin.h"
#include "skineditor/preview/bwwebpage.h"
#include "skineditor/preview/previewpage.h"
#include "skineditor/preview/updatepreviewworker.h"
#include "skineditor/skinmodel2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QShortcut>
#include <QWebEngineView>

#include <unistd.h>

namespace {

const char *const settingsKey = "skineditor/livepreview";
const char *const playerResource = ":/resources/spinforge_player_gc.js";
const char *const playerFile = "spinforge_player.js";

// Adds a flag to the space-separated variable unless it is already one of its words, so "--foo"
// becomes "--foo --disable-gpu".
void appendChromiumFlag(const QByteArray &flag)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.split(' ').contains(flag))
        return;
    if (!flags.isEmpty())
        flags += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + flag);
}

} // namespace

// Works only through environment variables, so it runs in the constructor before the first web
// view is created.
void SkinPreview::prepareWebEngine()
{
    // The engine's sandbox refuses to start for root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Without a real display there is no GPU to draw with: render in software.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")
        || qEnvironmentVariableIsSet("SPINFORGE_SOFTWARE_GL")) {
        appendChromiumFlag("--disable-gpu");
        appendChromiumFlag("--disable-gpu-compositing");
    }
}

SkinPreview::SkinPreview(const QString &name, Skin *skin, QWidget *parent)
    : SkinLivePreview(parent)
    , m_name(name)
    , m_skin(skin)
    , m_folder(QDir::tempPath() + QStringLiteral("/bwsw_skinpreview_XXXXXX"))
{
    // Registration lets shared_ptr<Skin> values pass through the queued connection to the worker
    // thread.
    qRegisterMetaType<std::shared_ptr<Skin>>();
    setAttribute(Qt::WA_DeleteOnClose);
    restoreGeometry(QSettings().value(QLatin1String(settingsKey)).toByteArray());
    setTitle(QString());

    auto *layout = new QVBoxLayout(this);
    m_group = new QGroupBox(tr("Preview"), this);
    layout->addWidget(m_group);
    auto *groupLayout = new QVBoxLayout(m_group);
    m_problem = new QLabel(m_group);
    m_problem->setWordWrap(true);
    m_problem->hide();
    groupLayout->addWidget(m_problem);

    prepareWebEngine();
    m_view = new QWebEngineView(m_group);
    m_view->resize(m_skin->windowWidth(), m_skin->windowHeight());
    m_page = new BwWebPage(m_view);
    m_view->setPage(m_page);
    groupLayout->addWidget(m_view, 1);
    // The web view keeps the keys it gets: Escape closes the window all the same.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QDialog::reject, Qt::WindowShortcut);
    connect(m_page, &QWebEnginePage::loadFinished, this, &SkinPreview::slotLoadFinished);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus, int code) {
                showProblem(tr("The web engine that runs the preview stopped (exit code %1).").arg(code));
            });

    // Window size is the skin's size plus whatever the group box adds around the view, plus 50;
    // with a width of 800, a group hint of 820 and a view hint of 800, the window is 870 wide.
    resize(m_skin->windowWidth() + m_group->sizeHint().width() - m_view->sizeHint().width() + 50,
           m_skin->windowHeight() + m_group->sizeHint().height() - m_view->sizeHint().height() + 50);

    // These early returns leave no worker, thread or timer, so later edits never produce a page.
    if (!m_folder.isValid()) {
        showProblem(tr("The preview has no folder for its files: %1").arg(m_folder.errorString()));
        return;
    }
    QFile player{QString::fromLatin1(playerResource)};
    if (!player.open(QIODevice::ReadOnly)
        || !BwSafeFile::writeFile(m_folder.filePath(QLatin1String(playerFile)), player.readAll())) {
        showProblem(tr("The player script could not be written to %1.").arg(isolatedPath(m_folder.path())));
        return;
    }

    // The worker has no parent so it can move to the thread; the destructor deletes it by hand.
    m_worker = new UpdatePreviewWorker(m_folder.path());
    m_thread = new QThread(this);
    connect(this, &SkinPreview::signalUpdateFiles, m_worker, &UpdatePreviewWorker::generatePreviewFiles);
    connect(m_worker, &UpdatePreviewWorker::signalFilesUpdated, this, &SkinPreview::reloadPage);
    m_worker->moveToThread(m_thread);
    m_thread->start();

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SkinPreview::slotTimer);
    // Polling every 200 ms merges edits: several updatePreviewFiles calls within one tick yield
    // one generation.
    m_timer->start(200);
}

SkinLivePreview *SkinPreview::create(SkinModel2 *model, QWidget *window)
{
    // The file name, without its path, becomes the name shown in the title, and the model itself
    // is passed as the skin.
    return new SkinPreview(QFileInfo(model->fileName).fileName(), model, window);
}

SkinPreview::~SkinPreview()
{
    QSettings().setValue(QLatin1String(settingsKey), saveGeometry());
    if (m_thread) {
        // A generation in progress finishes first; queued ones are dropped with the worker.
        m_thread->quit();
        // Blocks until the thread's event loop has ended, so the worker is no longer running when
        // it is deleted.
        m_thread->wait();
        delete m_worker;
    }
    // The view goes before the folder it shows is removed.
    delete m_view;
    m_view = nullptr;
}

void SkinPreview::updatePreviewFiles()
{
    m_dirty = true;
}

void SkinPreview::setTitle(const QString &text)
{
    QString title = tr("Live Preview");
    if (!text.isEmpty())
        title += QStringLiteral(" - ") + text;
    setWindowTitle(title);
}

QString SkinPreview::problem() const
{
    return m_problem->isHidden() ? QString() : m_problem->text();
}

void SkinPreview::slotTimer()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    // The copy is taken here, on the GUI thread, so the worker never reads
    // the skin while the editor changes it.
    std::shared_ptr<Skin> copy(copySkin(*m_skin));
    // Generations are numbered 1, 2, 3 and so on; the worker hands the number back to reloadPage.
    emit signalUpdateFiles(copy, ++m_requested);
}

void SkinPreview::reloadPage(int generation, const QString &error)
{
    if (!error.isEmpty()) {
        showProblem(tr("The skin could not be generated: %1").arg(error));
        return;
    }
    const QString folder = UpdatePreviewWorker::generationFolder(m_folder.path(), generation);
    const QString html = previewPageHtml(QUrl::fromLocalFile(m_folder.filePath(QLatin1String(playerFile))),
                                         QUrl::fromLocalFile(folder), m_skin->windowWidth(), m_skin->windowHeight());
    QString reason;
    if (!BwSafeFile::writeFile(folder + QStringLiteral("/index.html"), html.toUtf8(), &reason)) {
        showProblem(tr("The preview page could not be written: %1").arg(reason));
        return;
    }
    m_problem->hide();
    m_view->show();
    // Remembered so that a successful load can remove the folders before this one.
    m_shown = generation;
    m_page->loadOwnPage(QUrl::fromLocalFile(folder + QStringLiteral("/index.html")));
}

void SkinPreview::slotLoadFinished(bool ok)
{
    // Older folders go only after a successful load, so a failed load leaves the earlier ones in
    // place.
    if (ok)
        removeGenerationsBefore(m_shown);
    emit pageLoaded(ok);
}

void SkinPreview::removeGenerationsBefore(int generation)
{
    const QStringList entries = QDir(m_folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const int value = entry.toInt(&number);
        // Only directories with numeric names are removed; with 5 shown, "3" and "4" go and "5"
        // stays.
        if (number && value < generation)
            QDir(m_folder.filePath(entry)).removeRecursively();
    }
}

void SkinPreview::showProblem(const QString &text)
{
    m_problem->setText(text);
    m_problem->show();
    // The view stays hidden until the next successful reloadPage shows it again.
    m_view->hide();
}

void SkinPreview::resizeEvent(QResizeEvent *event)
{
    SkinLivePreview::resizeEvent(event);
    // The title carries the view's current size, such as "Live Preview - name (800x600)".
    setTitle(QStringLiteral("%1 (%2x%3)").arg(m_name).arg(m_view->width()).arg(m_view->height()));
}
