#pragma once

#include "project/bwpipelinetask.h"
#include "project/bwprocessingsettings.h"

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QSharedPointer>

class BwImage;
class BwObjectImage;
class BwObjectProject;

// Builds one slot's thumbnail: the output rectangle cut out of the source
// (transparent beyond it), scaled to the thumbnail size and run through the
// pipeline at that scale. Records the source size and drops the slot's JPEG
// and preview caches.
class BwThumbnailTask : public BwPipelineTask
{
public:
    BwThumbnailTask(BwObjectImage *slot, BwProgress *progress);
    ~BwThumbnailTask() override;

    void front() override;
    void middle() override;
    void back() override;
    void done() override;

    // Keeps a shared slot alive while the task waits in a batch.
    QSharedPointer<BwObjectImage> keep;

private:
    // front() through the JPEG reader's reduced decoding of the output
    // rectangle; false when the file cannot be read so (the full road then
    // reports why).
    bool frontReduced();
    // Scales the cut to the thumbnail and pre-processes it; `cutSize` is the
    // cut's size in source pixels when the decoder reduced it.
    void finishFront(BwImage *cut, QSize cutSize = QSize());

    BwObjectImage *slot;
    BwObjectProject *project;
    int column;
    int row;
    int state;
    int thumbnailSize;
    BwProcessingSettings settings;

    QDateTime date;
    bool hasPicture = false;
    QSize sourceSize;
    QRect rect;
    QRect thumbnailRect;
    float scale = 1.0f;
    BwImage *picture = nullptr;
    QImage mask;
    QImage thumbnail;
};
