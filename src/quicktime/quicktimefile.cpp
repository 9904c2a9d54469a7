#include "quicktime/quicktimefile.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "quicktime/macroman.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace {

// Largest movie header and largest sample the reader takes into memory.
constexpr qint64 MaxMovieHeader = 256 * 1024 * 1024;
constexpr qint64 MaxSample = 512 * 1024 * 1024;

quint32 t(const char *name)
{
    return str2qType(name);
}

quint32 macTime()
{
    // Seconds since 1904-01-01.
    return quint32(QDateTime::currentSecsSinceEpoch() + 2082844800LL);
}

void writeMatrix(QTAtom *atom, int pos)
{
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
    QTAtom *hdlr = child(parent, "hdlr", 33);
    hdlr->writeUInt32(12, type);
    hdlr->writeUInt32(16, subtype);
    hdlr->writeUInt32(20, manufacturer);
    hdlr->writePString(32, name);
    return hdlr;
}

// Durations of a track: header, edit list and media header.
void setTrackDuration(QTAtom *track, quint32 duration)
{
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
    moov = std::make_unique<QTAtom>(t("moov"));
    QTAtom *mvhd = child(moov.get(), "mvhd", 108);
    mvhd->writeUInt32(12, macTime());
    mvhd->writeUInt32(16, macTime());
    mvhd->writeUInt32(20, timeScale);
    // The preferred rate as the format's writers have always stored it.
    mvhd->writeUInt32(28, 0x1000);
    mvhd->writeUInt16(32, 0x0100);
    writeMatrix(mvhd, 44);
    mvhd->writeUInt32(104, 1);
    samples.clear();
}

int QuickTimeFile::highestTrackId() const
{
    const QList<int> ids = trackIds();
    return ids.isEmpty() ? 0 : *std::max_element(ids.cbegin(), ids.cend());
}

QList<int> QuickTimeFile::trackIds() const
{
    QList<int> ids;
    if (!moov)
        return ids;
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
    QTAtom *mdia = trak ? trak->findAtom(t("mdia"), false) : nullptr;
    QTAtom *hdlr = mdia ? mdia->findAtom(t("hdlr"), false) : nullptr;
    return hdlr ? hdlr->readUInt32(16) : 0;
}

int QuickTimeFile::appendTrack(QTAtom *trak)
{
    if (!moov) {
        delete trak;
        return -1;
    }
    const int id = highestTrackId() + 1;
    trak->findAtom(t("tkhd"))->writeUInt32(20, quint32(id));
    // Tracks go before the user data.
    QTAtom *udta = moov->findAtom(t("udta"), false);
    moov->insertChild(udta ? int(moov->children().indexOf(udta)) : int(moov->children().size()), trak);
    return id;
}

QTAtom *QuickTimeFile::createTrack(quint32 duration, int width, int height, quint32 handlerType,
                                   quint32 handlerSubtype, const QByteArray &handlerName)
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
    QTAtom *elst = child(child(trak, "edts"), "elst", 28);
    elst->writeUInt32(12, 1);
    elst->writeUInt32(24, 0x10000);
    QTAtom *mdia = child(trak, "mdia");
    QTAtom *mdhd = child(mdia, "mdhd", 32);
    mdhd->writeUInt32(12, macTime());
    mdhd->writeUInt32(16, macTime());
    mdhd->writeUInt32(20, timeScale);
    handler(mdia, handlerType, handlerSubtype, t("appl"), handlerName);
    child(mdia, "minf");
    setTrackDuration(trak, duration);
    return trak;
}

QTAtom *QuickTimeFile::createSampleTableAtom()
{
    auto *stbl = new QTAtom(t("stbl"));
    QTAtom *stsd = child(stbl, "stsd", 32);
    stsd->writeUInt32(12, 1);
    stsd->writeUInt32(16, 16);
    stsd->writeUInt16(30, 1);
    child(stbl, "stts", 16);
    child(stbl, "stsc", 16);
    child(stbl, "stsz", 20);
    child(stbl, "stco", 16);
    return stbl;
}

int QuickTimeFile::addVideoTrack(quint32 duration, int width, int height, int kind)
{
    const bool png = kind == 2;
    QTAtom *trak = createTrack(duration, width, height, t("mhlr"), t("vide"), "Video Media Handler");
    QTAtom *minf = trak->findAtom(t("minf"));
    QTAtom *vmhd = child(minf, "vmhd", 20);
    vmhd->writeUInt24(9, 1);
    vmhd->writeUInt16(12, 0x40);
    for (int pos : {14, 16, 18})
        vmhd->writeUInt16(pos, 0x8000);
    handler(minf, t("dhlr"), t("alis"), t("appl"), "Apple Alias Data Handler");
    QTAtom *dref = child(child(minf, "dinf"), "dref", 28);
    dref->writeUInt32(12, 1);
    dref->writeUInt32(16, 12);
    dref->writeUInt32(20, t("alis"));
    dref->writeUInt24(25, 1);
    QTAtom *stbl = minf->addChild(createSampleTableAtom());
    QTAtom *stsd = stbl->findAtom(t("stsd"));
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
    stsd->writeUInt32(20, png ? t("png ") : t("jpeg"));
    stsd->writeBytes(32, description.data());
    stsd->writeUInt32(16, quint32(16 + description.data().size()));
    return appendTrack(trak);
}

void QuickTimeFile::setUserdata(quint32 type, const QString &text)
{
    if (!moov || text.isEmpty())
        return;
    QTAtom *udta = moov->findAtom(t("udta"), false);
    if (!udta)
        udta = child(moov.get(), "udta");
    for (QTAtom *item : udta->children()) {
        if (item->type() == type) {
            udta->removeChild(item);
            break;
        }
    }
    auto *item = new QTAtom(type, QTAtom::Classic, 12);
    const QByteArray bytes = toMacRoman(text);
    item->writeUInt16(8, quint16(bytes.size()));
    item->writeBytes(12, bytes);
    udta->addChild(item);
}

QString QuickTimeFile::userdata(quint32 type) const
{
    QTAtom *udta = moov ? moov->findAtom(t("udta"), false) : nullptr;
    if (!udta)
        return QString();
    for (QTAtom *item : udta->children()) {
        if (item->type() == type)
            return fromMacRoman(item->readBytes(12, item->readUInt16(8)));
    }
    return QString();
}

void QuickTimeFile::setController(quint32 type)
{
    if (!moov)
        return;
    QTAtom *udta = moov->findAtom(t("udta"), false);
    if (!udta)
        udta = child(moov.get(), "udta");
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
    samples.append({data, trackId, index, sortKey});
}

void QuickTimeFile::sortSamples()
{
    std::stable_sort(samples.begin(), samples.end(),
                     [](const QTMediaSample &a, const QTMediaSample &b) { return a.sortKey < b.sortKey; });
}

void QuickTimeFile::writeSampleTables(bool wideOffsets, qint64 payloadStart)
{
    // Offsets of every sample in media-data order.
    QMap<int, QMap<int, QPair<qint64, quint32>>> byTrack;
    qint64 position = payloadStart;
    for (const QTMediaSample &sample : std::as_const(samples)) {
        byTrack[sample.trackId].insert(sample.index, {position, quint32(sample.data.size())});
        position += sample.data.size();
    }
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
            stsc->writeUInt32(16, 1);
            stsc->writeUInt32(20, 1);
            stsc->writeUInt32(24, 1);
        }
        QTAtom *stsz = stbl->findAtom(t("stsz"));
        stsz->data().truncate(20);
        stsz->writeUInt32(12, 0);
        stsz->writeUInt32(16, count);
        QTAtom *stco = stbl->findAtom(t("stco"));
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
        mvhd->writeUInt32(24, movieDuration);
        mvhd->writeUInt32(104, quint32(highestTrackId() + 1));
    }
}

int QuickTimeFile::saveFile(const QString &fileName, BwProgress *progress)
{
    if (fileName.isEmpty())
        return EmptyName;
    if (!moov)
        return NoMovie;
    qint64 payload = 0;
    for (const QTMediaSample &sample : std::as_const(samples))
        payload += sample.data.size();
    const bool wideMediaData = payload + 8 > qint64(0xFFFFFFFFLL);
    const int mediaHeader = wideMediaData ? 16 : 8;
    // The header's size does not depend on the offsets' values, only their width.
    writeSampleTables(false, 0);
    qint64 payloadStart = moov->serialise().size() + mediaHeader;
    const bool wideOffsets = payloadStart + payload > qint64(0xFFFFFFFFLL);
    if (wideOffsets) {
        writeSampleTables(true, 0);
        payloadStart = moov->serialise().size() + mediaHeader;
    }
    writeSampleTables(wideOffsets, payloadStart);

    QDir().mkpath(QFileInfo(fileName).absolutePath());
    BwSafeFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        errorString = out.errorString();
        return CannotOpen;
    }
    QTAtom mdat(t("mdat"), QTAtom::Classic, mediaHeader);
    if (wideMediaData) {
        mdat.writeUInt32(0, 1);
        mdat.writeUInt64(8, quint64(payload + 16));
    } else {
        mdat.writeUInt32(0, quint32(payload + 8));
    }
    bool ok = out.write(moov->serialise()) >= 0 && out.write(mdat.data()) == mediaHeader;
    for (const QTMediaSample &sample : std::as_const(samples)) {
        if (!ok)
            break;
        if (progress && progress->canceled()) {
            out.cancelWriting();
            return Canceled;
        }
        ok = out.write(sample.data) == sample.data.size();
    }
    if (!ok || !out.commit()) {
        errorString = out.errorString();
        out.cancelWriting();
        return WriteFailed;
    }
    return 0;
}

int QuickTimeFile::openFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return EmptyName;
    m_file.close();
    m_tables.clear();
    moov.reset();
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::ReadOnly)) {
        errorString = m_file.errorString();
        return CannotOpen;
    }
    const qint64 fileSize = m_file.size();
    qint64 pos = 0;
    while (pos + 8 <= fileSize && !moov) {
        m_file.seek(pos);
        const QByteArray header = m_file.read(16);
        if (header.size() < 8)
            break;
        quint64 size = qFromBigEndian<quint32>(header.constData());
        const quint32 type = qFromBigEndian<quint32>(header.constData() + 4);
        int headerSize = 8;
        if (size == 1 && header.size() == 16) {
            size = qFromBigEndian<quint64>(header.constData() + 8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(fileSize - pos);
        }
        // An atom that cannot advance or reaches past the file stops the walk.
        if (size < quint64(headerSize) || size > quint64(fileSize - pos))
            break;
        if (type == t("moov")) {
            if (qint64(size) > MaxMovieHeader)
                break;
            m_file.seek(pos + headerSize);
            const QByteArray bytes = m_file.read(qint64(size) - headerSize);
            auto root = std::make_unique<QTAtom>(t("moov"));
            QTAtom::parseClassic(bytes, 0, bytes.size(), root.get());
            // A compressed header holds the real one: 'cmov' > 'cmvd' (length and zlib stream).
            if (QTAtom *cmvd = root->findAtom(t("cmvd"))) {
                const QByteArray packed = cmvd->data().mid(8);
                if (packed.size() >= 4 && qFromBigEndian<quint32>(packed.constData()) <= MaxMovieHeader) {
                    const QByteArray unpacked = qUncompress(packed);
                    QTAtom holder(0);
                    QTAtom::parseClassic(unpacked, 0, unpacked.size(), &holder);
                    if (QTAtom *inner = holder.findAtom(t("moov"), false)) {
                        root = std::make_unique<QTAtom>(t("moov"));
                        const QByteArray again = inner->serialise();
                        QTAtom::parseClassic(again, 8, again.size(), root.get());
                    }
                }
            }
            moov = std::move(root);
        }
        pos += qint64(size);
    }
    if (!moov) {
        errorString = QStringLiteral("No movie atom");
        return NoMovie;
    }
    return 0;
}

const QuickTimeFile::SampleTable *QuickTimeFile::sampleTable(int trackId) const
{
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
        const qint64 count = qMin<qint64>(stsz->readUInt32(16), fixedSize ? 1 << 24 : (stsz->data().size() - 20) / 4);
        const int offsetWidth = co64 ? 8 : 4;
        QTAtom *offsets = co64 ? co64 : stco;
        const qint64 chunks = qMin<qint64>(offsets->readUInt32(12), (offsets->data().size() - 16) / offsetWidth);
        const qint64 entries = qMin<qint64>(stsc->readUInt32(12), (stsc->data().size() - 16) / 12);
        qint64 sample = 0;
        for (qint64 chunk = 0; chunk < chunks && sample < count; ++chunk) {
            quint32 perChunk = 1;
            for (qint64 e = 0; e < entries; ++e) {
                if (stsc->readUInt32(int(16 + 12 * e)) <= quint32(chunk + 1))
                    perChunk = stsc->readUInt32(int(20 + 12 * e));
            }
            qint64 offset = co64 ? qint64(offsets->readUInt64(int(16 + 8 * chunk)))
                                 : qint64(offsets->readUInt32(int(16 + 4 * chunk)));
            for (quint32 i = 0; i < perChunk && sample < count; ++i, ++sample) {
                const quint32 size = fixedSize ? fixedSize : stsz->readUInt32(int(20 + 4 * sample));
                table.offsets << offset;
                table.sizes << size;
                offset += size;
            }
        }
    }
    return &m_tables.insert(trackId, table).value();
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
    if (offset < 0 || size > MaxSample || offset + size > m_file.size() || !m_file.seek(offset))
        return QByteArray();
    return m_file.read(size);
}
