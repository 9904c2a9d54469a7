/*
 * Tests the movie reader and writer. Movies come from the QtvrMaker script (skipped without
 * python3), from ffmpeg (skipped without it), or are assembled here atom by atom. They are opened
 * through QuickTimeFile or QuickTimeVrObjectFile, and their counts, headers and sample bytes are
 * compared with what went in. Writing follows a fixed order: createEmptyMovie, addVideoTrack,
 * beginWrite with every sample place, one writeSample per place, then finishWrite or cancelWrite.
 * Written files are reopened and checked field by field. Every test function shares one temporary
 * directory.
 */
#include "quicktime/quicktimefile.h"
#include "quicktime/quicktimevrobjectfile.h"

#include "qtvrmaker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

// Movies written by an independent writer and by the program's own, read
// back through the sample tables.
class TestQuickTimeFile : public QObject
{
    Q_OBJECT

private slots:
    void foreignMovieOpens_data();
    void foreignMovieOpens();
    void brokenMovieIsReported_data();
    void brokenMovieIsReported();
    void ordinaryMovieIsNoVrMovie();
    void startViewFollowsStoredRanges_data();
    void startViewFollowsStoredRanges();
    void sampleTableLayouts_data();
    void sampleTableLayouts();
    void manyEmptyAtomsStayBounded();
    void writtenSamplesReadBack_data();
    void writtenSamplesReadBack();
    void canceledWriteKeepsOldFile();
    void videoTrackHeaders();
    void userdataTexts();

private:
    // Pictures with distinct bytes of distinct lengths.
    QStringList pictures(int count);

    // Shared by every test; a file written under the same name in a later row replaces the earlier
    // one, except picture files, which pictures() never rewrites.
    QTemporaryDir dir;
};

namespace {

// A classic atom: a big-endian 32-bit size that counts the 8-byte header plus the payload, then
// four type characters. For example, a 10-byte payload gives an 18-byte atom whose size field is
// 18. type must point to at least four characters.
QByteArray atom(const char *type, const QByteArray &payload)
{
    QByteArray bytes(8, '\0');
    qToBigEndian<quint32>(quint32(8 + payload.size()), bytes.data());
    bytes.replace(4, 4, QByteArray(type, 4));
    return bytes + payload;
}

// Counts, offsets, sizes and version/flags words in the sample tables are all stored this way.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Picture i is 100 + 7 * i copies of one letter, cycling through A to Z. For example, picture 3 is
// 121 'D' bytes, so neighbours differ in both length and content.
QByteArray pictureBytes(int i)
{
    return QByteArray(100 + 7 * i, char('A' + i % 26));
}

} // namespace

// A picture file is written only when it is missing. Its bytes depend only on its index, so a file
// kept from an earlier call still matches pictureBytes. Paths come back in index order, the order
// samples are compared in.
QStringList TestQuickTimeFile::pictures(int count)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString name = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        QFile file(name);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write(pictureBytes(i));
        files << name;
    }
    return files;
}

// Options go to the maker script unchanged. In each row, count equals the product of the three
// --grid numbers, e.g. 2 x 2 x 2 = 8, with the header atom placed after or before the data and
// optionally compressed.
void TestQuickTimeFile::foreignMovieOpens_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("count");
    QTest::newRow("header last, four per chunk") << QStringList{"--grid", "5", "2", "1"} << 10;
    QTest::newRow("header first, three per chunk")
        << QStringList{"--grid", "7", "1", "1", "--moov-first", "--per-chunk", "3"} << 7;
    QTest::newRow("compressed header") << QStringList{"--grid", "3", "2", "1", "--compress"} << 6;
    QTest::newRow("compressed header first") << QStringList{"--grid", "2", "2", "2", "--compress", "--moov-first"} << 8;
}

// openFile returns 0 on success. The stored grid must account for every picture, and the image
// track must yield each picture's bytes at its own index.
void TestQuickTimeFile::foreignMovieOpens()
{
    QFETCH(QStringList, options);
    QFETCH(int, count);
    if (QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    const QString file = dir.filePath(QStringLiteral("foreign.mov"));
    const QString made = QtvrMaker::make(file, pictures(count), options);
    QVERIFY2(made.isEmpty(), qPrintable(made));

    QuickTimeVrObjectFile movie;
    QCOMPARE(movie.openFile(file), 0);
    // The first factor is widened to 64 bits, so the product of three 32-bit fields cannot wrap
    // around and match count by accident.
    QCOMPARE(qint64(movie.info.columns) * movie.info.rows * movie.info.viewStates, count);
    QCOMPARE(movie.sampleCount(movie.imageTrackId), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(movie.readSample(movie.imageTrackId, i), pictureBytes(i));
}

// Each row gives the result code expected and a fragment the error text must contain. In "12 x 4
// with 24 pictures" the grid calls for 48 views but only 24 samples exist. "no grid" has zero
// columns. The --truncate rows cut the file, once with the header first and once inside the
// header.
void TestQuickTimeFile::brokenMovieIsReported_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("says");
    QTest::newRow("cut short") << QStringList{"--moov-first", "--truncate", "150"} << 6 << int(QuickTimeFile::Damaged)
                               << "cut short";
    QTest::newRow("12 x 4 with 24 pictures") << QStringList{"--grid", "12", "4", "1"} << 24
                                             << int(QuickTimeFile::Damaged) << "24";
    QTest::newRow("300 x 300") << QStringList{"--grid", "300", "300", "1"} << 4 << int(QuickTimeFile::Damaged)
                               << "300 x 300 x 1 views";
    QTest::newRow("no grid") << QStringList{"--grid", "0", "1", "1"} << 2 << int(QuickTimeFile::Damaged) << "0 x 1";
    QTest::newRow("header cut short") << QStringList{"--truncate", "40"} << 3 << int(QuickTimeFile::Damaged)
                                      << "ends inside";
}

// The opener reports damage both ways: through its return value and through errorString, which
// must name the problem.
void TestQuickTimeFile::brokenMovieIsReported()
{
    QFETCH(QStringList, options);
    QFETCH(int, count);
    QFETCH(int, result);
    QFETCH(QString, says);
    if (QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    const QString file = dir.filePath(QStringLiteral("broken.mov"));
    const QString made = QtvrMaker::make(file, pictures(count), options);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QuickTimeVrObjectFile movie;
    QCOMPARE(movie.openFile(file), result);
    QVERIFY2(movie.errorString.contains(says), qPrintable(movie.errorString));
}

// ffmpeg writes a one-second test pattern as an ordinary video track with no VR data. Both the
// .mov and .mp4 containers must be refused with NoVrTrack, together with a message.
void TestQuickTimeFile::ordinaryMovieIsNoVrMovie()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    for (const char *suffix : {"mov", "mp4"}) {
        const QString file = dir.filePath(QStringLiteral("plain.") + QLatin1String(suffix));
        QProcess process;
        process.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=5:duration=1",
                               "-c:v", "mpeg4", file});
        // A timeout of -1 waits however long ffmpeg runs.
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(process.exitCode(), 0);
        QuickTimeVrObjectFile movie;
        QCOMPARE(movie.openFile(file), int(QuickTimeFile::NoVrTrack));
        QVERIFY(!movie.errorString.isEmpty());
    }
}

// Each row holds pan as (min, max, default), tilt the same way, the grid, then the expected start
// column and row; -1 means no start view. For example, pan 90 in 0..180 over 6 columns gives
// column 3. Pan 0 in -180..180 over 12 columns gives column 6. Tilt 20 in -45..45 over 6 rows is
// 65 / 90 * 6, about 4.3, and the expected row is 4.
void TestQuickTimeFile::startViewFollowsStoredRanges_data()
{
    QTest::addColumn<QList<float>>("pan");
    QTest::addColumn<QList<float>>("tilt");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("half turn") << QList<float>{0, 180, 90} << QList<float>{90, -90, 0} << 6 << 1 << 3 << 0;
    // panOf and tiltOf must land back on the column and row they were given.
    QTest::newRow("written by the program") << QList<float>{0, 360, QtvrObjectInfo::panOf(4, 12)}
                                            << QList<float>{90, -90, QtvrObjectInfo::tiltOf(3, 4)} << 12 << 4 << 4
                                            << 3;
    QTest::newRow("centred pan range") << QList<float>{-180, 180, 0} << QList<float>{-45, 45, 20} << 12 << 6 << 6
                                       << 4;
    QTest::newRow("empty ranges") << QList<float>{90, 90, 90} << QList<float>{0, 0, 0} << 6 << 3 << -1 << -1;
    QTest::newRow("outside the ranges") << QList<float>{0, 180, 270} << QList<float>{90, -90, 160} << 6 << 3 << -1
                                        << -1;
}

// No file is involved: startColumn and startRow are checked from the ranges and grid alone.
void TestQuickTimeFile::startViewFollowsStoredRanges()
{
    QFETCH(QList<float>, pan);
    QFETCH(QList<float>, tilt);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, column);
    QFETCH(int, row);
    QtvrObjectInfo info;
    info.columns = quint32(columns);
    info.rows = quint32(rows);
    info.minPan = pan[0];
    info.maxPan = pan[1];
    info.defaultPan = pan[2];
    info.minTilt = tilt[0];
    info.maxTilt = tilt[1];
    info.defaultTilt = tilt[2];
    QCOMPARE(info.startColumn(), column);
    QCOMPARE(info.startRow(), row);
}

void TestQuickTimeFile::sampleTableLayouts_data()
{
    // A track whose chunks hold the samples as the sample-to-chunk entries say.
    QTest::addColumn<int>("chunks");
    // Chunks are numbered from 1. {1, 2, 3, 1, 4, 3} over 4 chunks puts 2 samples in chunks 1 and
    // 2, 1 in chunk 3 and 3 in chunk 4: 8 in all.
    QTest::addColumn<QList<int>>("entries");  // first chunk, samples per chunk, ...
    // A nonzero fixed size means every sample has that size and the size table lists none.
    QTest::addColumn<int>("fixedSize");
    QTest::addColumn<int>("samples");
    QTest::newRow("one per chunk") << 5 << QList<int>{1, 1} << 0 << 5;
    QTest::newRow("entries change") << 4 << QList<int>{1, 2, 3, 1, 4, 3} << 0 << 8;
    // Three chunks of three samples each, every sample 9 bytes long.
    QTest::newRow("fixed size") << 3 << QList<int>{1, 3} << 9 << 9;
    // As many entries as chunks: a walk that looks through every entry for
    // every chunk does not finish.
    QList<int> many;
    // Chunks 1 to 400000 each get their own (chunk, 1) entry.
    for (int chunk = 1; chunk <= 400000; ++chunk)
        many << chunk << 1;
    QTest::newRow("an entry per chunk") << 400000 << many << 1 << 400000;
}

void TestQuickTimeFile::sampleTableLayouts()
{
    QFETCH(int, chunks);
    QFETCH(QList<int>, entries);
    QFETCH(int, fixedSize);
    QFETCH(int, samples);
    // Chunk c starts at 1000 * (c + 1); sample i has 1 + i % 5 bytes.
    QByteArray stsc = u32(0) + u32(quint32(entries.size() / 2));
    for (int i = 0; i < entries.size(); i += 2)
        stsc += u32(quint32(entries[i])) + u32(quint32(entries[i + 1])) + u32(1);
    QByteArray stco = u32(0) + u32(quint32(chunks));
    for (int c = 0; c < chunks; ++c)
        stco += u32(quint32(1000 * (c + 1)));
    // Version/flags, the fixed size and the sample count; per-sample sizes follow only when the
    // fixed size is 0.
    QByteArray stsz = u32(0) + u32(quint32(fixedSize)) + u32(quint32(samples));
    for (int i = 0; fixedSize == 0 && i < samples; ++i)
        stsz += u32(quint32(1 + i % 5));
    // The track header payload holds version/flags, creation and modification times, then the
    // track id 7 used in every query below. Only the nesting trak > mdia > minf > stbl matters for
    // the tables.
    const QByteArray trak = atom("trak", atom("tkhd", QByteArray(12, '\0') + u32(7) + QByteArray(64, '\0'))
                                             + atom("mdia", atom("minf", atom("stbl", atom("stsc", stsc) + atom("stco", stco)
                                                                                          + atom("stsz", stsz)))));
    const QString file = dir.filePath(QStringLiteral("table.mov"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(atom("moov", trak));
    out.close();

    // The file holds only the header here, so every offset from 1000 upward lies past its end.
    QuickTimeFile movie;
    QCOMPARE(movie.openFile(file), 0);
    QCOMPARE(movie.sampleCount(7), samples);
    // The 400000-sample row stops once the count is right; only the small layouts are checked
    // sample by sample.
    if (samples > 20)
        return;
    // Every sample lies outside this small file: offsets start at 1000.
    QCOMPARE(movie.samplesOutsideFile(7), samples);
    // The expected offsets, walked the plain way.
    QList<qint64> expected;
    // Reference walk: each chunk takes its sample count from the last entry whose first chunk is
    // not after it. In "entries change", chunk 1 holds samples 0 and 1 at 1000 and 1001. Chunk 2
    // holds samples 2 and 3 at 2000 and 2003. Chunk 3 holds sample 4 at 3000. Chunk 4 holds
    // samples 5, 6 and 7 at 4000, 4001 and 4003.
    int sample = 0;
    for (int c = 0; c < chunks; ++c) {
        int perChunk = 0;
        for (int i = 0; i < entries.size(); i += 2)
            if (entries[i] <= c + 1)
                perChunk = entries[i + 1];
        qint64 offset = 1000 * (c + 1);
        // The sample < samples guard stops the walk if the chunks promise more samples than the
        // size table holds.
        for (int k = 0; k < perChunk && sample < samples; ++k, ++sample) {
            expected << offset;
            offset += fixedSize ? fixedSize : 1 + sample % 5;
        }
    }
    QCOMPARE(expected.size(), samples);
    // The walk is seen through a file long enough to hold the samples.
    QVERIFY(out.open(QIODevice::ReadWrite));
    out.seek(out.size());
    // Pads with 'x' to 16 bytes past the last offset, which covers the largest sample size used
    // (9). In "entries change" the file grows to 4019 bytes.
    out.write(QByteArray(int(expected.last()) + 16 - int(out.size()), 'x'));
    for (int i = 0; i < samples; ++i) {
        out.seek(expected[i]);
        // Each sample's first byte is stamped with its own letter. Samples are adjacent, so later
        // bytes may belong to the next sample.
        out.write(QByteArray(1, char('a' + i)));
    }
    out.close();
    QuickTimeFile again;
    QCOMPARE(again.openFile(file), 0);
    // Only the first byte is compared; the rest of a sample may hold padding or the next sample's
    // stamp.
    for (int i = 0; i < samples; ++i)
        QCOMPARE(again.readSample(7, i).left(1), QByteArray(1, char('a' + i)));
}

void TestQuickTimeFile::manyEmptyAtomsStayBounded()
{
    // 400000 empty atoms (3.2 MB) in the movie header: the reader keeps a
    // bounded number of them and reports the header as damaged.
    QByteArray empties;
    empties.reserve(400000 * 8);
    for (int i = 0; i < 400000; ++i)
        empties += atom("junk", {});
    QTAtom root(str2qType("moov"));
    // Parsing the 3.2 MB of empties must fail, and it must stop before holding more than half of
    // them as children.
    QVERIFY(!QTAtom::parseClassic(empties, 0, empties.size(), &root));
    QVERIFY2(root.children().size() <= 200000, qPrintable(QString::number(root.children().size())));

    const QString file = dir.filePath(QStringLiteral("empties.mov"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(atom("moov", empties));
    out.close();
    QuickTimeVrObjectFile movie;
    // Wrapped in a movie file, the same atoms must make opening fail rather than succeed or
    // exhaust memory.
    QVERIFY(movie.openFile(file) != 0);
}

void TestQuickTimeFile::writtenSamplesReadBack_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("one") << QList<int>{5};
    // The rows include a zero-length sample and one of 4096 bytes; "none" writes a movie with an
    // empty track.
    QTest::newRow("several") << QList<int>{1, 700, 0, 33, 4096};
}

void TestQuickTimeFile::writtenSamplesReadBack()
{
    QFETCH(QList<int>, sizes);
    QuickTimeFile movie;
    movie.createEmptyMovie();
    // The returned id is what the places and the later reads refer to.
    const int track = movie.addVideoTrack(600, 8, 8, 0);
    // Written in reverse index order, as a writer that puts some pictures first does.
    QList<QuickTimeFile::SamplePlace> places;
    // beginWrite receives every place up front, and writeSample calls then follow that same
    // reverse order. Reading by index must still give sample i its own bytes.
    for (int i = int(sizes.size()) - 1; i >= 0; --i)
        places.append({track, i});
    const QString file = dir.filePath(QStringLiteral("written.mov"));
    QCOMPARE(movie.beginWrite(file, places), 0);
    for (int i = int(sizes.size()) - 1; i >= 0; --i)
        QVERIFY(movie.writeSample(QByteArray(sizes[i], char('a' + i))));
    QCOMPARE(movie.finishWrite(), 0);

    QuickTimeFile back;
    QCOMPARE(back.openFile(file), 0);
    QCOMPARE(back.sampleCount(track), sizes.size());
    for (int i = 0; i < sizes.size(); ++i)
        QCOMPARE(back.readSample(track, i), QByteArray(sizes[i], char('a' + i)));
    QTAtom *mvhd = back.moov->findAtom(str2qType("mvhd"));
    // Preview time and duration, selection time.
    QCOMPARE((QList<quint32>{mvhd->readUInt32(80), mvhd->readUInt32(84), mvhd->readUInt32(92)}),
             (QList<quint32>{3600, 3600, 3600}));
    // The header's room that the 32-bit offsets leave over is a 'free' atom before 'mdat'.
    QFile bytes(file);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    const QByteArray all = bytes.readAll();
    // The first atom's size is where the second atom starts. That atom must be 'free', and the
    // 'mdat' after it must end exactly at the end of the file.
    const qint64 freeAt = qFromBigEndian<quint32>(all.constData());
    QCOMPARE(all.mid(int(freeAt) + 4, 4), QByteArray("free"));
    const qint64 mdatAt = freeAt + qFromBigEndian<quint32>(all.constData() + freeAt);
    QCOMPARE(all.mid(int(mdatAt) + 4, 4), QByteArray("mdat"));
    QCOMPARE(mdatAt + qint64(qFromBigEndian<quint32>(all.constData() + mdatAt)), qint64(all.size()));
}

void TestQuickTimeFile::canceledWriteKeepsOldFile()
{
    const QString file = dir.filePath(QStringLiteral("kept.mov"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QuickTimeFile movie;
    movie.createEmptyMovie();
    const int track = movie.addVideoTrack(600, 8, 8, 0);
    QCOMPARE(movie.beginWrite(file, {{track, 0}, {track, 1}}), 0);
    QVERIFY(movie.writeSample("x"));
    // The movie is cancelled with one of its two places still unwritten. The target keeps its
    // three old bytes, so a partial movie never replaces the file.
    movie.cancelWrite();
    // More samples than places is refused too.
    QVERIFY(!movie.writeSample("y"));
    // The same QFile object is reopened after its earlier close, now for reading.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

// A video track's handlers carry no manufacturer and no name, its video
// header no flags: the bytes as a written movie holds them.
void TestQuickTimeFile::videoTrackHeaders()
{
    QuickTimeFile movie;
    movie.createEmptyMovie();
    const int track = movie.addVideoTrack(600, 8, 8, 0);
    const QString file = dir.filePath(QStringLiteral("headers.mov"));
    QCOMPARE(movie.beginWrite(file, {{track, 0}}), 0);
    QVERIFY(movie.writeSample("x"));
    QCOMPARE(movie.finishWrite(), 0);

    QuickTimeFile back;
    QCOMPARE(back.openFile(file), 0);
    // The handler directly inside mdia must be the media handler (mhlr/vide); the one inside minf
    // must be the data handler (dhlr/alis).
    QTAtom *mdia = back.track(track)->findAtom(str2qType("mdia"));
    QTAtom *minf = mdia->findAtom(str2qType("minf"));
    QTAtom *media = mdia->findAtom(str2qType("hdlr"), false);
    QTAtom *data = minf->findAtom(str2qType("hdlr"), false);
    for (QTAtom *hdlr : {media, data}) {
        // Offsets count from the atom's start. The 8-byte header, version/flags and five 32-bit
        // fields end at 32, and a one-byte empty name makes 33.
        QCOMPARE(hdlr->data().size(), 33);
        QCOMPARE(hdlr->readUInt32(20), 0u); // manufacturer
        QCOMPARE(hdlr->readUInt8(32), quint8(0)); // name length
    }
    QCOMPARE((QList<quint32>{media->readUInt32(12), media->readUInt32(16)}),
             (QList<quint32>{str2qType("mhlr"), str2qType("vide")}));
    QCOMPARE((QList<quint32>{data->readUInt32(12), data->readUInt32(16)}),
             (QList<quint32>{str2qType("dhlr"), str2qType("alis")}));
    QTAtom *vmhd = minf->findAtom(str2qType("vmhd"), false);
    // After the 8-byte header, version and flags take bytes 8 to 11, the graphics mode sits at 12,
    // and three 16-bit colour components sit at 14, 16 and 18.
    QCOMPARE(vmhd->readUInt24(9), 0u);
    QCOMPARE(vmhd->readUInt16(12), quint16(64));
    for (int pos : {14, 16, 18})
        QCOMPARE(vmhd->readUInt16(pos), quint16(0xFFFF));
}

// Setting empty text on a movie without the item creates no udta. Setting empty text on an
// existing item keeps the item in its place with empty text, so udta still holds two children with
// nam first.
void TestQuickTimeFile::userdataTexts()
{
    QuickTimeFile movie;
    movie.createEmptyMovie();
    QVERIFY(!movie.hasUserdata());
    // An empty text adds nothing ...
    movie.setUserdata(udta2qType("nam"), QString());
    QVERIFY(!movie.hasUserdata());
    movie.setUserdata(udta2qType("nam"), QStringLiteral("Title"));
    movie.setUserdata(udta2qType("aut"), QStringLiteral("Ann"));
    QCOMPARE(movie.userdata(udta2qType("nam")), QStringLiteral("Title"));
    // ... but blanks an existing item, which keeps its place.
    movie.setUserdata(udta2qType("nam"), QString());
    QCOMPARE(movie.userdata(udta2qType("nam")), QString());
    QTAtom *udta = movie.moov->findAtom(str2qType("udta"));
    QCOMPARE(udta->children().size(), 2);
    QCOMPARE(udta->children().first()->type(), udta2qType("nam"));
    // The 16-bit text length right after the 8-byte header is 0 once the item has been blanked.
    QCOMPARE(udta->children().first()->readUInt16(8), quint16(0));
    QCOMPARE(movie.userdata(udta2qType("aut")), QStringLiteral("Ann"));
}

QTEST_MAIN(TestQuickTimeFile)
#include "tst_quicktimefile.moc"
