/*
 * Reads and writes QuickTime movies around a QTAtom tree rooted at 'moov'. To write,
 * createEmptyMovie() builds the movie header and addVideoTrack() and the user-data setters extend
 * it. beginWrite() then reserves room at the file start for the largest header the sample places
 * can need, and writeSample() appends sample bytes in the order of those places. finishWrite()
 * fills the sample tables with the real offsets and writes the header, a 'free' pad and the 'mdat'
 * header over the reserved room. To read, openFile() walks the top-level atoms to the movie
 * header, unpacking a compressed one. sampleTable() derives and caches each track's offsets and
 * sizes, which readSample() uses on the still-open file.
 */
#include "quicktime/quicktimefile.h"

#include "foundation/bwsafefile.h"
#include "foundation/bwwriteguard.h"
#include "quicktime/macroman.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

#include <zlib.h>

namespace {

// Largest movie header and largest sample the reader takes into memory.
constexpr qint64 MaxMovieHeader = 256 * 1024 * 1024;
// readSample() refuses any sample larger than this, whatever the tables claim.
constexpr qint64 MaxSample = 512 * 1024 * 1024;
// Samples of one track the reader lists at most (an object movie has at
// most 65536 pictures).
constexpr qint64 MaxSamples = 1 << 20;

QString tr(const char *text)
{
    // "QuickTimeFile" is the translation context of every error text here.
    return QCoreApplication::translate("QuickTimeFile", text);
}

quint32 t(const char *name)
{
    return str2qType(name);
}

// Truncated to the 32-bit time fields of the version-0 headers.
quint32 macTime()
{
    // Seconds since 1904-01-01.
    return quint32(QDateTime::currentSecsSinceEpoch() + 2082844800LL);
}

// The movie header of a 'cmvd' atom: its stated length, then a zlib stream
// that must unpack to exactly that length. Empty when it does not.
QByteArray inflateHeader(const QByteArray &cmvd)
{
    if (cmvd.size() < 12)
        return QByteArray();
    const quint32 length = qFromBigEndian<quint32>(cmvd.constData() + 8);
    // The stated length is checked before the output buffer is allocated, so a huge claim costs
    // nothing.
    if (length == 0 || length > MaxMovieHeader)
        return QByteArray();
    QByteArray out(int(length), Qt::Uninitialized);
    z_stream stream = {};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(cmvd.constData() + 12));
    stream.avail_in = uInt(cmvd.size() - 12);
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(length);
    // A single call with Z_FINISH into a buffer of exactly the stated size: a stream that wants
    // more output does not end, and the result is then empty.
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END && stream.total_out == length ? out : QByteArray();
}

void writeMatrix(QTAtom *atom, int pos)
{
    // Only the three diagonal fields are set; the others rely on the atom being created
    // zero-filled.
    atom->writeUInt32(pos, 0x10000);
    atom->writeUInt32(pos + 16, 0x10000);
    atom->writeUInt32(pos + 32, 0x40000000);
}

QTAtom *child(QTAtom *parent, const char *type, int length = 0)
{
    return parent->addChild(new QTAtom(t(type), QTAtom::Classic, length));
}

QTAtom *handler(QTAtom *parent, quint32 type, quint32 subtype, quint32 manufacturer, const QByteArray &name)
{
    // Its 33 bytes reach the length byte of an empty name at offset 32; a longer name grows the
    // atom through writePString.
    QTAtom *hdlr = child(parent, "hdlr", 33);
    hdlr->writeUInt32(12, type);
    hdlr->writeUInt32(16, subtype);
    hdlr->writeUInt32(20, manufacturer);
    hdlr->writePString(32, name);
    return hdlr;
}

// The time scale of a movie or media header, whose version 1 has 64-bit times.
quint32 headerTimeScale(const QTAtom *header)
{
    // Version 1 has 64-bit creation and modification times, which move the time scale from offset
    // 20 to offset 28.
    return header->readUInt32(header->readUInt8(8) == 1 ? 28 : 20);
}

// Durations of a track: header, edit list and media header.
void setTrackDuration(QTAtom *track, quint32 duration)
{
    // Writes the version-0 offsets, which match the headers that createTrack builds.
    if (QTAtom *tkhd = track->findAtom(t("tkhd")))
        tkhd->writeUInt32(28, duration);
    if (QTAtom *elst = track->findAtom(t("elst")))
        elst->writeUInt32(16, duration);
    if (QTAtom *mdhd = track->findAtom(t("mdhd")))
        mdhd->writeUInt32(24, duration);
}

} // namespace

QuickTimeFile::QuickTimeFile() = default;

QuickTimeFile::~QuickTimeFile() = default;

void QuickTimeFile::createEmptyMovie()
{
    // Replaces any previous tree and takes the current timeScale member as the movie's scale.
    moov = std::make_unique<QTAtom>(t("moov"));
    QTAtom *mvhd = child(moov.get(), "mvhd", 108);
    mvhd->writeUInt32(12, macTime());
    mvhd->writeUInt32(16, macTime());
    mvhd->writeUInt32(20, timeScale);
    // The preferred rate as the format's writers have always stored it.
    mvhd->writeUInt32(28, 0x1000);
    mvhd->writeUInt16(32, 0x0100);
    writeMatrix(mvhd, 44);
    // Preview time and duration, and the selection time.
    mvhd->writeUInt32(80, 3600);
    mvhd->writeUInt32(84, 3600);
    mvhd->writeUInt32(92, 3600);
    // The next track ID starts at 1; writeSampleTables later sets it to the highest track ID plus
    // 1.
    mvhd->writeUInt32(104, 1);
    // Samples queued for an earlier movie are dropped with it.
    samples.clear();
}

int QuickTimeFile::highestTrackId() const
{
    const QList<int> ids = trackIds();
    // 0 when there are no tracks, so the first appended track gets ID 1.
    return ids.isEmpty() ? 0 : *std::max_element(ids.cbegin(), ids.cend());
}

QList<int> QuickTimeFile::trackIds() const
{
    QList<int> ids;
    if (!moov)
        return ids;
    // Only direct 'trak' children of the movie count; each one's ID is the 32-bit field at offset
    // 20 of its track header.
    for (QTAtom *atom : moov->children()) {
        if (atom->type() == t("trak")) {
            if (QTAtom *tkhd = atom->findAtom(t("tkhd")))
                ids << int(tkhd->readUInt32(20));
        }
    }
    return ids;
}

QTAtom *QuickTimeFile::track(int trackId) const
{
    if (!moov)
        return nullptr;
    // When two tracks share an ID, the first one in the movie wins.
    for (QTAtom *atom : moov->children()) {
        if (atom->type() != t("trak"))
            continue;
        QTAtom *tkhd = atom->findAtom(t("tkhd"));
        if (tkhd && int(tkhd->readUInt32(20)) == trackId)
            return atom;
    }
    return nullptr;
}

quint32 QuickTimeFile::trackHandler(int trackId) const
{
    QTAtom *trak = track(trackId);
    // Both searches are non-recursive, so the media handler is found and not the data handler that
    // sits inside 'minf'.
    QTAtom *mdia = trak ? trak->findAtom(t("mdia"), false) : nullptr;
    QTAtom *hdlr = mdia ? mdia->findAtom(t("hdlr"), false) : nullptr;
    // The subtype field, for example 'vide' in a track from addVideoTrack; 0 when the track or
    // handler is missing.
    return hdlr ? hdlr->readUInt32(16) : 0;
}

QSize QuickTimeFile::pictureSize(int trackId) const
{
    QTAtom *trak = track(trackId);
    QTAtom *stsd = trak ? trak->findAtom(t("stsd")) : nullptr;
    if (!stsd || stsd->readUInt32(12) == 0)
        return QSize();
    // The first description follows the entry count; its picture fields
    // follow its own 16-byte header and 16 bytes of version and vendor.
    const QSize size(stsd->readUInt16(48), stsd->readUInt16(50));
    // A zero width or height reads as an invalid size, just like a missing description.
    return size.isEmpty() ? QSize() : size;
}

// Takes ownership of trak, and deletes it when there is no movie. The track must contain a 'tkhd',
// whose result is used unchecked.
int QuickTimeFile::appendTrack(QTAtom *trak)
{
    if (!moov) {
        delete trak;
        return -1;
    }
    // The highest ID plus 1, so IDs keep rising past gaps: with tracks 1 and 3, the next track
    // gets 4.
    const int id = highestTrackId() + 1;
    trak->findAtom(t("tkhd"))->writeUInt32(20, quint32(id));
    // Tracks go before the user data.
    QTAtom *udta = moov->findAtom(t("udta"), false);
    moov->insertChild(udta ? int(moov->children().indexOf(udta)) : int(moov->children().size()), trak);
    return id;
}

// Returns a track that no movie owns yet; appendTrack() attaches it and gives it its ID.
QTAtom *QuickTimeFile::createTrack(quint32 duration, int width, int height, quint32 handlerType,
                                   quint32 handlerSubtype, quint32 manufacturer, const QByteArray &handlerName)
{
    auto *trak = new QTAtom(t("trak"));
    QTAtom *tkhd = child(trak, "tkhd", 92);
    tkhd->writeUInt24(9, 15);
    tkhd->writeUInt32(12, macTime());
    tkhd->writeUInt32(16, macTime());
    tkhd->writeUInt16(44, 0x0100);
    writeMatrix(tkhd, 48);
    tkhd->writeFixed(84, width);
    tkhd->writeFixed(88, height);
    // One edit entry: the count at 12, and at 24 the value 1.0 in 16.16; setTrackDuration fills
    // its duration.
    QTAtom *elst = child(child(trak, "edts"), "elst", 28);
    elst->writeUInt32(12, 1);
    elst->writeUInt32(24, 0x10000);
    QTAtom *mdia = child(trak, "mdia");
    QTAtom *mdhd = child(mdia, "mdhd", 32);
    mdhd->writeUInt32(12, macTime());
    mdhd->writeUInt32(16, macTime());
    mdhd->writeUInt32(20, timeScale);
    handler(mdia, handlerType, handlerSubtype, manufacturer, handlerName);
    // 'minf' is left empty for the caller to fill with its media header and tables.
    child(mdia, "minf");
    // Called last, because it looks up the header, the edit list and the media header that now
    // exist.
    setTrackDuration(trak, duration);
    return trak;
}

QTAtom *QuickTimeFile::createSampleTableAtom()
{
    auto *stbl = new QTAtom(t("stbl"));
    // One description entry of 16 bytes with data reference index 1; addVideoTrack widens it with
    // the picture fields.
    QTAtom *stsd = child(stbl, "stsd", 32);
    stsd->writeUInt32(12, 1);
    stsd->writeUInt32(16, 16);
    stsd->writeUInt16(30, 1);
    // The other tables start as bare headers with zero counts; writeSampleTables rebuilds them.
    child(stbl, "stts", 16);
    child(stbl, "stsc", 16);
    child(stbl, "stsz", 20);
    child(stbl, "stco", 16);
    return stbl;
}

int QuickTimeFile::addVideoTrack(quint32 duration, int width, int height, int kind)
{
    // Kind 2 selects PNG; every other value selects Photo - JPEG.
    const bool png = kind == 2;
    // Both handlers without manufacturer or name, and a header with no flags.
    QTAtom *trak = createTrack(duration, width, height, t("mhlr"), t("vide"), 0, QByteArray());
    QTAtom *minf = trak->findAtom(t("minf"));
    QTAtom *vmhd = child(minf, "vmhd", 20);
    vmhd->writeUInt16(12, 0x40);
    for (int pos : {14, 16, 18})
        vmhd->writeUInt16(pos, 0xFFFF);
    handler(minf, t("dhlr"), t("alis"), 0, QByteArray());
    QTAtom *dref = child(child(minf, "dinf"), "dref", 28);
    dref->writeUInt32(12, 1);
    dref->writeUInt32(16, 12);
    dref->writeUInt32(20, t("alis"));
    dref->writeUInt24(25, 1);
    QTAtom *stbl = minf->addChild(createSampleTableAtom());
    QTAtom *stsd = stbl->findAtom(t("stsd"));
    // Used only as a zeroed 70-byte buffer, not as an atom. Its offsets count from offset 32 of
    // 'stsd', so the width at 16 lands at 48, where pictureSize() reads it.
    QTAtom description(0, QTAtom::Classic, 70);
    description.writeUInt32(4, t("appl"));
    description.writeUInt32(12, png ? 0 : 512);
    description.writeUInt16(16, quint16(width));
    description.writeUInt16(18, quint16(height));
    description.writeFixed(20, 72);
    description.writeFixed(24, 72);
    description.writeUInt16(32, 1);
    description.writePString(34, png ? "PNG" : "Photo - JPEG");
    description.writeUInt16(66, png ? 8 : 24);
    description.writeUInt16(68, 0xFFFF);
    // The entry's format field follows its size field.
    stsd->writeUInt32(20, png ? t("png ") : t("jpeg"));
    stsd->writeBytes(32, description.data());
    // The entry size becomes 16 + 70 = 86, covering the entry header and the picture fields.
    stsd->writeUInt32(16, quint32(16 + description.data().size()));
    return appendTrack(trak);
}

void QuickTimeFile::setUserdata(quint32 type, const QString &text)
{
    if (!moov)
        return;
    // Only the movie's own 'udta' is used; it is created further down when text must be stored.
    QTAtom *udta = moov->findAtom(t("udta"), false);
    QTAtom *item = udta ? udta->findAtom(type, false) : nullptr;
    // An empty text adds no item but blanks an existing one.
    if (!item && text.isEmpty())
        return;
    if (!udta)
        udta = child(moov.get(), "udta");
    if (!item)
        item = udta->addChild(new QTAtom(type, QTAtom::Classic, 12));
    // One byte a code unit; an item holds at most 65,535.
    const QByteArray bytes = toMacRoman(text.left(0xFFFF));
    // Cutting back to the 12-byte head drops the old text, so a shorter text leaves no tail
    // behind. Then the length, a zero language code and the bytes follow.
    item->data().truncate(12);
    item->writeUInt16(8, quint16(bytes.size()));
    item->writeUInt16(10, 0);
    item->writeBytes(12, bytes);
}

QString QuickTimeFile::userdata(quint32 type) const
{
    QTAtom *udta = moov ? moov->findAtom(t("udta"), false) : nullptr;
    if (!udta)
        return QString();
    // The first item of that type wins; the stated length is clipped to the bytes present.
    for (QTAtom *item : udta->children()) {
        if (item->type() == type)
            return fromMacRoman(item->readBytes(12, item->readUInt16(8)));
    }
    return QString();
}

bool QuickTimeFile::hasUserdata() const
{
    // True even when the user data holds no items.
    return moov && moov->findAtom(t("udta"), false);
}

void QuickTimeFile::setController(quint32 type)
{
    if (!moov)
        return;
    QTAtom *udta = moov->findAtom(t("udta"), false);
    if (!udta)
        udta = child(moov.get(), "udta");
    // Created when missing; the controller type is the 4-byte payload after the header.
    QTAtom *ctyp = udta->findAtom(t("ctyp"), false);
    if (!ctyp)
        ctyp = child(udta, "ctyp", 12);
    ctyp->writeUInt32(8, type);
}

quint32 QuickTimeFile::controller() const
{
    QTAtom *udta = moov ? moov->findAtom(t("udta"), false) : nullptr;
    QTAtom *ctyp = udta ? udta->findAtom(t("ctyp"), false) : nullptr;
    return ctyp ? ctyp->readUInt32(8) : 0;
}

void QuickTimeFile::addSample(int trackId, int index, int sortKey, const QByteArray &data)
{
    // Only queued in memory; sortSamples() orders the queue.
    samples.append({data, trackId, index, sortKey});
}

void QuickTimeFile::sortSamples()
{
    // A stable sort, so samples with equal keys keep the order in which they were added.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const QTMediaSample &a, const QTMediaSample &b) { return a.sortKey < b.sortKey; });
}

// Rebuilds every track's tables with each sample in its own chunk. Offsets are sorted by sample
// index per track, a repeated track and index keeps the last one, and samples of unknown tracks
// are ignored.
void QuickTimeFile::writeSampleTables(bool wideOffsets, const QList<WrittenSample> &written)
{
    // Offset and size of every sample by track and index.
    QMap<int, QMap<int, QPair<qint64, quint32>>> byTrack;
    for (const WrittenSample &sample : written)
        byTrack[sample.trackId].insert(sample.index, {sample.offset, sample.size});
    quint32 movieDuration = 0;
    for (int id : trackIds()) {
        QTAtom *trak = track(id);
        QTAtom *stbl = trak->findAtom(t("stbl"));
        QTAtom *mdhd = trak->findAtom(t("mdhd"));
        if (!stbl || !mdhd)
            continue;
        const QMap<int, QPair<qint64, quint32>> entries = byTrack.value(id);
        const quint32 count = quint32(entries.size());
        quint32 duration = mdhd->readUInt32(24);
        // Every sample lasts at least one unit and the track covers them all.
        const quint32 sampleDuration = count ? qMax<quint32>(1, duration / count) : duration;
        if (count)
            duration = qMax(duration, sampleDuration * count);
        setTrackDuration(trak, duration);
        movieDuration = qMax(movieDuration, duration);

        // An earlier wide pass may have left a 'co64'; it is removed, and the loop stops at once
        // because the list changed.
        for (QTAtom *old : stbl->children()) {
            if (old->type() == t("co64")) {
                stbl->removeChild(old);
                break;
            }
        }
        QTAtom *stts = stbl->findAtom(t("stts"));
        stts->data().truncate(16);
        stts->writeUInt32(12, count ? 1 : 0);
        if (count) {
            stts->writeUInt32(16, count);
            stts->writeUInt32(20, sampleDuration);
        }
        QTAtom *stsc = stbl->findAtom(t("stsc"));
        stsc->data().truncate(16);
        stsc->writeUInt32(12, count ? 1 : 0);
        if (count) {
            // A single entry covers all chunks: first chunk 1, one sample per chunk, description
            // 1.
            stsc->writeUInt32(16, 1);
            stsc->writeUInt32(20, 1);
            stsc->writeUInt32(24, 1);
        }
        QTAtom *stsz = stbl->findAtom(t("stsz"));
        stsz->data().truncate(20);
        // A fixed size of 0 means a size for each sample follows.
        stsz->writeUInt32(12, 0);
        stsz->writeUInt32(16, count);
        QTAtom *stco = stbl->findAtom(t("stco"));
        // Recreated when an earlier wide pass replaced it with 'co64'.
        if (!stco)
            stco = child(stbl, "stco", 16);
        stco->data().truncate(16);
        if (wideOffsets) {
            stbl->removeChild(stco);
            stco = child(stbl, "co64", 16);
        }
        stco->writeUInt32(12, count);
        int i = 0;
        for (const auto &entry : entries) {
            stsz->writeUInt32(20 + 4 * i, entry.second);
            if (wideOffsets)
                stco->writeUInt64(16 + 8 * i, quint64(entry.first));
            else
                stco->writeUInt32(16 + 4 * i, quint32(entry.first));
            ++i;
        }
    }
    if (QTAtom *mvhd = moov->findAtom(t("mvhd"), false)) {
        // The next track ID field gets the highest track ID plus 1.
        mvhd->writeUInt32(24, movieDuration);
        mvhd->writeUInt32(104, quint32(highestTrackId() + 1));
    }
}

int QuickTimeFile::beginWrite(const QString &fileName, const QList<SamplePlace> &places)
{
    // Abandons any earlier write first, so only one file is ever being written.
    cancelWrite();
    if (fileName.isEmpty())
        return EmptyName;
    if (!moov)
        return NoMovie;
    // Room for the header in its largest form (64-bit offsets) and a 64-bit
    // media data header; finishWrite() fills it.
    QList<WrittenSample> placeholders;
    placeholders.reserve(places.size());
    for (const SamplePlace &place : places)
        placeholders.append({place.trackId, place.index, 0, 0});
    // Placeholder tables with 64-bit offsets make the header as large as it can get for these
    // places. The extra 16 bytes fit a 64-bit 'mdat' header.
    writeSampleTables(true, placeholders);
    m_reserved = moov->serialise().size() + 16;

    BwWriteGuard::makeFolder(QFileInfo(fileName).absolutePath());
    m_out = std::make_unique<BwSafeFile>(fileName);
    if (!m_out->open(QIODevice::WriteOnly)) {
        errorString = m_out->errorString();
        m_out.reset();
        return CannotOpen;
    }
    // writeSample() must be called once for each place, in this order.
    m_places = places;
    m_written.clear();
    m_position = m_reserved;
    // Sample data starts right after the reserved room. A failed zero write is not returned here;
    // it makes finishWrite() fail.
    m_writeOk = m_out->write(QByteArray(int(m_reserved), '\0')) == m_reserved;
    return 0;
}

bool QuickTimeFile::writeSample(const QByteArray &data)
{
    // A call beyond the places or after any failure marks the whole write as failed.
    if (!m_out || !m_writeOk || m_written.size() >= m_places.size()) {
        m_writeOk = false;
        return false;
    }
    const SamplePlace &place = m_places.at(m_written.size());
    // The offset is the file position the bytes are written at, counted from the start of the
    // file.
    m_written.append({place.trackId, place.index, m_position, quint32(data.size())});
    m_position += data.size();
    m_writeOk = m_out->write(data) == data.size();
    return m_writeOk;
}

int QuickTimeFile::finishWrite()
{
    if (!m_out)
        return NoMovie;
    // 64-bit offsets and a 64-bit 'mdat' size are used only when the data ends beyond the 32-bit
    // range.
    const bool wide = m_position > qint64(0xFFFFFFFFLL);
    const int mediaHeader = wide ? 16 : 8;
    writeSampleTables(wide, m_written);
    QByteArray head = moov->serialise();
    // What the header leaves of the reserved room becomes a 'free' atom
    // (never under 8 bytes: 32-bit offsets and header save at least that).
    const qint64 gap = m_reserved - mediaHeader - head.size();
    if (gap > 0) {
        QTAtom padding(t("free"), QTAtom::Classic, int(gap));
        padding.writeUInt32(0, quint32(gap));
        head += padding.data();
    }
    const qint64 payload = m_position - m_reserved;
    QTAtom mdat(t("mdat"), QTAtom::Classic, mediaHeader);
    if (wide) {
        mdat.writeUInt32(0, 1);
        mdat.writeUInt64(8, quint64(payload + 16));
    } else {
        // The size counts the 8-byte header plus every sample byte.
        mdat.writeUInt32(0, quint32(payload + 8));
    }
    head += mdat.data();
    // The header must exactly fill the reserved room, or the samples would not sit at the offsets
    // just written.
    bool ok = m_writeOk && gap >= 0 && head.size() == m_reserved && m_out->seek(0) && m_out->write(head) == head.size();
    // The save's own result is not enough: a failed flush must show.
    ok = ok && m_out->commit();
    if (!ok)
        errorString = m_out->errorString();
    // Releases the file and the place lists, whatever the result.
    cancelWrite();
    return ok ? 0 : WriteFailed;
}

void QuickTimeFile::cancelWrite()
{
    if (m_out) {
        m_out->cancelWriting();
        m_out.reset();
    }
    m_places.clear();
    m_written.clear();
}

int QuickTimeFile::openFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return EmptyName;
    // All earlier state is cleared before the open, so a failed open leaves no previous movie
    // behind.
    m_file.close();
    m_tables.clear();
    moov.reset();
    headerIntact = true;
    bool cutShort = false;
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::ReadOnly)) {
        errorString = m_file.errorString();
        return CannotOpen;
    }
    const qint64 fileSize = m_file.size();
    qint64 pos = 0;
    // Only top-level atoms are walked, and the walk stops at the first movie header.
    while (pos + 8 <= fileSize && !moov) {
        m_file.seek(pos);
        const QByteArray header = m_file.read(16);
        if (header.size() < 8)
            break;
        quint64 size = qFromBigEndian<quint32>(header.constData());
        const quint32 type = qFromBigEndian<quint32>(header.constData() + 4);
        int headerSize = 8;
        // A 64-bit size is taken only when all 16 header bytes could be read.
        if (size == 1 && header.size() == 16) {
            size = qFromBigEndian<quint64>(header.constData() + 8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(fileSize - pos);
        }
        // An atom that cannot advance or reaches past the file stops the walk.
        if (size < quint64(headerSize) || size > quint64(fileSize - pos)) {
            cutShort = true;
            break;
        }
        if (type == t("moov")) {
            if (qint64(size) > MaxMovieHeader) {
                errorString = tr("the movie header is larger than %1 MiB").arg(MaxMovieHeader >> 20);
                return Damaged;
            }
            m_file.seek(pos + headerSize);
            const QByteArray bytes = m_file.read(qint64(size) - headerSize);
            auto root = std::make_unique<QTAtom>(t("moov"));
            // The header's payload is parsed without its own header, straight into a fresh root;
            // headerIntact records whether that parse stopped early.
            headerIntact = QTAtom::parseClassic(bytes, 0, bytes.size(), root.get());
            // A compressed header holds the real one: 'cmov' > 'cmvd' (length and zlib stream).
            if (QTAtom *cmov = root->findAtom(t("cmov"), false)) {
                QTAtom packed(t("cmov"));
                // The 'cmov' data includes its 8-byte header, so parsing starts after it.
                QTAtom::parseClassic(cmov->data(), 8, cmov->data().size(), &packed);
                QTAtom *cmvd = packed.findAtom(t("cmvd"), false);
                const QByteArray unpacked = cmvd ? inflateHeader(cmvd->data()) : QByteArray();
                QTAtom holder(0);
                // The holder collects the unpacked top-level atoms; headerIntact now reflects this
                // inner parse.
                headerIntact = QTAtom::parseClassic(unpacked, 0, unpacked.size(), &holder);
                QTAtom *inner = holder.findAtom(t("moov"), false);
                if (!inner) {
                    errorString = tr("the compressed movie header cannot be unpacked");
                    return Damaged;
                }
                // The inner header is serialised and parsed again from offset 8, so the root gets
                // its children without the holder; the outer tree is dropped.
                root = std::make_unique<QTAtom>(t("moov"));
                const QByteArray again = inner->serialise();
                QTAtom::parseClassic(again, 8, again.size(), root.get());
            }
            moov = std::move(root);
        }
        pos += qint64(size);
    }
    if (!moov) {
        errorString = cutShort ? tr("the file ends inside an atom before any movie header")
                               : tr("the file holds no movie header");
        return cutShort ? Damaged : NoMovie;
    }
    const QTAtom *mvhd = moov->findAtom(t("mvhd"), false);
    // 0 when the movie has no header; firstSampleDuration() then counts in media units.
    timeScale = mvhd ? headerTimeScale(mvhd) : 0;
    return 0;
}

const QuickTimeFile::SampleTable *QuickTimeFile::sampleTable(int trackId) const
{
    // Tables are cached per track until the next openFile().
    const auto cached = m_tables.constFind(trackId);
    if (cached != m_tables.cend())
        return &cached.value();
    QTAtom *trak = track(trackId);
    if (!trak)
        return nullptr;
    SampleTable table;
    QTAtom *stsz = trak->findAtom(t("stsz"));
    QTAtom *stsc = trak->findAtom(t("stsc"));
    QTAtom *stco = trak->findAtom(t("stco"));
    QTAtom *co64 = trak->findAtom(t("co64"));
    if (stsz && stsc && (stco || co64)) {
        const quint32 fixedSize = stsz->readUInt32(12);
        // With a fixed size the count stands for itself; otherwise only sizes actually present are
        // counted. Both are capped by MaxSamples, whatever the file claims.
        const qint64 listed = fixedSize ? qint64(stsz->readUInt32(16)) : (stsz->data().size() - 20) / 4;
        const qint64 count = qMin<qint64>(qMin<qint64>(stsz->readUInt32(16), listed), MaxSamples);
        const int offsetWidth = co64 ? 8 : 4;
        QTAtom *offsets = co64 ? co64 : stco;
        const qint64 chunks = qMin<qint64>(offsets->readUInt32(12), (offsets->data().size() - 16) / offsetWidth);
        const qint64 entries = qMin<qint64>(stsc->readUInt32(12), (stsc->data().size() - 16) / 12);
        table.offsets.reserve(count);
        table.sizes.reserve(count);
        // One pass over chunks and sample-to-chunk entries together: an entry
        // holds from its first chunk (counted from 1) until the next entry's.
        qint64 sample = 0;
        qint64 entry = 0;
        // Before any entry applies, the first entry's samples-per-chunk value is used.
        quint32 perChunk = entries > 0 ? stsc->readUInt32(20) : 1;
        for (qint64 chunk = 0; chunk < chunks && sample < count; ++chunk) {
            // For example, entries (1, 3) and (3, 1) with four chunks give 3 + 3 + 1 + 1 = 8
            // samples: entry 2 takes over when chunk 3 is reached.
            while (entry < entries && stsc->readUInt32(int(16 + 12 * entry)) <= quint32(chunk + 1))
                perChunk = stsc->readUInt32(int(20 + 12 * entry++));
            qint64 offset = co64 ? qint64(offsets->readUInt64(int(16 + 8 * chunk)))
                                 : qint64(offsets->readUInt32(int(16 + 4 * chunk)));
            for (quint32 i = 0; i < perChunk && sample < count; ++i, ++sample) {
                const quint32 size = fixedSize ? fixedSize : stsz->readUInt32(int(20 + 4 * sample));
                table.offsets << offset;
                table.sizes << size;
                // Samples of one chunk lie back to back from the chunk's offset.
                offset += size;
            }
        }
    }
    // Even an empty table is cached, so a track without tables is looked up only once.
    return &m_tables.insert(trackId, table).value();
}

int QuickTimeFile::samplesOutsideFile(int trackId) const
{
    const SampleTable *table = sampleTable(trackId);
    // With no file open the size is 0, so every sample counts as outside.
    const qint64 fileSize = m_file.isOpen() ? m_file.size() : 0;
    int outside = 0;
    for (int i = 0; table && i < table->offsets.size(); ++i)
        outside += table->offsets.at(i) < 0 || table->offsets.at(i) + table->sizes.at(i) > fileSize;
    return outside;
}

double QuickTimeFile::firstSampleDuration(int trackId) const
{
    QTAtom *trak = track(trackId);
    QTAtom *stts = trak ? trak->findAtom(t("stts")) : nullptr;
    QTAtom *mdhd = trak ? trak->findAtom(t("mdhd")) : nullptr;
    if (!stts || !mdhd)
        return 0;
    const quint32 mediaScale = headerTimeScale(mdhd);
    // Entries of the time-to-sample table: sample count, then duration.
    const qint64 entries = qMin<qint64>(stts->readUInt32(12), (stts->data().size() - 16) / 8);
    for (qint64 i = 0; i < entries; ++i) {
        // Entries with a sample count of 0 are skipped; the first real entry gives the result.
        if (stts->readUInt32(int(16 + 8 * i)) == 0)
            continue;
        const double duration = stts->readUInt32(int(20 + 8 * i));
        if (mediaScale == 0)
            return 0;
        // A movie without a header counts in its media's units.
        return timeScale ? duration * timeScale / mediaScale : duration;
    }
    return 0;
}

int QuickTimeFile::sampleCount(int trackId) const
{
    const SampleTable *table = sampleTable(trackId);
    return table ? int(table->offsets.size()) : 0;
}

QByteArray QuickTimeFile::readSample(int trackId, int index)
{
    const SampleTable *table = sampleTable(trackId);
    if (!table || index < 0 || index >= table->offsets.size() || !m_file.isOpen())
        return QByteArray();
    const qint64 offset = table->offsets.at(index);
    const qint64 size = table->sizes.at(index);
    // Offsets and sizes are checked against the file again at read time, and an empty array stands
    // for any failure.
    if (offset < 0 || size > MaxSample || offset + size > m_file.size() || !m_file.seek(offset))
        return QByteArray();
    return m_file.read(size);
}
