#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QThreadPool>

#include <memory>

class BwObjectImage;
class BwThumbnailTask;

// Makes the thumbnails of grid slots in the background: the pixel steps of
// each slot's thumbnail run on worker threads, the steps that touch the
// project run on the GUI thread between events, so the window keeps
// responding while a large grid fills. At most one slot per worker is in
// flight, which bounds the memory held by decoded pictures.
class LightTableThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    explicit LightTableThumbnailLoader(QObject *parent = nullptr);
    // Waits for the steps running on the workers; queued slots are dropped.
    ~LightTableThumbnailLoader() override;

    void request(const QSharedPointer<BwObjectImage> &slot);
    bool isBusy() const { return m_running > 0 || !m_queue.isEmpty(); }
    // Slots whose picture could not be read since the last finished().
    bool hasFailed(const BwObjectImage *slot) const;

signals:
    void thumbnailReady();
    // Every requested slot is done; failedFiles names those that could not be read.
    void finished(const QStringList &failedFiles);

private:
    struct Job;
    void startNext();
    void runOnWorker(const std::shared_ptr<Job> &job, bool front);
    void frontDone(const std::shared_ptr<Job> &job);
    void backDone(const std::shared_ptr<Job> &job);

    QThreadPool m_pool;
    QList<QSharedPointer<BwObjectImage>> m_queue;
    QList<const BwObjectImage *> m_failed;
    QStringList m_failedFiles;
    int m_running = 0;
};
