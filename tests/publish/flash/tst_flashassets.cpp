/*
 * Checks the asset pool that turns pictures, sounds and byte arrays into a movie's define tags,
 * SymbolClass bindings and the bytecode lookup class. Assets are added under unique names, each
 * with a frame. binImages may move them to other frames, and generateCode then writes everything
 * into a copy of the stored template movie. The tests read the bytecode back and inspect the tag
 * bodies byte by byte. Other cases spool bodies to a file that goes away with the pool, hit a file
 * size limit while spooling, and write the assets as separate files instead of tags.
 */
#include "publish/flash/flashabcfile.h"
#include "publish/flash/flashabcverifier.h"
#include "publish/flash/flashassets.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"
#include "filesizelimit.h"
#include "testpaths.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>
#include <QTest>

namespace {

// Each test loads its own copy, since generateCode rewrites the template's tag list and frame
// count.
FlashFile playerTemplate()
{
    FlashFile swf;
    swf.openFile(TestPaths::source(QStringLiteral("resources/flash/object10_empty.swf")));
    return swf;
}

// Twelve opaque red pixels, so the lossless body below inflates to ffff0000 twelve times and the
// JPEG alpha plane to twelve 0xFF bytes.
QImage redPicture()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// Counts the movie's tags with one code, used to compare tag totals before and after code
// generation.
int count(const FlashFile &swf, int code)
{
    return int(std::count_if(swf.tags.cbegin(), swf.tags.cend(), [code](const FTag &t) { return t.code == code; }));
}

// Builds frames of 208 bytes, a four-byte header followed by zeros; 100 of them at 576 samples
// each give the 57600 checked in generateCode.
QByteArray mp3(int frames)
{
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        QByteArray f(208, '\0');
        f[0] = char(0xFF);
        f[1] = char(0xF3);  // MPEG 2 Layer III
        f[2] = char(0x80);  // 64 kbit/s, 22050 Hz
        f[3] = char(0x40);  // joint stereo
        data += f;
    }
    return data;
}

} // namespace

class TestFlashAssets : public QObject
{
    Q_OBJECT

private slots:
    void binning_data()
    {
        QTest::addColumn<int>("assets");
        QTest::addColumn<QVector<int>>("frames");
        // With 50 assets above frame 999 nothing moves under binImages(50); with 51 they are
        // spread below 1000: p0 and p1 to frame 1, p2 to 2 and the last, p50, to 50.
        QTest::newRow("50 fit") << 50 << QVector<int>{1000, 1001, 1049};
        QTest::newRow("51 are spread") << 51 << QVector<int>{1, 1, 2, 50};
    }

    void binning()
    {
        QFETCH(int, assets);
        QFETCH(QVector<int>, frames);
        FlashAssets pool;
        pool.addBmp32(redPicture(), QStringLiteral("first"), 0);
        // Added from the highest index down, yet the expected frames follow the indices.
        for (int i = assets - 1; i >= 0; --i)
            pool.addRawJpeg("j", QStringLiteral("p%1").arg(i), 1000 + i);
        // The frame-0 picture keeps frame 0 in both rows.
        pool.binImages(50);
        QCOMPARE(pool.find(QStringLiteral("first"))->frame, 0);
        QCOMPARE(pool.find(QStringLiteral("p0"))->frame, frames[0]);
        QCOMPARE(pool.find(QStringLiteral("p1"))->frame, frames[1]);
        // In the first row the third value belongs to the last asset, p49, so p2 is only checked
        // when four frames are listed.
        if (frames.size() > 3)
            QCOMPARE(pool.find(QStringLiteral("p2"))->frame, frames[2]);
        QCOMPARE(pool.find(QStringLiteral("p%1").arg(assets - 1))->frame, frames.last());
    }

    void duplicatesAreRefused()
    {
        FlashAssets pool;
        // A second asset under the same name is refused whatever its kind, and the first keeps its
        // frame.
        QVERIFY(pool.addRawJpeg("a", QStringLiteral("x"), 3));
        QVERIFY(!pool.addBmp32(redPicture(), QStringLiteral("x"), 0));
        QCOMPARE(pool.assets.size(), 1);
        QCOMPARE(pool.assets[0]->frame, 3);
    }

    void frames_data()
    {
        QTest::addColumn<QVector<int>>("values");
        QTest::addColumn<int>("newFrames");
        // Frames 1000 and above give one new frame per asset even for equal values, three here;
        // below 1000, assets sharing a value share a frame, so 1, 1, 2 gives two; frame 0 adds
        // none.
        QTest::newRow("above 999 one frame each") << QVector<int>{1000, 1000, 1001} << 3;
        QTest::newRow("grouped below 1000") << QVector<int>{1, 1, 2} << 2;
        QTest::newRow("first frame only") << QVector<int>{0, 0} << 0;
    }

    void frames()
    {
        QFETCH(QVector<int>, values);
        QFETCH(int, newFrames);
        FlashFile swf = playerTemplate();
        const int before = swf.frameCount;
        const int showFrames = count(swf, FlashFile::ShowFrame);
        FlashAssets pool;
        for (int i = 0; i < values.size(); ++i)
            pool.addRawJpeg("jpeg", QStringLiteral("a%1").arg(i), values[i]);
        QVERIFY(pool.generateCode(&swf));
        QCOMPARE(swf.frameCount, before + newFrames);
        QCOMPARE(count(swf, FlashFile::ShowFrame), showFrames + newFrames);
        QCOMPARE(count(swf, FlashFile::DefineBitsJPEG2), values.size());
        // One SymbolClass per asset, one listing all, and the template's own.
        QCOMPARE(count(swf, FlashFile::SymbolClass), values.size() + 2);
        // Frame-0 assets go into the template's first frame, with the first define tag straight
        // after the bytecode tag.
        if (newFrames == 0) {
            const int abc = swf.findAbcFile();
            QCOMPARE(swf.tags[abc + 1].code, int(FlashFile::DefineBitsJPEG2));
        }
    }

    // Every kind becomes a class, a define tag and a lookup entry; the
    // generated bodies pass the checker; ids follow frame order.
    void generateCode()
    {
        FlashFile swf = playerTemplate();
        FlashAssets pool;
        pool.addJpeg(redPicture(), QStringLiteral("late"), 80, 1000);
        pool.addBmp32(redPicture(), QStringLiteral("early"), 0);
        pool.addJpegAlpha(redPicture(), QStringLiteral("alpha"), 80, 1);
        pool.addMp3Data(mp3(100), QStringLiteral("snd"), 1);
        pool.addByteArrayData(QByteArray(10, 'd'), QStringLiteral("bin"), 0);
        pool.addImageAlias(QStringLiteral("again"), "early");
        pool.addImageAlias(QStringLiteral("nothing"), QByteArray());
        QVERIFY(pool.generateCode(&swf));
        // Ids start at 100 and follow frame order: the two frame-0 assets take 100 and 101, the
        // two frame-1 assets the next two, and the frame-1000 picture 104.
        QCOMPARE(pool.find(QStringLiteral("early"))->characterId, 100);
        QCOMPARE(pool.find(QStringLiteral("bin"))->characterId, 101);
        QCOMPARE(pool.find(QStringLiteral("late"))->characterId, 104);
        // An alias gets no character id of its own and reuses its target's class name.
        QCOMPARE(pool.find(QStringLiteral("again"))->characterId, 0);
        QCOMPARE(pool.find(QStringLiteral("again"))->className, QByteArray("BWRPimgearlyClass"));

        FlashAbcFile abc;
        abc.read(swf.tags[swf.findAbcFile()].data);
        QVERIFY(abc.ok());
        // Each lookup method of ImageRepository must pass the verifier, which returns an empty
        // string when it finds nothing wrong.
        for (const char *method : {"getImage", "getSound", "getByteArray"}) {
            const FlashMethodBody &body = abc.methodBodies[abc.findMethodBody("ImageRepository", method)];
            QCOMPARE(verifyAbcMethodBody(abc, body), QString());
        }
        QVERIFY(abc.findQName("BWRPsndsndClass") > 0);
        QVERIFY(abc.findQName("BWRPbinbinClass") > 0);
        QVERIFY(abc.findString("again") > 0);
        // The alias with an empty target leaves no entry in the string pool.
        QCOMPARE(abc.findString("nothing"), -1);

        // There is one asset of each kind here, so keeping the last body per code is enough.
        QMap<int, QByteArray> bodies;
        for (const FTag &tag : swf.tags) {
            if (tag.code == FlashFile::DefineSound || tag.code == FlashFile::DefineBinaryData
                || tag.code == FlashFile::DefineBitsJPEG3)
                bodies[tag.code] = tag.body();
        }
        // MPEG 2 at 22050 Hz, stereo: format 0x2B, 100 frames of 576 samples.
        QCOMPARE(quint8(bodies[FlashFile::DefineSound][2]), quint8(0x2B));
        // The count is read after the two-byte id and the format byte: 100 frames times 576
        // samples is 57600.
        QCOMPARE(ba2UInt32(bodies[FlashFile::DefineSound].mid(3)), 57600u);
        // The MP3 data follows unchanged at offset 9, two bytes past the four-byte count.
        QCOMPARE(bodies[FlashFile::DefineSound].mid(9), mp3(100));
        // A two-byte id, four zero bytes and the ten data bytes.
        QCOMPARE(bodies[FlashFile::DefineBinaryData].size(), 16);
        const QByteArray jpeg3 = bodies[FlashFile::DefineBitsJPEG3];
        // The JPEG3 body is a two-byte id, a four-byte JPEG length, the JPEG, then the zlib alpha
        // plane with one byte per pixel.
        const quint32 jpegLength = ba2UInt32(jpeg3.mid(2));
        QCOMPARE(zlibInflate(jpeg3.mid(6 + int(jpegLength)), 100), QByteArray(12, char(0xFF)));
    }

    // Names with letters beyond ASCII reach the bytecode as UTF-8, the way
    // the player reads its strings, so a sound named in the skin is found.
    void namesAreUtf8()
    {
        FlashFile swf = playerTemplate();
        FlashAssets pool;
        const QString sound = QStringLiteral("media_Beep \u00e9");
        const QString picture = QStringLiteral("Gr\u00fc\u00dfe");
        pool.addMp3Data(mp3(10), sound, 1);
        pool.addBmp32(redPicture(), picture, 0);
        QVERIFY(pool.generateCode(&swf));

        FlashAbcFile abc;
        abc.read(swf.tags[swf.findAbcFile()].data);
        QVERIFY(abc.ok());
        // Every pool string must decode as UTF-8 without error and encode back to the same bytes.
        for (const QByteArray &entry : std::as_const(abc.stringPool)) {
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString text = utf8(entry);
            QVERIFY2(!utf8.hasError() && text.toUtf8() == entry, entry.toHex().constData());
        }
        QVERIFY(abc.findString(sound.toUtf8()) > 0);
        QVERIFY(abc.findString(picture.toUtf8()) > 0);
        // Class names join the prefix and suffix with the name's UTF-8 bytes.
        const QByteArray soundClass = "BWRPsnd" + sound.toUtf8() + "Class";
        QVERIFY(abc.findQName(soundClass) > 0);
        // The movie binds the same class name to the sound's define tag.
        bool bound = false;
        for (const FTag &tag : swf.tags) {
            // SymbolClass stores names null-terminated, so the trailing zero makes the match
            // exact.
            if (tag.code == FlashFile::SymbolClass && tag.data.contains(soundClass + '\0'))
                bound = true;
        }
        QVERIFY(bound);
    }

    // Spooled bodies wait on disk and come back as the movie is written; a
    // spool that lost them fails the write; the file goes with the pool.
    void spooledBodies()
    {
        QTemporaryDir dir;
        // A folder that does not exist yet; openSpool has to create it.
        const QString folder = dir.filePath(QStringLiteral("made/here"));
        QString spoolName;
        {
            FlashFile swf = playerTemplate();
            FlashAssets pool;
            // Spooled assets are registered first and get their bodies later, in any order.
            FlashAsset *first = pool.addSpooled(FlashAsset::Jpeg, QStringLiteral("first"), 1000);
            FlashAsset *second = pool.addSpooled(FlashAsset::Bmp32, QStringLiteral("second"), 1001);
            // Spooling before openSpool fails.
            QVERIFY(!pool.spool(first, "early"));
            QVERIFY(pool.openSpool(folder));
            spoolName = pool.spoolName();
            QCOMPARE(QFileInfo(spoolName).absolutePath(), folder);
            // The second asset is spooled before the first.
            QVERIFY(pool.spool(second, FlashAssets::pictureBody(FlashAsset::Bmp32, redPicture(), 90)));
            QVERIFY(pool.spool(first, "jpeg bytes"));
            QVERIFY(pool.generateCode(&swf));
            FlashFile again;
            // Writing reads the spooled bodies back, and reading the compressed result checks that
            // they landed in their tags.
            again.openData(swf.toData(true));
            QVERIFY(again.error().isEmpty());
            QMap<int, QByteArray> bodies;
            for (const FTag &tag : std::as_const(again.tags))
                bodies[tag.code] = tag.data;
            // JPEG2 data is the character id followed by the spooled bytes unchanged.
            QCOMPARE(bodies[FlashFile::DefineBitsJPEG2], fmUInt16(first->characterId) + "jpeg bytes");
            const QByteArray lossless = bodies[FlashFile::DefineBitsLossless2];
            QCOMPARE(lossless.left(2), fmUInt16(second->characterId));
            // After the id, format byte, width and height (seven bytes) comes the zlib pixel data:
            // twelve opaque red ARGB pixels.
            QCOMPARE(zlibInflate(lossless.mid(7), 100), QByteArray::fromHex("ffff0000").repeated(12));

            // Cutting the spool to four bytes loses the bodies: toData returns nothing, and
            // saveFile fails without leaving a file.
            QVERIFY(QFile::resize(spoolName, 4));
            QVERIFY(swf.toData(true).isEmpty());
            QVERIFY(!swf.saveFile(dir.filePath(QStringLiteral("m.swf")), true));
            QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("m.swf"))));
        }
        // The spool file is removed when the pool is destroyed.
        QVERIFY(!QFileInfo::exists(spoolName));
    }

    // A disk that takes a body only in part fails the spool with the
    // system's reason, for bodies written at once and for small ones that
    // wait in a buffer.
    void spoolOnFullDisk_data()
    {
        QTest::addColumn<int>("bodySize");
        QTest::newRow("large bodies") << 20000;
        QTest::newRow("small bodies") << 3000;
    }

    void spoolOnFullDisk()
    {
        QFETCH(int, bodySize);
        QTemporaryDir dir;
        FlashAssets pool;
        QVERIFY(pool.openSpool(dir.path()));
        QList<FlashAsset *> spooled;
        bool full = false;
        {
            const FileSizeLimit limit(30000);
            // Bodies are spooled until one fails, at most 40; an asset whose spool failed is not
            // kept in the list.
            for (int i = 0; i < 40 && !full; ++i) {
                FlashAsset *asset = pool.addSpooled(FlashAsset::Jpeg, QStringLiteral("a%1").arg(i), 1000 + i);
                full = !pool.spool(asset, QByteArray(bodySize, char('a' + i)));
                if (!full)
                    spooled.append(asset);
            }
        }
        QVERIFY(full);
        // The error ends with the system's reason for an oversized file.
        QVERIFY2(pool.spoolError().endsWith(QStringLiteral(": File too large")), qPrintable(pool.spoolError()));
        // At least the first body fit before the limit was reached.
        QVERIFY(spooled.size() >= 1);
    }

    void movieWithoutBlock()
    {
        FlashFile swf;
        // Only ShowFrame and End, with no bytecode tag to extend.
        swf.tags = {FTag{1, {}}, FTag{0, {}}};
        FlashAssets pool;
        pool.addRawJpeg("j", QStringLiteral("a"), 1000);
        QString error;
        // Generation fails with a message and leaves both tags in place.
        QVERIFY(!pool.generateCode(&swf, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(swf.tags.size(), 2);
    }

    void externalFiles()
    {
        QTemporaryDir dir;
        FlashAssets pool;
        // In external mode, assets become files named by their paths under the target folder,
        // subfolders included.
        pool.external = true;
        pool.addJpegAlpha(redPicture(), QStringLiteral("skin/a.jpg"), 90, 0);
        pool.addBmp32(redPicture(), QStringLiteral("skin/b.png"), 0);
        pool.addByteArrayData("movie", QStringLiteral("skin/c.swf"), 0);
        // A skin element without a picture: no file, rather than an empty one.
        pool.addBmp32(QImage(), QStringLiteral("skin/none.png"), 0);
        QVERIFY(pool.writeExternalImages(QDir(dir.path())));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("skin/none.png"))));
        // The alpha JPEG reads back as JPEG and the 32-bit picture as PNG, while the byte array
        // keeps its raw bytes.
        QCOMPARE(QImageReader(dir.filePath(QStringLiteral("skin/a.jpg"))).format(), QByteArray("jpeg"));
        QCOMPARE(QImageReader(dir.filePath(QStringLiteral("skin/b.png"))).format(), QByteArray("png"));
        QFile swf(dir.filePath(QStringLiteral("skin/c.swf")));
        QVERIFY(swf.open(QIODevice::ReadOnly));
        QCOMPARE(swf.readAll(), QByteArray("movie"));
    }
};

QTEST_MAIN(TestFlashAssets)
#include "tst_flashassets.moc"
