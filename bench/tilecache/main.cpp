// Tile-cache benchmark: a 30000 x 20000 8-bit picture (2.4 GB of pixels) in a
// cache limited to 512 MiB. Writes every tile, reads every tile back, scales
// the picture with the filtered scalers, and prints timings and peak RSS.
//
// Usage: bench_tilecache [width height [limitMiB]]

#include "image/bwtiledimage.h"
#include "image/bwtiledimagemanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

namespace {

// Returns the first number after the key in /proc/self/status, in kB: "VmHWM:   524288 kB" gives
// 524288; -1 when the file or the key is missing.
qint64 statusKiB(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix(key);
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void report(const char *step, qint64 ms)
{
    // VmRSS is the current resident size and VmHWM its peak; the cache column divides loaded units
    // by 4, the same scale as the limit set in main.
    std::printf("%-34s %8lld ms   RSS %6lld MiB   peak %6lld MiB   cache %5d MiB   swap %6llu MiB\n", step,
                static_cast<long long>(ms), statusKiB("VmRSS:") / 1024, statusKiB("VmHWM:") / 1024,
                tiledImageManager.loadedUnits() / 4,
                static_cast<unsigned long long>(tiledImageManager.swapFileSize() >> 20));
    // Flushed so each line shows while the next long step runs.
    std::fflush(stdout);
}

inline uchar pattern(int x, int y, int c)
{
    // Depends on x, y and channel, so a tile read back from the wrong place shows as wrong bytes;
    // uchar wraps modulo 256.
    return uchar(x * 3 + y * 5 + c * 70);
}

// Every pixel written or checked band by band, as the readers and writers do.
qint64 walk(BwImage &image, bool write)
{
    qint64 wrong = 0;
    for (int y = 0; y < image.height; ++y) {
        // Rows are locked in bands of 256; each band is unlocked at its row 255 or at the last
        // row, then cleanCache runs so finished bands can leave the cache.
        if ((y & 255) == 0)
            image.lockRow(y);
        for (int x0 = 0; x0 < image.width; x0 += 256) {
            uchar *p = image.data(unsigned(x0), unsigned(y), write);
            // The last run of a row is shorter: a width of 30000 ends at x0 = 29952 with 48
            // pixels; each pixel is four bytes.
            const int run = qMin(256, image.width - x0);
            for (int i = 0; i < run; ++i, p += 4)
                for (int c = 0; c < 4; ++c) {
                    if (write)
                        p[c] = pattern(x0 + i, y, c);
                    else
                        wrong += p[c] != pattern(x0 + i, y, c);
                }
        }
        if ((y & 255) == 255 || y == image.height - 1) {
            image.unlockRow(y);
            image.cleanCache();
        }
    }
    // Counts mismatched bytes when reading; writing always returns 0.
    return wrong;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // no user settings, swap under the test cache folder
    const QStringList args = app.arguments();
    // Width and height are taken only when both are given, otherwise 30000 x 20000.
    const int width = args.size() > 2 ? args.at(1).toInt() : 30000;
    const int height = args.size() > 2 ? args.at(2).toInt() : 20000;
    const int limitMiB = args.size() > 3 ? args.at(3).toInt() : 512;
    // Four limit units per MiB, matching the division by 4 in report.
    tiledImageManager.limit = limitMiB * 4;

    std::printf("picture %d x %d 8-bit, tile-cache limit %d MiB\n", width, height, limitMiB);
    QElapsedTimer timer;
    BwTiledImage image;
    if (image.init(width, height, BwImageFormat8, BwColor(0, 0, 0, 0))) {
        std::printf("cannot create the picture\n");
        return 1;
    }

    timer.start();
    walk(image, true);
    report("write every tile", timer.restart());
    const qint64 wrong = walk(image, false);
    report("read every tile back", timer.restart());
    if (wrong != 0) {
        std::printf("%lld wrong bytes\n", static_cast<long long>(wrong));
        return 1;
    }

    BwTiledImage half;
    half.init(width / 2, height / 2, BwImageFormat8, BwColor(0, 0, 0, 0));
    const bool scaledOk = half.scaled(&image, nullptr, unsigned(width / 2), unsigned(height / 2));
    report("scaled (2-D filter) to half size", timer.restart());

    BwTiledImage tenth;
    tenth.init(width / 10, height / 10, BwImageFormat8, BwColor(0, 0, 0, 0));
    const bool separableOk = tenth.scaleImage(&image, nullptr, unsigned(width / 10), unsigned(height / 10));
    report("scaleImage (separable) to a tenth", timer.restart());

    std::printf("scaling %s; peak RSS %lld MiB (goal < 1024 MiB)\n", scaledOk && separableOk ? "done" : "FAILED",
                static_cast<long long>(statusKiB("VmHWM:") / 1024));
    return scaledOk && separableOk ? 0 : 1;
}
