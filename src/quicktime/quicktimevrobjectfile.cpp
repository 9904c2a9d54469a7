/*
 * Reads and builds QuickTime VR object movies on top of QuickTimeFile. A builder calls
 * createEmptyMovie(), sets duration, adds the qtvr and object tracks, then the node and object
 * samples, and calls linkTracks() once imageTrackId and hotspotTrackId are set, since the track
 * references hold those ids. openFile() goes the other way: it finds the two tracks by handler
 * subtype, unpacks the object sample into info, and uses fitPictures() to check the picture count
 * against the grid. That check decides how sampleOfPicture() maps grid indices to samples. Node
 * and object samples are a zeroed 12-byte container header followed by one 'sean' atom.
 */
#include "quicktime/quicktimevrobjectfile.h"

#include "quicktime/macroman.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Translates in the QuickTimeVrObjectFile context; n picks the plural form for %n texts.
QString tr(const char *text, const char *comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("QuickTimeVrObjectFile", text, comment, n);
}

quint32 t(const char *name)
{
    return str2qType(name);
}

// Adds a child in the QT atom format, whose header takes 20 bytes, so the data written into it
// starts at offset 20.
QTAtom *qtAtom(QTAtom *parent, const char *type, int length = 20)
{
    return parent->addChild(new QTAtom(t(type), QTAtom::QtAtom, length));
}

// A 12-byte classic atom: its 8-byte header and a track id at offset 8, which linkTracks() fills
// in.
QTAtom *reference(QTAtom *tref, const char *type)
{
    return tref->addChild(new QTAtom(t(type), QTAtom::Classic, 12));
}

} // namespace

float QtvrObjectInfo::panOf(int column, int columns)
{
    // Gives the centre of the column's share of a full turn: with 36 columns, column 0 gives 360 x
    // 0.5 / 36 = 5 degrees. qMax keeps a zero count from dividing by zero.
    return 360.0f * float((column + 0.5) / qMax(columns, 1));
}

float QtvrObjectInfo::tiltOf(int row, int rows)
{
    // Row 0 is the top: with 3 rows, row 0 gives (1 - 0.5/3) x 180 - 90 = 60 degrees, row 1 gives
    // 0 and row 2 gives -60.
    return (1.0f - float((row + 0.5) / qMax(rows, 1))) * 180.0f - 90.0f;
}

namespace {

// The grid position of an angle within the stored range [first, last] over
// `count` positions; -1 when the range is empty or the angle lies outside.
int positionOf(float angle, float first, float last, quint32 count)
{
    const float span = last - first;
    // The span may be negative, as in the default tilt range from 90 down to -90, so the grid runs
    // either way: tilt 0 over 1 row gives (0 - 90) x 1 / -180 = 0.5, which is row 0. A zero span
    // is caught after the division, together with any non-finite result.
    const float position = (angle - first) * float(count) / span;
    // Truncated toward zero, so a position just below 0 still gives 0.
    if (span == 0.0f || !std::isfinite(position) || position <= -1.0f || position >= float(count))
        return -1;
    return int(position);
}

} // namespace

int QtvrObjectInfo::startColumn() const
{
    return positionOf(defaultPan, minPan, maxPan, columns);
}

int QtvrObjectInfo::startRow() const
{
    return positionOf(defaultTilt, minTilt, maxTilt, rows);
}

qint64 QtvrObjectInfo::views() const
{
    // Every factor is below 2^32 and the product stays below 2^31 before it.
    constexpr qint64 Saturated = qint64(1) << 31;
    // Multiplying one factor at a time and stopping above 2^31 keeps the product within qint64.
    // Since sampleCount() returns an int, a saturated count never equals a picture count. Example:
    // 36 x 5 x 1 = 180.
    qint64 product = 1;
    for (qint64 factor : {qint64(columns), qint64(rows), qint64(viewStates)}) {
        product *= factor;
        if (product > Saturated)
            return Saturated;
    }
    return product;
}

void QtvrObjectInfo::write(QTAtom *obji) const
{
    // Offsets count from the atom's start. The fixed 2 and 0 go at 20 and 22, the 14 floats fill
    // 44 to 99, and the layout ends at 108, the size addObjectSample() gives the atom.
    obji->writeUInt16(20, 2);
    obji->writeUInt16(22, 0);
    obji->writeUInt16(24, quint16(movieType));
    obji->writeUInt16(26, quint16(viewStates));
    obji->writeUInt16(28, quint16(defaultViewState));
    obji->writeUInt16(30, quint16(mouseDownViewState));
    obji->writeUInt32(32, viewDuration);
    obji->writeUInt32(36, columns);
    obji->writeUInt32(40, rows);
    // The order of this list is the order in the file and must match the pointer list in read().
    const float floats[] = {mouseMotionScale, minPan, maxPan, defaultPan, minTilt, maxTilt, defaultTilt,
                            minFieldOfView, fieldOfView, defaultFieldOfView, centerX, centerY, viewRate, frameRate};
    for (int i = 0; i < 14; ++i)
        obji->writeFloat(44 + 4 * i, floats[i]);
    obji->writeUInt32(100, animationSettings);
    obji->writeUInt32(104, controlSettings);
}

QtvrObjectInfo QtvrObjectInfo::read(const QTAtom *obji)
{
    QtvrObjectInfo info;
    // Uses the same offsets as write(); the two fixed values at 20 and 22 are not read back.
    info.movieType = obji->readUInt16(24);
    info.viewStates = obji->readUInt16(26);
    info.defaultViewState = obji->readUInt16(28);
    info.mouseDownViewState = obji->readUInt16(30);
    info.viewDuration = obji->readUInt32(32);
    info.columns = obji->readUInt32(36);
    info.rows = obji->readUInt32(40);
    float *floats[] = {&info.mouseMotionScale, &info.minPan, &info.maxPan, &info.defaultPan, &info.minTilt,
                       &info.maxTilt, &info.defaultTilt, &info.minFieldOfView, &info.fieldOfView,
                       &info.defaultFieldOfView, &info.centerX, &info.centerY, &info.viewRate, &info.frameRate};
    for (int i = 0; i < 14; ++i)
        *floats[i] = obji->readFloat(44 + 4 * i);
    info.animationSettings = obji->readUInt32(100);
    info.controlSettings = obji->readUInt32(104);
    return info;
}

QuickTimeVrObjectFile::QuickTimeVrObjectFile()
{
    timeScale = 3600;
}

QByteArray QuickTimeVrObjectFile::sampleBytes(const QTAtom &sean)
{
    // The container header stays zeroed; sampleAtoms() skips the same 12 bytes.
    return QByteArray(12, '\0') + sean.serialise();
}

std::unique_ptr<QTAtom> QuickTimeVrObjectFile::sampleAtoms(const QByteArray &sample)
{
    return QTAtom::parseQt(sample, 12, int(sample.size()));
}

QTAtom *QuickTimeVrObjectFile::createVrTrack(int width, int height, quint32 subtype, const QByteArray &name)
{
    QTAtom *trak = createTrack(duration, width, height, t("mhlr"), subtype, t("appl"), name);
    QTAtom *minf = trak->findAtom(t("minf"));
    QTAtom *gmin = minf->addChild(new QTAtom(t("gmhd")))->addChild(new QTAtom(t("gmin"), QTAtom::Classic, 24));
    gmin->writeUInt16(12, 64);
    for (int pos : {14, 16, 18})
        gmin->writeUInt16(pos, 0xFFFF);
    QTAtom *hdlr = minf->addChild(new QTAtom(t("hdlr"), QTAtom::Classic, 33));
    hdlr->writeUInt32(12, t("dhlr"));
    hdlr->writeUInt32(16, t("alis"));
    hdlr->writePString(32, "Apple Alias Data Handler");
    // One 12-byte data reference of type 'alis'; flag 1 in its flags marks the media data as held
    // in this same file.
    QTAtom *dref = minf->addChild(new QTAtom(t("dinf")))->addChild(new QTAtom(t("dref"), QTAtom::Classic, 28));
    dref->writeUInt32(12, 1);
    dref->writeUInt32(16, 12);
    dref->writeUInt32(20, t("alis"));
    dref->writeUInt24(25, 1);
    // For the qtvr track, addNodeSample() later replaces this table's one description with the VR
    // world.
    minf->addChild(createSampleTableAtom());
    QTAtom *tref = new QTAtom(t("tref"));
    // Track references go before the media.
    trak->insertChild(int(trak->children().size()) - 1, tref);
    return trak;
}

void QuickTimeVrObjectFile::addQtvrTrack(int width, int height)
{
    QTAtom *trak = createVrTrack(width, height, t("qtvr"), "QTVR Media Handler");
    // The reference's target stays 0 until linkTracks() writes the object track's id.
    reference(trak->findAtom(t("tref")), "obje");
    // appendTrack() returns -1 when there is no 'moov', so createEmptyMovie() must come first.
    qtvrTrackId = appendTrack(trak);
}

void QuickTimeVrObjectFile::addObjectTrack(int width, int height, bool withHotspots)
{
    QTAtom *trak = createVrTrack(width, height, t("obje"), "QTVR Object Media Handler");
    QTAtom *load = trak->insertChild(1, new QTAtom(t("load"), QTAtom::Classic, 24));
    load->writeUInt32(20, 0x100);
    QTAtom *tref = trak->findAtom(t("tref"));
    // 'imgt' is always added and 'hott' only with hotspots; linkTracks() finds these by type and
    // skips a missing one.
    reference(tref, "imgt");
    if (withHotspots)
        reference(tref, "hott");
    objectTrackId = appendTrack(trak);
}

void QuickTimeVrObjectFile::addNodeSample(bool withHotspots)
{
    QTAtom sean(t("sean"), QTAtom::QtAtom);
    sean.setAtomId(1);
    QTAtom *ndhd = qtAtom(&sean, "ndhd", 48);
    ndhd->writeUInt16(20, 2);
    ndhd->writeUInt32(24, t("obje"));
    ndhd->writeUInt32(28, 1);
    if (withHotspots) {
        QTAtom *hspa = qtAtom(&sean, "hspa");
        for (const QtvrHotspot &hotspot : std::as_const(hotspots)) {
            auto *hots = new QTAtom(t("hots"), QTAtom::QtAtom);
            // The hotspot's id becomes the atom id, which openFile() reads back as the hotspot id.
            hots->setAtomId(hotspot.id);
            hspa->addChild(hots);
            const QByteArray title = toMacRoman(hotspot.title);
            QTAtom *vrsg = qtAtom(hots, "vrsg", 24);
            // The title's length goes at 22 and its MacRoman bytes from 24; openFile() reads
            // exactly that many bytes back.
            vrsg->writeUInt16(22, quint16(title.size()));
            vrsg->writeBytes(24, title);
            QTAtom *hsin = qtAtom(hots, "hsin", 88);
            hsin->writeUInt16(20, 2);
            hsin->writeUInt32(24, t("url "));
            hsin->writeUInt32(28, 1);
            // The URL is stored as Latin-1 from offset 20 to the atom's end, and openFile() reads
            // it whole.
            qtAtom(hots, "url ")->writeBytes(20, hotspot.url.toLatin1());
        }
    }
    // Sort key 1 places the node sample in the media data before the object sample, which has key
    // 2.
    addSample(qtvrTrackId, 0, 1, sampleBytes(sean));

    // The VR world, the qtvr track's sample description.
    QTAtom world(t("sean"), QTAtom::QtAtom);
    world.setAtomId(1);
    QTAtom *vrsc = qtAtom(&world, "vrsc", 44);
    vrsc->writeUInt16(20, 2);
    vrsc->writeUInt32(28, 1);
    QTAtom *nloc = qtAtom(qtAtom(qtAtom(&world, "vrnp"), "vrni"), "nloc", 44);
    nloc->writeUInt16(20, 2);
    nloc->writeUInt32(24, t("obje"));
    // Needs addQtvrTrack() first, since track() returns null otherwise.
    QTAtom *stsd = track(qtvrTrackId)->findAtom(t("stsd"));
    const QByteArray description = sampleBytes(world);
    // Truncating to 32 bytes keeps the atom header, the entry count and the first description's
    // fixed fields. Anything after them is dropped, so a repeated call replaces the world rather
    // than appending a second one.
    stsd->data().truncate(32);
    stsd->writeUInt32(20, t("qtvr"));
    stsd->writeBytes(32, description);
    // The description size counts from the description's start at 16: a 100-byte world gives 16 +
    // 100 = 116.
    stsd->writeUInt32(16, quint32(16 + description.size()));
}

void QuickTimeVrObjectFile::addObjectSample()
{
    QTAtom sean(t("sean"), QTAtom::QtAtom);
    sean.setAtomId(1);
    info.write(qtAtom(&sean, "obji", 108));
    addSample(objectTrackId, 0, 2, sampleBytes(sean));
}

void QuickTimeVrObjectFile::linkTracks()
{
    // The target track id lies at offset 8 of the reference; a missing track or reference is
    // skipped silently.
    auto setReference = [this](int trackId, const char *type, int target) {
        QTAtom *trak = track(trackId);
        if (QTAtom *ref = trak ? trak->findAtom(t(type)) : nullptr)
            ref->writeUInt32(8, quint32(target));
    };
    setReference(qtvrTrackId, "obje", objectTrackId);
    setReference(objectTrackId, "imgt", imageTrackId);
    if (hotspotTrackId)
        setReference(objectTrackId, "hott", hotspotTrackId);
}

int QuickTimeVrObjectFile::openFile(const QString &fileName)
{
    const int result = QuickTimeFile::openFile(fileName);
    if (result != 0)
        return result;
    // Resets the ids so that none survive from an earlier movie. When several tracks share a
    // subtype, the last one in trackIds() order wins.
    qtvrTrackId = objectTrackId = imageTrackId = hotspotTrackId = 0;
    for (int id : trackIds()) {
        if (trackHandler(id) == t("qtvr"))
            qtvrTrackId = id;
        else if (trackHandler(id) == t("obje"))
            objectTrackId = id;
    }
    if (!qtvrTrackId || !objectTrackId) {
        errorString = tr("the movie has no QuickTime VR object tracks");
        return NoVrTrack;
    }
    // Reads back the ids that linkTracks() wrote. An absent reference leaves 0, which
    // fitPictures() reports as a missing picture track.
    if (QTAtom *imgt = track(objectTrackId)->findAtom(t("imgt")))
        imageTrackId = int(imgt->readUInt32(8));
    if (QTAtom *hott = track(objectTrackId)->findAtom(t("hott")))
        hotspotTrackId = int(hott->readUInt32(8));
    QTAtom *mdhd = track(objectTrackId)->findAtom(t("mdhd"));
    // In 'mdhd', the media duration follows the version and flags, the two times and the time
    // scale.
    duration = mdhd ? mdhd->readUInt32(24) : 0;

    std::unique_ptr<QTAtom> object = sampleAtoms(readNodeSample(objectTrackId));
    QTAtom *obji = object ? object->findAtom(t("obji")) : nullptr;
    if (!obji)
        return damaged(tr("its object description is missing or unreadable"));
    info = QtvrObjectInfo::read(obji);
    if (const QString problem = fitPictures(); !problem.isEmpty())
        return damaged(problem);
    // Hotspots are read only once the pictures fit. A node sample without 'hspa' leaves the list
    // empty.
    hotspots.clear();
    std::unique_ptr<QTAtom> node = sampleAtoms(readNodeSample(qtvrTrackId));
    QTAtom *hspa = node ? node->findAtom(t("hspa")) : nullptr;
    for (QTAtom *hots : hspa ? hspa->children() : QList<QTAtom *>()) {
        if (hots->type() != t("hots"))
            continue;
        QtvrHotspot hotspot;
        hotspot.id = hots->atomId();
        if (QTAtom *vrsg = hots->findAtom(t("vrsg"), false))
            hotspot.title = fromMacRoman(vrsg->readBytes(24, vrsg->readUInt16(22)));
        if (QTAtom *url = hots->findAtom(t("url "), false))
            hotspot.url = QString::fromLatin1(url->data().mid(20));
        hotspots.append(hotspot);
    }
    return 0;
}

QByteArray QuickTimeVrObjectFile::readNodeSample(int trackId)
{
    // Node and object samples hold a few atoms; a huge one is no such sample.
    constexpr int MaxNodeSample = 1 << 20;
    // 1 << 20 is 1 MiB; a larger sample is returned empty instead.
    const QByteArray sample = readSample(trackId, 0);
    return sample.size() <= MaxNodeSample ? sample : QByteArray();
}

int QuickTimeVrObjectFile::damaged(const QString &problem)
{
    errorString = problem;
    return Damaged;
}

int QuickTimeVrObjectFile::sampleOfPicture(int gridIndex) const
{
    const qint64 views = info.views();
    // Without framesWithinViews, the grid index already is the sample number, because each frame
    // is stored as a whole grid.
    if (!framesWithinViews || gridIndex < 0 || views <= 0)
        return gridIndex;
    // The frame is the outermost part of the grid index, and in the track each view's frames are
    // consecutive. Example: with 180 views and 4 frames, grid index 185 gives frame 1 and view 5,
    // so the sample is 5 x 4 + 1 = 21.
    const qint64 frame = gridIndex / views;
    const qint64 view = gridIndex % views;
    return int(view * animationFrames + frame);
}

int QuickTimeVrObjectFile::framesByDuration() const
{
    const double frame = firstSampleDuration(imageTrackId);
    // !(frame > 0) rejects NaN as well as zero and negative durations.
    if (!(frame > 0))
        return 0;
    // Example: a view duration of 600 and a first frame of 150 units give 4 frames. Counts outside
    // 1 to 65535 give 0.
    const double frames = std::round(info.viewDuration / frame);
    return frames >= 1 && frames <= 0xFFFF ? int(frames) : 0;
}

QString QuickTimeVrObjectFile::fitPictures()
{
    // These are reset first, so any failure leaves the plain one-frame layout.
    animationFrames = 1;
    framesWithinViews = false;
    if (!headerIntact)
        return tr("its movie header is cut short");
    if (!imageTrackId || !track(imageTrackId))
        return tr("it has no picture track");
    if (info.columns == 0 || info.rows == 0 || info.viewStates == 0)
        return tr("its object description gives a grid of %1 x %2 x %3 pictures")
            .arg(info.columns)
            .arg(info.rows)
            .arg(info.viewStates);
    const qint64 views = info.views();
    const qint64 pictures = sampleCount(imageTrackId);
    // A view lasts its frames' durations; this program's own movies count
    // 60 units per frame instead.
    const int timed = framesByDuration();
    // A view duration of 240 gives 4 frames; one below 60 gives 0, which is raised to 1.
    const int own = int(qBound<quint32>(1, info.viewDuration / 60, 0xFFFF));
    // The picture track's timing is tried first: 36 x 5 x 1 = 180 views with 720 pictures matches
    // a timed count of 4. A count of 1 leaves framesWithinViews false, because both layouts are
    // then the same.
    if (timed > 0 && views * timed == pictures) {
        animationFrames = timed;
        framesWithinViews = timed > 1;
    } else if (views * own == pictures) {
        animationFrames = own;
    } else {
        return tr("its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track "
                  "holds %5 pictures")
            .arg(info.columns)
            .arg(info.rows)
            .arg(info.viewStates)
            .arg(timed > 0 ? timed : own)
            .arg(pictures);
    }
    // Samples of the picture track and of the hotspot track that reach past the end of the file
    // are counted together.
    const int outside = samplesOutsideFile(imageTrackId) + (hotspotTrackId ? samplesOutsideFile(hotspotTrackId) : 0);
    if (outside > 0)
        return tr("%n picture(s) lie past the end of the file; the file is cut short", nullptr, outside);
    return QString();
}
