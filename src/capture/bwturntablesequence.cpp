/*
 * Runs a capture as a state machine. stateChange records the state, arms the picture timeout and
 * calls executeState, which schedules the next step (trigger, pause, move, finish) through
 * single-shot timers, so each step runs from the event loop. Pictures arrive either as camera data
 * in newImage or as files the folder watcher notices; the file timer lets those settle before
 * newImageFile takes them. Each picture is stored in the slot at capturePos plus offset, steps
 * capturePos and sends the run on to CapturePause. While paused, stateChange parks the requested
 * state in m_nextState for resume, and the abort flag set by abort and fail is checked after each
 * call that can process events.
 */
#include "capture/bwturntablesequence.h"

#include "camera/bwcameracontrol.h"
#include "capture/bwturntablecontrol.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwsystemhelpers.h"
#include "foundation/bwtexthelpers.h"
#include "image/io/bwpicturefileproblem.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sequencepatternengine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {

// Idle passes of 10 ms before a quick shoot stops waiting for pictures.
constexpr int QuickShootIdlePasses = 2999;

} // namespace

BwTurntableSequence::BwTurntableSequence(BwObjectProject *project, BwCameraControl *camera,
                                         BwTurntableControl *host, QObject *parent)
    : QObject(parent), m_project(project), m_camera(camera), m_host(host),
      m_watcher(new QFileSystemWatcher(this)), m_fileTimer(new QTimer(this)), m_pictureTimer(new QTimer(this))
{
    // Without a project every position keeps its default range of 1 x 1 x 1.
    if (m_project) {
        if (m_host)
            m_host->tablePos.setRange(m_project->columns, m_project->rows, m_project->states);
        capturePos.setRange(m_project->columns, m_project->rows, m_project->states);
        offset.setRange(m_project->columns, m_project->rows, m_project->states);
    }
    if (camera) {
        // qOverload picks the two-argument slot, because newImage also names the five-argument
        // signal.
        connect(camera, &BwCameraControl::newImage, this,
                qOverload<const QByteArray &, const QString &>(&BwTurntableSequence::newImage));
        connect(camera, &BwCameraControl::newImageNotify, this, &BwTurntableSequence::newImageNotify);
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &BwTurntableSequence::directoryChanged);
    m_fileTimer->setSingleShot(true);
    connect(m_fileTimer, &QTimer::timeout, this, &BwTurntableSequence::slotFileTimer);
    m_pictureTimer->setSingleShot(true);
    // Only a normal run still waiting in DownloadImage fails; a quick shoot ends its wait through
    // its own idle loop instead.
    connect(m_pictureTimer, &QTimer::timeout, this, [this] {
        if (m_state == DownloadImage && !m_quickShoot)
            fail(QStringLiteral("No picture arrived"));
    });
}

BwTurntableSequence::~BwTurntableSequence() = default;

QString BwTurntableSequence::stateAsString(States s) const
{
    if (s == Unknown)
        s = m_state;
    // Capturing and moving show the table position when there is a host, downloading shows the run
    // position; the numbers are 1-based, so column 0, row 2 reads (1/3).
    const BwTurntablePosition &table = m_host ? m_host->tablePos : capturePos;
    switch (s) {
    case Unknown: return tr("Unknown");
    case Paused: return tr("Paused");
    case Start: return tr("Start");
    case QuickShoot: return tr("Quick Shoot");
    case CapturingImage: return tr("Capturing Image (%1/%2)").arg(table.column + 1).arg(table.row + 1);
    case DownloadImage: return tr("Download Image (%1/%2)").arg(capturePos.column + 1).arg(capturePos.row + 1);
    case CapturePause: return tr("Capture Pause");
    case Moving: return tr("Moving (%1/%2)").arg(table.column + 1).arg(table.row + 1);
    case MovePause: return tr("Move Pause");
    case Finished: return tr("Finished");
    case Aborted: return tr("Aborted");
    }
    return QString();
}

void BwTurntableSequence::setRange(int columns, int rows, int states)
{
    if (m_host)
        m_host->tablePos.setRange(columns, rows, states);
    capturePos.setRange(columns, rows, states);
}

void BwTurntableSequence::setOffset(int column, int row, int state)
{
    offset.setPos(column, row, state);
}

void BwTurntableSequence::stateChange(States s)
{
    // Once aborted, every request becomes Aborted, so a timer that fires late can only land in
    // Aborted.
    if (m_abort)
        s = Aborted;
    // A repeated state is neither logged nor run again.
    if (s == m_state)
        return;
    qDebug().noquote() << QStringLiteral("Set State: \"%1\"").arg(stateAsString(s));
    emit messageLog(QStringLiteral("State: ") + stateAsString(s));
    // While paused, the requested state is parked for resume and the run shows Paused; a request
    // made while already Paused is dropped, so the first parked state wins.
    if (m_pause) {
        if (m_state == Paused)
            return;
        m_nextState = s;
        m_state = Paused;
        m_pictureTimer->stop();
        emit stateChanged(Paused);
        return;
    }
    m_state = s;
    m_nextState = Unknown;
    // The timeout runs only while waiting for a download that the program or turntable triggered
    // (trigger mode other than 2) from a source other than 2; any other state stops it.
    if (s == DownloadImage && pictureTimeout > 0 && triggerMode != 2 && sourceMode != 2)
        m_pictureTimer->start(pictureTimeout);
    else
        m_pictureTimer->stop();
    emit stateChanged(s);
    // Listeners see the new state before executeState schedules the next step.
    executeState(s);
}

void BwTurntableSequence::executeState(States s)
{
    if (m_abort)
        return;
    switch (s) {
    case Start:
        stateChange(CapturingImage);
        break;
    case CapturingImage:
        // A zero-delay timer runs the trigger from the event loop once stateChange has returned.
        QTimer::singleShot(0, this, &BwTurntableSequence::triggerCamera);
        break;
    case DownloadImage:
        // Source mode 2 takes no picture, so the run position steps at once. An interleaved
        // download in source mode 1 moves on without waiting, and the file steps capturePos when
        // it arrives.
        if (sourceMode == 2 && !m_quickShoot) {
            m_pictureTimer->stop();
            capturePos.step();
            emitCurrentImage();
            stateChange(CapturePause);
        } else if (interleavedDownload && sourceMode == 1 && !m_quickShoot) {
            stateChange(CapturePause);
        }
        break;
    case CapturePause:
        // postTriggerDelay ms pass after an exposure before the move; preTriggerDelay ms pass
        // after a move before the next trigger.
        QTimer::singleShot(postTriggerDelay, this, &BwTurntableSequence::postTriggerPauseEnded);
        break;
    case Moving:
        QTimer::singleShot(0, this, &BwTurntableSequence::moveTable);
        break;
    case MovePause:
        QTimer::singleShot(preTriggerDelay, this, &BwTurntableSequence::preTriggerPauseEnded);
        break;
    case Finished:
        QTimer::singleShot(0, this, &BwTurntableSequence::finish);
        break;
    default:
        break;
    }
}

void BwTurntableSequence::emitCurrentImage()
{
    // The announced slot is the run position plus the offset in each coordinate: capture (2,1,0)
    // with offset (0,0,3) gives (2,1,3).
    emit currentImageChanged(capturePos.column + offset.column, capturePos.row + offset.row,
                             capturePos.state + offset.state);
}

// The error is logged before abort switches the state to Aborted.
void BwTurntableSequence::fail(const QString &message)
{
    emit errorLog(message);
    abort();
}

// Leaves m_pause and the offset as they are.
void BwTurntableSequence::reset()
{
    m_abort = false;
    m_singleStep = false;
    m_reshoot = false;
    m_quickShoot = false;
    if (m_host)
        m_host->tablePos.setPos(0, 0, 0);
    capturePos.setPos(0, 0, 0);
}

void BwTurntableSequence::start()
{
    if (!m_project)
        return;
    reset();
    // Files are written when the camera's data is stored (mode 0) or when watched files are copied
    // or moved (mode 1 with folder mode above 0), and both need a folder.
    const bool writesFiles = sourceMode == 0 || (sourceMode == 1 && folderMode > 0);
    if (writesFiles && imageFolder.trimmed().isEmpty()) {
        fail(QStringLiteral("No picture folder"));
        return;
    }
    // The host is told the table's ranges before the first capture, and its answer is not checked.
    if (m_host)
        m_host->startSequence(m_host->tablePos.columns, m_host->tablePos.rows);
    // The run starts straight at CapturingImage, not at Start.
    stateChange(CapturingImage);
}

// Only sets the flag; the running step goes on, and the next stateChange parks its state.
void BwTurntableSequence::pause()
{
    if (m_pause)
        return;
    m_pause = true;
    m_singleStep = false;
}

void BwTurntableSequence::resume()
{
    if (m_abort || !m_pause)
        return;
    m_pause = false;
    // With nothing parked, resuming only lets the next stateChange pass.
    if (m_nextState != Unknown) {
        qDebug().noquote() << QStringLiteral("Next State: \"%1\"").arg(stateAsString(m_nextState));
        stateChange(m_nextState);
    }
}

void BwTurntableSequence::singleStep()
{
    if (m_abort)
        return;
    m_quickShoot = false;
    m_reshoot = false;
    m_singleStep = true;
    // When paused, resume runs the parked state, and moveTable pauses again after the next move.
    // Otherwise the run goes to MovePause, so a trigger follows after preTriggerDelay.
    if (m_pause) {
        resume();
    } else {
        interleavedDownload = false;
        stateChange(MovePause);
    }
}

void BwTurntableSequence::abort()
{
    // The pause is cleared so that Aborted is not parked, and the flag is set first so that
    // stateChange maps the request to Aborted and executeState does nothing.
    m_pause = false;
    m_abort = true;
    m_pictureTimer->stop();
    m_fileTimer->stop();
    stateChange(Aborted);
    emit aborted();
}

void BwTurntableSequence::finish()
{
    emit finished();
}

void BwTurntableSequence::triggerCamera()
{
    if (m_abort)
        return;
    // Trigger mode 0 uses the camera, 1 the turntable script, and any other value waits for the
    // user.
    switch (triggerMode) {
    case 0:
        if (!m_camera) {
            fail(QStringLiteral("No camera"));
            return;
        }
        // DownloadImage is entered before the trigger because newImage only takes data in that
        // state, so a picture arriving during takeImage is accepted.
        stateChange(DownloadImage);
        if (m_camera && m_camera->takeImage() != 0)
            fail(QStringLiteral("Error triggering camera"));
        break;
    case 1:
        if (!m_host || !m_host->hasTriggerCamera()) {
            fail(QStringLiteral("Unable to trigger the camera from the turntable"));
            return;
        }
        stateChange(DownloadImage);
        // A false result caused by an abort during the script is not reported again.
        if (!m_host->triggerCamera() && !m_abort)
            fail(QStringLiteral("Error while triggering camera from the turntable"));
        break;
    default:
        // With this trigger mode stateChange arms no picture timeout.
        emit messageLog(QStringLiteral("Please trigger the camera."));
        stateChange(DownloadImage);
        break;
    }
}

void BwTurntableSequence::preTriggerPauseEnded()
{
    stateChange(CapturingImage);
}

void BwTurntableSequence::postTriggerPauseEnded()
{
    // Setting m_pause before the Finished request parks Finished, so a reshoot shows Paused after
    // its one picture.
    if (m_reshoot) {
        if (m_abort)
            return;
        m_pause = true;
        stateChange(Finished);
        // The run position is put past the grid (8 columns, 3 rows give (8,2,0)), so done() holds
        // and no later picture fills a slot.
        capturePos.setPos(capturePos.columns, capturePos.rows - 1, 0);
        emitCurrentImage();
    } else {
        stateChange(Moving);
    }
}

void BwTurntableSequence::moveTable()
{
    if (m_abort)
        return;
    if (!m_host) {
        fail(QStringLiteral("No turn table"));
        return;
    }
    bool moved = false;
    // Stepping is preferred. The moveTo fallback steps the table position itself and sends its
    // coordinates, and with neither call moved stays false and the run fails.
    if (m_host->hasStep()) {
        moved = m_host->step();
    } else if (m_host->hasMoveTo()) {
        m_host->tablePos.step();
        moved = m_host->moveTo(m_host->tablePos.column, m_host->tablePos.row);
    }
    // The script may process events while moving, so an abort there ends the step without a
    // further message.
    if (m_abort)
        return;
    if (!moved) {
        fail(QStringLiteral("Could not move table"));
        return;
    }
    const BwTurntablePosition &table = m_host->tablePos;
    emit currentTableChanged(table.column, table.row, table.state);
    // The table is done once the step carried into a state past its range: with 4 columns, 1 row
    // and 1 state, stepping from column 3 gives (0,0,1).
    if (table.done()) {
        stateChange(Finished);
    } else {
        // pause() is called first, so the MovePause request is parked until the next single step.
        if (m_singleStep)
            pause();
        stateChange(MovePause);
    }
}

void BwTurntableSequence::quickShoot()
{
    if (!m_project || !m_host)
        return;
    // A burst fills the slots from (0,0,0); in camera mode the camera's queue is cleared before it
    // starts.
    m_quickShoot = true;
    m_reshoot = false;
    m_singleStep = false;
    m_host->tablePos.setPos(0, 0, 0);
    capturePos.setPos(0, 0, 0);
    if (sourceMode == 0 && m_camera)
        m_camera->clearQueue();
    // DownloadImage lets newImage accept the burst's pictures.
    stateChange(DownloadImage);
    m_abort = false;

    const int columns = m_host->tablePos.columns;
    const int rows = m_host->tablePos.rows;
    // A burst the host refuses ends the run as Finished, not Aborted.
    if (!m_host->quickShoot(columns, rows)) {
        emit errorLog(QStringLiteral("Unable to activate quick shoot."));
        stateChange(Finished);
        return;
    }
    // The host is told the table ended past the last column of the last row, state 0.
    m_host->updateTablePosition(columns, rows - 1, 0);
    // Source mode 2 brings no pictures, so the run position jumps past the grid at once.
    if (sourceMode == 2) {
        capturePos.setPos(columns, rows - 1, 0);
        emitCurrentImage();
        stateChange(Finished);
        return;
    }
    // Processing events lets newImage step capturePos; each change of column or row restarts the
    // count, and 2999 idle passes of 10 ms (about 30 s) with no picture end the wait, as do a done
    // position or an abort.
    int lastColumn = capturePos.column;
    int lastRow = capturePos.row;
    int idle = QuickShootIdlePasses;
    while (!capturePos.done() && !m_abort && idle > 0) {
        if (capturePos.column != lastColumn || capturePos.row != lastRow) {
            lastColumn = capturePos.column;
            lastRow = capturePos.row;
            idle = QuickShootIdlePasses;
        } else {
            bwSleep(10);
            --idle;
        }
        QCoreApplication::processEvents();
    }
    stateChange(Finished);
}

void BwTurntableSequence::reshoot(int column, int row, int state)
{
    // A reshoot clears abort, pause and interleaving, moves the table to the slot, and then enters
    // MovePause, so the trigger follows after preTriggerDelay.
    m_abort = false;
    m_quickShoot = false;
    m_singleStep = false;
    m_pause = false;
    interleavedDownload = false;
    m_reshoot = true;
    if (!m_host) {
        fail(QStringLiteral("No turn table"));
        return;
    }
    if (!m_host->moveTo(column, row)) {
        fail(QStringLiteral("Could not move table"));
        return;
    }
    // Both positions are set to the requested slot, so the picture lands there.
    m_host->tablePos.setPos(column, row, state);
    capturePos.setPos(column, row, state);
    emit currentTableChanged(column, row, state);
    emitCurrentImage();
    stateChange(MovePause);
}

QSharedPointer<BwObjectImage> BwTurntableSequence::currentSlot() const
{
    // Both indexes must lie inside their ranges; they are added, so with 4 columns, capture
    // (1,0,0) is index 1, offset (0,1,0) is index 4, and the slot is image 5.
    const int position = capturePos.asIndex();
    const int base = offset.asIndex();
    if (!m_project || position < 0 || base < 0)
        return {};
    return m_project->image(position + base);
}

QString BwTurntableSequence::patternName(const BwObjectImage &slot) const
{
    return evalSequencePattern(fileNamePattern, slot.getColumn(), slot.getRow(), slot.getState(), 0,
                               m_project->columns, m_project->rows, m_project->states, m_project->animations,
                               m_project->config);
}

QString BwTurntableSequence::imageFolderPath() const
{
    // The trailing slash lets a name be appended directly.
    QString path = QDir::fromNativeSeparators(imageFolder);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString BwTurntableSequence::targetPath(const QString &name) const
{
    // Only plain base names are accepted, and the empty result is what callers treat as an invalid
    // name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    const QString path = imageFolderPath() + name;
    // An existing file is never reused: a counter goes before the last suffix, so "shot.jpg"
    // becomes the first free of "shot_1.jpg", "shot_2.jpg" and so on, and "a.tar.gz" becomes
    // "a.tar_1.gz".
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = info.suffix().isEmpty() ? name : name.left(name.size() - suffix.size());
    for (int n = 1;; ++n) {
        const QString candidate = imageFolderPath() + QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool BwTurntableSequence::writeFile(const QString &path, const QByteArray &data, bool replace)
{
    // Without replace an existing file is refused, so a free name from targetPath is never
    // overwritten by a race.
    if (!replace && QFileInfo::exists(path))
        return false;
    return BwSafeFile::writeFile(path, data);
}

void BwTurntableSequence::keepStray(const QByteArray &data, const QString &name)
{
    // With no data or no folder the picture is dropped without a message.
    if (data.isEmpty() || imageFolder.trimmed().isEmpty())
        return;
    // Only the camera name's base name is kept; an empty name or ".." is replaced, and targetPath
    // then picks a free name.
    QString baseName = QFileInfo(name).fileName();
    if (baseName.isEmpty() || baseName == QLatin1String(".."))
        baseName = QStringLiteral("picture.jpg");
    const QString path = targetPath(baseName);
    if (path.isEmpty() || !QDir().mkpath(imageFolderPath()) || !writeFile(path, data))
        emit errorLog(QStringLiteral("Error writing '%1'").arg(path.isEmpty() ? baseName : path));
    else
        emit messageLog(QStringLiteral("Kept picture '%1'").arg(path));
}

void BwTurntableSequence::newImage(const QByteArray &data, const QString &name)
{
    QString storedName = name;
    int column = -1, row = -1, state = -1;
    // A picture is taken only from the camera source while not aborted, in DownloadImage or an
    // interleaved run, and with a host. Once an interleaved run's position is done, further
    // pictures become strays.
    const bool take = !m_abort && !data.isEmpty() && sourceMode == 0 && (!capturePos.done() || !interleavedDownload)
                      && (m_state == DownloadImage || interleavedDownload) && m_host;
    if (take) {
        const QSharedPointer<BwObjectImage> slot = currentSlot();
        // The picture is kept as a stray, the run aborts, and the signal still goes out with -1
        // coordinates to show the picture was not placed.
        if (!slot) {
            keepStray(data, name);
            fail(QStringLiteral("No current image!"));
            emit newImage(data, storedName, column, row, state);
            return;
        }
        const QString pattern = patternName(*slot);
        // A picture without a name gets the pattern's name.
        if (storedName.isEmpty())
            storedName = pattern;
        QString path;
        const bool sequenceInput = m_project->inputType() == ObjectInputSequence;
        // A sequence project writes to the slot's expanded file name. Other projects write into
        // the image folder under the pattern's or the camera's base name, and a pattern that holds
        // separators is refused even though fileName would strip them.
        if (sequenceInput) {
            path = slot->expandFilename();
        } else {
            path = targetPath(QFileInfo(renameFiles ? pattern : storedName).fileName());
            if (renameFiles && (pattern.contains(QLatin1Char('/')) || pattern.contains(QLatin1Char('\\'))))
                path.clear();
        }
        if (path.isEmpty()) {
            keepStray(data, name);
            fail(QStringLiteral("Invalid file name '%1'").arg(renameFiles ? pattern : storedName));
            emit newImage(data, storedName, column, row, state);
            return;
        }
        emit messageLog(QStringLiteral("Writing (%2/%3) file '%1'").arg(path).arg(capturePos.column).arg(capturePos.row));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // A sequence names each slot's picture: shooting the slot again replaces it.
        if (!writeFile(path, data, sequenceInput)) {
            keepStray(data, name);
            fail(QStringLiteral("Error writing '%1'").arg(path));
            emit newImage(data, storedName, column, row, state);
            return;
        }
        // A sequence slot keeps its name; any other slot points at the written file.
        if (!sequenceInput)
            slot->fileName = path;
        m_project->markModified();
        // A quick shoot stays in DownloadImage and only repeats the state; an interleaved run
        // already moved on in newImageNotify; any other run continues with CapturePause.
        if (m_quickShoot)
            emit stateChanged(m_state);
        else if (!interleavedDownload)
            stateChange(CapturePause);
        slot->loadThumbnail(nullptr);
        m_project->emitImagesUpdated();
        // The coordinates reported are those of the slot just filled, taken before the step.
        column = capturePos.column + offset.column;
        row = capturePos.row + offset.row;
        state = capturePos.state + offset.state;
        capturePos.step();
        emitCurrentImage();
        QCoreApplication::processEvents();
    } else {
        keepStray(data, name);
    }
    // Sent for every picture; the coordinates stay -1 when the picture filled no slot.
    emit newImage(data, storedName, column, row, state);
}

void BwTurntableSequence::newImageNotify()
{
    // In interleaved mode the camera's notice ends the wait, and the run moves on before the data
    // arrives; newImage then accepts that data because interleavedDownload holds.
    if (!interleavedDownload || m_quickShoot || m_state != DownloadImage)
        return;
    emit debugLog(QStringLiteral("Interleaved download (%1/%2)").arg(capturePos.column).arg(capturePos.row));
    stateChange(CapturePause);
    QCoreApplication::processEvents();
}

QStringList BwTurntableSequence::folderFiles() const
{
    // Only readable files, sorted by name.
    return QDir(m_watchedFolder).entryList(QDir::Files | QDir::Readable, QDir::Name);
}

void BwTurntableSequence::setWatchedFolder(const QString &folder)
{
    // Switching folders drops the pending files, and every name already in the new folder counts
    // as seen, so only files added later are taken.
    if (!m_watchedFolder.isEmpty())
        m_watcher->removePath(m_watchedFolder);
    m_watchedFolder = folder;
    m_pendingFiles.clear();
    m_pendingSizes.clear();
    if (!folder.isEmpty())
        m_watcher->addPath(folder);
    m_seenNames = folderFiles();
}

// Any change rescans the folder; a new name is queued with size -1, so the first timer pass only
// records its size.
void BwTurntableSequence::directoryChanged(const QString &)
{
    const QStringList names = folderFiles();
    for (const QString &name : names) {
        if (m_abort)
            break;
        if (m_seenNames.contains(name))
            continue;
        const QString path = QDir(m_watchedFolder).absoluteFilePath(name);
        qDebug().noquote() << QStringLiteral("New File \"%1\"").arg(path);
        if (!m_pendingFiles.contains(path)) {
            m_pendingFiles.append(path);
            m_pendingSizes.insert(path, -1);
        }
    }
    // The timer is started only when idle, so all pending files share one settling period.
    if (!m_pendingFiles.isEmpty() && !m_fileTimer->isActive())
        m_fileTimer->start(fileSettleTime);
}

void BwTurntableSequence::slotFileTimer()
{
    // A file is complete once its size stayed the same for one timer period.
    const QStringList pending = m_pendingFiles;
    // Iterates over a copy because taken and vanished files are removed from the list.
    for (const QString &path : pending) {
        if (m_abort)
            return;
        const QFileInfo info(path);
        if (!info.exists()) {
            m_pendingFiles.removeAll(path);
            m_pendingSizes.remove(path);
            continue;
        }
        const qint64 size = info.size();
        // A file of 5000 bytes is recorded on one tick and taken on the next if it still has 5000
        // bytes; a file that is empty or still growing waits another period.
        if (size <= 0 || size != m_pendingSizes.value(path, -1)) {
            m_pendingSizes.insert(path, size);
            continue;
        }
        m_pendingFiles.removeAll(path);
        m_pendingSizes.remove(path);
        // Marked as seen before it is taken, so a later directory change does not queue it again.
        m_seenNames.append(info.fileName());
        newImageFile(path);
    }
    // Rearmed while any file is still settling.
    if (!m_pendingFiles.isEmpty())
        m_fileTimer->start(fileSettleTime);
}

void BwTurntableSequence::newImageFile(const QString &path)
{
    // Only the watched-folder source takes files.
    if (m_abort || sourceMode != 1)
        return;
    const QSharedPointer<BwObjectImage> slot = currentSlot();
    if (!slot) {
        emit errorLog(QStringLiteral("No current image!"));
        return;
    }
    // A file the readers can't take would leave the slot without a picture:
    // it stays where it is, and the run waits for the next one.
    const QString problem = bwPictureFileProblem(path);
    if (!problem.isEmpty()) {
        emit errorLog(tr("Picture file '%1' is not taken: %2").arg(isolatedPath(path), problem));
        return;
    }
    bool changed = true;
    if (m_project->inputType() == ObjectInputSequence) {
        // The project keeps only its pattern, so the shot becomes the slot's
        // own file in every folder mode; the slot keeps its name.
        changed = takeIntoSequenceSlot(path, slot->expandFilename());
    } else if (folderMode == 0) {
        // Folder mode 0 points the slot at the watched file where it lies.
        slot->fileName = path;
    } else {
        // Folder mode 2 moves the file and any other mode copies it; the copy refuses an existing
        // target.
        const QString name = renameFiles ? patternName(*slot) : QFileInfo(path).fileName();
        const QString target = targetPath(name);
        bool done = false;
        if (target.isEmpty()) {
            emit errorLog(QStringLiteral("Invalid file name '%1'").arg(name));
        } else if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            emit errorLog(QStringLiteral("Error creating folder '%1'").arg(QFileInfo(target).absolutePath()));
        } else {
            if (folderMode == 2) {
                done = QFile::rename(path, target);
                if (!done)
                    emit errorLog(QStringLiteral("Error moving file '%1' to '%2'").arg(path, target));
            } else {
                done = !QFileInfo::exists(target) && BwSafeFile::copyFile(path, target);
                if (!done)
                    emit errorLog(QStringLiteral("Error copying file '%1' to '%2'").arg(path, target));
            }
        }
        // When the copy or move fails, the slot still gets the original file, so the picture is
        // kept.
        slot->fileName = done ? target : path;
    }
    slot->loadThumbnail(nullptr);
    // changed is false only when taking the file into a sequence slot failed, and then the project
    // is not marked modified.
    if (changed)
        m_project->markModified();
    // A reshoot leaves the run position for postTriggerPauseEnded to move past the grid.
    if (!m_reshoot) {
        capturePos.step();
        emitCurrentImage();
    }
    m_project->emitImagesUpdated();
    // Continues the run as newImage does after a stored picture.
    if (m_quickShoot)
        emit stateChanged(m_state);
    else if (!interleavedDownload)
        stateChange(CapturePause);
}

bool BwTurntableSequence::takeIntoSequenceSlot(const QString &source, const QString &target)
{
    if (target.isEmpty()) {
        emit errorLog(QStringLiteral("Invalid file name '%1'").arg(QFileInfo(source).fileName()));
        return false;
    }
    const QFileInfo sourceInfo(source);
    const QFileInfo targetInfo(target);
    // A file dropped as the slot's own picture is in place already.
    if (targetInfo.exists() && sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath())
        return true;
    // Both modes copy first; a move then removes the source. A failed removal is logged, but the
    // slot still counts as changed.
    const bool move = folderMode == 2;
    const QString failure = move ? QStringLiteral("Error moving file '%1' to '%2'")
                                 : QStringLiteral("Error copying file '%1' to '%2'");
    if (!QDir().mkpath(targetInfo.absolutePath()) || !BwSafeFile::copyFile(source, target)) {
        emit errorLog(failure.arg(source, target));
        return false;
    }
    // The slot's file written into the watched folder is no new picture.
    if (!m_watchedFolder.isEmpty() && QDir(m_watchedFolder).canonicalPath() == targetInfo.dir().canonicalPath())
        m_seenNames.append(targetInfo.fileName());
    if (move && !QFile::remove(source))
        emit errorLog(failure.arg(source, target));
    return true;
}
