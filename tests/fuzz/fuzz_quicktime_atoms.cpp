// Reads fuzzer input as a QuickTime movie and as QT atoms: the reader must
// stop on bad atoms without crashing, and what it kept must serialise and
// read back to the same bytes.
#include "quicktime/qtatom.h"
#include "quicktime/quicktimevrobjectfile.h"
#include "fuzzquiet.h"

#include <QByteArray>
#include <QTemporaryFile>
#include <QString>

#include <cstdlib>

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

    // One file for every input, removed when the fuzzer ends.
    static QTemporaryFile movie;
    if (!movie.isOpen() && !movie.open())
        return 0;
    movie.resize(0);
    movie.seek(0);
    movie.write(bytes);
    movie.flush();
    QuickTimeVrObjectFile reader;
    if (reader.openFile(movie.fileName()) == 0) {
        for (int id : reader.trackIds()) {
            const int count = reader.sampleCount(id);
            for (int i = 0; i < count && i < 64; ++i)
                reader.readSample(id, i);
        }
        for (int i = 0; i < 64; ++i)
            reader.readSample(reader.imageTrackId, reader.sampleOfPicture(i));
    }
    return 0;
}
