// Reads fuzzer input as a QuickTime movie and as QT atoms: the reader must
// stop on bad atoms without crashing, and what it kept must serialise and
// read back to the same bytes.
#include "quicktime/qtatom.h"
#include "quicktime/quicktimevrobjectfile.h"
#include "fuzzquiet.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzQuiet();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    QTAtom root(str2qType("moov"));
    QTAtom::parseClassic(bytes, 0, bytes.size(), &root);
    const QByteArray kept = root.serialise().mid(8);
    QTAtom again(str2qType("moov"));
    if (!QTAtom::parseClassic(kept, 0, kept.size(), &again) || again.serialise().mid(8) != kept)
        abort();

    if (std::unique_ptr<QTAtom> qt = QTAtom::parseQt(bytes, 0, int(bytes.size()))) {
        const QByteArray out = qt->serialise();
        std::unique_ptr<QTAtom> back = QTAtom::parseQt(out, 0, int(out.size()));
        if (!back || back->serialise() != out)
            abort();
    }

    static const QString file = QStringLiteral("/tmp/fuzz_quicktime_atoms_%1.mov").arg(getpid());
    QFile movie(file);
    if (movie.open(QIODevice::WriteOnly)) {
        movie.write(bytes);
        movie.close();
        QuickTimeVrObjectFile reader;
        if (reader.openFile(file) == 0) {
            for (int id : reader.trackIds()) {
                const int count = reader.sampleCount(id);
                for (int i = 0; i < count && i < 64; ++i)
                    reader.readSample(id, i);
            }
        }
    }
    return 0;
}
