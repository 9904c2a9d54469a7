#pragma once

#include "project/bwobjectproject.h"
#include "project/bwpipelinetask.h"
#include "project/bwprocessingsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSharedPointer>

#include <functional>

class BwImage;
class BwObjectImage;

// What an output asks of the caches.
struct BwCacheRequest
{
    int quality = 90;
    int previewQuality = 25;
    bool jpeg = true;
    QSize size;
    QSize previewSize;
    PreviewType preview = PreviewNone;
    // When set, makes the picture's bytes from the processed picture instead
    // of JPEG or PNG; it runs on worker threads.
    std::function<QByteArray(BwImage *picture)> encode;
    // When set, the encoded picture and its preview (empty without one) go
    // here instead of into the slot's caches, with why the picture could not
    // be encoded (empty when it was, or when it could not be read).
    std::function<void(const BwObjectImage *slot, QByteArray encoded, QByteArray preview, QString problem)> deliver;
};

// Fills one slot's output caches: the processed picture at the requested
// size as JPEG or PNG, and the preview. A slot without a picture gets an
// all-zero picture; a slot whose picture cannot be read (the reason goes to
// the progress) gets nothing, so that no writer puts a blank frame over
// what it wrote before. A picture the encoder refuses gets nothing either;
// why goes to the slot's cacheProblem (or to deliver), for the writer to
// report.
class BwCacheTask : public BwPipelineTask
{
public:
    BwCacheTask(const QSharedPointer<BwObjectImage> &slot, const BwCacheRequest &request, BwProgress *progress);
    ~BwCacheTask() override;

    void front() override;
    void middle() override;
    void back() override;
    void done() override;

private:
    // Why the slot's picture is not published, for the encoder's reason.
    QString refusal(const QString &reason) const;

    QSharedPointer<BwObjectImage> slot;
    BwObjectProject *project;
    int column;
    int row;
    int state;
    BwCacheRequest request;
    BwProcessingSettings settings;
    // The slot has a picture file or a movie's picture: one that can't be
    // read gets no placeholder in its caches.
    bool hasSource;

    QElapsedTimer timer;
    QDateTime date;
    QRect rect;
    float scale = 1.0f;
    QPointF offset;
    BwImage *picture = nullptr;
    QImage mask;
    QByteArray encoded;
    QByteArray preview;
    QString problem;
    bool setPreview = false;
};
