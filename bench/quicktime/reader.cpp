// Reads two hostile movie headers and prints the time and peak resident
// memory of each: a 16 MB header whose picture track has 1,000,000 chunks
// with a sample-to-chunk entry each, and a 250 MiB header of empty atoms.
//
// bench_quicktime_reader <work folder>

#include "quicktime/quicktimefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace {

// Reads the VmHWM line of /proc/self/status (kB) and divides by 1024 to get MB, or returns 0 if
// the file or line is missing. VmHWM is the process high-water mark, so the second measurement
// also covers the peak of the first.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

// Four big-endian bytes, so 1 becomes 00 00 00 01.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The size field counts the 8-byte header plus the payload, so an empty payload gives an 8-byte
// atom.
QByteArray atom(const char *type, const QByteArray &payload)
{
    return u32(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
}

void measure(const char *label, const QString &file, int trackId)
{
    QElapsedTimer timer;
    timer.start();
    QuickTimeFile movie;
    const int result = movie.openFile(file);
    // The sample count is only asked for when openFile returned 0; otherwise 0 is printed.
    const int samples = result == 0 ? movie.sampleCount(trackId) : 0;
    std::printf("%s: result %d, %d samples listed, %.2f s, peak RSS %.1f MB, file %.1f MB\n", label, result, samples,
                timer.elapsed() / 1000.0, peakMegabytes(), QFile(file).size() / 1048576.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_quicktime_reader <work folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());

    constexpr int chunks = 1000000;
    // Both tables start with four zero bytes of version and flags, then the entry count.
    QByteArray stsc = u32(0) + u32(chunks);
    QByteArray stco = u32(0) + u32(chunks);
    stsc.reserve(12 * chunks + 8);
    stco.reserve(4 * chunks + 8);
    for (int c = 0; c < chunks; ++c) {
        // Each entry gives a 1-based first chunk, one sample per chunk and description 1.
        // 1,000,000 entries make 12 MB here, plus 4 MB of chunk offsets.
        stsc += u32(quint32(c + 1)) + u32(1) + u32(1);
        stco += u32(quint32(c));
    }
    // A nonzero sample size (1) with a count and no per-sample list.
    const QByteArray stsz = u32(0) + u32(1) + u32(chunks);
    // Track ID 1 follows 12 zero bytes, matching the trackId passed to measure.
    const QByteArray tkhd = QByteArray(12, '\0') + u32(1) + QByteArray(64, '\0');
    QFile tables(folder.filePath(QStringLiteral("chunks.mov")));
    if (!tables.open(QIODevice::WriteOnly))
        return 1;
    tables.write(atom("moov", atom("trak", atom("tkhd", tkhd) + atom("mdia", atom("minf", atom("stbl", atom("stsc", stsc)
                                                                                               + atom("stco", stco)
                                                                                               + atom("stsz", stsz)))))));
    tables.close();
    measure("1,000,000 chunks", tables.fileName(), 1);

    QFile empties(folder.filePath(QStringLiteral("empties.mov")));
    if (!empties.open(QIODevice::WriteOnly))
        return 1;
    // 250 MiB / 8 - 1 = 32,767,999 empty atoms. With the 8-byte moov header the file is exactly
    // 262,144,000 bytes, which fits the 32-bit size field.
    const qint64 count = 250LL * 1024 * 1024 / 8 - 1;
    empties.write(u32(quint32(8 * (count + 1))) + QByteArray("moov"));
    const QByteArray block = QByteArray(atom("junk", {})).repeated(8192);
    for (qint64 written = 0; written < count; written += 8192)
        empties.write(count - written >= 8192 ? block : block.left(int(8 * (count - written))));
    empties.close();
    measure("250 MiB of empty atoms", empties.fileName(), 1);
    return 0;
}
