/*
 * Runs the built program as a child process in batch mode on pictures, projects, skins and movies
 * it generates, and also calls the batch functions exportObjectAll, exportBatch and runBatch
 * inside this process. Each test checks the exit code, the text on standard error and which files
 * were or were not written. initTestCase builds the shared fixtures under m_root once. runProgram
 * starts every child run in m_root with a home folder named by the clock. Most other tests write
 * their own folders beside the fixtures, named after the data row. The in-process tests that
 * expect a dialog answer it from a polling QTimer, which fires while the modal dialog runs its own
 * event loop.
 */
#include "pngdata.h"
#include "foundation/widgets/appprompts.h"
#include "app/batchexport.h"
#include "app/batch/commandline.h"
#include "app/batch/batchprogress.h"
#include "foundation/bwprogress.h"
#include "foundation/bwtexthelpers.h"
#include "project/objectconfigmaps.h"
#include "skin/skin.h"
#include "skin/skinconfigmaps.h"
#include "foundation/zipfile.h"
#include "damagedjpeg.h"
#include "../image/io/damagedprofiles.h"
#include "../image/io/imagetestsupport.h"
#include "image/bwimage.h"
#include "publish/flash/flashfile.h"
#include "qtvrmaker.h"
#include "testpaths.h"

#include "filesizelimit.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cerrno>

#include <zlib.h>

namespace {

// A project of columns x 1 slots of individual pictures with these output
// items and further elements of the project.
QByteArray projectWith(int columns, const QString &outputs, const QString &rest = QString())
{
    // The placeholders are filled in two passes. %1 takes columns, then a single arg call puts
    // outputs into %2 and rest into %3, so a percent sign inside outputs is not read as a
    // placeholder. Example: projectWith(2, outputItem("flash")) gives a 2 x 1 images project whose
    // only output is that Flash item.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object>"
                          "<input><type>images</type><images/><columns>%1</columns><rows>1</rows>"
                          "<states>1</states><animations>1</animations></input>"
                          "<output>%2</output>%3<basepath>.</basepath></object></spinforgeconfig>\n")
        .arg(columns)
        .arg(outputs, rest)
        .toUtf8();
}

// A template project of columns x 1 slots; with an HTML5 output item when
// output is set, made with the page template pageTemplate.
QByteArray templateProject(int columns, const QString &output, const char *pageTemplate = "missing.bwt",
                           const QString &imagePath = QStringLiteral("images"))
{
    QString outputs;
    // A null output gives no output item at all, as in turn.sfgr. An empty but non-null one,
    // QString(""), still gives an HTML5 item with an empty file name, as in emptyoutput.sfgr. The
    // arguments go by number, not by place: output fills %1, pageTemplate fills %2 and imagePath
    // fills %3, though %3 comes first in the text.
    if (!output.isNull())
        outputs = QStringLiteral("<htmlcss><filename>%1</filename><imagepath>%3</imagepath>"
                                 "<html><filename>out/index.html</filename><template>%2</template></html></htmlcss>")
                      .arg(output, QLatin1String(pageTemplate), imagePath);
    return projectWith(columns, outputs);
}

// An output item of kind ("htmlcss", "flash", "qtvr") writing out/movie,
// without a page.
QString outputItem(const QString &kind)
{
    // The item writes out/movie with its pictures in images, for an 80 x 60 window. Its page is
    // switched off, so a run makes only the item's own file and pictures. kind goes into both the
    // opening and the closing tag.
    return QStringLiteral("<%1><filename>out/movie</filename><imagepath>images</imagepath><windowwidth>80</windowwidth>"
                          "<windowheight>60</windowheight><html><enabled>0</enabled></html></%1>")
        .arg(kind);
}

// True only when the file opens for writing and every byte goes in. An empty array still creates
// or empties the file and counts as success, which is how empty.sfgr is made.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// count small pictures named p00.jpg, p01.jpg, ... in folder.
bool writePictures(const QString &folder, int count)
{
    // Returns false at the first folder or picture that cannot be written; pictures written before
    // it stay.
    if (!QDir().mkpath(folder))
        return false;
    // Each picture gets its own hue, i * 10 modulo 360, so the pictures differ from one another.
    // Names are padded to two digits, so i = 7 gives p07.jpg and the folder lists in slot order.
    for (int i = 0; i < count; ++i) {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 10 % 360, 200, 200));
        if (!image.save(QStringLiteral("%1/p%2.jpg").arg(folder).arg(i, 2, 10, QLatin1Char('0'))))
            return false;
    }
    return true;
}

// The grid's picture file names of a project file, in document order.
QStringList projectPictures(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    // A file that cannot be opened or parsed gives an empty list, so a missing project shows up as
    // a list of the wrong size.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QStringList names;
    const QDomNodeList images = document.elementsByTagName(QStringLiteral("image"));
    for (int i = 0; i < images.size(); ++i)
        names.append(QFileInfo(images.at(i).firstChildElement(QStringLiteral("filename")).text()).fileName());
    return names;
}

// The pictures (or other files) an export wrote below folder, by path.
QMap<QString, QByteArray> writtenPictures(const QString &folder, const QStringList &patterns = {QStringLiteral("*.jpg")})
{
    QMap<QString, QByteArray> pictures;
    // QMap keeps the files sorted by path, so two snapshots compare equal whatever order the
    // iterator visits them in. A file that cannot be opened is left out.
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            pictures.insert(file.fileName(), file.readAll());
    }
    return pictures;
}

// A picture of kind at path (its suffix picks the format): "plain" 16 x 12
// colour, "grey" 16 x 12 greyscale, "tall" 200 x 70000 colour (taller than a
// JPEG file can be), "huge" a JPEG file whose header claims 13000 x 13000;
// PNG files "cut" ending inside their header, "zero width" whose header
// (with a right checksum) claims a width of 0.
bool writePicture(const QString &path, const QString &kind)
{
    // Every kind first allocates its picture. 'tall' at 200 x 70000 in 32-bit RGB takes 200 *
    // 70000 * 4 = 56,000,000 bytes. Only 'grey' gets the 8-bit greyscale format.
    QImage image(kind == QLatin1String("tall") ? QSize(200, 70000) : QSize(16, 12),
                 kind == QLatin1String("grey") ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    // The two PNG kinds are encoded in memory first, so their bytes can be changed before they
    // reach the file.
    if (kind == QLatin1String("cut") || kind == QLatin1String("zero width")) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
        // 'cut' keeps only the first 40 bytes of the encoded file.
        if (kind == QLatin1String("cut"))
            return writeFile(path, png.left(40));
        // In the PNG layout the first chunk's data starts at byte 16 with the width, so a
        // big-endian 0 written there makes the header claim width 0.
        qToBigEndian(quint32(0), png.data() + 16);
        // The chunk's checksum covers its 4-byte type at offset 12 and its 13 data bytes, 17 bytes
        // in all, and sits right after them at 12 + 17 = 29. Recomputing it keeps the checksum
        // right, so the zero width is the only thing wrong.
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17)), png.data() + 29);
        return writeFile(path, png);
    }
    // Every kind other than 'huge' is saved straight to path, in the format its suffix picks.
    if (kind != QLatin1String("huge"))
        return image.save(path);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The JPEG is encoded in memory and the first place of the two marker bytes is found. The
    // result is -1 when saving fails or the bytes are absent, and then no file is written.
    const int frame = image.save(&buffer, "JPEG") ? int(jpeg.indexOf("\xff\xc0")) : -1;
    if (frame < 0)
        return false;
    // The 16-bit big-endian values at frame + 5 and frame + 7 both become 13000: high byte 13000
    // >> 8 = 50, low byte 13000 & 0xff = 200. The pixel data stays that of a 16 x 12 picture, so
    // only the header claims the large size.
    for (int at : {frame + 5, frame + 7}) {
        jpeg[at] = char(13000 >> 8);
        jpeg[at + 1] = char(13000 & 0xff);
    }
    return writeFile(path, jpeg);
}

// The colour profile of each JPEG picture a written file holds: a JPEG
// file, a QuickTime VR movie's samples or a Flash movie's picture tags.
QList<QByteArray> jpegProfilesIn(const QString &path)
{
    // For a .swf file the raw bytes are replaced by the data of the two JPEG tag kinds, joined, so
    // the scan below sees only the movie's pictures. A movie that cannot be opened gives no
    // profiles; other files are scanned as they are.
    QByteArray bytes = imagetest::readFile(path);
    if (path.endsWith(QLatin1String(".swf"))) {
        FlashFile movie;
        if (!movie.openFile(path))
            return {};
        bytes.clear();
        for (const FTag &tag : std::as_const(movie.tags)) {
            if (tag.code == FlashFile::DefineBitsJPEG2 || tag.code == FlashFile::DefineBitsJPEG3)
                bytes += tag.data;
        }
    }
    QList<QByteArray> profiles;
    const QByteArray start("\xFF\xD8\xFF");
    // Every place the three start bytes occur counts as one picture, and the next search begins
    // just past them. Each picture adds one entry, so the list's size counts the pictures found.
    for (qsizetype at = bytes.indexOf(start); at >= 0; at = bytes.indexOf(start, at + start.size()))
        profiles << imagetest::jpegIccProfile(bytes, at);
    return profiles;
}

// The HTML5 output the colour profile tests export, without a page: its
// pictures, or level tiles of them.
QString htmlPicturesOutput(bool tiles = false)
{
    // With tiles on, level tiles are switched on with a tile size of 32 and one level of width 64.
    // The page is off, so only object.xml and the pictures or tiles are written.
    return QStringLiteral("<htmlcss><filename>out/object.xml</filename><imagepath>images</imagepath>%1"
                          "<html><enabled>0</enabled></html></htmlcss>")
        .arg(tiles ? QStringLiteral("<leveltileenabled>1</leveltileenabled><leveltilesize>32</leveltilesize>"
                                    "<leveltile><width>64</width></leveltile>")
                   : QString());
}

// The profile of each JPEG picture written at `target`: a file, or the
// pictures below a folder, whose names go to `files`.
QList<QByteArray> jpegProfilesWritten(const QString &target, QStringList *files)
{
    *files = QFileInfo(target).isDir() ? writtenPictures(target).keys() : QStringList{target};
    // A folder is searched below it for .jpg files; anything else is taken as one file. files is
    // filled before any profile is read, so a failing check can print which files were looked at.
    QList<QByteArray> profiles;
    for (const QString &file : std::as_const(*files))
        profiles += jpegProfilesIn(file);
    return profiles;
}

// Two 64 x 48 photographs of one colour in Adobe RGB, p00.jpg and p01.jpg,
// in folder/pictures: with the profile embedded, or named only by their
// EXIF data. Needs the tools convert and exiftool.
bool writeAdobeRgbPictures(const QString &folder, bool byExif)
{
    // The program's own Adobe RGB profile is written to wide.icc, so the embedded profile and the
    // one the test compares with are the same bytes.
    const QString profile = folder + QStringLiteral("/wide.icc");
    if (!QDir().mkpath(folder + QStringLiteral("/pictures")) || !writeFile(profile, BwImage::adobeRgbProfile()))
        return false;
    for (const char *name : {"p00.jpg", "p01.jpg"}) {
        const QString path = folder + QStringLiteral("/pictures/") + QLatin1String(name);
        // Each picture is one flat colour of 64 x 48 made by convert. convert embeds wide.icc only
        // when byExif is false.
        QStringList convert{"-size", "64x48", "xc:rgb(128,64,200)"};
        if (!byExif)
            convert << "-profile" << profile;
        int code = -1;
        // convert << path appends the output path to the list in place before it is passed. Any
        // code other than 0 fails.
        imagetest::runTool(QStringLiteral("convert"), convert << path, &code);
        if (code != 0)
            return false;
        if (byExif) {
            // The EXIF route writes colour-space and chromaticity tags instead of a profile,
            // overwriting the file in place.
            imagetest::runTool(QStringLiteral("exiftool"),
                               {"-overwrite_original", "-ColorSpace#=65535", "-InteropIndex=R03",
                                "-WhitePoint=0.313 0.329", "-PrimaryChromaticities=0.64 0.33 0.21 0.71 0.15 0.06",
                                "-YCbCrCoefficients=0.299 0.587 0.114", path},
                               &code);
            if (code != 0)
                return false;
        }
    }
    return true;
}

// The centre pixel of a picture file's bytes, converted to sRGB from the
// profile it carries (none counts as sRGB).
QColor centreInSrgb(const QByteArray &bytes, const QString &suffix)
{
    // BwImage loads from a path, so the bytes go through a file in a temporary folder that is
    // removed on return. Any failure gives an invalid QColor, which the caller checks.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.") + suffix);
    BwImage picture;
    if (!writeFile(path, bytes) || !picture.load(path, nullptr) || picture.isNull())
        return QColor();
    // The picture is converted before the QImage is taken, so the centre pixel is read after
    // conversion. For a 64 x 48 picture that pixel is at (32, 24).
    picture.convertToIccProfile(QByteArray());
    const QImage image = picture.toQImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Runs the real program in batch mode on generated pictures, as a droplet or
// a script would, with no display and a home folder of its own.
class TestBatchExport : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots in the order they are declared. Each name_data slot fills the
    // rows of the slot called name, and initTestCase runs once before all of them.
    void initTestCase();
    void run_data();
    void run();
    void folderBecomesProject();
    void latin1TemplateBecomesProject();
    void unknownOutputKindKept();
    void hotspotMasksAreNoPictures();
    void multiRowSequenceExports();
    void emptyHomeGetsOutput();
    void cancelStopsBetweenOutputs();
    void confirmationDialogAnswerDecides_data();
    void confirmationDialogAnswerDecides();
    void askedUserDataKeptWhole();
    void errorsSummedUpWithWindow_data();
    void errorsSummedUpWithWindow();
    void exportBuildsNoThumbnails();
    void windowsLoadedOnlyForRunsThatShowThem_data();
    void windowsLoadedOnlyForRunsThatShowThem();
    void sourcePicturesKept();
    void damagedPictureFailsTheRun_data();
    void damagedPictureFailsTheRun();
    void damagedTiffOrPhotoshopFailsTheRun_data();
    void damagedTiffOrPhotoshopFailsTheRun();
    void skinProblemsFailTheRun_data();
    void skinProblemsFailTheRun();
    void damagedFirstMoviePictureKeepsOutput_data();
    void damagedFirstMoviePictureKeepsOutput();
    void impossibleCropKeepsOutput_data();
    void impossibleCropKeepsOutput();
    void projectFileKeepsToItsFolder_data();
    void projectFileKeepsToItsFolder();
    void pictureProblemsFailWithTheReason_data();
    void pictureProblemsFailWithTheReason();
    void exportedPicturesKeepTheSourceProfile_data();
    void exportedPicturesKeepTheSourceProfile();
    void endsAtOnceWithoutDisplay_data();
    void endsAtOnceWithoutDisplay();
    void cancelledDialogIsTold_data();
    void cancelledDialogIsTold();
    void debugLogIsPlainText();
    void unusableProfilesAreNamedAndLeftOut_data();
    void unusableProfilesAreNamedAndLeftOut();
    void packagePreviewShowsTheSourceColours_data();
    void packagePreviewShowsTheSourceColours();
    void sizesBeyondTheirBoundsAreRefused_data();
    void sizesBeyondTheirBoundsAreRefused();

private:
    // What a child run leaves: its exit code and everything it wrote to standard error. Standard
    // output is not kept.
    struct Result
    {
        // -1 when the program crashed or was stopped at the limit.
        int exitCode = -1;
        // Decoded from the local 8-bit encoding, and read only after the process has ended or been
        // killed.
        QString errors;
    };
    // Runs the program; with a limit (in milliseconds) it is stopped there,
    // so that a run waiting for ever fails the test instead of hanging it.
    Result runProgram(const QStringList &arguments, const QStringList &environment = {}, int limit = -1);

    // Removed, with all it holds, when the test object is destroyed. That removes the shared
    // fixtures and every run's home folder together.
    QTemporaryDir m_dir;
    // The folder that holds the shared fixtures and that every child run starts in; its name
    // contains blanks and quotes.
    QString m_root;
};

void TestBatchExport::initTestCase()
{
    // Test mode points this process's standard paths at test folders, so the in-process exports
    // keep away from the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Braces, blanks and quotes in every path the program is handed.
    m_root = m_dir.filePath(QStringLiteral("shots 'n \"takes\""));
    QVERIFY(QDir().mkpath(m_root));
    // turn.sfgr has 12 slots and no output item; it is the template most runs go through.
    QVERIFY(writeFile(m_root + QStringLiteral("/turn.sfgr"), templateProject(12, QString())));
    // withoutput.sfgr writes under /proc, where no folder can be made on Linux, so its output
    // cannot be written. The "failing output" row and cancelStopsBetweenOutputs use it.
    QVERIFY(writeFile(m_root + QStringLiteral("/withoutput.sfgr"), templateProject(12, QStringLiteral("/proc/no-such-folder/$n.xml"))));
    // html5.sfgr writes out/$n.xml and a page from the built-in normal.bwt. $n becomes the input's
    // name, so the vase folder gives out/vase.xml.
    QVERIFY(writeFile(m_root + QStringLiteral("/html5.sfgr"), templateProject(12, QStringLiteral("out/$n.xml"), "normal.bwt")));
    // An HTML5 item with an empty file name; the "outputs without file name" row expects it to
    // make nothing and still succeed.
    QVERIFY(writeFile(m_root + QStringLiteral("/emptyoutput.sfgr"), templateProject(12, QString(""))));
    // An output of a kind no writer has (kept in the file) beside one that is made.
    QVERIFY(writeFile(m_root + QStringLiteral("/unknownkind.sfgr"),
                      projectWith(12, QStringLiteral("<htmlcsss><filename>out/$n.xml</filename></htmlcsss>")
                                          + outputItem(QStringLiteral("htmlcss")))));
    // page.sfgr holds HTML rather than a project, for the "template that is no project" row.
    QVERIFY(writeFile(m_root + QStringLiteral("/page.sfgr"), "<html><head><title>Turn</title></head><body/></html>"));
    const QString alerting = m_root + QStringLiteral("/alert.bwt");
    // The template's only content is a script alert. The run must pass its text to standard error
    // with the 'HTML: ' prefix.
    QVERIFY(writeFile(alerting, "<?bws alert('Hello from the template'); ?>\n"));
    // The page template is given by its absolute path under m_root. templateProject takes it as a
    // C string; the temporary from toUtf8() lives until the whole call has returned.
    QVERIFY(writeFile(m_root + QStringLiteral("/alert.sfgr"),
                      templateProject(12, QStringLiteral("out/$n.xml"), alerting.toUtf8().constData())));
    // broken.sfgr stops in the middle of the document and empty.sfgr has no bytes: two ways a
    // project fails to parse.
    QVERIFY(writeFile(m_root + QStringLiteral("/broken.sfgr"), "<spinforgeconfig><object>"));
    QVERIFY(writeFile(m_root + QStringLiteral("/empty.sfgr"), QByteArray()));
    // outside.sfgr names an output two folders above the project, so it is refused unless
    // --allowoutside is given.
    QVERIFY(writeFile(m_root + QStringLiteral("/outside.sfgr"), templateProject(12, QStringLiteral("../../elsewhere/$n.xml"), "normal.bwt")));
    // intofolder.sfgr writes both its XML and its pictures into the pictures' own folder (image
    // path '.'), which is the setting sourcePicturesKept needs.
    QVERIFY(writeFile(m_root + QStringLiteral("/intofolder.sfgr"),
                      templateProject(4, QStringLiteral("$n.xml"), "normal.bwt", QStringLiteral("."))));
    // vase holds the 12 pictures most rows use. The one-byte a.preview.jpg beside them must not
    // count as a 13th picture, since the 12-slot rows on vase expect success.
    QVERIFY(writePictures(m_root + QStringLiteral("/vase"), 12));
    QVERIFY(writeFile(m_root + QStringLiteral("/vase/a.preview.jpg"), QByteArray("x")));
    // thirteen has one picture more than turn.sfgr's 12 slots.
    QVERIFY(writePictures(m_root + QStringLiteral("/thirteen"), 13));
    // A movie project whose movie is gone.
    QVERIFY(writeFile(m_root + QStringLiteral("/moved.sfgr"),
                      QByteArray(templateProject(4, QStringLiteral("moved/$n.xml"), "normal.bwt"))
                          .replace("<type>images</type><images/>", "<type>qtvr</type>")
                          .replace("<object>", "<object><filename>gone.mov</filename>")));
    // Three of four pictures damaged: one cut short, one of other bytes, one empty.
    QVERIFY(writeFile(m_root + QStringLiteral("/html5four.sfgr"), templateProject(4, QStringLiteral("out/$n.xml"), "normal.bwt")));
    // Only p00 and p01 start as real pictures. p01 is then cut to its first 20 bytes, and p02
    // (3000 'x' bytes) and p03 (empty) are added, making four for html5four.sfgr.
    QVERIFY(writePictures(m_root + QStringLiteral("/damaged"), 2));
    QFile whole(m_root + QStringLiteral("/damaged/p01.jpg"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // The 20 bytes are read before writeFile truncates the same file, because the argument is
    // evaluated first.
    QVERIFY(writeFile(m_root + QStringLiteral("/damaged/p01.jpg"), whole.read(20)));
    QVERIFY(writeFile(m_root + QStringLiteral("/damaged/p02.jpg"), QByteArray(3000, 'x')));
    QVERIFY(writeFile(m_root + QStringLiteral("/damaged/p03.jpg"), QByteArray()));
    // A movie of four pictures, three of them damaged: other bytes, cut in
    // half, zeros in the middle; and a project that exports it.
    if (!QtvrMaker::python().isEmpty()) {
        const QString folder = m_root + QStringLiteral("/movie");
        QVERIFY(writePictures(folder, 4));
        QFile picture(folder + QStringLiteral("/p00.jpg"));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray whole = picture.readAll();
        QVERIFY(writeFile(folder + QStringLiteral("/p01.jpg"), QByteArray(3000, 'x')));
        // p02 keeps the first half of the bytes. p03 keeps its length but has its middle third
        // zeroed: in a 900-byte file, bytes 300 to 599 become 0.
        QVERIFY(writeFile(folder + QStringLiteral("/p02.jpg"), whole.left(whole.size() / 2)));
        QVERIFY(writeFile(folder + QStringLiteral("/p03.jpg"),
                          QByteArray(whole).replace(whole.size() / 3, whole.size() / 3, QByteArray(whole.size() / 3, 0))));
        QStringList pictures;
        for (int i = 0; i < 4; ++i)
            pictures << folder + QStringLiteral("/p0%1.jpg").arg(i);
        // The movie is built at 16 x 12 from the four files as they are. make returns an error
        // text, which is empty on success.
        const QString made = QtvrMaker::make(m_root + QStringLiteral("/spoilt.mov"), pictures, {"--size", "16", "12"});
        QVERIFY2(made.isEmpty(), qPrintable(made));
        QVERIFY(writeFile(m_root + QStringLiteral("/spoilt.sfgr"),
                          QByteArray(templateProject(4, QStringLiteral("spoilt/$n.xml"), "normal.bwt"))
                              .replace("<type>images</type><images/>", "<type>qtvr</type>")
                              .replace("<object>", "<object><filename>spoilt.mov</filename>")));
    }
}

TestBatchExport::Result TestBatchExport::runProgram(const QStringList &arguments, const QStringList &environment,
                                                    int limit)
{
    // Each run gets a home folder named by the clock in milliseconds, inside the test's temporary
    // folder.
    const QString home = m_dir.filePath(QStringLiteral("home-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    QDir().mkpath(home);
    QProcess process;
    QProcessEnvironment variables = TestPaths::programEnvironment(home);
    // Each extra variable is split at its first '=', so 'QT_LOGGING_RULES=*.debug=true' sets
    // QT_LOGGING_RULES to '*.debug=true'. A later entry replaces an earlier one of the same name.
    for (const QString &variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(variables);
    // The working folder is m_root, so relative paths resolve there and the --debug log is
    // expected there.
    process.setWorkingDirectory(m_root);
    process.start(TestPaths::program(), arguments);
    Result result;
    // A limit of -1 waits as long as the run takes. When a limit passes, the process is killed and
    // reaped, and exitCode keeps -1. A crash also gives -1.
    if (!process.waitForFinished(limit)) {
        process.kill();
        process.waitForFinished();
    } else {
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // Standard error is read whole at the end, whether the run finished or was killed.
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// Each row holds the program's arguments, the expected exit code and texts that must all appear on
// standard error. A text that begins with a line break must stand at the start of a line.
void TestBatchExport::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("messages");

    const QString root = m_root;
    const QString vase = root + QStringLiteral("/vase");
    const QString turn = root + QStringLiteral("/turn.sfgr");

    QTest::newRow("folder through template, no output")
        << QStringList{"-x", "--nooutput", vase, "-t", turn} << 0 << QStringList{};
    QTest::newRow("picture count differs")
        << QStringList{"-x", root + "/thirteen", "-t", turn} << 1
        << QStringList{"Number of images in the folder (13) doesn't match the number of images in the project (12)!"};
    // Paths given before -x are taken one picture at a time, so each picture of vase is refused as
    // not being a folder. Only the first and last names are checked.
    QTest::newRow("folder before -x: each picture on its own")
        << QStringList{vase, "-x", "-t", turn} << 1
        << QStringList{QStringLiteral("You need to provide a folder with images (%1/p00.jpg)!").arg(vase),
                       QStringLiteral("You need to provide a folder with images (%1/p11.jpg)!").arg(vase)};
    QTest::newRow("no template")
        << QStringList{"-x", vase} << 1 << QStringList{"No template project given"};
    QTest::newRow("broken template")
        << QStringList{"-x", vase, "-t", root + "/broken.sfgr"} << 1
        << QStringList{QStringLiteral("The project '%1/broken.sfgr' can't be loaded.").arg(root)};
    // Without -t the project file itself is exported. The parser's message, with its line, is
    // expected first, then the load failure, each on its own line.
    QTest::newRow("empty project file")
        << QStringList{"-x", root + "/empty.sfgr"} << 1
        << QStringList{"\nError: Premature end of document.\nLine 1, Column ",
                       QStringLiteral("\nError: The project '%1/empty.sfgr' can't be loaded.").arg(root)};
    // 'Error: ' is only checked to be present; run() checks separately that no line holds it
    // twice.
    QTest::newRow("failing output is reported")
        << QStringList{"-x", vase, "-t", root + "/withoutput.sfgr"} << 1
        << QStringList{"Exporting vase.xml", "Error: "};
    QTest::newRow("template alert goes to standard error")
        << QStringList{"-x", vase, "-t", root + "/alert.sfgr"} << 0 << QStringList{"HTML: Hello from the template"};
    const QString damaged = root + QStringLiteral("/damaged");
    QTest::newRow("damaged pictures are named")
        << QStringList{"-x", damaged, "-t", root + "/html5four.sfgr"} << 1
        << QStringList{QStringLiteral("Picture file '%1/p01.jpg' can't be read: ").arg(damaged),
                       QStringLiteral("Picture file '%1/p02.jpg' can't be read: ").arg(damaged),
                       QStringLiteral("Picture file '%1/p03.jpg' can't be read: ").arg(damaged)};
    const QString movie = root + QStringLiteral("/spoilt.mov");
    QTest::newRow("damaged pictures of a movie are named")
        << QStringList{"-x", root + "/spoilt.sfgr"} << 1
        << QStringList{QStringLiteral("Picture 2 of the movie '%1' is damaged.").arg(movie),
                       QStringLiteral("Picture 3 of the movie '%1' is damaged.").arg(movie),
                       QStringLiteral("Picture 4 of the movie '%1' is damaged.").arg(movie)};
    // The movie's read error is told first, then that its outputs are not written; both name
    // gone.mov under m_root.
    QTest::newRow("movie that was moved is named, its outputs not written")
        << QStringList{"-x", root + "/moved.sfgr"} << 1
        << QStringList{QStringLiteral("The QuickTime VR movie '%1/gone.mov' cannot be read: ").arg(root),
                       QStringLiteral("The output is not written: its pictures come from the QuickTime VR movie '%1/gone.mov'")
                           .arg(root)};
    // turn.sfgr has no output item, so going through it without --nooutput exports nothing and
    // fails the run.
    QTest::newRow("project without outputs exports nothing")
        << QStringList{"-x", vase, "-t", turn} << 1
        << QStringList{QStringLiteral("Nothing is exported: the project '%1' has no outputs.").arg(turn)};
    // 'htmlcsss' is a kind with no writer. The run still writes the htmlcss item out/movie, whose
    // 'Exporting movie' line must appear, and exits with 1.
    QTest::newRow("output of an unknown kind is named, the others made")
        << QStringList{"-x", vase, "-t", root + "/unknownkind.sfgr"} << 1
        << QStringList{QStringLiteral("The output 'htmlcsss' of the project '%1/unknownkind.sfgr' is not created: "
                                      "there is no output of that kind.")
                           .arg(root),
                       "Exporting movie"};
    QTest::newRow("template that is no project")
        << QStringList{"-x", vase, "-t", root + "/page.sfgr"} << 1
        << QStringList{"The file is not a project: it holds <head> where a project holds <object>.",
                       QStringLiteral("The project '%1/page.sfgr' can't be loaded.").arg(root)};
    // The item with an empty file name is skipped without an error, so the run succeeds.
    QTest::newRow("outputs without file name make nothing")
        << QStringList{"-x", vase, "-t", root + "/emptyoutput.sfgr"} << 0 << QStringList{};
    // Without a template the movie is not converted; the reason only has to mention 'QuickTime
    // VR'.
    QTest::newRow("movie without template is not converted")
        << QStringList{"-x", root + "/clip.mov"} << 1 << QStringList{"QuickTime VR"};
    // With -t the movie path is taken as the folder to fill the template from, which it is not.
    QTest::newRow("movie with template goes through it")
        << QStringList{"-x", root + "/clip.mov", "-t", turn} << 1
        << QStringList{QStringLiteral("You need to provide a folder with images (%1/clip.mov)!").arg(root)};
    // The refusal must also name --allowoutside, the option that lets such a write through.
    QTest::newRow("writing outside the project's folder is refused")
        << QStringList{"-x", vase, "-t", root + "/outside.sfgr"} << 1
        << QStringList{"would write outside the project's folder", "--allowoutside"};
    QTest::newRow("--allowoutside lets it")
        << QStringList{"-x", "--allowoutside", vase, "-t", root + "/outside.sfgr"} << 0
        << QStringList{"Exporting vase.xml"};
    // --swf takes the next argument as its value, so the movie path there is not exported. Only
    // emptyoutput.sfgr is, and it writes nothing.
    QTest::newRow("--swf file is not a path")
        << QStringList{"--swf", root + "/clip.mov", "-x", "--nooutput", root + "/emptyoutput.sfgr"} << 0 << QStringList{};
}

void TestBatchExport::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, messages);
    // Rows that go through spoilt.sfgr need the movie made in initTestCase, which exists only when
    // python3 is installed.
    if (arguments.last().endsWith(QLatin1String("spoilt.sfgr")) && QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    const Result result = runProgram(arguments);
    QTEST(result.exitCode, "exitCode");
    // Standard error starts with a line break: every message is found at the start of its line.
    const QString errors = QLatin1Char('\n') + result.errors;
    for (const QString &message : messages)
        QVERIFY2(errors.contains(message), qPrintable(result.errors));
    // A reason that brings its own prefix gets no second one.
    for (const QString &line : result.errors.split(QLatin1Char('\n')))
        QVERIFY2(line.count(QLatin1String("Error:")) <= 1, qPrintable(line));
}

void TestBatchExport::folderBecomesProject()
{
    const QString vase = m_root + QStringLiteral("/vase");
    const QString written = vase + QStringLiteral("/vase.sfgr");
    // The project file left by an earlier test is removed, so the check below sees only what this
    // run writes.
    QFile::remove(written);
    const Result result = runProgram({"-x", "--nooutput", "--createprojectfile", vase, "-t", m_root + "/turn.sfgr"});
    QCOMPARE(result.exitCode, 0);
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        expected.append(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    // --createprojectfile writes vase/vase.sfgr, named after the folder, listing the 12 pictures
    // in name order p00.jpg to p11.jpg.
    QCOMPARE(projectPictures(written), expected);

    // On a full disk the project file stays as it was, the reason is told and
    // the run fails.
    {
        // While this block is open, FileSizeLimit makes the run's writes fail as on a full disk.
        // The program must then report the system's text for EFBIG.
        const FileSizeLimit diskFull(64);
        const Result full = runProgram({"-x", "--nooutput", "--createprojectfile", vase, "-t", m_root + "/turn.sfgr"});
        QCOMPARE(full.exitCode, 1);
        QVERIFY2(full.errors.contains(qt_error_string(EFBIG)), qPrintable(full.errors));
    }
    // After the failed run the file still lists the same 12 pictures, so the earlier file was
    // neither cut nor replaced.
    QCOMPARE(projectPictures(written), expected);
}

// A template another tool wrote in Latin-1 gives a project file whose title
// reads the same.
void TestBatchExport::latin1TemplateBecomesProject()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("cup"));
    QVERIFY(writePictures(folder, 12));
    const QString title = QStringLiteral("caf\u00e9 cr\u00e8me");
    const QString templateFile = dir.filePath(QStringLiteral("latin1.sfgr"));
    // The template is built as UTF-8 text, its declaration is changed to ISO-8859-1, and it is
    // then encoded in Latin-1. This makes é and è single bytes, as the declaration says.
    QVERIFY(writeFile(templateFile, QString::fromUtf8(projectWith(12, QString(),
                                                                  QStringLiteral("<userdata><title>%1</title></userdata>")
                                                                      .arg(title)))
                                        .replace(QLatin1String("utf-8"), QLatin1String("ISO-8859-1"))
                                        .toLatin1()));
    const Result result = runProgram({"-x", "--nooutput", "--createprojectfile", folder, "-t", templateFile});
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    QFile written(folder + QStringLiteral("/cup.sfgr"));
    QDomDocument document;
    QVERIFY(written.open(QIODevice::ReadOnly) && document.setContent(&written));
    // The written project, read through its own declaration, must give back the title exactly.
    QCOMPARE(document.elementsByTagName(QStringLiteral("title")).at(0).toElement().text(), title);
}

// An output of a kind no writer has fails the run, yet the project file
// written keeps it whole, and the other outputs are made.
void TestBatchExport::unknownOutputKindKept()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("jug"));
    QVERIFY(writePictures(folder, 12));
    const Result result = runProgram({"-x", "--createprojectfile", folder, "-t", m_root + "/unknownkind.sfgr"});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(QStringLiteral("The output 'htmlcsss'")), qPrintable(result.errors));
    // The known htmlcss item was still made, although the run fails because of the other item.
    QVERIFY(QFileInfo(folder + QStringLiteral("/out/movie")).isFile());
    QFile project(folder + QStringLiteral("/jug.sfgr"));
    QDomDocument written;
    QVERIFY(project.open(QIODevice::ReadOnly) && written.setContent(&project));
    // The first output element must still be the unknown 'htmlcsss' with its file name, followed
    // by the htmlcss item. This shows the order and contents of the template's outputs were kept.
    const QDomElement output = written.documentElement().firstChildElement(QStringLiteral("object"))
                                   .firstChildElement(QStringLiteral("output"));
    const QDomElement kept = output.firstChildElement();
    QCOMPARE(kept.tagName(), QStringLiteral("htmlcsss"));
    QCOMPARE(kept.firstChildElement(QStringLiteral("filename")).text(), QStringLiteral("out/$n.xml"));
    QCOMPARE(kept.nextSiblingElement().tagName(), QStringLiteral("htmlcss"));
}

// The hotspot masks written beside the pictures stay out of the grid: the
// folder's 12 pictures fill the template of 12 and the export succeeds.
void TestBatchExport::hotspotMasksAreNoPictures()
{
    const QString folder = m_root + QStringLiteral("/masked");
    QVERIFY(writePictures(folder, 12));
    // The masks are two-colour indexed PNGs named after p00 and p07 with '_hs'. If they were
    // counted, the folder would hold 14 pictures for 12 slots and the run would fail.
    QImage mask(16, 12, QImage::Format_Indexed8);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    mask.fill(1);
    QVERIFY(mask.save(folder + QStringLiteral("/p00_hs.png")));
    QVERIFY(mask.save(folder + QStringLiteral("/p07_hs.png")));
    const Result result =
        runProgram({"-x", "--createprojectfile", folder, "-t", m_root + QStringLiteral("/html5.sfgr")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        expected.append(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    QCOMPARE(projectPictures(folder + QStringLiteral("/masked.sfgr")), expected);
    // The output writes one JPEG per slot, 12 in all, and none for the masks.
    QCOMPARE(QDir(folder + QStringLiteral("/out/images")).entryList({QStringLiteral("*.jpg")}).size(), 12);
}

// A sequence project of 24 columns and 12 rows, its pictures named by a
// pattern of both: every picture is found and exported.
void TestBatchExport::multiRowSequenceExports()
{
    const int columns = 24;
    const int rows = 12;
    const QString folder = m_root + QStringLiteral("/sequence");
    QVERIFY(QDir().mkpath(folder));
    // Files are named sample-RR-CC.jpg, two-digit row first and then column; row 3, column 15
    // gives sample-03-15.jpg. There are 24 x 12 = 288 files.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(column * 15, 40 + row * 15, 200));
            QVERIFY(image.save(QStringLiteral("%1/sample-%2-%3.jpg")
                                   .arg(folder)
                                   .arg(row, 2, 10, QLatin1Char('0'))
                                   .arg(column, 2, 10, QLatin1Char('0'))));
        }
    const QString project = folder + QStringLiteral("/sequence.sfgr");
    // The sequence pattern builds each slot's file name, padding row and column to two digits with
    // lfill, the same way the files were named.
    QVERIFY(writeFile(project, QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object><input><type>sequence</type>"
        "<sequencepattern>'sample-' + lfill(row,2,'0') + '-' + lfill(column,2,'0') + '.jpg'</sequencepattern>"
        "<columns>%1</columns><rows>%2</rows><states>1</states><animations>1</animations></input>"
        "<output><htmlcss><filename>out/$n.xml</filename><html><filename>out/index.html</filename>"
        "<template>normal.bwt</template></html></htmlcss></output><basepath>.</basepath></object>"
        "</spinforgeconfig>\n").arg(columns).arg(rows).toUtf8()));

    const Result result = runProgram({"-x", project});
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    // A slot whose file is missed is reported as 'not found', so the absence of that text shows
    // every name matched.
    QVERIFY2(!result.errors.contains(QStringLiteral("not found")), qPrintable(result.errors));
    const QStringList written = QDir(folder + QStringLiteral("/out/images")).entryList({QStringLiteral("*.jpg")});
    // One written picture per slot: 288.
    QCOMPARE(written.size(), columns * rows);
}

// The built-in templates are installed on the way: a first run in an empty
// home folder without display makes the whole page.
void TestBatchExport::emptyHomeGetsOutput()
{
    const QString vase = m_root + QStringLiteral("/vase");
    const Result result = runProgram({"-x", vase, "-t", m_root + "/html5.sfgr"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    // The XML, the page, the player script and the last of the 12 pictures (img_0_0_11.jpg) must
    // all exist. The player script comes from the built-in files installed into the empty home.
    for (const char *name : {"/out/vase.xml", "/out/index.html", "/out/spinforge_player.js", "/out/images/img_0_0_11.jpg"})
        QVERIFY2(QFile::exists(vase + QLatin1String(name)), name);
}

// A progress that asks to stop once the first output item is reached.
class CancellingProgress : public BwProgress
{
public:
    // Asks to stop at the first check made after the progress has a maximum above zero and a value
    // of zero or more. Work done before the progress range is set goes on.
    bool canceled() override { return value() >= 0 && maximum() > 0; }
};

void TestBatchExport::cancelStopsBetweenOutputs()
{
    CancellingProgress progress;
    // The progress asks to stop on reaching withoutput.sfgr's one output item. The export must
    // therefore end as cancelled rather than fail on that item's path.
    const int result = exportObjectAll(m_root + QStringLiteral("/withoutput.sfgr"), &progress, QString(), 0, nullptr);
    QCOMPARE(result, int(BatchCanceled));
}

void TestBatchExport::confirmationDialogAnswerDecides_data()
{
    // Each row gives the flag that asks for one dialog, the dialog's class, and whether a project
    // file or a folder goes through. It also gives the title the dialog must show, whether it is
    // accepted, and the result the export must return.
    QTest::addColumn<int>("flag");
    QTest::addColumn<QByteArray>("dialogClass");
    QTest::addColumn<bool>("projectFile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("result");
    const QByteArray processing = "DialogImageProcessing";
    const QByteArray viewing = "DialogObjectViewingParameter";
    const QByteArray userData = "DialogObjectUserdata";
    // A folder of pictures through a template: the dialogs name the folder.
    QTest::newRow("processing closed") << int(BatchAskProcess) << processing << false << "Image Processing vase" << true
                                       << int(BatchDone);
    // Cancelling the processing dialog or the viewing dialog gives the same result,
    // BatchRejectedProcessing. Only the user data dialog has its own result,
    // BatchRejectedUserData.
    QTest::newRow("processing cancelled") << int(BatchAskProcess) << processing << false << "Image Processing vase"
                                          << false << int(BatchRejectedProcessing);
    QTest::newRow("viewing closed") << int(BatchAskViewingParameters) << viewing << false
                                    << "Viewing Parameters vase" << true << int(BatchDone);
    QTest::newRow("viewing cancelled") << int(BatchAskViewingParameters) << viewing << false
                                       << "Viewing Parameters vase" << false << int(BatchRejectedProcessing);
    QTest::newRow("user data closed") << int(BatchAskUserData) << userData << false << "User Data vase" << true
                                      << int(BatchDone);
    QTest::newRow("user data cancelled") << int(BatchAskUserData) << userData << false << "User Data vase" << false
                                         << int(BatchRejectedUserData);
    // A project file: the dialogs name it.
    QTest::newRow("processing of a project file") << int(BatchAskProcess) << processing << true
                                                  << "Image Processing asked.sfgr" << true << int(BatchDone);
    QTest::newRow("viewing of a project file") << int(BatchAskViewingParameters) << viewing << true
                                               << "Viewing Parameters asked.sfgr" << false
                                               << int(BatchRejectedProcessing);
    QTest::newRow("user data of a project file") << int(BatchAskUserData) << userData << true
                                                 << "User Data asked.sfgr" << true << int(BatchDone);
}

void TestBatchExport::confirmationDialogAnswerDecides()
{
    QFETCH(int, flag);
    QFETCH(QByteArray, dialogClass);
    QFETCH(bool, projectFile);
    QFETCH(QString, title);
    QFETCH(bool, accept);
    QFETCH(int, result);
    // A project file of the pictures, as the batch export writes it.
    const QString asked = m_root + QStringLiteral("/asked");
    // asked.sfgr is made once, by an in-process export with no output, and later rows reuse it.
    if (projectFile && !QFileInfo::exists(asked + QStringLiteral("/asked.sfgr"))) {
        QVERIFY(writePictures(asked, 12));
        QCOMPARE(exportObjectAll(m_root + QStringLiteral("/turn.sfgr"), nullptr, asked,
                                 BatchCreateProjectFile | BatchNoOutput, nullptr),
                 int(BatchDone));
    }
    QString shownTitle;
    // Answers the dialog once it runs modally (the editor's first load shows a progress window on top).
    QTimer answer;
    // Fires every 100 ms while exportObjectAll runs the dialog's own event loop. It acts only on a
    // visible dialog of the row's class that is the active modal window, so a progress window or
    // another dialog on screen is left alone.
    connect(&answer, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(window);
            if (!dialog || !dialog->isVisible() || QApplication::activeModalWidget() != dialog
                || !dialog->inherits(dialogClass.constData()))
                continue;
            // The timer stops before answering, so the dialog is answered once. The title is kept
            // for the check below and stays empty if no dialog was seen.
            answer.stop();
            shownTitle = dialog->windowTitle();
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        }
    });
    answer.start(100);
    BwProgress progress;
    // As the batch export runs a folder through the template, or a project file.
    const int code = projectFile
        ? exportObjectAll(asked + QStringLiteral("/asked.sfgr"), &progress, QString(), flag | BatchNoOutput, nullptr)
        : exportObjectAll(m_root + QStringLiteral("/turn.sfgr"), &progress, m_root + QStringLiteral("/vase"),
                          flag | BatchNoOutput, nullptr);
    QCOMPARE(code, result);
    QCOMPARE(shownTitle, title);
}

// --askud: the dialog closed with Enter and no edit lets the texts go on
// whole, here into the project file the run writes.
void TestBatchExport::askedUserDataKeptWhole()
{
    // 1200 copies of a line holding markup characters, an ampersand, quotes, a tab and a line
    // break. Any trimming, escaping or cutting of the text would change it.
    const QString description = QStringLiteral("Line: the <b>rim</b> & \"foot\",\tglazed\n").repeated(1200);
    // Leading and trailing blanks and an inner line break, which a trimmed or single-line title
    // would lose.
    const QString title = QStringLiteral("  Vase\nof the kiln  ");
    const QString folder = m_root + QStringLiteral("/described");
    QVERIFY(writePictures(folder, 2));
    const QString templatePath = m_root + QStringLiteral("/described.sfgr");
    // The texts are escaped for the XML, so the template's parser gives them back exactly.
    QVERIFY(writeFile(templatePath,
                      projectWith(2, QString(),
                                  QStringLiteral("<userdata><title>%1</title><description>%2</description></userdata>")
                                      .arg(title.toHtmlEscaped(), description.toHtmlEscaped()))));
    bool answered = false;
    QTimer answer;
    // Polls every 10 ms. Return goes to the focused widget, or to the dialog when nothing has
    // focus, as a user pressing it without editing would.
    connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits("DialogObjectUserdata"))
            return;
        answer.stop();
        answered = true;
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    });
    answer.start(10);
    BwProgress progress;
    QCOMPARE(exportObjectAll(templatePath, &progress, folder, BatchAskUserData | BatchCreateProjectFile | BatchNoOutput,
                             nullptr),
             int(BatchDone));
    // Proves the dialog was shown and answered rather than skipped.
    QVERIFY(answered);

    QDomDocument written;
    QVERIFY(bool(written.setContent(imagetest::readFile(folder + QStringLiteral("/described.sfgr")))));
    const QDomElement userdata =
        written.documentElement().firstChildElement(QStringLiteral("object")).firstChildElement(QStringLiteral("userdata"));
    // Both texts must come back from the written project character for character.
    QCOMPARE(userdata.firstChildElement(QStringLiteral("description")).text(), description);
    QCOMPARE(userdata.firstChildElement(QStringLiteral("title")).text(), title);
}

void TestBatchExport::errorsSummedUpWithWindow_data()
{
    QTest::addColumn<bool>("withWindow");
    QTest::newRow("with a display: one box") << true;
    QTest::newRow("without: standard error only") << false;
}

void TestBatchExport::errorsSummedUpWithWindow()
{
    QFETCH(bool, withWindow);
    QStringList boxes;
    // Every warning box is captured as 'title: text' instead of being shown. The prompts are reset
    // to their defaults right after the run, before any check can return early.
    appPrompts().warning = [&](QWidget *, const QString &title, const QString &text) {
        boxes << title + QStringLiteral(": ") + text;
    };
    CommandLine commandLine;
    commandLine.batchMode = true;
    commandLine.flags = BatchNoOutput;
    commandLine.templateProject = m_root + QStringLiteral("/turn.sfgr");
    // Two paths fail: thirteen has 13 pictures for 12 slots and none.png does not exist, so the
    // one box must hold both reasons.
    commandLine.paths = {m_root + QStringLiteral("/thirteen"), m_root + QStringLiteral("/none.png")};
    // withWindow tells exportBatch whether there is a display. Without one, the errors go to
    // standard error only and no box is shown.
    const int code = exportBatch(commandLine, withWindow);
    appPrompts() = AppPrompts();
    QCOMPARE(code, 1);
    if (!withWindow) {
        QCOMPARE(boxes, QStringList());
        return;
    }
    QCOMPARE(boxes.size(), 1);
    const QString box = boxes.first();
    QVERIFY2(box.startsWith(QStringLiteral("Batch Export: The batch export reported these errors:")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("doesn't match")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("none.png")), qPrintable(box));
}

// A progress that keeps every label it is given.
class LabelProgress : public BwProgress
{
public:
    // Records the label, then passes it on so the base progress behaves as before.
    void setLabel(const QString &label) override
    {
        labels.append(label);
        BwProgress::setLabel(label);
    }
    QStringList labels;
};

// Without a dialog that shows them nobody sees thumbnails: the run must not
// decode every picture for them.
void TestBatchExport::exportBuildsNoThumbnails()
{
    LabelProgress progress;
    const QString output = m_root + QStringLiteral("/vase/vase.sfgr");
    // The project file of an earlier run is removed, so the size check sees this run's file.
    QFile::remove(output);
    const int code = exportObjectAll(m_root + QStringLiteral("/turn.sfgr"), &progress, m_root + QStringLiteral("/vase"),
                                     BatchNoOutput | BatchCreateProjectFile, nullptr);
    QCOMPARE(code, int(BatchDone));
    // The absence of this label among those recorded is how the test tells that no thumbnail pass
    // ran.
    QVERIFY2(!progress.labels.contains(QStringLiteral("Loading Thumbnails")), qPrintable(progress.labels.join(", ")));
    QCOMPARE(projectPictures(output).size(), 12);
}

// A batch run that shows nothing loads neither the windows nor the toolkit's
// widgets; one that may show a progress window or a dialog loads them (here
// the display it wants is missing, so it stops right after).
void TestBatchExport::windowsLoadedOnlyForRunsThatShowThem_data()
{
    // Each row gives the arguments, extra environment variables, and whether the window libraries
    // must be loaded.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("windows");
    const QStringList batch{"-x", "--nooutput", m_root + "/vase", "-t", m_root + "/turn.sfgr"};
    QTest::newRow("no display") << batch << QStringList{} << false;
    QTest::newRow("offscreen platform") << batch << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
    // Asking for a display's platform, or setting DISPLAY to a display that is not there, makes a
    // run that may show windows. The libraries then load, and the run stops for want of the
    // display.
    QTest::newRow("a display's platform") << batch << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
    QTest::newRow("a display") << batch << QStringList{"DISPLAY=:98765"} << true;
    // --askud goes right after -x, ahead of --nooutput and the rest of batch.
    QTest::newRow("a dialog asked for") << QStringList{"-x", "--askud"} + batch.mid(1)
                                        << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
}

void TestBatchExport::windowsLoadedOnlyForRunsThatShowThem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, windows);
    // LD_DEBUG=files makes the glibc dynamic loader print each library it opens on standard error.
    // A library's name appearing there shows it was loaded.
    const Result result = runProgram(arguments, environment + QStringList{"LD_DEBUG=files"});
    for (const char *library : {"libsf_app_gui.so", "libQt6Widgets.so"})
        QVERIFY2(result.errors.contains(QLatin1String(library)) == windows, library);
    // Only the runs that load no window library are expected to succeed. The others stop for want
    // of a display, with whatever code that gives.
    if (!windows)
        QCOMPARE(result.exitCode, 0);
}

// Pictures named as the outputs are, in the folder the output writes its
// pictures into, are not replaced: the run fails and says why.
void TestBatchExport::sourcePicturesKept()
{
    const QString folder = m_root + QStringLiteral("/clash");
    QVERIFY(QDir().mkpath(folder));
    QList<QByteArray> originals;
    for (int i = 0; i < 4; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 40, 200, 200));
        // Named img_0_0_N.jpg, like the output's own pictures, and saved at quality 100.
        const QString name = QStringLiteral("%1/img_0_0_%2.jpg").arg(folder).arg(i);
        QVERIFY(image.save(name, "JPG", 100));
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        originals << file.readAll();
    }
    // intofolder.sfgr writes its pictures into this folder under these same names, so the export
    // would read and write the same files. It must refuse and name the first file.
    const Result result = runProgram({"-x", folder, "-t", m_root + "/intofolder.sfgr"});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(QStringLiteral("img_0_0_0.jpg")) && result.errors.contains(QStringLiteral("reads this file")),
             qPrintable(result.errors));
    // Every source must still be byte for byte as it was.
    for (int i = 0; i < 4; ++i) {
        QFile file(QStringLiteral("%1/img_0_0_%2.jpg").arg(folder).arg(i));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), originals.at(i));
    }
}

// A picture file of the folder cut short (a progressive one also where a
// scan ends) or zeroed in the middle fails the run by its name, and what the
// last good run wrote stays; a whole one passes.
void TestBatchExport::damagedPictureFailsTheRun_data()
{
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("whole") << false << "whole" << 0;
    QTest::newRow("cut in half") << false << "cut in half" << 1;
    QTest::newRow("middle zeroed") << false << "middle zeroed" << 1;
    QTest::newRow("progressive, whole") << true << "whole" << 0;
    QTest::newRow("progressive, cut after the third scan") << true << "cut after the third scan" << 1;
}

void TestBatchExport::damagedPictureFailsTheRun()
{
    QFETCH(bool, progressive);
    QFETCH(QString, damage);
    QFETCH(int, exitCode);
    // Each row gets its own folder, named by its data tag, so one row's snapshot never mixes with
    // another's.
    const QString folder = m_root + QStringLiteral("/spoilt ") + QLatin1String(QTest::currentDataTag());
    const QString picture = folder + QStringLiteral("/p00.jpg");
    const QString project = m_root + QStringLiteral("/html5two.sfgr");
    // The damaged picture comes first: the run reads its thumbnail as well.
    QVERIFY(QDir().mkpath(folder));
    // Both pictures are the same detailed picture, saved as progressive JPEGs when the row asks
    // for that.
    BwImage source(DamagedJpeg::detailedPicture(160, 120));
    source.options["progressive"] = progressive;
    for (const QString &name : {picture, folder + QStringLiteral("/p01.jpg")})
        QVERIFY(source.save(name, nullptr, 90, true));
    QVERIFY(writeFile(project, templateProject(2, QStringLiteral("out/$n.xml"), "normal.bwt")));
    // A first run on whole pictures must succeed and write two pictures. Their bytes are the
    // snapshot the damaged run must leave untouched.
    const Result good = runProgram({"-x", folder, "-t", project});
    QVERIFY2(good.exitCode == 0, qPrintable(good.errors));
    const QMap<QString, QByteArray> written = writtenPictures(folder + QStringLiteral("/out"));
    QCOMPARE(written.size(), 2);

    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only p00.jpg is rewritten, with the row's kind of damage.
    QVERIFY(writeFile(picture, DamagedJpeg::damaged(file.readAll(), damage)));
    const Result result = runProgram({"-x", folder, "-t", project});
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.errors));
    // Every failing row names the picture as damaged. Only the 'cut' rows must also give the JPEG
    // reason that the file is cut short.
    QCOMPARE(result.errors.contains(QStringLiteral("Picture file '%1' is damaged.").arg(picture)), exitCode != 0);
    QCOMPARE(result.errors.contains(QStringLiteral("JPEG error: the file is cut short")), damage.startsWith("cut"));
    // The out folder holds the same files with the same bytes as after the good run.
    QCOMPARE(writtenPictures(folder + QStringLiteral("/out")), written);
}

// A TIFF picture whose last strips are missing, or a Photoshop document cut
// short, fails the run, naming the file and why. It comes second: a first
// picture whose header cannot be read stops the run before any export.
void TestBatchExport::damagedTiffOrPhotoshopFailsTheRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("tiff strips missing") << "p01.tif" << "rows of the TIFF file could not be read (rows 300 to 511)";
    QTest::newRow("photoshop cut short") << "p01.psd" << "the file ends after";
}

void TestBatchExport::damagedTiffOrPhotoshopFailsTheRun()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString folder = m_root + QStringLiteral("/spoilt ") + QLatin1String(QTest::currentDataTag());
    const QString picture = folder + QLatin1Char('/') + name;
    const QString project = m_root + QStringLiteral("/html5two.sfgr");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(project, templateProject(2, QStringLiteral("out/$n.xml"), "normal.bwt")));
    BwImage whole(DamagedJpeg::detailedPicture(160, 600));
    // The first picture is a whole JPEG, so the run gets past its header and finds the second
    // file's damage during the export.
    QVERIFY(whole.save(folder + QStringLiteral("/p00.jpg"), nullptr, 90, true));
    // The TIFF comes from a striped-file helper with LZW compression. The Photoshop document is
    // saved whole and then cut to nine tenths of its size, so 100,000 bytes would become 90,000.
    if (name.endsWith(QLatin1String(".tif"))) {
        imagetest::stripedRgbFile(picture, 160, 600, 16, COMPRESSION_LZW, 300);
    } else {
        QVERIFY(whole.save(picture, nullptr));
        QFile file(picture);
        QVERIFY(file.resize(file.size() * 9 / 10));
    }
    const Result result = runProgram({"-x", folder, "-t", project});
    QCOMPARE(result.exitCode, 1);
    // The message must name the file by its full path and give the reason.
    QVERIFY2(result.errors.contains(picture) && result.errors.contains(reason), qPrintable(result.errors));
}

// What goes wrong with a skin fails the run and says why: a file that is no
// skin, a picture in it that cannot be read or is too large (and leaves no
// empty file), skin pictures or tiles that would land outside the folder
// (and leave no folder there).
// A skin picture folder that climbs but stays inside is written.
void TestBatchExport::skinProblemsFailTheRun_data()
{
    // Each row gives the output kind and what goes into the skin (garbage, unreadable, damaged,
    // large or good). It also gives the skin picture folder, a level tile file pattern (empty for
    // none), the exit code, and a text standard error must hold; an empty text always matches.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("skinImages");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");

    QTest::newRow("not a skin file, HTML5") << "htmlcss" << "garbage" << "images" << "" << 1 << "Can not load the skin";
    QTest::newRow("not a skin file, Flash 9") << "flash" << "garbage" << "" << "" << 1 << "Can not load the skin";
    QTest::newRow("picture that cannot be read") << "htmlcss" << "unreadable" << "images" << "" << 1 << "cannot be read whole.";
    QTest::newRow("picture damaged inside its data, HTML5")
        << "htmlcss" << "damaged" << "images" << "" << 1 << "of the element \"Picture\" cannot be read (PNG error: IDAT: ";
    QTest::newRow("picture damaged inside its data, Flash 9")
        << "flash" << "damaged" << "" << "" << 1 << "of the element \"Picture\" cannot be read (PNG error: IDAT: ";
    QTest::newRow("picture too large, Flash 9") << "flash" << "large" << "" << "" << 1 << "was skipped";
    // Seen from out, '../skinimgs/' lands in pictures/skinimgs, inside the project's folder.
    // '../../outside/j/' lands in the sandbox's outside folder, which must never appear.
    QTest::newRow("skin pictures up, inside the folder") << "htmlcss" << "good" << "../skinimgs/" << "" << 0 << "";
    QTest::newRow("skin pictures up and out")
        << "htmlcss" << "good" << "../../outside/j/" << "" << 1 << "outside the project's folder";
    QTest::newRow("tiles up and out through a filled-in folder")
        << "htmlcss" << "good" << "images" << "t%c/../../../outside/i/c%c_l%r_%y_%x.jpg" << 1
        << "outside the folder chosen";
}

void TestBatchExport::skinProblemsFailTheRun()
{
    QFETCH(QString, kind);
    QFETCH(QString, skin);
    QFETCH(QString, skinImages);
    QFETCH(QString, tiles);
    QFETCH(int, exitCode);
    QFETCH(QString, told);

    // sandbox/pictures is the project's folder; sandbox/outside must never appear.
    const QString sandbox = m_root + QStringLiteral("/skinrun ") + QLatin1String(QTest::currentDataTag());
    const QString folder = sandbox + QStringLiteral("/pictures");
    QVERIFY(writePictures(folder, 2));
    // out/t0 exists before the run, so the tile pattern of the last row climbs through a folder
    // that really exists.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/out/t0")));

    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    // The skin's picture.png is a real 8 x 8 red PNG, unless it is replaced by plain text, by
    // PngData's damaged rows, or by zero bytes one past Skin::MaxMemberSize.
    if (skin == QLatin1String("unreadable"))
        png = "not a picture";
    else if (skin == QLatin1String("damaged"))
        png = PngData::damagedRows();
    else if (skin == QLatin1String("large"))
        png = QByteArray(qsizetype(Skin::MaxMemberSize) + 1, '\0');
    ZipFile zip;
    zip.addFile(png, QStringLiteral("picture.png"));
    zip.addFile("<skin><elements><element><type>image</type><id>Picture</id><image>picture.png</image>"
                "</element></elements></skin>",
                QStringLiteral("skin.xml"));
    const QString skinFile = sandbox + QStringLiteral("/skin.bwsk");
    // 'garbage' writes a short text that is not a zip in place of the skin. Every other kind
    // writes the zip, whose skin.xml names picture.png for one image element.
    QVERIFY(writeFile(skinFile, skin == QLatin1String("garbage") ? QByteArray("GIF89a no skin") : zip.toByteArray()));

    // Tiles are set only for the tile row: one level 16 wide, tiles of 32, and the row's file name
    // pattern.
    const QString tileSettings = tiles.isEmpty() ? QString()
        : QStringLiteral("<leveltileenabled>1</leveltileenabled><leveltilesize>32</leveltilesize>"
                         "<leveltile><width>16</width></leveltile><leveltilefilename>%1</leveltilefilename>").arg(tiles);
    // The Flash item gets no skin picture folder and no tiles. The HTML5 item gets both, plus a
    // page from normal.bwt.
    const QString output = kind == QLatin1String("flash")
        ? QStringLiteral("<flash><filename>out/$n.swf</filename><skinfile>%1</skinfile>"
                         "<html><enabled>0</enabled></html></flash>").arg(skinFile.toHtmlEscaped())
        : QStringLiteral("<htmlcss><filename>out/$n.xml</filename><imagepath>images</imagepath><skinfile>%1</skinfile>"
                         "<skinimagepath>%2</skinimagepath>%3<html><filename>out/index.html</filename>"
                         "<template>normal.bwt</template></html></htmlcss>")
              .arg(skinFile.toHtmlEscaped(), skinImages, tileSettings);
    const QString project = sandbox + QStringLiteral("/template.sfgr");
    QVERIFY(writeFile(project, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object>"
                                              "<input><type>images</type><images/><columns>2</columns><rows>1</rows>"
                                              "<states>1</states><animations>1</animations></input>"
                                              "<output>%1</output><basepath>.</basepath></object></spinforgeconfig>\n")
                                   .arg(output).toUtf8()));

    const Result result = runProgram({"-x", folder, "-t", project});
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.errors));
    QVERIFY2(result.errors.contains(told), qPrintable(result.errors));
    // The reasons are the program's own; a failed run says what it did.
    QVERIFY2(!result.errors.contains(QStringLiteral("libpng")), qPrintable(result.errors));
    QVERIFY2(!result.errors.contains(QStringLiteral("left out")), qPrintable(result.errors));
    // A skin picture that cannot be used must be named as the reason the output is not written.
    if (skin == QLatin1String("unreadable") || skin == QLatin1String("damaged") || skin == QLatin1String("large"))
        QVERIFY2(result.errors.contains(QStringLiteral("The output is not written: the skin")), qPrintable(result.errors));
    QVERIFY(!QFileInfo::exists(sandbox + QStringLiteral("/outside")));
    // Nothing is left written empty, such as the picture that can't be read.
    for (QDirIterator it(sandbox, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
    }
    // On success the skin script is written, and the skin picture lands in pictures/skinimgs at
    // its 8 x 8 size.
    if (exitCode == 0) {
        QFile script(folder + QStringLiteral("/out/skin.js"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        QVERIFY(script.readAll().contains("function spinforgeSkin("));
        QVERIFY(QImage(folder + QStringLiteral("/skinimgs/picture.png")).size() == QSize(8, 8));
    }
}

// A movie whose first picture is damaged is published at the movie's size:
// that picture keeps what the last good run wrote, the others are written
// whole, and the run fails by the picture's name.
void TestBatchExport::damagedFirstMoviePictureKeepsOutput_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("not a picture") << "not a picture";
    QTest::newRow("cut in half") << "cut in half";
}

void TestBatchExport::damagedFirstMoviePictureKeepsOutput()
{
    QFETCH(QString, damage);
    if (QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    const QString folder = m_root + QStringLiteral("/first ") + damage;
    const QString movie = folder + QStringLiteral("/turn.mov");
    QVERIFY(QDir().mkpath(folder));
    QStringList pictures;
    for (int i = 0; i < 4; ++i) {
        // Four like pictures at 160 x 120 become a movie of that size. The project takes the movie
        // as its input, not the files.
        pictures << folder + QStringLiteral("/p%1.jpg").arg(i);
        QVERIFY(BwImage(DamagedJpeg::detailedPicture(160, 120)).save(pictures.last(), nullptr, 90, true));
    }
    const QStringList size{"--size", "160", "120"};
    QString made = QtvrMaker::make(movie, pictures, size);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString project = folder + QStringLiteral("/turn.sfgr");
    QVERIFY(writeFile(project, projectWith(4, outputItem(QStringLiteral("htmlcss")))
                                   .replace("<type>images</type><images/>", "<type>qtvr</type>")
                                   .replace("<object>", "<object><filename>turn.mov</filename>")));
    // A good run writes four pictures; their paths and bytes are the snapshot.
    const Result good = runProgram({"-x", project});
    QVERIFY2(good.exitCode == 0, qPrintable(good.errors));
    const QMap<QString, QByteArray> written = writtenPictures(folder + QStringLiteral("/out"));
    QCOMPARE(written.size(), 4);

    QFile first(pictures[0]);
    QVERIFY(first.open(QIODevice::ReadOnly));
    // Only the first picture is damaged, and then the movie is made again from the files.
    QVERIFY(writeFile(pictures[0], DamagedJpeg::damaged(first.readAll(), damage)));
    made = QtvrMaker::make(movie, pictures, size);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const Result result = runProgram({"-x", project});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(QStringLiteral("Picture 1 of the movie '%1' is damaged.").arg(movie)),
             qPrintable(result.errors));
    const QMap<QString, QByteArray> now = writtenPictures(folder + QStringLiteral("/out"));
    // After the failing run the same files exist. The first keeps the bytes of the good run, and
    // every file keeps the size it had.
    QCOMPARE(now.keys(), written.keys());
    const QString kept = folder + QStringLiteral("/out/images/img_0_0_0.jpg");
    QCOMPARE(now.value(kept), written.value(kept));
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        QCOMPARE(QImage::fromData(it.value()).size(), QImage::fromData(written.value(it.key())).size());
}

// A crop rectangle larger than any picture can be stops each kind of
// output by that reason, before anything is written.
void TestBatchExport::impossibleCropKeepsOutput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("side");
    // 2147483647 is the largest int, beyond any picture side.
    QTest::newRow("HTML5") << "htmlcss" << 2147483647;
    QTest::newRow("Flash 9") << "flash" << 2147483647;
    QTest::newRow("QuickTime VR") << "qtvr" << 2147483647;
    // Sides a picture may have, but more pixels than any memory holds.
    QTest::newRow("HTML5, beyond memory") << "htmlcss" << 500000;
    // Within memory, but more pixels than a picture may have.
    QTest::newRow("Flash 9, 20000 square") << "flash" << 20000;
}

void TestBatchExport::impossibleCropKeepsOutput()
{
    QFETCH(QString, kind);
    QFETCH(int, side);
    const QString folder = m_root + QStringLiteral("/cropped ") + QLatin1String(QTest::currentDataTag());
    QVERIFY(writePictures(folder, 2));
    const QString project = folder + QStringLiteral(".sfgr");
    QVERIFY(writeFile(project, projectWith(2, outputItem(kind))));
    const Result good = runProgram({"-x", folder, "-t", project});
    QVERIFY2(good.exitCode == 0, qPrintable(good.errors));
    // Every file under out is kept, pictures or not, so the snapshot also covers the XML and the
    // movies.
    const QMap<QString, QByteArray> written = writtenPictures(folder + QStringLiteral("/out"), {QStringLiteral("*")});
    QVERIFY(!written.isEmpty());

    // The same project with crop on at side x side pixels. The failing run must name that size and
    // must not claim a picture cannot be read.
    QVERIFY(writeFile(project, projectWith(2, outputItem(kind),
                                           QStringLiteral("<imageprocessing><crop><enable>1</enable><width>%1</width>"
                                                          "<height>%1</height></crop></imageprocessing>")
                                               .arg(side))));
    const Result result = runProgram({"-x", folder, "-t", project});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(QStringLiteral("crop rectangle, %1 x %1 pixels").arg(side)), qPrintable(result.errors));
    QVERIFY2(!result.errors.contains(QStringLiteral("cannot be read")), qPrintable(result.errors));
    // Nothing under out has changed.
    QCOMPARE(writtenPictures(folder + QStringLiteral("/out"), {QStringLiteral("*")}), written);
}

// The project file a batch run makes of a folder is written as the
// outputs are: not through a link over a picture or out of the folder
// (unless --allowoutside), and never over the template it was made from.
void TestBatchExport::projectFileKeepsToItsFolder_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("ownTemplate");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    // Each row gives the link's target, whether the template itself sits at the project file's
    // place, extra options, and the expected message; an empty message means the run succeeds.
    QTest::newRow("link to a picture") << "p00.jpg" << false << QStringList() << "The export reads this file";
    QTest::newRow("link out of the folder") << "../else/notes.txt" << false << QStringList() << "outside the folder";
    QTest::newRow("link out, allowed") << "../else/notes.txt" << false << QStringList{"--allowoutside"} << "";
    QTest::newRow("template in its place") << "" << true << QStringList() << "the project was made from that file";
}

void TestBatchExport::projectFileKeepsToItsFolder()
{
    QFETCH(QString, link);
    QFETCH(bool, ownTemplate);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    // A temporary folder under m_root for each row, removed at the row's end. It holds vase with
    // 12 pictures and else/notes.txt beside it.
    QTemporaryDir dir(m_root + QStringLiteral("/linked-XXXXXX"));
    const QString folder = dir.filePath(QStringLiteral("vase"));
    const QString projectFile = folder + QStringLiteral("/vase.sfgr");
    QVERIFY(writePictures(folder, 12));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("else"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("else/notes.txt")), "notes"));
    // The symbolic link is made at vase/vase.sfgr, with its target relative to vase. 'p00.jpg' is
    // a picture of the folder, while '../else/notes.txt' lies outside it.
    if (!link.isEmpty())
        QVERIFY(QFile::link(link, projectFile));
    QString templateFile = m_root + QStringLiteral("/turn.sfgr");
    if (ownTemplate) {
        // The template is copied to vase/vase.sfgr and used from there, so the project file would
        // replace its own template.
        QVERIFY(QFile::copy(templateFile, projectFile));
        templateFile = projectFile;
    }
    // canonicalFilePath follows the link, so target is the file the run would overwrite; its bytes
    // are kept for the comparison.
    const QString target = QFileInfo(projectFile).canonicalFilePath();
    QFile before(target);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray original = before.readAll();

    const Result result = runProgram(QStringList{"-x", "--nooutput", "--createprojectfile"} + options
                                     + QStringList{folder, "-t", templateFile});
    QFile after(target);
    QVERIFY(after.open(QIODevice::ReadOnly));
    const QByteArray now = after.readAll();
    // With --allowoutside the project file is written through the link into notes.txt.
    if (message.isEmpty()) {
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QVERIFY(now.contains("<spinforgeconfig>"));
        return;
    }
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
    // A refused row leaves the target byte for byte as it was.
    QCOMPARE(now, original);
}

// Pictures a writer can't make, settings that would publish fewer or no
// pictures and a skin that is gone: the run fails with the reason and the
// file's name, or writes the pictures whole.
void TestBatchExport::pictureProblemsFailWithTheReason_data()
{
    // Each row gives the pictures as 'name:kind' for writePicture, the output item, the project's
    // columns, and the exit code. It also lists texts standard error must hold, files that must
    // exist with bytes, and files or folders that must not exist.
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("notMade");

    const QStringList plain{"p00.jpg:plain", "p01.jpg:plain"};
    const QString html = QStringLiteral("<htmlcss><filename>out/object.xml</filename><imagepath>images</imagepath>%1"
                                        "<html><filename>out/index.html</filename><template>normal.bwt</template>"
                                        "</html></htmlcss>");
    const QString flash = QStringLiteral("<flash><filename>out/movie.swf</filename>%1<html><enabled>0</enabled>"
                                         "</html></flash>");
    const QString qtvr = QStringLiteral("<qtvr><filename>out/movie.mov</filename><html><enabled>0</enabled></html>"
                                        "</qtvr>");
    const QStringList pictures{"out/images/img_0_0_0.jpg", "out/images/img_0_0_1.jpg"};
    // The program's message gives 65500 pixels as the largest side; the tall picture is 70000
    // high.
    const QString tooTall = QStringLiteral("Maximum supported image dimension is 65500 pixels");
    const QString grey = QStringLiteral("it is a greyscale picture");

    // The tall first picture fails each writer by its name. For HTML5 no XML, page or pictures are
    // written; for Flash and QuickTime VR the movie is not written.
    QTest::newRow("taller than a JPEG holds, HTML5")
        << QStringList{"p00.png:tall", "p01.jpg:plain"} << html.arg(QString()) << 2 << 1
        << QStringList{tooTall, "p00.png'"} << QStringList{}
        << (QStringList{"out/object.xml", "out/index.html"} << pictures);
    QTest::newRow("taller than a JPEG holds, Flash 9")
        << QStringList{"p00.png:tall", "p01.jpg:plain"} << flash.arg(QString()) << 2 << 1
        << QStringList{tooTall, "p00.png'"} << QStringList{} << QStringList{"out/movie.swf"};
    QTest::newRow("taller than a JPEG holds, QuickTime VR")
        << QStringList{"p00.png:tall", "p01.jpg:plain"} << qtvr << 2 << 1 << QStringList{tooTall, "p00.png'"}
        << QStringList{} << QStringList{"out/movie.mov"};
    // Level tiles on with no level given: the run succeeds and writes the usual files, but no
    // tiles folder.
    QTest::newRow("level tiles on without a level, HTML5")
        << plain << html.arg(QStringLiteral("<leveltileenabled>1</leveltileenabled>")) << 2 << 0 << QStringList{}
        << (QStringList{"out/object.xml", "out/index.html"} << pictures) << QStringList{"out/tiles"};
    const QString missingSkin = QStringLiteral("<skinfile>gone.bwsk</skinfile>");
    const QStringList skinNotFound{"Skin not found", "Unable to open skin '", "gone.bwsk'"};
    // A missing skin fails the run, yet the movie, or the XML, page and pictures, are still
    // written. Only the HTML5 skin script is left out.
    QTest::newRow("skin gone, Flash 9") << plain << flash.arg(missingSkin) << 2 << 1 << skinNotFound
                                        << QStringList{"out/movie.swf"} << QStringList{};
    QTest::newRow("skin gone, HTML5") << plain << html.arg(missingSkin) << 2 << 1 << skinNotFound
                                      << (QStringList{"out/object.xml", "out/index.html"} << pictures)
                                      << QStringList{"out/skin.js"};
    // A negative column count is refused before out is made.
    QTest::newRow("negative columns") << plain << html.arg(QString()) << -5 << 1
                                      << QStringList{"-5 x 1 x 1 x 1 slots has a negative size"} << QStringList{}
                                      << QStringList{"out"};
    QTest::newRow("first picture grey JPEG") << QStringList{"p00.jpg:grey", "p01.jpg:plain"} << html.arg(QString())
                                             << 2 << 1 << QStringList{grey, "p00.jpg'"} << QStringList{}
                                             << QStringList{"out"};
    QTest::newRow("first picture grey PNG") << QStringList{"p00.png:grey", "p01.jpg:plain"} << html.arg(QString())
                                            << 2 << 1 << QStringList{grey, "p00.png'"} << QStringList{}
                                            << QStringList{"out"};
    // With a grey picture after the first, the first picture is written and the grey one is not.
    QTest::newRow("later picture grey PNG")
        << QStringList{"p00.jpg:plain", "p01.png:grey"} << html.arg(QString()) << 2 << 1
        << QStringList{QStringLiteral("p01.png' can't be read: ") + grey} << QStringList{pictures.first()}
        << QStringList{pictures.last()};
    // Only the program's reasons reach standard error, none of libpng's words.
    QTest::newRow("PNG cut inside its header")
        << QStringList{"p00.jpg:plain", "p01.png:cut"} << html.arg(QString()) << 2 << 1
        << QStringList{QStringLiteral("p01.png' can't be read: PNG error: the file is cut short")} << QStringList{}
        << QStringList{};
    QTest::newRow("PNG header of zero width")
        << QStringList{"p00.jpg:plain", "p01.png:zero width"} << html.arg(QString()) << 2 << 1
        << QStringList{QStringLiteral("p01.png' can't be read: PNG error: Invalid IHDR data")} << QStringList{}
        << QStringList{};
    // 13000 x 13000 is 169,000,000 pixels, above the 160 megapixels the message names.
    QTest::newRow("first picture over 160 megapixels")
        << QStringList{"p00.jpg:huge", "p01.jpg:plain"} << html.arg(QString()) << 2 << 1
        << QStringList{"13000 x 13000 pixels) is larger than the 160 megapixels", "p00.jpg'"} << QStringList{}
        << QStringList{"out"};
}

void TestBatchExport::pictureProblemsFailWithTheReason()
{
    QFETCH(QStringList, pictures);
    QFETCH(QString, output);
    QFETCH(int, columns);
    QFETCH(int, exitCode);
    QFETCH(QStringList, told);
    QFETCH(QStringList, made);
    QFETCH(QStringList, notMade);

    const QString folder = m_root + QStringLiteral("/problem ") + QLatin1String(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    // 'name:kind' is split at the colon; 'zero width' has a blank but no colon, so it stays whole.
    for (const QString &picture : std::as_const(pictures))
        QVERIFY(writePicture(folder + QLatin1Char('/') + picture.section(QLatin1Char(':'), 0, 0),
                             picture.section(QLatin1Char(':'), 1)));
    const QString project = folder + QStringLiteral(".sfgr");
    QVERIFY(writeFile(project, projectWith(columns, output)));

    const Result result = runProgram({"-x", folder, "-t", project});
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.errors));
    for (const QString &text : std::as_const(told))
        QVERIFY2(result.errors.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + result.errors));
    // libpng's own words must not reach standard error, whatever their letter case.
    QVERIFY2(!result.errors.contains(QLatin1String("libpng"), Qt::CaseInsensitive), qPrintable(result.errors));
    for (const QString &file : std::as_const(made))
        QVERIFY2(QFileInfo(folder + QLatin1Char('/') + file).size() > 0, qPrintable(file));
    for (const QString &file : std::as_const(notMade))
        QVERIFY2(!QFileInfo::exists(folder + QLatin1Char('/') + file), qPrintable(file));
    // Every picture written is whole, at the first picture's size.
    for (const QString &file : writtenPictures(folder + QStringLiteral("/out")).keys())
        QCOMPARE(QImage(file).size(), QSize(16, 12));
}

// Photographs in Adobe RGB, named so by an embedded profile or only by their
// EXIF data, as other programs write them: every picture each writer makes
// of them carries that profile, or every viewer shows them desaturated.
void TestBatchExport::exportedPicturesKeepTheSourceProfile_data()
{
    // Each row gives the output item, extra project elements, whether the pictures name Adobe RGB
    // by EXIF only, and the file or folder to search for written pictures.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("processing");
    QTest::addColumn<bool>("byExif");
    QTest::addColumn<QString>("written");

    const QString html = htmlPicturesOutput();
    const QString tiles = htmlPicturesOutput(true);
    // Masks keep the tiles from being made while the rows are decoded.
    const QString masks = QStringLiteral("<imageprocessing><masks><enable>1</enable></masks></imageprocessing>");
    QTest::newRow("HTML5 pictures") << html << QString() << false << "out/images";
    QTest::newRow("HTML5 pictures, Adobe RGB by EXIF") << html << QString() << true << "out/images";
    QTest::newRow("HTML5 level tiles") << tiles << QString() << false << "out/tiles";
    QTest::newRow("HTML5 level tiles, masks on") << tiles << masks << false << "out/tiles";
    QTest::newRow("Flash 9") << "<flash><filename>out/movie.swf</filename><html><enabled>0</enabled></html></flash>"
                             << QString() << false << "out/movie.swf";
    QTest::newRow("Flash 8") << "<flash><filename>out/movie.swf</filename><version>8</version><html><enabled>0</enabled>"
                                "</html></flash>"
                             << QString() << false << "out/movie.swf";
    QTest::newRow("QuickTime VR") << "<qtvr><filename>out/movie.mov</filename><html><enabled>0</enabled></html></qtvr>"
                                  << QString() << false << "out/movie.mov";
}

void TestBatchExport::exportedPicturesKeepTheSourceProfile()
{
    QFETCH(QString, output);
    QFETCH(QString, processing);
    QFETCH(bool, byExif);
    QFETCH(QString, written);
    // Both external tools are needed to make the source pictures.
    SF_REQUIRE_TOOL("convert");
    SF_REQUIRE_TOOL("exiftool");
    const QString folder = m_root + QStringLiteral("/adobe ") + QLatin1String(QTest::currentDataTag());
    QVERIFY(writeAdobeRgbPictures(folder, byExif));
    const QString project = folder + QStringLiteral("/template.sfgr");
    QVERIFY(writeFile(project, projectWith(2, output, processing)));

    const Result result = runProgram({"-x", folder + QStringLiteral("/pictures"), "-t", project});
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    const QString target = folder + QStringLiteral("/pictures/") + written;
    QStringList files;
    const QList<QByteArray> profiles = jpegProfilesWritten(target, &files);
    // At least one profile per source picture must be found; otherwise the list of files searched
    // is printed.
    QVERIFY2(profiles.size() >= 2, qPrintable(files.join(QLatin1Char(' '))));
    // Every JPEG found carries exactly the program's Adobe RGB profile, even when the source named
    // it by EXIF only.
    for (const QByteArray &found : std::as_const(profiles))
        QCOMPARE(found, BwImage::adobeRgbProfile());
    // For a folder, exiftool reads the profile's description from the first file, as other viewers
    // would see it.
    if (QFileInfo(target).isDir()) {
        const QByteArray description = imagetest::runTool(
            QStringLiteral("exiftool"), {"-s3", "-ICC_Profile:ProfileDescription", files.first()});
        QCOMPARE(description.trimmed(), QByteArray("Adobe RGB (1998)"));
    }
}

// Without a display nobody sees a window or answers a dialog: a batch run
// with nothing to export, or one that asks with a dialog, ends at once with
// its reason. Stopped after two minutes, a run that waits fails.
void TestBatchExport::endsAtOnceWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    const QString vase = m_root + QStringLiteral("/vase");
    const QString turn = m_root + QStringLiteral("/turn.sfgr");
    // Both reasons start with 'Error: ' and must be found whole.
    const QString nothing = QStringLiteral("Error: Nothing to export: name the project files or folders of pictures after -x.");
    const QString dialog = QStringLiteral("Error: --askprocess, --askvp and --askud show a dialog, which needs a display");
    QTest::newRow("-x alone") << QStringList{"-x"} << nothing;
    QTest::newRow("-x with a template only") << QStringList{"-x", "-t", turn} << nothing;
    QTest::newRow("-x with an option only") << QStringList{"-x", "--nooutput"} << nothing;
    QTest::newRow("--askvp") << QStringList{"-x", "--askvp", vase, "-t", turn} << dialog;
    QTest::newRow("--askprocess") << QStringList{"-x", "--askprocess", vase, "-t", turn} << dialog;
    QTest::newRow("--askud") << QStringList{"-x", "--nooutput", "--askud", vase, "-t", turn} << dialog;
}

void TestBatchExport::endsAtOnceWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    // The limit is 120 * 1000 ms, two minutes. A run still waiting for a dialog nobody can answer
    // is killed with -1 and fails the check.
    const Result result = runProgram(arguments, {}, 120 * 1000);
    QVERIFY2(result.exitCode == 1, qPrintable(result.errors));
    QVERIFY2(result.errors.contains(reason), qPrintable(result.errors));
    // No thumbnail work may start before the run ends.
    QVERIFY2(!result.errors.contains(QLatin1String("Loading Thumbnails")), qPrintable(result.errors));
}

// A confirmation dialog of the batch export closed with Cancel or Escape
// fails the run and says so.
void TestBatchExport::cancelledDialogIsTold_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QByteArray>("dialogClass");
    QTest::addColumn<bool>("escape");
    QTest::newRow("viewing parameters, Cancel") << int(BatchAskViewingParameters)
                                                << QByteArray("DialogObjectViewingParameter") << false;
    QTest::newRow("user data, Escape") << int(BatchAskUserData) << QByteArray("DialogObjectUserdata") << true;
    QTest::newRow("image processing, Escape") << int(BatchAskProcess) << QByteArray("DialogImageProcessing") << true;
}

void TestBatchExport::cancelledDialogIsTold()
{
    QFETCH(int, flag);
    QFETCH(QByteArray, dialogClass);
    QFETCH(bool, escape);
    bool answered = false;
    QTimer answer;
    // Answers from within the dialog's own event loop, by Escape or by clicking the Cancel button
    // of its button box. A dialog without that button records a failure inside the timer.
    connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->inherits(dialogClass.constData()))
            return;
        answer.stop();
        answered = true;
        if (escape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    answer.start(100);
    CommandLine commandLine;
    commandLine.batchMode = true;
    commandLine.flags = flag | BatchNoOutput;
    commandLine.templateProject = m_root + QStringLiteral("/turn.sfgr");
    const QString vase = m_root + QStringLiteral("/vase");
    commandLine.paths = {vase};
    // BwBatchProgress collects the errors, and runBatch returns 1 for the failed run.
    BwBatchProgress progress;
    QCOMPARE(runBatch(commandLine, &progress), 1);
    QVERIFY(answered);
    // withoutIsolates takes out the direction isolates so the text compares as plain; the
    // cancelled folder is the one error named.
    QCOMPARE(withoutIsolates(progress.errors().join(QLatin1Char('\n'))),
             QStringLiteral("The export of '%1' was cancelled.").arg(vase));
}

// The --debug log holds paths as standard error shows them, without the
// isolates that keep them in order in a right-to-left window.
void TestBatchExport::debugLogIsPlainText()
{
    const QString log = m_root + QStringLiteral("/spinforge.log");
    // A log from an earlier run is removed first, and this run's log is removed once read.
    QFile::remove(log);
    // The test run switches debug messages off; the log wants them.
    const Result result = runProgram({"--debug", "-x", m_root + "/vase", "-t", m_root + "/html5.sfgr"},
                                     {"QT_LOGGING_RULES=*.debug=true"});
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    const QString written = QString::fromUtf8(imagetest::readFile(log));
    QFile::remove(log);
    QVERIFY2(written.contains(QStringLiteral("\nDebug: Exporting vase.xml\n")), qPrintable(written));
    for (const QString &mark : {QStringLiteral("\\u2066"), QStringLiteral("\\u2069"), QString(QChar(0x2066)),
                                QString(QChar(0x2069))})
        QVERIFY2(!written.contains(mark), qPrintable(written));
}

// Photographs whose profile can't be used are published as sRGB, and the run
// says so: the picture's name and the reason on standard error, and no
// written picture carries the profile (nor one of another colour space).
void TestBatchExport::unusableProfilesAreNamedAndLeftOut_data()
{
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("written");

    const QString html = htmlPicturesOutput();
    const QString tiles = htmlPicturesOutput(true);
    // One row per damaged profile, each with HTML5 pictures. The grey profile is then also tried
    // with tiles, Flash 8 and QuickTime VR.
    for (const imagetest::DamagedProfile &damaged : imagetest::damagedProfiles())
        QTest::newRow(damaged.name) << damaged.payloads << damaged.reason << html << "out/images";
    imagetest::DamagedProfile grey;
    // grey is the damaged profile named 'grey profile on RGB', found by its name.
    for (const imagetest::DamagedProfile &damaged : imagetest::damagedProfiles()) {
        if (QLatin1String(damaged.name) == QLatin1String("grey profile on RGB"))
            grey = damaged;
    }
    QTest::newRow("grey profile on RGB, level tiles") << grey.payloads << grey.reason << tiles << "out/tiles";
    QTest::newRow("grey profile on RGB, Flash 8")
        << grey.payloads << grey.reason
        << "<flash><filename>out/movie.swf</filename><version>8</version><html><enabled>0</enabled></html></flash>"
        << "out/movie.swf";
    QTest::newRow("grey profile on RGB, QuickTime VR")
        << grey.payloads << grey.reason
        << "<qtvr><filename>out/movie.mov</filename><html><enabled>0</enabled></html></qtvr>" << "out/movie.mov";
}

void TestBatchExport::unusableProfilesAreNamedAndLeftOut()
{
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QString, reason);
    QFETCH(QString, output);
    QFETCH(QString, written);
    const QString folder = m_root + QStringLiteral("/unusable ") + QLatin1String(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/pictures")));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(128, 64, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPEG", 95));
    // The second picture is a good one: only the first is named.
    QVERIFY(writeFile(folder + QStringLiteral("/pictures/p00.jpg"), imagetest::jpegWithIccPieces(jpeg, payloads)));
    QVERIFY(writeFile(folder + QStringLiteral("/pictures/p01.jpg"), jpeg));
    const QString project = folder + QStringLiteral("/template.sfgr");
    QVERIFY(writeFile(project, projectWith(2, output)));

    const Result result = runProgram({"-x", folder + QStringLiteral("/pictures"), "-t", project});
    QVERIFY2(result.errors.contains(QStringLiteral("p00.jpg")) && result.errors.contains(reason),
             qPrintable(result.errors));
    QVERIFY2(!result.errors.contains(QStringLiteral("p01.jpg")), qPrintable(result.errors));
    const QString target = folder + QStringLiteral("/pictures/") + written;
    QStringList files;
    const QList<QByteArray> profiles = jpegProfilesWritten(target, &files);
    QVERIFY2(profiles.size() >= 2, qPrintable(files.join(QLatin1Char(' '))));
    // No written picture carries any profile.
    for (const QByteArray &found : std::as_const(profiles))
        QCOMPARE(found, QByteArray());
    // When exiftool is installed, it must find no colour space in the profile of any written file.
    if (QFileInfo(target).isDir() && imagetest::haveTool(QStringLiteral("exiftool"))) {
        for (const QString &file : files)
            QCOMPARE(imagetest::runTool(QStringLiteral("exiftool"), {"-s3", "-ICC_Profile:ColorSpaceData", file})
                         .trimmed(),
                     QByteArray());
    }
}

// A package's preview of Adobe RGB photographs shows their colours, whether
// it is made from the processed picture (larger than a thumbnail) or from
// the thumbnail.
void TestBatchExport::packagePreviewShowsTheSourceColours_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("640 x 480, from the picture") << QSize(640, 480);
    QTest::newRow("200 x 150, from the thumbnail") << QSize(200, 150);
}

void TestBatchExport::packagePreviewShowsTheSourceColours()
{
    QFETCH(QSize, window);
    SF_REQUIRE_TOOL("convert");
    const QString folder = m_root + QStringLiteral("/preview ") + QLatin1String(QTest::currentDataTag());
    QVERIFY(writeAdobeRgbPictures(folder, false));
    const QString project = folder + QStringLiteral("/template.sfgr");
    // The page template bwpkg.bwt writes the package out/movie.bwpkg for a player window of the
    // row's size.
    QVERIFY(writeFile(project, projectWith(2, QStringLiteral("<htmlcss><filename>out/object.xml</filename><imagepath>images"
                                                             "</imagepath><windowwidth>%1</windowwidth><windowheight>%2"
                                                             "</windowheight><html><filename>out/movie.bwpkg</filename>"
                                                             "<template>bwpkg.bwt</template></html></htmlcss>")
                                                  .arg(window.width())
                                                  .arg(window.height()))));

    const Result result = runProgram({"-x", folder + QStringLiteral("/pictures"), "-t", project});
    QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    ZipFile package;
    // load returns 0 on success. The package's preview.jpg must be at the window's size.
    QCOMPARE(package.load(folder + QStringLiteral("/pictures/out/movie.bwpkg")), 0);
    const QByteArray preview = package.getFileData(QStringLiteral("preview.jpg"));
    QCOMPARE(QImage::fromData(preview).size(), window);
    const QColor expected = centreInSrgb(imagetest::readFile(folder + QStringLiteral("/pictures/p00.jpg")),
                                         QStringLiteral("jpg"));
    const QColor shown = centreInSrgb(preview, QStringLiteral("jpg"));
    QVERIFY(expected.isValid() && shown.isValid());
    // The picture in sRGB is clearly apart from its raw Adobe RGB values.
    QVERIFY2(qAbs(expected.red() - 128) > 10, qPrintable(expected.name()));
    // Each channel of the preview's centre must be within 4 of the source's, both in sRGB. The
    // loop goes over pointers to QColor's red, green and blue members.
    for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
        QVERIFY2(qAbs((shown.*channel)() - (expected.*channel)()) <= 4,
                 qPrintable(shown.name() + QStringLiteral(" where ") + expected.name()));
}

// A window or a fixed picture width beyond what a picture can be is refused
// with the size and the bound, by every writer, before anything is
// written; sizes within the bound are published, however far the zoom
// carries them (the pictures then stay at the source's size).
void TestBatchExport::sizesBeyondTheirBoundsAreRefused_data()
{
    // Each row gives the output item, the exit code, and the text standard error must hold (empty
    // for passing rows). It also gives a file that must be written; empty means out must not
    // exist.
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("made");

    const QString html = QStringLiteral("<htmlcss><filename>out/object.xml</filename><imagepath>images</imagepath>%1"
                                        "<html><enabled>0</enabled></html></htmlcss>");
    const QString flash8 = QStringLiteral("<flash><filename>out/movie.swf</filename><version>8</version>%1"
                                          "<html><enabled>0</enabled></html></flash>");
    const QString flash9 = QStringLiteral("<flash><filename>out/movie.swf</filename>%1<html><enabled>0</enabled>"
                                          "</html></flash>");
    const QString qtvr = QStringLiteral("<qtvr><filename>out/movie.mov</filename>%1<html><enabled>0</enabled></html>"
                                        "</qtvr>");
    const QString window = QStringLiteral("<windowwidth>%1</windowwidth><windowheight>%2</windowheight>"
                                          "<keepwindowaspectratio>0</keepwindowaspectratio>");
    const QString zoom = QStringLiteral("<allowzoom>1</allowzoom><zoommax>%1</zoommax>");
    const QString fixedWidth = QStringLiteral("<tilewidthauto>0</tilewidthauto><tilewidth>%1</tilewidth>");
    const QString tooLarge = QStringLiteral("its player window of %1 x %2 pixels is too large. The pictures are made at "
                                            "the window's size, and a side may be at most 65500 pixels.");
    // Windows of 1100000000 x 60 and 80 x 1100000000, both with zoom 2.
    const QString wide = window.arg(1100000000).arg(60) + zoom.arg(2);
    const QString high = window.arg(80).arg(1100000000) + zoom.arg(2);

    QTest::newRow("HTML5, wide window, zoom 2") << html.arg(wide) << 1 << tooLarge.arg(1100000000).arg(60) << QString();
    QTest::newRow("HTML5, wide window, no zoom")
        << html.arg(window.arg(1000000000).arg(60)) << 1 << tooLarge.arg(1000000000).arg(60) << QString();
    QTest::newRow("HTML5, high window, zoom 2") << html.arg(high) << 1 << tooLarge.arg(80).arg(1100000000) << QString();
    // 65501 is one past the 65500 bound.
    QTest::newRow("HTML5, window one beyond the bound")
        << html.arg(window.arg(65501).arg(60)) << 1 << tooLarge.arg(65501).arg(60) << QString();
    QTest::newRow("Flash 8, wide window, zoom 2")
        << flash8.arg(wide) << 1 << tooLarge.arg(1100000000).arg(60) << QString();
    QTest::newRow("Flash 8, high window, zoom 2")
        << flash8.arg(high) << 1 << tooLarge.arg(80).arg(1100000000) << QString();
    QTest::newRow("Flash 9, wide window, zoom 2")
        << flash9.arg(wide) << 1 << tooLarge.arg(1100000000).arg(60) << QString();
    QTest::newRow("QuickTime VR, wide window")
        << qtvr.arg(window.arg(100000).arg(60)) << 1 << tooLarge.arg(100000).arg(60) << QString();
    // A fixed width of 2000000000 for 16 x 12 pictures gives a height of 2000000000 * 12 / 16 =
    // 1500000000. The QuickTime VR row gives 1000000 x 750000 the same way.
    QTest::newRow("HTML5, fixed picture width")
        << html.arg(fixedWidth.arg(2000000000)) << 1
        << QStringLiteral("its pictures would be 2000000000 x 1500000000 pixels; a side may be at most 65500 pixels.")
        << QString();
    QTest::newRow("QuickTime VR, fixed picture width")
        << qtvr.arg(fixedWidth.arg(1000000)) << 1
        << QStringLiteral("its pictures would be 1000000 x 750000 pixels; a side may be at most 65500 pixels.")
        << QString();
    const QString notWhole = QStringLiteral("The output is not written: the %1 of its player window, \"%2\", is not a "
                                            "whole number of pixels from 1 to 65500.");
    QTest::newRow("QuickTime VR, window without width")
        << qtvr.arg(window.arg(0).arg(60)) << 1 << notWhole.arg("width", "0") << QString();
    QTest::newRow("QuickTime VR, window of negative height, zoom 2")
        << qtvr.arg(window.arg(80).arg(-5) + zoom.arg(2)) << 1 << notWhole.arg("height", "-5") << QString();
    QTest::newRow("Flash 9, window without width")
        << flash9.arg(window.arg(0).arg(60)) << 1 << notWhole.arg("width", "0") << QString();
    QTest::newRow("HTML5, window without height")
        << html.arg(window.arg(80).arg(0)) << 1 << notWhole.arg("height", "0") << QString();
    // Texts that are not whole numbers are named as given: exponent notation, a unit, or more
    // digits than 64 bits hold.
    QTest::newRow("HTML5, width in exponent notation")
        << html.arg(window.arg("1.1e9").arg(60)) << 1 << notWhole.arg("width", "1.1e9") << QString();
    QTest::newRow("Flash 8, height with a unit")
        << flash8.arg(window.arg(80).arg("60px")) << 1 << notWhole.arg("height", "60px") << QString();
    QTest::newRow("QuickTime VR, width beyond 64 bits")
        << qtvr.arg(window.arg("99999999999999999999").arg(60)) << 1 << notWhole.arg("width", "99999999999999999999")
        << QString();
    // 4294967296 is 2 to the 32nd. It is a whole number, so it is told as too large rather than as
    // malformed.
    QTest::newRow("Flash 9, height beyond 32 bits")
        << flash9.arg(window.arg(80).arg("4294967296")) << 1 << tooLarge.arg(80).arg("4294967296") << QString();
    QTest::newRow("HTML5, width beyond 32 bits")
        << html.arg(window.arg("4294967296").arg(60)) << 1 << tooLarge.arg("4294967296").arg(60) << QString();
    // The largest window, 65500 x 65500, with a zoom of 1e300. It is allowed, and the pictures
    // stay at 16 x 12.
    const QString farZoom = window.arg(65500).arg(65500) + zoom.arg(QStringLiteral("1e300"));
    QTest::newRow("HTML5, largest window, zoom beyond every size")
        << html.arg(farZoom) << 0 << QString() << "out/images/img_0_0_1.jpg";
    QTest::newRow("Flash 8, largest window, zoom beyond every size")
        << flash8.arg(farZoom) << 0 << QString() << "out/movie.swf";
    QTest::newRow("QuickTime VR, largest window, zoom beyond every size")
        << qtvr.arg(farZoom) << 0 << QString() << "out/movie.mov";
}

void TestBatchExport::sizesBeyondTheirBoundsAreRefused()
{
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    QFETCH(QString, made);

    const QString folder = m_root + QStringLiteral("/sizes ") + QLatin1String(QTest::currentDataTag());
    QVERIFY(writePictures(folder, 2));
    const QString project = folder + QStringLiteral(".sfgr");
    QVERIFY(writeFile(project, projectWith(2, output)));

    const Result result = runProgram({"-x", folder, "-t", project});
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.errors));
    QVERIFY2(result.errors.contains(told), qPrintable(told + QStringLiteral(" not in:\n") + result.errors));
    // No writer may fall back to saying the output would have no size.
    QVERIFY2(!result.errors.contains(QStringLiteral("would have no size")), qPrintable(result.errors));
    // A refused row writes nothing, not even the out folder.
    if (made.isEmpty())
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/out")));
    else
        QVERIFY2(QFileInfo(folder + QLatin1Char('/') + made).size() > 0, qPrintable(made));
    // Pictures written stay at the source's size.
    for (const QString &file : writtenPictures(folder + QStringLiteral("/out")).keys())
        QCOMPARE(QImage(file).size(), QSize(16, 12));
}

int main(int argc, char *argv[])
{
    // A QApplication, not a core one, because the in-process tests show and answer real dialogs.
    QApplication app(argc, argv);
    // The config maps are filled before any project or skin is read.
    initConfigMaps();
    initObjectConfigMaps();
    TestBatchExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_batchexport.moc"
