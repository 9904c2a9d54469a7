#pragma once

#include "camera/bwcameracontrol.h"
#include "capture/bwturntableposition.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>


class BwObjectImage;
class BwObjectProject;
class BwTurntableControl;
class QFileSystemWatcher;
class QTimer;

// One capture run: steps the turntable through its positions, waits before
// and after each exposure, triggers the camera (or has the script or the
// user trigger it), takes each picture in (downloaded from the camera or
// appearing in a watched folder), stores it in the grid slot of the run
// position and announces it. Driven by single-shot timers and by signals of
// the camera, the folder watcher and the script host; every step checks the
// abort flag and the state, since events are processed while scripts run.
class BwTurntableSequence : public QObject
{
    Q_OBJECT

public:
    enum States {
        Unknown = 0,
        Paused = 1,
        Start = 2,
        QuickShoot = 3,
        CapturingImage = 4,
        DownloadImage = 5,
        CapturePause = 6,
        Moving = 7,
        MovePause = 8,
        Finished = 4096,
        Aborted = 8192
    };
    Q_ENUM(States)

    BwTurntableSequence(BwObjectProject *project, BwCameraControl *camera, BwTurntableControl *host,
                        QObject *parent = nullptr);
    ~BwTurntableSequence() override;

    States seqState() const { return m_state; }
    States nextSeqState() const { return m_nextState; }
    // Unknown stands for the current state.
    QString stateAsString(States s = Unknown) const;
    bool isAborted() const { return m_abort; }
    bool isPaused() const { return m_pause; }

    void setRange(int columns, int rows, int states);
    void setOffset(int column, int row, int state);
    void setWatchedFolder(const QString &folder);
    QString watchedFolder() const { return m_watchedFolder; }
    BwTurntableControl *host() const { return m_host; }

    // Settings, written by the capture window before a start.
    int triggerMode = 0;
    int sourceMode = 0;
    int folderMode = 0;
    bool interleavedDownload = false;
    int preTriggerDelay = 3000;
    int postTriggerDelay = 5000;
    QString fileNamePattern;
    bool renameFiles = false;
    QString imageFolder;
    // A run that waits this long for a picture (trigger by program or
    // turntable) ends with an error; 0 waits for ever.
    int pictureTimeout = 60000;
    // A watched file is taken once its size stayed the same this long.
    int fileSettleTime = 1000;

    BwTurntablePosition capturePos;
    BwTurntablePosition offset;

public slots:
    void reset();
    void start();
    void pause();
    void resume();
    void abort();
    void finish();
    void quickShoot();
    void triggerCamera();
    void moveTable();
    void reshoot(int column, int row, int state);
    void singleStep();
    void newImageNotify();
    void newImage(const QByteArray &data, const QString &name);
    void newImageFile(const QString &path);

protected slots:
    void preTriggerPauseEnded();
    void postTriggerPauseEnded();
    void directoryChanged(const QString &path);
    void slotFileTimer();

signals:
    void stateChanged(BwTurntableSequence::States state);
    void currentImageChanged(int column, int row, int state);
    void currentTableChanged(int column, int row, int state);
    void newImage(const QByteArray &data, const QString &name, int column, int row, int state);
    void finished();
    void aborted();
    void messageLog(const QString &str);
    void errorLog(const QString &str);
    void debugLog(const QString &str);

private:
    void stateChange(States s);
    void executeState(States s);
    void emitCurrentImage();
    void fail(const QString &message);
    // The grid slot of the run position; null outside the grid.
    QSharedPointer<BwObjectImage> currentSlot() const;
    QString patternName(const BwObjectImage &slot) const;
    QString imageFolderPath() const;
    // The path in the image folder for a file name: null when the name is no
    // plain base name; a free name beside existing files.
    QString targetPath(const QString &name) const;
    // Keeps a picture that found no slot in the image folder.
    void keepStray(const QByteArray &data, const QString &name);
    QStringList folderFiles() const;
    // Replaces a sequence slot's file target with a copy of the watched file
    // source, written beside it and renamed; folder mode Move then removes
    // source. Failures are logged.
    bool takeIntoSequenceSlot(const QString &source, const QString &target);
    // Writes a new file; replace allows an existing one to be replaced.
    bool writeFile(const QString &path, const QByteArray &data, bool replace = false);

    BwObjectProject *m_project;
    QPointer<BwCameraControl> m_camera;
    BwTurntableControl *m_host;
    States m_state = Unknown;
    States m_nextState = Unknown;
    bool m_pause = false;
    bool m_abort = false;
    bool m_quickShoot = false;
    bool m_singleStep = false;
    bool m_reshoot = false;
    QString m_watchedFolder;
    QFileSystemWatcher *m_watcher;
    QStringList m_seenNames;
    // Files of the watched folder waiting to settle, with their last size.
    QStringList m_pendingFiles;
    QHash<QString, qint64> m_pendingSizes;
    QTimer *m_fileTimer;
    QTimer *m_pictureTimer;
};
