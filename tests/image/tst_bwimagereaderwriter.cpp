/*
 * Tests reading and writing pictures through BwImage's load, save and fromData and through the
 * BwImageReaderWriter base class. A FakeFormat subclass and a RecordingProgress show how the base
 * class works: it opens the file, sets the progress label, hands the device to the format's load
 * or save, and closes the file unless keep asks for it to stay open. Other tests round-trip real
 * formats into one temporary folder, check the suffix tables, and refuse broken input. Further
 * tests keep lazily loaded tiled pictures backed by their file, and check that write failures
 * report the system's reason and leave an existing file intact.
 */
#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/bwtiledimage.h"
#include "image/io/bwimagereaderwriter.h"

#include "filesizelimit.h"
#include "io/damagedprofiles.h"
#include "testprogress.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

// Records every label it is given and counts start and stop calls, while still passing each label
// on to BwProgress.
class RecordingProgress : public BwProgress
{
public:
    QStringList labels;
    int starts = 0;
    int stops = 0;
    void setLabel(const QString &label) override
    {
        labels.append(label);
        BwProgress::setLabel(label);
    }
    void start() override { ++starts; }
    void stop() override { ++stops; }
};

// A format that reads a whole device and writes a fixed text.
class FakeFormat : public BwImageReaderWriter
{
public:
    using BwImageReaderWriter::BwImageReaderWriter;
    QString formatName() override { return QStringLiteral("Fake"); }
    // Reads everything from the device the base class opened; an empty file counts as a failed
    // load.
    bool load(QIODevice *device, BwProgress *) override
    {
        read = device->readAll();
        return !read.isEmpty();
    }
    // Succeeds only if all 9 bytes of the fixed text are written.
    bool save(QIODevice *device, BwProgress *) override { return device->write("fake data") == 9; }
    // The base class asks keep() whether to leave the file open after load; keepOpen lets a test
    // choose the answer.
    bool keep() override { return keepOpen; }
    // Reports whether the file the base class opened is still open, so a test can see whether it
    // was closed.
    bool fileOpen() const { return file && file->isOpen(); }
    using BwImageReaderWriter::load;
    using BwImageReaderWriter::save;
    QByteArray read;
    bool keepOpen = false;
};

// Returns at most count bytes from the start of the file, or an empty array if it cannot be
// opened.
QByteArray fileBytes(const QString &path, int count)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(count) : QByteArray();
}

// A 5 x 4 picture of one colour with a red bottom-right corner, so a loaded copy can be checked by
// its size and by that one pixel; the caller owns the result.
BwImage *testPicture()
{
    auto *image = new BwImage(5, 4, BwImageFormat8, BwColor(0.2f, 0.4f, 0.6f, 1));
    image->setPixel(4, 3, 1, 0, 0, 1);
    return image;
}

} // namespace

class TestBwImageReaderWriter : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole test case, so a later row may read or overwrite a file an
    // earlier test wrote.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
    }

    // Every writer leaves out a profile that does not fit the pixels, however
    // the picture came by it: readers (our own and exiftool) find none in the
    // file. A profile that fits is written.
    void writersLeaveOutUnfittingProfiles_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("written");
        // Only damaged profiles with a single payload longer than 14 bytes are used; mid(14) drops
        // those first 14 bytes and gives the picture the rest as its profile.
        QList<imagetest::DamagedProfile> damaged;
        for (const imagetest::DamagedProfile &one : imagetest::damagedProfiles()) {
            if (one.payloads.size() == 1 && one.payloads.first().size() > 14)
                damaged << one;
        }
        for (const char *suffix : {"jpg", "png", "tif", "psd"}) {
            for (const imagetest::DamagedProfile &one : std::as_const(damaged))
                QTest::addRow("%s, %s", suffix, one.name) << suffix << one.payloads.first().mid(14) << false;
            // Adobe RGB fits the RGB test picture, so it is the one row per suffix that expects
            // the profile back.
            QTest::addRow("%s, Adobe RGB", suffix) << suffix << BwImage::adobeRgbProfile() << true;
        }
    }

    void writersLeaveOutUnfittingProfiles()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, profile);
        QFETCH(bool, written);
        QScopedPointer<BwImage> image(testPicture());
        image->icc = profile;
        // The data tag goes into the file name so that each row writes a file of its own.
        const QString file = path(QStringLiteral("profile %1.%2").arg(QLatin1String(QTest::currentDataTag()), suffix));
        QVERIFY(image->save(file, nullptr));
        BwImage read;
        QVERIFY(read.load(file, nullptr));
        // Reading back must give no profile at all for a damaged one, and the same bytes for one
        // that fits.
        QCOMPARE(read.icc, written ? profile : QByteArray());
        // exiftool is run only when it is installed; it must report RGB for a written profile and
        // print nothing when the file holds none.
        if (imagetest::haveTool(QStringLiteral("exiftool"))) {
            const QByteArray space =
                imagetest::runTool(QStringLiteral("exiftool"), {"-s3", "-ICC_Profile:ColorSpaceData", file}).trimmed();
            QCOMPARE(space, written ? QByteArray("RGB") : QByteArray());
        }
    }

    void baseByName()
    {
        BwImage image;
        FakeFormat format(&image);
        RecordingProgress progress;
        QVERIFY(format.save(path("sub.fake"), &progress));
        // The save label holds the format name and the file name without its folder.
        QCOMPARE(progress.labels, QStringList{QStringLiteral("Saving Fake '\u2066sub.fake\u2069'")});
        QCOMPARE(fileBytes(path("sub.fake"), 100), QByteArray("fake data"));
        // After save, the base class has closed the file again.
        QVERIFY(!format.fileOpen());

        QVERIFY(format.load(path("sub.fake"), &progress));
        QCOMPARE(progress.labels.last(), QStringLiteral("Loading Fake '\u2066sub.fake\u2069'"));
        QCOMPARE(format.read, QByteArray("fake data"));
        QVERIFY(!format.fileOpen());
        format.keepOpen = true;
        QVERIFY(format.load(path("sub.fake"), nullptr));
        // With keep() true, the base class leaves the file open after load.
        QVERIFY(format.fileOpen()); // a lazy source keeps its file

        FakeFormat other(&image);
        QVERIFY(!other.load(path("missing.fake"), nullptr));
        QVERIFY(!other.save(path("no/such/folder/x.fake"), &progress));
        // Two labels remain, from the save and the first load: the later loads had no progress,
        // and a save whose file cannot be created sets none.
        QCOMPARE(progress.labels.size(), 2); // a failed create does not touch the label

        // The base class alone has no format name, cannot load, reads no tile row and keeps
        // nothing open.
        BwImageReaderWriter base(&image);
        QVERIFY(base.formatName().isEmpty());
        QVERIFY(!base.load(path("sub.fake"), nullptr));
        QVERIFY(!base.readTileRow(0));
        QVERIFY(!base.keep());
    }

    void formatNames_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        QTest::newRow("tif") << "tif" << "TIFF";
        QTest::newRow("btf") << "btf" << "TIFF";
        QTest::newRow("jpeg") << "jpeg" << "JPEG";
        // The suffix lookup is case-sensitive: upper-case JPG gives an empty name.
        QTest::newRow("JPG case matters") << "JPG" << "";
        QTest::newRow("exr") << "exr" << "OpenEXR";
        QTest::newRow("hdr") << "hdr" << "Radiance HDR";
        QTest::newRow("psd") << "psd" << "Photoshop";
        QTest::newRow("crw") << "crw" << "Canon RAW";
        QTest::newRow("raw") << "raw" << "RAW";
        QTest::newRow("dng") << "dng" << "";
        QTest::newRow("bmp") << "bmp" << "";
    }

    void formatNames()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        QCOMPARE(BwImage::imageFileFormatName(suffix), name);
    }

    void suffixLists()
    {
        // The raw suffix setting adds xyz and repeats tif and nef; the merged list must hold each
        // suffix once and be sorted, with 3fr first.
        QSettings().setValue(QStringLiteral("bwimage/rawextentions"), QStringList{"xyz", "tif", "nef"});
        const QStringList list = BwImage::imageFileExtentions();
        QCOMPARE(list.first(), QStringLiteral("3fr"));
        QVERIFY(list.contains("xyz"));
        QVERIFY(!list.contains("bin"));
        QCOMPARE(list.count("tif"), 1);
        QCOMPARE(list.count("nef"), 1);
        QStringList sorted = list;
        sorted.sort();
        QCOMPARE(list, sorted);
        // The filter strings are built from the same sorted list, with "*." before each suffix.
        QVERIFY(BwImage::imageFileFilterExtentions().startsWith("*.3fr *.arw *.btf"));
        QVERIFY(BwImage::imageFileFilter().startsWith("Images (*.3fr "));
        QCOMPARE(BwImage::imageFileLoslessExtentions(), QStringLiteral("*.tif *.tiff *.png *.psb *.psd"));
        // Removing the setting keeps later tests from seeing the extra suffixes.
        QSettings().remove(QStringLiteral("bwimage/rawextentions"));
    }

    void saveCreatesFoldersAndLoadsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<bool>("ownReader");
        // Each name has folders that do not exist yet, so save must create them; the signature is
        // the leading bytes the format's file must start with.
        QTest::newRow("png") << "a/b/c/out.png" << QByteArray("\x89PNG", 4) << true;
        QTest::newRow("tiff") << "t/out.tiff" << QByteArray("II*\0", 4) << true;
        QTest::newRow("upper-case jpeg") << "j/photo.JPG" << QByteArray("\xFF\xD8", 2) << true;
        QTest::newRow("psb") << "p/out.psb" << QByteArray("8BPS\0\x02", 6) << true;
        QTest::newRow("psd") << "p/out.psd" << QByteArray("8BPS\0\x01", 6) << true;
        // bmp goes through Qt's image writer and reader, which leave suffix empty on load.
        QTest::newRow("bmp through Qt") << "q/out.bmp" << QByteArray("BM", 2) << false;
    }

    void saveCreatesFoldersAndLoadsBack()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, signature);
        QFETCH(bool, ownReader);
        QScopedPointer<BwImage> image(testPicture());
        RecordingProgress progress;
        QVERIFY(image->save(path(name), &progress, 95, false));
        // Exactly one start and one stop, whichever writer ran.
        QCOMPARE(progress.starts, 1);
        QCOMPARE(progress.stops, 1);
        QCOMPARE(fileBytes(path(name), signature.size()), signature);

        BwImage loaded;
        QVERIFY(loaded.load(path(name), nullptr));
        QCOMPARE(loaded.width, 5);
        QCOMPARE(loaded.height, 4);
        const QRgb corner = loaded.pixelRgb(4, 3);
        // Loose bounds let the red corner pass in every format, lossy JPEG included.
        QVERIFY(qRed(corner) > 200 && qGreen(corner) < 50);
        // Every loaded picture must have either a gamma table or float pixels.
        QVERIFY(loaded.gammaTable || loaded.format == BwImageFormatFloat);
        if (!ownReader)
            QVERIFY(loaded.suffix.isEmpty()); // Qt's reader sets no file name
    }

    // PNG bytes under a .tiff name: load follows the suffix and fails, while fromData, with no
    // name to go by, reads the same bytes.
    void readerFollowsSuffixNotContent()
    {
        QScopedPointer<BwImage> image(testPicture());
        QVERIFY(image->save(path("real.png"), nullptr));
        // QFile::copy does not overwrite, so any copy left from an earlier run is removed first.
        QFile::remove(path("fake.tiff"));
        QVERIFY(QFile::copy(path("real.png"), path("fake.tiff")));
        BwImage loaded;
        QVERIFY(!loaded.load(path("fake.tiff"), nullptr));
        QByteArray bytes = fileBytes(path("real.png"), 1 << 20);
        QVERIFY(loaded.fromData(&bytes, nullptr));
        QCOMPARE(loaded.width, 5);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << "missing.png" << QByteArray();
        QTest::newRow("raw dump without size") << "dump.bin" << QByteArray(64, '\1');
        QTest::newRow("empty jpeg") << "empty.jpg" << QByteArray("");
        QTest::newRow("truncated png") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
        QTest::newRow("garbage tiff") << "bad.tif" << QByteArray("II*\0\xFF\xFF\xFF\xFF", 8);
        QTest::newRow("unknown format") << "x.unknownformat" << QByteArray("nothing");
    }

    void badInput()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        // The null content of the missing-file row writes nothing, so the file stays absent; the
        // empty jpeg row's content is not null and still creates an empty file.
        if (!content.isNull()) {
            QFile f(path(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        BwImage image;
        QVERIFY(!image.load(path(name), nullptr));
        QByteArray bytes = content;
        BwImage fromBytes;
        // fromData must refuse the same bytes, and also a null array.
        QVERIFY(!fromBytes.fromData(&bytes, nullptr));
        QVERIFY(!fromBytes.fromData(nullptr, nullptr));
    }

    void lazyLoadingOnlyFromFilesIntoTiledPictures()
    {
        // The red pixel sits at the far corner, so reading it back needs the very end of the
        // picture.
        BwImage source(600, 520, BwImageFormat8, BwColor(0, 0, 0, 1));
        source.setPixel(599, 519, 1, 0, 0, 1);
        QVERIFY(source.save(path("lazy.tif"), nullptr));

        BwTiledImage tiled;
        tiled.options.insert("lazyload", true);
        QVERIFY(tiled.load(path("lazy.tif"), nullptr));
        // A tiled picture loaded from a file with lazyload set keeps that file as its source.
        QVERIFY(tiled.lazySource());
        QCOMPARE(tiled.pixelRgb(599, 519), qRgba(255, 0, 0, 255));

        // A plain picture with the same option must still load correctly.
        BwImage plain;
        plain.options.insert("lazyload", true);
        QVERIFY(plain.load(path("lazy.tif"), nullptr));
        QCOMPARE(plain.pixelRgb(599, 519), qRgba(255, 0, 0, 255));

        QByteArray bytes = fileBytes(path("lazy.tif"), 1 << 24);
        BwTiledImage fromMemory;
        fromMemory.options.insert("lazyload", true);
        QVERIFY(fromMemory.fromData(&bytes, nullptr));
        // From memory there is no file to read lazily, so no lazy source is made, yet the option
        // stays set.
        QVERIFY(!fromMemory.lazySource());
        QVERIFY(fromMemory.options.value("lazyload").toBool());
        QCOMPARE(fromMemory.pixelRgb(599, 519), qRgba(255, 0, 0, 255));
    }

    // The system's reason is told, not only that the writer failed.
    void unwritableTargetFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("own writer") << "out.png";
        QTest::newRow("Qt's writer") << "out.bmp";
    }

    void unwritableTargetFails()
    {
        QFETCH(QString, name);
        QScopedPointer<BwImage> image(testPicture());
        // A plain file named blocker stands where a folder would be, so creating blocker/name
        // fails with ENOTDIR.
        QFile blocker(path("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TestProgress progress;
        QVERIFY(!image->save(path("blocker/") + name, &progress));
        // The progress errors must hold the system's message for ENOTDIR, not only a generic
        // failure.
        QVERIFY2(progress.errors.join('\n').contains(qt_error_string(ENOTDIR)), qPrintable(progress.errors.join('\n')));
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("own writer") << "full.png";
        QTest::newRow("own JPEG writer") << "full.jpg";
        QTest::newRow("own TIFF writer") << "full.tif";
        QTest::newRow("Qt's writer") << "full.bmp";
    }

    void failedWriteKeepsOldFile()
    {
        QFETCH(QString, name);
        QScopedPointer<BwImage> small(testPicture());
        QVERIFY(small->save(path(name), nullptr));
        BwImage large(200, 100, BwImageFormat8, BwColor(0, 0, 0, 1));
        // Random noise keeps the 200 x 100 picture from compressing small enough to fit under the
        // limit below.
        QRandomGenerator noise(3);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x)
                large.setPixel(x, y, float(noise.generateDouble()), float(noise.generateDouble()), 0, 1);
        }
        TestProgress progress;
        {
            // Within this scope the writer is expected to fail with EFBIG once the file grows past
            // 2048 bytes.
            const FileSizeLimit diskFull(2048);
            QVERIFY(!large.save(path(name), &progress));
        }
        QVERIFY2(progress.errors.join('\n').contains(qt_error_string(EFBIG)), qPrintable(progress.errors.join('\n')));
        BwImage kept;
        // The earlier 5 x 4 file must still load whole, so the failed write must not have replaced
        // or cut it.
        QVERIFY(kept.load(path(name), nullptr));
        QCOMPARE(kept.width, 5);
    }
};

QTEST_GUILESS_MAIN(TestBwImageReaderWriter)
#include "tst_bwimagereaderwriter.moc"
