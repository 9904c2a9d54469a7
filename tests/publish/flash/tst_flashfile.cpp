/*
 * Checks the movie reader and writer: bit packing helpers, short and long tag headers, a round
 * trip of the stored template, when compression is used, stage and frame rate limits, the
 * FileAttributes and Metadata tags, tag lookups and insertion, lossless pixel encoding, damaged
 * input, and movies written a tag at a time. Most cases build a movie in memory with movieOf,
 * write it with toData or saveFile, and read it back with openData or openFile. They then compare
 * the header fields and each tag's code and data.
 */
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"
#include "testpaths.h"

#include <QTest>

namespace {

// The raw template bytes, or empty when the file can't be opened, which makes templateRoundTrip
// fail on its error check.
QByteArray templateBytes()
{
    QFile file(TestPaths::source(QStringLiteral("resources/flash/object10_empty.swf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FlashFile movieOf(const QVector<FTag> &tags)
{
    FlashFile swf;
    swf.version = 10;
    swf.width = 100;
    swf.height = 50;
    swf.frameRate = 30 * 256;
    swf.frameCount = 1;
    swf.tags = tags;
    return swf;
}

} // namespace

class TestFlashFile : public QObject
{
    Q_OBJECT

private slots:
    void bits_data()
    {
        QTest::addColumn<QByteArray>("bits");
        QTest::addColumn<QByteArray>("packed");
        // inttobin writes a value as bits, most significant first, and bintostr packs them
        // left-aligned with zero padding: 11111 becomes 11111000, f8; -2 in four bits is 1110, e0;
        // 257 in nine bits is 100000001, 80 80.
        QTest::newRow("5 ones") << inttobin(31, 5) << QByteArray("f8");
        QTest::newRow("two's complement") << inttobin(-2, 4) << QByteArray("e0");
        QTest::newRow("nine bits") << inttobin(257, 9) << QByteArray("8080");
        // A RECT is a five-bit field width followed by four fields of that width, so the
        // hand-built bits must match fmRECT.
        QTest::newRow("rect 20-bit fields") << inttobin(20, 5) + inttobin(0, 20) + inttobin(10000, 20) + inttobin(0, 20) + inttobin(1000, 20)
                                            << fmRECT(0, 0, 10000, 1000, 20).toHex();
    }

    void bits()
    {
        QFETCH(QByteArray, bits);
        QFETCH(QByteArray, packed);
        QCOMPARE(bintostr(bits).toHex(), packed);
        // The bits 0110 read back as 6.
        QCOMPARE(bintoint(QByteArray("0110")), 6u);
    }

    void tagHeaders_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("header");
        // The short header keeps the length in six bits, so 62 fits and 63 needs the long form
        // with a four-byte length; codes 21 and 36 take the long form at any length.
        QTest::newRow("62 bytes short") << 1 << 62 << 2;
        QTest::newRow("63 bytes long") << 1 << 63 << 6;
        QTest::newRow("JPEG always long") << 21 << 10 << 6;
        QTest::newRow("lossless always long") << 36 << 10 << 6;
        QTest::newRow("empty") << 0 << 0 << 2;
    }

    void tagHeaders()
    {
        QFETCH(int, code);
        QFETCH(int, length);
        QFETCH(int, header);
        const FTag tag{code, QByteArray(length, 'x')};
        QCOMPARE(FTag::header(code, length).size(), header);
        // Read back through a movie.
        FlashFile swf = movieOf({tag, FTag{0, {}}});
        FlashFile again;
        again.openData(swf.toData(false));
        QVERIFY(again.error().isEmpty());
        QCOMPARE(again.tags.size(), 2);
        QCOMPARE(again.tags[0].code, code);
        QCOMPARE(again.tags[0].data, tag.data);
    }

    // The stored template reads, and saving it uncompressed keeps every tag
    // byte for byte and the header values.
    void templateRoundTrip()
    {
        FlashFile swf;
        swf.openData(templateBytes());
        QVERIFY2(swf.error().isEmpty(), qPrintable(swf.error()));
        // The template is version 10, 500 by 500, 30 fps and one frame, with a bytecode tag.
        QCOMPARE(swf.version, quint8(10));
        QCOMPARE(swf.width, 500);
        QCOMPARE(swf.height, 500);
        QCOMPARE(swf.frameRate, 30 * 256);
        QCOMPARE(swf.frameCount, 1);
        QVERIFY(swf.findAbcFile() >= 0);
        const QByteArray plain = swf.toData(false);
        QVERIFY(plain.startsWith("FWS"));
        // The uncompressed header's length at offset 4 is the size of the whole file.
        QCOMPARE(ba2UInt32(plain.mid(4)), quint32(plain.size()));
        FlashFile again;
        again.openData(swf.toData(true));
        QCOMPARE(again.tags.size(), swf.tags.size());
        for (int i = 0; i < swf.tags.size(); ++i) {
            QCOMPARE(again.tags[i].code, swf.tags[i].code);
            QCOMPARE(again.tags[i].data, swf.tags[i].data);
        }
    }

    // Compression pays only above 100 bytes of compressed body.
    void compressionThreshold()
    {
        // A movie holding only the End tag stays FWS even when compression is asked for.
        FlashFile small = movieOf({FTag{0, {}}});
        QVERIFY(small.toData(true).startsWith("FWS"));
        QByteArray noise;
        // i * 7919 mod 251 steps by 138 and repeats only after 251 bytes, so these 400 bytes stay
        // above the threshold once compressed.
        for (int i = 0; i < 400; ++i)
            noise += char((i * 7919) % 251);
        FlashFile large = movieOf({FTag{87, noise}, FTag{0, {}}});
        QVERIFY(large.toData(true).startsWith("CWS"));
        QVERIFY(large.toData(false).startsWith("FWS"));
    }

    void stageSizes_data()
    {
        QTest::addColumn<int>("size");
        // 26214 pixels are 524280 twips, just under 2^19, the largest a signed 20-bit field holds;
        // 40000 needs wider fields and must still read back.
        QTest::newRow("largest for 20 bits") << 26214;
        QTest::newRow("beyond 20 bits") << 40000;
    }

    void stageSizes()
    {
        QFETCH(int, size);
        FlashFile swf = movieOf({FTag{0, {}}});
        swf.width = size;
        swf.height = 10;
        FlashFile again;
        again.openData(swf.toData(false));
        QCOMPARE(again.width, size);
        QCOMPARE(again.height, 10);
        QCOMPARE(again.tags.size(), 1);
    }

    // The header's rate is 8.8 fixed point: rates beyond it play at the fastest it holds.
    void frameRates_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("written");
        // 300 fps would be 76800, past 16 bits, so 0xFFFF is written; a negative rate becomes 0.
        QTest::newRow("30 fps") << 30 * 256 << 30 * 256;
        QTest::newRow("255 fps") << 255 * 256 << 255 * 256;
        QTest::newRow("300 fps") << 300 * 256 << 0xFFFF;
        QTest::newRow("negative") << -256 << 0;
    }

    void frameRates()
    {
        QFETCH(int, rate);
        QFETCH(int, written);
        FlashFile swf = movieOf({FTag{0, {}}});
        swf.frameRate = rate;
        FlashFile again;
        again.openData(swf.toData(false));
        QVERIFY2(again.error().isEmpty(), qPrintable(again.error()));
        QCOMPARE(again.frameRate, written);
        QCOMPARE(again.frameCount, 1);
    }

    void attributesAndMetadata()
    {
        FlashFile swf = movieOf({FTag{69, fmUInt32(0x19)}, FTag{1, {}}, FTag{0, {}}});
        // The tag's 0x19 loses its 0x01 bit, leaving 0x18.
        swf.setUseNetwork(false);
        QCOMPARE(swf.fileAttributes(), 0x18u);
        // Metadata goes right after FileAttributes as null-terminated UTF-8, with é as C3 A9, and
        // keeps the 0x10 bit set, which is already part of 0x18.
        swf.setMetaData(QString::fromUtf8("<x>é</x>"));
        QCOMPARE(swf.tags[1].code, 77);
        QCOMPARE(swf.tags[1].data, QByteArray("<x>\xc3\xa9</x>", 9) + '\0');
        QCOMPARE(swf.fileAttributes(), 0x18u | 0x10u);
        // A second call replaces the tag: there are still four tags, and the data is now y and its
        // zero.
        swf.setMetaData(QStringLiteral("y"));
        QCOMPARE(swf.tags.size(), 4);
        QCOMPARE(swf.tags[1].data, QByteArray("y", 2));

        FlashFile bare = movieOf({});
        // Without a FileAttributes tag, metadata is still added, but there are no attribute bits.
        bare.setMetaData(QStringLiteral("z"));
        QCOMPARE(bare.tags.size(), 1);
        QCOMPARE(bare.fileAttributes(), 0u);

        // With two FileAttributes tags the value read is 8, the second tag's, not 1.
        FlashFile two = movieOf({FTag{69, fmUInt32(1)}, FTag{69, QByteArray("\x08", 1)}});
        QCOMPARE(two.fileAttributes(), 8u);
    }

    void lookups()
    {
        const FTag abc{82, QByteArray(10, 'a')};
        // SymbolClass bodies hold a count, then an id and a null-terminated name; two tags name
        // a.png, for ids 1 and 2.
        FlashFile swf = movieOf({FTag{56, fmUInt16(1) + fmUInt16(1) + "a.png" + '\0'}, abc, abc,
                                 FTag{56, fmUInt16(1) + fmUInt16(2) + "a.png" + '\0'}});
        // The first bytecode tag is found, and for a.png the later SymbolClass at index 3.
        QCOMPARE(swf.findAbcFile(), 1);
        QCOMPARE(swf.findAssetTag("a.png"), 3);
        QCOMPARE(swf.findAssetTag("b.png"), -1);
        // addJpeg inserts the define tag, code 21 with the id before the bytes, and a SymbolClass
        // naming b.png, at indices 1 and 2, pushing the bytecode tag to 3.
        swf.addJpeg(1, 7, "JPEG", "b.png");
        QCOMPARE(swf.tags[1].code, 21);
        QCOMPARE(swf.tags[1].data, fmUInt16(7) + "JPEG");
        QCOMPARE(swf.findAssetTag("b.png"), 2);
        QCOMPARE(swf.findAbcFile(), 3);
    }

    void losslessPixels()
    {
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(10, 20, 30, 0));
        image.setPixel(1, 0, qRgba(255, 0, 0, 128));
        const auto pixels = [&](bool straight) {
            const QByteArray body = FlashFile::getImageBmp(image, straight);
            return zlibInflate(body.mid(5), 100).toHex();
        };
        // Pixels are alpha first. Without straight alpha the colours are premultiplied: the
        // transparent pixel becomes all zero, and red at alpha 128 gives 80800000; straight alpha
        // keeps 000a141e and 80ff0000.
        QCOMPARE(pixels(false), QByteArray("0000000080800000"));
        QCOMPARE(pixels(true), QByteArray("000a141e80ff0000"));
        // The five bytes before the zlib data are format 5, then width 2 and height 1 as
        // little-endian 16-bit values.
        QCOMPARE(FlashFile::getImageBmp(image, false).left(5).toHex(), QByteArray("0502000100"));
    }

    // Damaged movies give an error and a bounded result, never a crash.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        // Claims a length of nearly 4 GB and holds a long-form tag header whose length is
        // 0x7FFFFFFF.
        QByteArray huge = "FWS\x0a" + fmUInt32(0xFFFFFFF0u) + fmRECT(0, 0, 20, 20, 15) + fmUInt16(0) + fmUInt16(1) + fmUInt16(1 * 64 + 63) + fmUInt32(0x7FFFFFFF);
        QTest::newRow("length beyond the data") << huge << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not a movie") << QByteArray("GIF89a....") << false;
        // Claims 0xFFFFFFFF bytes but inflates to only 4 MiB of zeros.
        QByteArray bomb = "CWS\x0a" + fmUInt32(0xFFFFFFFFu) + zlibCompress(QByteArray(4 << 20, '\0'));
        QTest::newRow("compressed body shorter than claimed") << bomb << false;
        QTest::newRow("compressed garbage") << QByteArray("CWS\x0a\x40\x00\x00\x00garbage", 15) << false;
    }

    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        FlashFile swf;
        swf.openData(bytes);
        QCOMPARE(swf.error().isEmpty(), ok);
        // Whatever the input, the kept data stays within the input's size or eight header bytes
        // plus 4 MiB, with at most one tag per two bytes plus one.
        QVERIFY(swf.fileData.size() <= qMax<qsizetype>(bytes.size(), 8 + (4 << 20)));
        QVERIFY(swf.tags.size() <= swf.fileData.size() / 2 + 1);
    }

    void streamedMovies_data()
    {
        QTest::addColumn<bool>("compress");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("code");
        QTest::newRow("compressed, past the kept body") << true << 3 << int(FlashFile::DefineBinaryData);
        QTest::newRow("compressed, kept whole") << true << 1 << int(FlashFile::DefineBinaryData);
        QTest::newRow("uncompressed") << false << 3 << int(FlashFile::DefineBinaryData);
        QTest::newRow("compressed, pictures stored") << true << 3 << int(FlashFile::DefineBitsJPEG2);
        QTest::newRow("compressed, sounds stored") << true << 3 << int(FlashFile::DefineSound);
    }

    // Movies written a tag at a time read back whole: the length patched
    // into the header, every tag with the body it made as it was written.
    // Pictures and sounds go into the stream stored, the tags between them
    // still compressed.
    void streamedMovies()
    {
        QFETCH(bool, compress);
        QFETCH(int, pictures);
        QFETCH(int, code);
        // Noise that compresses little, in bodies of 600 KB.
        QByteArray noise(600 * 1024, '\0');
        // A linear congruential generator whose top byte fills the noise, the same on every run.
        quint32 seed = 3;
        for (char &c : noise) {
            seed = seed * 1664525u + 1013904223u;
            c = char(seed >> 24);
        }
        // Text that compresses well, between the pictures.
        const QByteArray text = QByteArray("<level width=\"800\"/>").repeated(8000);
        QVector<FTag> tags = {FTag(FlashFile::FileAttributes, fmUInt32(8))};
        int made = 0;
        for (int i = 0; i < pictures; ++i) {
            FTag picture(code);
            // The body is made only when the tag is written, and made counts the calls.
            picture.make = [&made, noise, i] {
                ++made;
                return fmUInt16(100 + i) + noise;
            };
            tags << picture << FTag(FlashFile::DefineBinaryData, fmUInt16(200 + i) + fmUInt32(0) + text)
                 << FTag(FlashFile::ShowFrame);
        }
        tags << FTag(FlashFile::End);
        const FlashFile swf = movieOf(tags);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.swf"));
        QVERIFY(swf.saveFile(path, compress));
        // Saving calls each make function exactly once.
        QCOMPARE(made, pictures);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(3), QByteArray(compress ? "CWS" : "FWS"));
        // The noise keeps about its size while the text must shrink below a tenth, which bounds
        // the compressed file.
        if (compress)
            QVERIFY2(bytes.size() < pictures * (noise.size() + text.size() / 10),
                     qPrintable(QString::number(bytes.size())));

        FlashFile again;
        again.openData(bytes);
        QVERIFY2(again.error().isEmpty(), qPrintable(again.error()));
        // The length patched into the header equals the data read.
        QCOMPARE(qsizetype(again.fileLength), again.fileData.size());
        QCOMPARE(again.width, 100);
        QCOMPARE(again.frameCount, 1);
        QCOMPARE(again.tags.size(), tags.size());
        for (int i = 0; i < tags.size(); ++i) {
            QCOMPARE(again.tags[i].code, tags[i].code);
            // Each tag must read back as its body(), which for the pictures is the made body.
            QVERIFY2(again.tags[i].data == tags[i].body(), qPrintable(QStringLiteral("tag %1 differs").arg(i)));
        }
    }

    void openFile()
    {
        FlashFile swf;
        // An empty path and a missing file both fail.
        QVERIFY(!swf.openFile(QString()));
        QVERIFY(!swf.openFile(QStringLiteral("/nonexistent/movie.swf")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.swf"));
        QVERIFY(movieOf({FTag{0, {}}}).saveFile(path, true));
        FlashFile again;
        QVERIFY(again.openFile(path));
        QCOMPARE(again.width, 100);
        // Saving into a folder that doesn't exist fails.
        QVERIFY(!movieOf({}).saveFile(dir.filePath(QStringLiteral("missing/m.swf")), false));
    }
};

QTEST_APPLESS_MAIN(TestFlashFile)
#include "tst_flashfile.moc"
