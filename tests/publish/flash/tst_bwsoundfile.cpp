/*
 * Checks the MP3 frame scanner against hand-built Layer III headers. Single headers go through
 * findNextMp3Frame to test frame length and sample rate. Whole buffers go through readMp3Data,
 * which must step over junk and ID3 tags, keep only complete frames byte for byte, and total the
 * frame, sample and channel-mode figures.
 */
#include "publish/flash/bwsoundfile.h"

#include <QTest>

namespace {

// A Layer III frame: version bits (3 MPEG 1, 2 MPEG 2, 0 MPEG 2.5), rate and
// sample-rate indices, padding and channel mode; body zeros.
QByteArray frame(int version, int rateIndex, int sampleIndex, int padding, int mode, int length)
{
    QByteArray f(length, '\0');
    f[0] = char(0xFF);
    // Byte 1 holds the rest of the sync bits, the version in bits 3-4, layer bits 01 for Layer
    // III, and a set protection bit, which means no CRC follows.
    f[1] = char(0xE0 | (version << 3) | (1 << 1) | 1);
    f[2] = char((rateIndex << 4) | (sampleIndex << 2) | (padding << 1));
    f[3] = char(mode << 6);
    return f;
}

} // namespace

class TestBwSoundFile : public QObject
{
    Q_OBJECT

private slots:
    void frameLength_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("rateIndex");
        QTest::addColumn<int>("sampleIndex");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("sampleRate");
        // For MPEG 1 the length is 144 × bitrate / sample rate plus padding: 144 × 128000 / 44100
        // = 417.96, kept as 417.
        QTest::newRow("MPEG 1 128k 44.1k") << 3 << 9 << 0 << 0 << 417 << 44100;
        QTest::newRow("MPEG 1 padded") << 3 << 9 << 0 << 1 << 418 << 44100;
        QTest::newRow("MPEG 1 48k") << 3 << 9 << 1 << 0 << 384 << 48000;
        // MPEG 2 and 2.5 use 72 instead of 144: 72 × 64000 / 22050 = 208.98 gives 208.
        QTest::newRow("MPEG 2 64k 22.05k") << 2 << 8 << 0 << 0 << 208 << 22050;
        QTest::newRow("MPEG 2.5 8k 11.025k") << 0 << 1 << 0 << 0 << 52 << 11025;
        // Rate indices 0 (free format) and 15 give no length, shown as -1; a reserved sample-rate
        // index also gives a rate of 0.
        QTest::newRow("free format") << 3 << 0 << 0 << 0 << -1 << 44100;
        QTest::newRow("bad rate index") << 3 << 15 << 0 << 0 << -1 << 44100;
        QTest::newRow("reserved sample rate") << 3 << 9 << 3 << 0 << -1 << 0;
    }

    void frameLength()
    {
        QFETCH(int, version);
        QFETCH(int, rateIndex);
        QFETCH(int, sampleIndex);
        QFETCH(int, padding);
        QFETCH(int, length);
        QFETCH(int, sampleRate);
        BwSoundFile scan;
        // Eight bytes are enough here, since only the header is examined.
        scan.input = frame(version, rateIndex, sampleIndex, padding, 1, 8);
        QVERIFY(scan.findNextMp3Frame());
        QCOMPARE(scan.frameLength, length);
        QCOMPARE(scan.sampleRate, sampleRate);
    }

    // Junk and tags are stepped over; the frames are kept exactly.
    void scanFile_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("junk without 0xFF") << QByteArray(10, 'x') << QByteArray();
        // The size field 00 00 01 00 holds 7 bits per byte, so it gives 128, matching the 0xFF
        // bytes that follow; those bytes must not be taken for a sync.
        QByteArray id3v2 = QByteArray("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + QByteArray(128, char(0xFF));
        QTest::newRow("ID3v2 tag holding 0xFF bytes") << id3v2 << QByteArray();
        QTest::newRow("ID3v1 tag at the end") << QByteArray() << (QByteArray("TAG") + QByteArray(125, char(0xFF)));
    }

    void scanFile()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        QByteArray frames;
        for (int i = 0; i < 100; ++i)
            frames += frame(3, 9, 0, 0, 1, 417);
        BwSoundFile scan;
        scan.readMp3Data(head + frames + tail);
        QCOMPARE(scan.frameCount, 100);
        QCOMPARE(scan.frames, frames);
        // Each MPEG 1 Layer III frame holds 1152 samples: 100 × 1152 = 115200.
        QCOMPARE(scan.sampleCount, qint64(115200));
        QCOMPARE(scan.channelMode, 1);
    }

    void lowerRatesCount576Samples()
    {
        QByteArray frames;
        for (int i = 0; i < 10; ++i)
            frames += frame(2, 8, 0, 0, 3, 208);
        BwSoundFile scan;
        scan.readMp3Data(frames);
        QCOMPARE(scan.frameCount, 10);
        // MPEG 2 frames hold 576 samples each: 10 × 576 = 5760.
        QCOMPARE(scan.sampleCount, qint64(5760));
    }

    void edges()
    {
        BwSoundFile scan;
        QByteArray cut = frame(3, 9, 0, 0, 1, 417) + frame(3, 9, 0, 0, 1, 417).left(100);
        scan.readMp3Data(cut);
        // The cut second frame is expected in the count, yet only the first frame's 417 bytes are
        // kept.
        QCOMPARE(scan.frameCount, 2);
        QCOMPARE(scan.frames.size(), 417);
        // A lone header with no body yields no frame, and the new read starts its count from zero.
        scan.readMp3Data(frame(3, 9, 0, 0, 1, 4));
        QCOMPARE(scan.frameCount, 0);
        // A Layer I header has no length: four bytes are skipped.
        QByteArray layer1 = frame(3, 9, 0, 0, 1, 4);
        // 0xFF sets the layer bits to 11, which is Layer I.
        layer1[1] = char(0xFF);
        scan.readMp3Data(layer1 + frame(3, 9, 0, 0, 1, 417));
        QCOMPARE(scan.frameCount, 1);
    }
};

QTEST_APPLESS_MAIN(TestBwSoundFile)
#include "tst_bwsoundfile.moc"
