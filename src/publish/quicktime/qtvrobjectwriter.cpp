/*
 * Writes a QuickTime VR object movie from the project's view grid. The header samples are built
 * first: the VR and object tracks, the hotspot list, the object info, the image and optional
 * hotspot video tracks, and the user data. Then the place of every sample is declared to
 * beginWrite() before any data is written. Picture samples follow in order of view distance from
 * the start view, streamed from the raw cache, then the hotspot masks in their own distance order,
 * and finishWrite() completes the file. A cancel, or a picture that cannot be read, calls
 * cancelWrite() and returns an error code.
 */
#include "publish/quicktime/qtvrobjectwriter.h"

#include "foundation/bwappversion.h"
#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "image/bwimage.h"
#include "image/io/bwpicturehelpers.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/outputsizes.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspotitem.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectoutputqtvr.h"
#include "project/sfgconfigobjectuserdata.h"
#include "quicktime/quicktimevrobjectfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>

namespace {

// Title text without markup: line breaks become spaces, other tags go.
QString plainTitle(QString title)
{
    // The patterns are non-greedy, so "a<br/>b<i>c</i>" becomes "a bc"; each tag is matched only
    // up to its first ">".
    title.replace(QRegularExpression(QStringLiteral("<br.*?>")), QStringLiteral(" "));
    title.remove(QRegularExpression(QStringLiteral("<.*?>")));
    return title;
}

// Hotspot ids as atom IDs; duplicates and non-numbers get free IDs.
QList<QtvrHotspot> hotspotList(SfgConfigObjectHotspots *node)
{
    // Two passes are made. The first collects every valid positive id, so a replacement never
    // takes an id a later item owns. For ids "3", "3", "x": the first keeps 3, the duplicate gets
    // 1, and "x" gets 2.
    QList<QtvrHotspot> hotspots;
    QSet<quint32> used;
    for (SfgConfigObjectHotspotItem *item : std::as_const(node->items)) {
        bool numeric = false;
        const quint32 id = item->id().toUInt(&numeric);
        if (numeric && id > 0)
            used.insert(id);
    }
    QSet<quint32> taken;
    quint32 next = 1;
    for (SfgConfigObjectHotspotItem *item : std::as_const(node->items)) {
        bool numeric = false;
        quint32 id = item->id().toUInt(&numeric);
        if (!numeric || id == 0 || taken.contains(id)) {
            // next only grows and is never reused, because each assigned id goes into taken before
            // the next item.
            while (used.contains(next) || taken.contains(next))
                ++next;
            qWarning().noquote() << QStringLiteral("Hotspot id \"%1\" is written as %2").arg(item->id()).arg(next);
            id = next;
        }
        taken.insert(id);
        QtvrHotspot hotspot;
        hotspot.id = id;
        hotspot.title = plainTitle(item->title());
        // With a target, the url becomes "<url> T<target>", for example "<page.html> T<_blank>".
        hotspot.url = item->target().isEmpty() ? item->url()
                                               : QStringLiteral("<%1> T<%2>").arg(item->url(), item->target());
        hotspots.append(hotspot);
    }
    return hotspots;
}

QtvrObjectInfo objectInfo(BwObjectProject *project, SfgConfigObjectOutputQtvr *output)
{
    SfgConfigObjectControl *control = project->config->control;
    QtvrObjectInfo info;
    const int type = control->controlType();
    // The control type maps as 1 → 5, 2 → 2, and anything else → 1.
    info.movieType = type == 1 ? 5 : type == 2 ? 2 : 1;
    info.viewStates = project->states;
    // The project's start and mouse-down states count from 0, while the movie's view states count
    // from 1; a mouse-down state of -1 means the start state.
    info.defaultViewState = control->startState() + 1;
    const int mouseDown = output->mouseDownState();
    info.mouseDownViewState = mouseDown == -1 ? control->startState() + 1 : mouseDown + 1;
    // The duration is 60 units per animation frame, so 4 frames give 240.
    info.viewDuration = quint32(project->animations * 60);
    info.columns = quint32(project->columns);
    info.rows = quint32(project->rows);
    info.defaultPan = QtvrObjectInfo::panOf(control->startColumn(), project->columns);
    info.defaultTilt = QtvrObjectInfo::tiltOf(control->startRow(), project->rows);
    const bool zoom = output->allowZoom();
    if (zoom) {
        // The field of view is 100 divided by the zoom factor, for example zoom 2 → 50; qMax keeps
        // a zero or negative zoom from dividing by zero. Without zoom these fields keep their
        // QtvrObjectInfo defaults.
        info.minFieldOfView = float(100.0 / qMax(output->zoomMax(), 0.01));
        info.defaultFieldOfView = float(100.0 / qMax(output->zoomDefault(), 0.01));
        info.centerX = float(output->centerX());
        info.centerY = float(output->centerY());
    }
    info.viewRate = float(output->autoPlaySpeed());
    const int autoPlay = output->autoPlay();
    // autoPlay 1 maps to 8, 2 to 24, and anything else to 0.
    info.animationSettings = autoPlay == 1 ? 8 : autoPlay == 2 ? 24 : 0;
    // One bit is set per control option (1, 2, 8, 16, 32); zoom adds 0x44.
    info.controlSettings = (control->wrapHorizontal() ? 1 : 0) | (control->wrapVertical() ? 2 : 0)
                           | (control->reverseHorizontal() ? 8 : 0) | (control->reverseVertical() ? 16 : 0)
                           | (control->swapVerticalHorizontal() ? 32 : 0) | (zoom ? 0x44 : 0);
    return info;
}

QSize pictureSize(BwObjectProject *project, SfgConfigObjectOutputQtvr *output)
{
    // A fixed tile width keeps the picture's aspect ratio, for example a 2000×1500 picture at
    // width 800 gives 800×600. The product is taken in 64 bits before dividing, and qMax guards a
    // zero width.
    const QSize picture = project->imageSize(true);
    if (!output->tileWidthAuto() && output->tileWidth() > 0)
        return QSize(output->tileWidth(), OutputSizes::clampedSide(double(qint64(output->tileWidth()) * picture.height()
                                                                          / qMax(picture.width(), 1))));
    // Otherwise the window size, enlarged by the largest zoom, is used, unless the source picture
    // is narrower than that; then the picture's own size is used.
    QSize size(output->windowWidth(), output->windowHeight());
    if (output->allowZoom())
        size = QSize(OutputSizes::clampedSide(size.width() * output->zoomMax()),
                     OutputSizes::clampedSide(size.height() * output->zoomMax()));
    if (picture.width() < size.width())
        size = picture;
    return size;
}

int viewDistance(BwObjectProject *project, int column, int row, int state)
{
    SfgConfigObjectControl *control = project->config->control;
    // A state step weighs as much as ten row or column steps. Starting from state 0, row 0, column
    // 0, the view at state 1, row 2, column 3 has distance 15.
    return 10 * qAbs(state - control->startState()) + qAbs(row - control->startRow())
           + qAbs(column - control->startColumn());
}

void setTrackEnabled(QuickTimeFile &movie, int trackId, bool enabled)
{
    // This assumes the track exists and has a tkhd atom. Only bit 0 of the 24-bit value at offset
    // 9 is changed; the other bits are kept.
    QTAtom *tkhd = movie.track(trackId)->findAtom(str2qType("tkhd"));
    const quint32 flags = tkhd->readUInt24(9);
    tkhd->writeUInt24(9, enabled ? flags | 1 : flags & ~1u);
}

// A grid position, its picture's number within its track (grid order over
// the track's ranges) and its view distance.
struct Position
{
    // frame, state, row and column locate the source image; index is the picture's number in its
    // track before sorting; distance orders the writing.
    int frame, state, row, column, index, distance;
};

// The positions of the ranges, nearest the start view first; equal
// distances keep grid order.
QList<Position> positionsByDistance(BwObjectProject *project, int columns, int rows, int states)
{
    QList<Position> positions;
    // The index is taken from the list size while building, so it runs frame, then state, then
    // row, then column, and matches the track's sample numbering.
    for (int frame = 0; frame < project->animations; ++frame)
        for (int state = 0; state < states; ++state)
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    positions.append({frame, state, row, column, int(positions.size()),
                                      viewDistance(project, column, row, state)});
    std::stable_sort(positions.begin(), positions.end(),
                     [](const Position &a, const Position &b) { return a.distance < b.distance; });
    return positions;
}

// The hotspot track's positions: one picture per reused range.
QList<Position> hotspotPositions(BwObjectProject *project)
{
    // Each reuse bit shrinks the grid only when the ones before it did: 0x20 alone keeps all rows,
    // and 0x40 needs one column and one row.
    const int reuse = project->config->hotspots->reuseType();
    const int columns = (reuse & 0x10) ? 1 : project->columns;
    const int rows = ((reuse & 0x20) && columns == 1) ? 1 : project->rows;
    const int states = ((reuse & 0x40) && columns == 1 && rows == 1) ? 1 : project->states;
    return positionsByDistance(project, columns, rows, states);
}

// A slot's hotspot picture: its mask cut as its picture is, scaled to the
// picture size and indexed on the system palette; white (index 0, no
// hotspot) without a mask.
QByteArray hotspotSample(BwObjectProject *project, const Position &at, QSize size)
{
    // A missing slot, a null processed image or an empty mask all give a plain white picture of
    // the given size.
    const QSharedPointer<BwObjectImage> slot = project->image(at.column, at.row, at.state, at.frame);
    const std::unique_ptr<BwImage> processed(slot ? slot->getProcessedHotspotImage(nullptr) : nullptr);
    QImage mask = processed && !processed->isNull() ? processed->toQImage() : QImage();
    if (mask.isNull()) {
        mask = QImage(size, QImage::Format_ARGB32);
        mask.fill(Qt::white);
    } else {
        mask = mask.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return getImageQtPNG(convertToMac(mask));
}

} // namespace

int createQtvrObject(BwObjectProject *project, SfgConfigObjectOutputQtvr *output, BwProgress *progress)
{
    QuickTimeVrObjectFile movie;
    if (progress) {
        progress->setLabel(QCoreApplication::translate("QuickTime Export", "QuickTime Atoms"));
        progress->start();
        // The maximum is one step per view picture, plus six label steps.
        progress->setMaximum(project->columns * project->rows * project->states + 6);
    }
    movie.createEmptyMovie();
    // The movie's duration counts 60 units per grid view, which is columns × rows × states.
    movie.duration = quint32(project->columns * project->rows * 60 * project->states);
    const bool withHotspots = project->config->hotspots->enabled();
    const int width = output->windowWidth();
    const int height = output->windowHeight();
    movie.addQtvrTrack(width, height);
    movie.addObjectTrack(width, height, withHotspots);
    movie.hotspots = hotspotList(project->config->hotspots);
    // The node sample needs the hotspot list, so the list is set just before.
    movie.addNodeSample(withHotspots);
    movie.info = objectInfo(project, output);
    movie.addObjectSample();

    // The whole header first; the pictures are then written as they are
    // encoded, nearest the start view first, and none is kept.
    const QSize size = pictureSize(project, output);
    movie.imageTrackId = movie.addVideoTrack(movie.duration, size.width(), size.height(), 0);
    // The image track is shown; the hotspot track below is added disabled.
    setTrackEnabled(movie, movie.imageTrackId, true);
    const QList<Position> pictures = positionsByDistance(project, project->columns, project->rows, project->states);
    const QList<Position> masks = withHotspots ? hotspotPositions(project) : QList<Position>();
    if (withHotspots) {
        movie.hotspotTrackId = movie.addVideoTrack(movie.duration, size.width(), size.height(), 2);
        setTrackEnabled(movie, movie.hotspotTrackId, false);
    }

    SfgConfigObjectUserdata *userdata = project->config->userdata;
    const QList<QPair<const char *, QString>> texts{
        {"aut", userdata->author()},   {"cpy", userdata->copyright()}, {"cmt", userdata->comment()},
        {"day", userdata->dateTime()}, {"nam", userdata->title()},     {"src", userdata->source()},
        {"des", userdata->description()}, {"inf", userdata->information()}};
    for (const auto &text : texts)
        movie.setUserdata(udta2qType(text.first), text.second);
    movie.setUserdata(udta2qType("swr"), QStringLiteral("%1 %2 (%3)").arg(appDisplayName(), appVersionText(), getSvnRevision()));
    // The header's samples are sorted and the tracks linked before their places are taken from
    // movie.samples below.
    movie.sortSamples();
    movie.linkTracks();
    movie.setController(str2qType("qtvr"));

    // places fixes the file's layout before any data is written: header samples, then pictures in
    // distance order, then masks. Each writeSample() call must follow exactly this order.
    QList<QuickTimeFile::SamplePlace> places;
    for (const QTMediaSample &sample : std::as_const(movie.samples))
        places.append({sample.trackId, sample.index});
    QList<int> order;
    for (const Position &at : pictures) {
        places.append({movie.imageTrackId, at.index});
        // order asks the cache for the pictures in the same distance order, so each streamed
        // picture lands in the place declared for it.
        order.append(at.index);
    }
    for (const Position &at : masks)
        places.append({movie.hotspotTrackId, at.index});

    const QString name = project->expandFilename(output->filename(), true);
    // Only open and write failures get a message here; other codes are returned with progress just
    // stopped.
    auto failed = [&](int result) {
        if (progress) {
            if (result == QuickTimeFile::CannotOpen || result == QuickTimeFile::WriteFailed)
                progress->reportError(
                    QCoreApplication::translate("QuickTime Export", "The movie '%1' cannot be written: %2")
                        .arg(isolatedPath(name), movie.errorString));
            progress->stop();
        }
        return result;
    };
    const int begun = movie.beginWrite(name, places);
    if (begun != 0)
        return failed(begun);
    // The header samples are written first, in the order of the first places.
    for (const QTMediaSample &sample : std::as_const(movie.samples))
        movie.writeSample(sample.data);

    if (progress) {
        progress->setLabel(QCoreApplication::translate("QuickTime Export", "QuickTime: Image Track"));
        progress->step();
        progress->setLabel(QCoreApplication::translate("Flash Export", "Adding Images"));
    }
    // A cancel writes nothing; nor does a picture that cannot be read (the
    // reason is reported already): the movie written before stays.
    bool unreadable = false;
    // An empty picture marks the run as unreadable and stops the stream; otherwise the stream goes
    // on while writeSample() succeeds.
    auto write = [&movie, &unreadable](const QByteArray &bytes, const QByteArray &) {
        unreadable = bytes.isEmpty();
        return !unreadable && movie.writeSample(bytes);
    };
    if (!project->streamRawCache(output->quality(), 0, true, size, QSize(), PreviewNone, order, write, progress)) {
        if (progress && progress->canceled()) {
            movie.cancelWrite();
            return failed(QuickTimeFile::Canceled);
        }
        // After a cancel or an unreadable picture nothing of this movie is kept. The unreadable
        // case returns WriteFailed without the usual "cannot be written" text.
        if (unreadable) {
            movie.cancelWrite();
            if (progress) {
                progress->reportError(QCoreApplication::translate("QuickTime Export",
                                                                  "The movie '%1' is not written: "
                                                                  "a picture cannot be read.")
                                          .arg(isolatedPath(name)));
                progress->stop();
            }
            return QuickTimeFile::WriteFailed;
        }
    }
    if (withHotspots && progress) {
        progress->setLabel(QCoreApplication::translate("QuickTime Export", "QuickTime: Hotspot Track"));
        progress->step();
    }
    // Masks are rendered one at a time while writing, so none is held in memory; a cancel between
    // them discards the movie.
    for (const Position &at : masks) {
        if (progress) {
            progress->step();
            if (progress->canceled()) {
                movie.cancelWrite();
                return failed(QuickTimeFile::Canceled);
            }
        }
        movie.writeSample(hotspotSample(project, at, size));
    }

    if (progress) {
        progress->setLabel(QCoreApplication::translate("QuickTime Export", "QuickTime: Writing File"));
        progress->step();
    }
    // Until finishWrite() succeeds, the movie is not complete; its code is returned through
    // failed().
    const int result = movie.finishWrite();
    if (result != 0)
        return failed(result);
    if (progress)
        progress->stop();
    return 0;
}
