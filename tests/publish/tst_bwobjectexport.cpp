/*
 * Runs BwObjectExport::exportFile on a small project of two pictures made by the fixture, then
 * checks the files, package members and progress errors it leaves behind. init() runs before every
 * test: it clears the stored settings and makes a new temporary folder, project and HTML5 output
 * item, so a template folder or stored value set by one test never reaches the next. The helpers
 * in the unnamed namespace build skin archives, turn folders or packages into maps from relative
 * path to bytes, and strip the times the writers put in, so two exports can be compared byte for
 * byte. Many tests export once to get a good result, then break one input and export again,
 * expecting the earlier files to stay exactly as they were.
 */
#include "foundation/bwtexthelpers.h"
#include "publish/bwobjectexport.h"
#include "publishfixture.h"
#include "damagedjpeg.h"
#include "image/bwimage.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjecthotspotpointitem.h"
#include "project/sfgconfigobjectoutputhtml.h"
#include "project/sfgconfigobjectoutputleveltile.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/html5/templatescript.h"
#include "skin/skin.h"
#include "skin/skinelementimage.h"
#include "skin/skinelementtext.h"
#include "testprogress.h"
#include "foundation/zipfile.h"
#include "image/io/bwpicturehelpers.h"

#include <QDirIterator>
#include <QHashSeed>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace PublishFixture;

namespace {

// Gives the PNG bytes of an 8 by 8 red picture, the default element picture for
// writeSkinWithPicture.
QByteArray redPng()
{
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    return getImagePNG(red);
}

// A skin file of one picture element, for outputs that write its pictures;
// its picture member holds `picture` (anything but a picture damages it).
QString writeSkinWithPicture(const QString &file, const QByteArray &picture = redPng())
{
    // The archive holds the picture as picture.png and a skin.xml with one image element, id
    // Picture, naming that member; the damaged skin test expects exactly these two names in its
    // error message.
    ZipFile zip;
    zip.addFile(picture, QStringLiteral("picture.png"));
    zip.addFile("<skin><elements><element><type>image</type><id>Picture</id><image>picture.png</image>"
                "</element></elements></skin>",
                QStringLiteral("skin.xml"));
    QFile out(file);
    // && binds tighter than ?:, so the path comes back only when the file opened and more than
    // zero bytes were written; otherwise the result is an empty string, which callers check with
    // isEmpty or pass on to setSkinFile.
    return out.open(QIODevice::WriteOnly) && out.write(zip.toByteArray()) > 0 ? file : QString();
}

// Every file below folder with its contents, by path relative to folder.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    // QMap keeps its keys sorted, so keys() of two snapshots compare in a fixed order whatever
    // order the iterator finds the files in.
    QMap<QString, QByteArray> files;
    // QDir::Hidden also takes dot files and Subdirectories walks every level, so a file written
    // anywhere below the folder counts in a comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that can't be opened is left out instead of failing. Keys are relative, such as
        // images/img_0_0_1.jpg, so snapshots of two different folders can be compared.
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// files without the times the writers put in: the skin script's and the
// configuration's headers name when they were made.
QMap<QString, QByteArray> withoutTimes(QMap<QString, QByteArray> files)
{
    // MultilineOption lets ^ and $ match at each line, so only the header line that starts with
    // "// Generated" is removed from a .js file; its line break stays.
    static const QRegularExpression generated(QStringLiteral("^// Generated .*$"), QRegularExpression::MultilineOption);
    // In .xml files the word created and the time after it, written with digits, T, colons and
    // dashes, are removed; the rest of the header stays.
    static const QRegularExpression created(QStringLiteral("created [0-9T:-]+"));
    // Files that are neither .js nor .xml pass through unchanged.
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it.key().endsWith(QLatin1String(".js")))
            it.value() = QString::fromUtf8(it.value()).remove(generated).toUtf8();
        else if (it.key().endsWith(QLatin1String(".xml")))
            it.value() = QString::fromUtf8(it.value()).remove(created).toUtf8();
    }
    return files;
}

// The members of a package file with their contents.
QMap<QString, QByteArray> packageMembers(const QString &file)
{
    // A package that fails to load gives an empty map, so a failed export compares as a package
    // with no members.
    ZipFile zip;
    QMap<QString, QByteArray> members;
    if (zip.load(file) != 0)
        return members;
    // std::as_const keeps the range-for from detaching the shared members list.
    for (const ZipFileEntry *entry : std::as_const(zip.members)) {
        // Names ending in "/" are folder entries; they are skipped so only files and their bytes
        // count.
        if (!entry->name.endsWith(QLatin1Char('/')))
            members.insert(entry->name, zip.getFileData(entry->name));
    }
    return members;
}

// Cancels as soon as the page step starts adding its files.
class CancelAtFiles : public TestProgress
{
public:
    // Passes the label on first, then sets the cancel flag only when the label is exactly the text
    // the page step shows before it adds its files. Any other label, including a reworded one,
    // never cancels.
    void setLabel(const QString &label) override
    {
        TestProgress::setLabel(label);
        if (label == QLatin1String("Adding output files"))
            setCanceled(true);
    }
};

// Gives empty bytes when the file can't be opened, so a missing file reads as empty and tests use
// isEmpty to detect it.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, so callers can write straight into templates/html5 or out. A
// failing QVERIFY here returns only from this helper: the failure is recorded, but the calling
// test carries on.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The page step and the dispatch around the writer.
class TestBwObjectExport : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Replaced outright in tests that build their own project from a configuration; item must then
    // be taken again, since it points into the old project.
    std::unique_ptr<BwObjectProject> project;
    // The project's HTML5 output, taken from project by htmlItem in init and again wherever
    // project is replaced.
    SfgConfigObjectOutputHtmlCss *item = nullptr;

    // Every path a test names lies inside the current temporary folder, which is removed with it
    // at the next init or at the end.
    QString path(const QString &name) const { return dir->filePath(name); }

private slots:
    // Fixes the names QSettings uses to find its store, so every QSettings() in these tests opens
    // the same store.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
        QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    }

    void init()
    {
        // Clears the template and controller folders and any other value stored by an earlier
        // test, before anything is exported.
        QSettings().clear();
        dir = std::make_unique<QTemporaryDir>();
        // Builds the fixture's two-picture project in the new folder; its pictures start as
        // pictures/p0.jpg and pictures/p1.jpg, as neverOverwritesSources shows when it renames
        // them.
        project = makeProject(dir->path(), 2, 1, 64, 48);
        // If the fixture fails, the failure in init keeps the test itself from running.
        QVERIFY(project);
        item = htmlItem(project.get());
    }

    void noItem()
    {
        // With no item to export, the result is the NoItem code; the progress pointer is null as
        // well.
        QCOMPARE(BwObjectExport::exportFile(project.get(), nullptr, nullptr), int(BwObjectExport::NoItem));
    }

    // Without a page the player script and skin go beside the configuration.
    void pageDisabled()
    {
        // With the page disabled, its file name below should not matter at all.
        item->html->setEnabled(false);
        item->html->setFilename(QStringLiteral("site/$n.html"));
        // exportFile returns 0 on success and a nonzero code otherwise.
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, nullptr), 0);
        // The player script goes to out, the folder of the configuration, and not to site, where
        // the disabled page's name points; no page is made from that name either.
        QVERIFY(QFile::exists(path("out/spinforge_player.js")));
        QVERIFY(!QFile::exists(path("site/spinforge_player.js")));
        QVERIFY(!QFile::exists(path("site/movie.html")));
    }

    // Stored option values reach the page; the writer's own entries win.
    void storedValues()
    {
        // Three stored values: jsxml is honoured, _bw_object is one the writer sets itself, and
        // showuserdata turns the user data block off.
        item->html->writeValueMap("values", {{QStringLiteral("jsxml"), QStringLiteral("true")},
                                             {QStringLiteral("_bw_object"), QStringLiteral("<fake/>")},
                                             {QStringLiteral("showuserdata"), QStringLiteral("false")}});
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, nullptr), 0);
        const QByteArray page = readAll(path("out/movie.html"));
        // With jsxml true the page carries the configuration inline and reads it with
        // readConfigString instead of fetching it with readConfigUrl.
        QVERIFY(page.contains("player.readConfigString(xml, \"object.xml\");"));
        QVERIFY(!page.contains("readConfigUrl"));
        // The inline configuration is built line by line with xml +=, and its angle brackets are
        // written as \x3c and \x3e escapes inside the string.
        QVERIFY(page.contains("xml += \"\\x3cvrobject\\x3e\\n\";"));
        // The writer's own _bw_object replaces the stored "<fake/>", so the stored text never
        // reaches the page.
        QVERIFY(!page.contains("fake"));
        QVERIFY(!page.contains("class=\"userdata\""));
    }

    // Names stay Unicode from the settings to the files and the configuration.
    void unicodeNames()
    {
        // A folder name with a Latin letter with umlaut and a CJK character, to follow it through
        // file names and the XML attribute.
        item->setImagePath(QStringLiteral("bilder-\u00fc\u4e2d"));
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, nullptr), 0);
        // The second picture of the first row is written as img_0_0_1.jpg under the Unicode
        // folder, inside out.
        QVERIFY(QFile::exists(path(QStringLiteral("out/bilder-\u00fc\u4e2d/img_0_0_1.jpg"))));
        // The configuration is decoded as UTF-8 here, so the attribute must carry the same
        // characters, not escapes or a lossy 8-bit form.
        QVERIFY(QString::fromUtf8(readAll(path("out/object.xml"))).contains(QStringLiteral("imagepath=\"bilder-\u00fc\u4e2d\"")));
    }

    // Templates keep their files inside the output folder and take sources
    // only from their own, the project's and the output's folders.
    void templateFiles_data()
    {
        // Each row gives the template's export script, whether the export succeeds, and text that
        // the joined errors must contain.
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("own folder") << QByteArray("document.addfile('extra.css');") << true << "";
        // An absolute source outside the template's, the project's and the output's folders is
        // refused with "may not copy".
        QTest::newRow("outside") << QByteArray("document.addfile('/etc/hostname');") << false << "may not copy";
        QTest::newRow("climbing") << QByteArray("document.addfile('../../../../../../etc/hostname', 'h');") << false << "may not copy";
        // A destination that climbs one level above the output folder is refused before it is
        // written.
        QTest::newRow("destination outside") << QByteArray("document.createfile('../escape.txt', 'x');") << false << "leaves the output folder";
        // "a/../../escape.txt" goes down one level and up two, ending one above the output folder,
        // so it is refused like the plain "../" case.
        QTest::newRow("destination climbing through a folder")
            << QByteArray("document.createfile('a/../../escape.txt', 'x');") << false << "leaves the output folder";
        QTest::newRow("destination far outside") << QByteArray("document.addfile('extra.css', '../../escape.txt');") << false
                                                 << "leaves the output folder";
        // expandFilename makes an absolute path; as a destination it is refused and nothing is
        // written there.
        QTest::newRow("absolute destination") << QByteArray("document.createfile(document.expandFilename('escape.txt'), 'x');")
                                              << false << "leaves the output folder";
        // In a package, member names are checked the same way: "out/../../" ends above the
        // package's root.
        QTest::newRow("package member outside")
            << QByteArray("document.zipoutput('p.html'); document.createfile('out/../../escape.txt', 'x');") << false
            << "leaves the output folder";
        // A name that comes back into the folder is taken as the name it stands for.
        QTest::newRow("destination back inside") << QByteArray("document.addfile('extra.css', 'a/../b/./extra.css');") << true << "";
        // A file named by its path (the user's sound, a written output) must be
        // there; the template's own may be missing.
        QTest::newRow("missing file of the user") << QByteArray("document.addfile(document.expandFilename('gone.mp3'), 'gone.mp3');")
                                                  << false << "gone.mp3\u2069', which cannot be read";
        // The same missing user file inside a package still fails the export, even though nothing
        // is written to disk beside the package.
        QTest::newRow("missing file of the user, package")
            << QByteArray("document.zipoutput('p.html'); document.addfile(document.expandFilename('gone.mp3'), 'gone.mp3');")
            << false << "gone.mp3\u2069', which cannot be read";
        QTest::newRow("missing file of the template") << QByteArray("document.addfile('gone.css');") << true << "";
        // Nothing of a template that would make too many files is written.
        QTest::newRow("files made in a loop") << QByteArray("for (var i = 0;; ++i) document.createfile('f' + i + '.txt', 'x');")
                                              << false << "would make more than 1000 files";
    }

    void templateFiles()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        // extra.css lies in the template folder, so addfile('extra.css') finds it there by its
        // relative name.
        writeText(path("templates/extra.css"), "p {}");
        // The row's script runs inside a <?bws ... ?> block after some fixed page text.
        writeText(path("templates/t.bwt"), "<p>page</p>\n<?bws " + script + " ?>\n");
        // Points the exporter at this test's template folder, so the template named t.bwt is
        // looked up there.
        QSettings().setValue(QStringLiteral("general/html/dir"), path("templates"));
        item->html->setHtmlTemplate(QStringLiteral("t.bwt"));
        TestProgress progress;
        const int result = BwObjectExport::exportFile(project.get(), item, &progress);
        // Rows marked ok must return 0; every other row must return a nonzero code.
        QCOMPARE(result == 0, ok);
        // For ok rows the message is empty, and an empty string is contained in any text, so this
        // check passes whatever the errors say.
        QVERIFY2(progress.errors.join('\n').contains(message), qPrintable(progress.errors.join('\n')));
        // No row may leave a file above the output folder, nor even the first file of the looping
        // row.
        QVERIFY(!QFile::exists(path("escape.txt")));
        QVERIFY(!QFile::exists(path("out/f0.txt")));
        // "a/../b/./extra.css" reduces to b/extra.css, so out/b holds exactly that one file.
        if (ok && script.contains("a/../b/"))
            QCOMPARE(filesBelow(path("out/b")).keys(), QStringList{QStringLiteral("extra.css")});
        else if (ok && script.contains("extra.css"))
            QCOMPARE(readAll(path("out/extra.css")), QByteArray("p {}"));
        // The collapsed name never creates folder a, even for a moment.
        QVERIFY(!QDir(path("out/a")).exists());
    }

    // A file outside the allowed folders is copied only when the user chose
    // it for a file option; links are followed before the check.
    void templateSources_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("ok");
        // A file option whose default, %1, is later replaced by the path of a file outside every
        // allowed folder.
        const QByteArray option = "form.addFileNameInput('f', 'F', 'F', '', '%1');";
        const QByteArray copy = "document.addfile(formvalue.f, 'copy.txt');";
        // The default of a file option counts as no choice, so copying it is refused.
        QTest::newRow("default of a file option") << option << copy << false << false;
        // The option has an empty default and the stored value is the outside file, so the user
        // chose it and the copy is allowed.
        QTest::newRow("file the user chose") << QByteArray("form.addFileNameInput('f', 'F', 'F', '');") << copy << true << true;
        // A stored value equal to the default still counts as the default: the copy is refused.
        QTest::newRow("user keeps the default") << option << copy << true << false;
        // outside.txt is a link inside the template folder that leads out of it; the check follows
        // the link, so the copy is refused.
        QTest::newRow("link leading outside") << QByteArray() << QByteArray("document.addfile('outside.txt', 'copy.txt');") << false << false;
        // inside.txt is a link to a file in the same folder, so it passes once the link is
        // followed.
        QTest::newRow("link within the folder") << QByteArray() << QByteArray("document.addfile('inside.txt', 'copy.txt');") << false << true;
    }

    void templateSources()
    {
        QFETCH(QByteArray, form);
        QFETCH(QByteArray, script);
        QFETCH(bool, chosen);
        QFETCH(bool, ok);
        // A second temporary folder, outside the project and the template folder, holds the file
        // that must not be copied.
        QTemporaryDir elsewhere;
        const QString secret = elsewhere.filePath(QStringLiteral("secret.txt"));
        writeText(secret, "secret");
        writeText(path("templates/own.txt"), "own");
        // QFile::link makes a symbolic link on Unix systems, so the template folder holds names
        // that lead elsewhere.
        QVERIFY(QFile::link(secret, path("templates/outside.txt")));
        QVERIFY(QFile::link(path("templates/own.txt"), path("templates/inside.txt")));
        // The form line comes first in a <?bwf ... ?> block, with %1 replaced by the path of the
        // outside file, then the copying script.
        writeText(path("templates/t.bwt"), "<?bwf " + QString::fromLatin1(form).replace(QStringLiteral("%1"), secret).toUtf8() + " ?>\n<?bws " + script + " ?>\n");
        QSettings().setValue(QStringLiteral("general/html/dir"), path("templates"));
        item->html->setHtmlTemplate(QStringLiteral("t.bwt"));
        // Stores the outside path as the option's value, as if the user had picked it in the form.
        if (chosen)
            item->html->writeValueMap("values", {{QStringLiteral("f"), secret}});
        TestProgress progress;
        // Success must match the row's ok exactly.
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, &progress) == 0, ok);
        if (ok) {
            QVERIFY(QFile::exists(path("out/copy.txt")));
        } else {
            QVERIFY2(progress.errors.join('\n').contains(QStringLiteral("may not copy")), qPrintable(progress.errors.join('\n')));
            QVERIFY(!QFile::exists(path("out/copy.txt")));
        }
    }

    // Exported twice, under different hash seeds, a project gives the same
    // bytes: configuration, page, skin script (but for the time in its
    // header) and the Flash fallback's skin.
    void sameBytesEveryRun()
    {
        // An area hotspot with a title and a link, and a point hotspot with one point, so hotspot
        // data appears in the outputs being compared.
        SfgConfigObjectHotspotItem *area = project->config->hotspots->addNewHotspot();
        area->setTitle(QStringLiteral("Area"));
        area->setUrl(QStringLiteral("https://example.com/a"));
        SfgConfigObjectHotspotItem *point = project->config->hotspots->addNewHotspot();
        point->setItemType(HotspotItemPoint);
        point->addNewPointHSItem()->setXPos(10);
        project->config->hotspots->setEnabled(true);
        // A skin with a picture, so its script and pictures are among the files compared.
        item->setSkinFile(writeSkinWithPicture(path("skin.bwsk")));
        // swfgeneric true also writes the fallback player's skin, skin.xml, which is checked
        // below.
        item->html->writeValueMap("values", {{QStringLiteral("swfgeneric"), QStringLiteral("true")}});
        // Each run sets both the configuration and the page into its own folder, so the two
        // exports never share a file.
        const auto exportTo = [this](const QString &folder) {
            item->setFilename(folder + QStringLiteral("/object.xml"));
            item->html->setFilename(folder + QStringLiteral("/$n.html"));
            TestProgress progress;
            return BwObjectExport::exportFile(project.get(), item, &progress);
        };
        // The first run uses a fixed hash seed and the second a random one; anything written while
        // walking a QHash in its own order would then differ between the two.
        QHashSeed::setDeterministicGlobalSeed();
        QCOMPARE(exportTo(QStringLiteral("first")), 0);
        QHashSeed::resetRandomGlobalSeed();
        QCOMPARE(exportTo(QStringLiteral("second")), 0);
        const QMap<QString, QByteArray> first = withoutTimes(filesBelow(path("first")));
        const QMap<QString, QByteArray> second = withoutTimes(filesBelow(path("second")));
        // skin.xml must be there, or the comparison would leave out the fallback's skin.
        QVERIFY(first.contains(QStringLiteral("skin.xml")));
        // Proves the header really has a time line, so withoutTimes strips something real rather
        // than nothing.
        QVERIFY(readAll(path("first/skin.js")).contains("\n// Generated "));
        // Both runs write the same set of files, and then each file with the same bytes; a failure
        // names the file.
        QCOMPARE(second.keys(), first.keys());
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QVERIFY2(second.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // A copied file the user changed is kept; made files are rewritten.
    void existingFiles()
    {
        // The template's copy of extra.css now holds "new", while out already has an edited copy
        // of it and an old made.txt.
        writeText(path("templates/extra.css"), "new");
        writeText(path("templates/t.bwt"), "<?bws document.addfile('extra.css'); document.createfile('made.txt', 'Gr\\u00fc\\u00dfe'); ?>\n");
        writeText(path("out/extra.css"), "edited");
        writeText(path("out/made.txt"), "old");
        QSettings().setValue(QStringLiteral("general/html/dir"), path("templates"));
        item->html->setHtmlTemplate(QStringLiteral("t.bwt"));
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, nullptr), 0);
        // The copied file the user changed keeps the user's text, not the template's "new".
        QCOMPARE(readAll(path("out/extra.css")), QByteArray("edited"));
        // The made file is rewritten, replacing "old" with the UTF-8 bytes of the text.
        QCOMPARE(readAll(path("out/made.txt")), QStringLiteral("Grüße").toUtf8());
    }

    // A cancelled package is not written at all.
    void cancelledPackage()
    {
        // bwpkg.bwt is the built-in template that writes a package; no user template folder is set
        // here.
        item->html->setHtmlTemplate(QStringLiteral("bwpkg.bwt"));
        item->html->setFilename(QStringLiteral("out/movie.bwpkg"));
        CancelAtFiles progress;
        // CancelAtFiles cancels as the page step starts adding files, and exportFile reports the
        // Cancelled code.
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, &progress), int(BwObjectExport::Cancelled));
        QVERIFY(!QFile::exists(path("out/movie.bwpkg")));
        // Cancelling also leaves an error in the progress, besides the return code.
        QVERIFY(!progress.errors.isEmpty());
    }

    // A package beside the project file, its configuration in a folder
    // below: every written file is in it, the configuration's files where
    // object.xml names them, the player and the skin's files beside it.
    void packageBesideProject()
    {
        item->setSkinFile(writeSkinWithPicture(path("skin.bwsk")));
        // $n stands for the project's name, so the configuration goes to output/movie_out.xml and
        // the package to movie.bwpkg beside the project.
        item->setFilename(QStringLiteral("output/$n_out.xml"));
        item->html->setHtmlTemplate(QStringLiteral("bwpkg.bwt"));
        item->html->setFilename(QStringLiteral("$n.bwpkg"));
        TestProgress progress;
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, &progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));

        ZipFile zip;
        // load returns 0 when the package opens.
        QCOMPARE(zip.load(path("movie.bwpkg")), 0);
        QStringList members;
        for (const ZipFileEntry *entry : std::as_const(zip.members))
            members << entry->name;
        QStringList expected = {QStringLiteral("info.txt"), QStringLiteral("object.xml"), QStringLiteral("skin.xml"),
                                QStringLiteral("skin.js"), QStringLiteral("spinforge_player.js"),
                                QStringLiteral("preview.jpg")};
        // The configuration's pictures are written to output/images, the default image path below
        // its folder; the project has two of them.
        const QMap<QString, QByteArray> pictures = filesBelow(path("output/images"));
        // The skin's pictures are written to images beside the package, in the project's folder.
        const QMap<QString, QByteArray> skinImages = filesBelow(path("images"));
        QCOMPARE(pictures.size(), 2);
        QVERIFY(!skinImages.isEmpty());
        // In the package, both sets of pictures lie under images/ at the root, beside object.xml.
        for (const QString &name : pictures.keys() + skinImages.keys())
            expected << QStringLiteral("images/") + name;
        for (const QString &name : std::as_const(expected))
            QVERIFY2(members.contains(name), qPrintable(name + QStringLiteral(" missing from ") + members.join(' ')));
        // Plain names only (folders end in "/").
        for (const QString &name : std::as_const(members)) {
            const QString plain = name.endsWith(QLatin1Char('/')) ? name.chopped(1) : name;
            QVERIFY2(plain == QDir::cleanPath(plain) && !plain.startsWith(QLatin1String("..")), qPrintable(name));
        }
        // The picture in the package has the same bytes as the one written to disk.
        QCOMPARE(zip.getFileData(QStringLiteral("images/img_0_0_1.jpg")), pictures.value(QStringLiteral("img_0_0_1.jpg")));
        // The configuration in the package names images as its picture folder, matching where the
        // pictures lie in it.
        QVERIFY(zip.getFileData(QStringLiteral("object.xml")).contains("imagepath=\"images\""));
    }

    void packageLayouts_data()
    {
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("skin");
        QTest::addColumn<bool>("tilesAndHotspots");
        // Configuration file used by most rows; the package moves around it.
        const QString output = QStringLiteral("output/$n_out.xml");
        QTest::newRow("in the configuration's folder") << output << "output/$n.bwpkg" << true << false;
        QTest::newRow("below it") << output << "output/pk/$n.bwpkg" << true << false;
        QTest::newRow("below it, no skin") << output << "output/pk/$n.bwpkg" << false << false;
        QTest::newRow("two below it, tiles and hotspots") << output << "output/pk/sub/$n.bwpkg" << true << true;
        QTest::newRow("beside it") << output << "packages/$n.bwpkg" << true << false;
        QTest::newRow("beside it, no skin") << output << "packages/$n.bwpkg" << false << false;
        QTest::newRow("deeper beside it, tiles and hotspots") << output << "pk/sub/$n.bwpkg" << true << true;
        // The configuration lies two levels below the package, the reverse of the rows above.
        QTest::newRow("configuration two below the package") << "output/deep/$n_out.xml" << "$n.bwpkg" << true << true;
        QTest::newRow("configuration above the package") << "$n_out.xml" << "pk/$n.bwpkg" << true << false;
    }

    // Wherever the package is written, it holds what one written beside the
    // project holds: the configuration's files named from object.xml, the
    // player and the skin's pictures from the page, both at its root.
    void packageLayouts()
    {
        QFETCH(QString, configuration);
        QFETCH(QString, package);
        QFETCH(bool, skin);
        QFETCH(bool, tilesAndHotspots);
        if (skin)
            item->setSkinFile(writeSkinWithPicture(path("skin.bwsk")));
        if (tilesAndHotspots) {
            // Turns level tiles on, with a tile size and one level 64 wide, so tiles are written
            // instead of the plain pictures.
            item->setLevelTileEnabled(1);
            item->setLevelTileSize(32);
            item->addNewLevelTile()->setWidth(64);
            // An enabled hotspot, so hotspot pictures such as hs_0_0_1.png are written.
            project->config->hotspots->addNewHotspot()->setTitle(QStringLiteral("Area"));
            project->config->hotspots->setEnabled(true);
        }
        item->setFilename(configuration);
        item->html->setHtmlTemplate(QStringLiteral("bwpkg.bwt"));
        // Exports to the given package name and returns its members without times; on failure it
        // returns a map with the single key "failed" holding the errors, so the QVERIFY2 below
        // shows them.
        const auto exportTo = [this](const QString &name) {
            item->html->setFilename(name);
            TestProgress progress;
            const int result = BwObjectExport::exportFile(project.get(), item, &progress);
            // expandFilename turns $n and the relative name into the path of the package file.
            return result == 0 && progress.errors.isEmpty() ? withoutTimes(packageMembers(project->expandFilename(name, true)))
                                                            : QMap<QString, QByteArray>{{QStringLiteral("failed"),
                                                                                          progress.errors.join('\n').toUtf8()}};
        };
        const QMap<QString, QByteArray> members = exportTo(package);
        QVERIFY2(!members.contains(QStringLiteral("failed")), members.value(QStringLiteral("failed")).constData());
        // A second export beside the project gives the reference; the first package is checked
        // against it.
        const QMap<QString, QByteArray> beside = exportTo(QStringLiteral("$n.bwpkg"));
        QVERIFY(beside.contains(QStringLiteral("spinforge_player.js")));
        QCOMPARE(beside.contains(QStringLiteral("skin.js")), skin);
        // With tiles on, img_0_0_1.jpg is absent and the hotspot picture is present; without them,
        // the reverse.
        QCOMPARE(beside.contains(QStringLiteral("images/img_0_0_1.jpg")), !tilesAndHotspots);
        QCOMPARE(beside.contains(QStringLiteral("images/hs_0_0_1.png")), tilesAndHotspots);
        // Same member names, then the same bytes for each member, so the package's layout does not
        // depend on where it is written.
        QCOMPARE(members.keys(), beside.keys());
        for (auto it = beside.cbegin(); it != beside.cend(); ++it)
            QVERIFY2(members.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // Pictures above the configuration's folder would lie above the
    // package's root, where the player asks for them: the package is refused.
    void packageRefusesPicturesAboveTheConfiguration()
    {
        item->setFilename(QStringLiteral("output/$n_out.xml"));
        // "../pictures out" starts in output and climbs to the project's folder, which lies above
        // the package's root.
        item->setImagePath(QStringLiteral("../pictures out"));
        item->html->setHtmlTemplate(QStringLiteral("bwpkg.bwt"));
        item->html->setFilename(QStringLiteral("$n.bwpkg"));
        TestProgress progress;
        QVERIFY(BwObjectExport::exportFile(project.get(), item, &progress) != 0);
        const QString errors = progress.errors.join('\n');
        // The first picture written, img_0_0_0.jpg, is named; the expected text includes the marks
        // the message puts around the path.
        QVERIFY2(errors.contains(QStringLiteral("'\u2066../pictures out/img_0_0_0.jpg\u2069' leaves the output folder")),
                 qPrintable(errors));
        // The package file is not written at all.
        QVERIFY(!QFile::exists(path("movie.bwpkg")));
    }

    void missingSkinLeftOut_data()
    {
        QTest::addColumn<QString>("pageTemplate");
        QTest::addColumn<bool>("earlierScript");
        // Each template is tried with and without a skin.js left from an earlier export in out.
        QTest::newRow("page") << "normal.bwt" << false;
        QTest::newRow("page, skin.js of an earlier export beside it") << "normal.bwt" << true;
        QTest::newRow("package") << "bwpkg.bwt" << false;
        QTest::newRow("package, skin.js of an earlier export beside it") << "bwpkg.bwt" << true;
    }

    // An output whose skin file is missing is written without a skin: the
    // page, its manifest and the package name no skin.js, also where an
    // earlier export left one.
    void missingSkinLeftOut()
    {
        QFETCH(QString, pageTemplate);
        QFETCH(bool, earlierScript);
        const bool package = pageTemplate == QLatin1String("bwpkg.bwt");
        // This skin file does not exist.
        item->setSkinFile(path("gone.bwsk"));
        item->html->setHtmlTemplate(pageTemplate);
        item->html->setFilename(package ? QStringLiteral("out/movie.bwpkg") : QStringLiteral("out/movie.html"));
        // Turns the manifest and the fallback player on, so both would name skin files if a skin
        // were found.
        item->html->writeValueMap("values", {{QStringLiteral("manifest"), true}, {QStringLiteral("swfgeneric"), true}});
        if (earlierScript)
            writeText(path("out/skin.js"), "function spinforgeSkin(player) {}\n");
        TestProgress progress;
        // The return code is not checked here; the errors and the files decide.
        BwObjectExport::exportFile(project.get(), item, &progress);
        const QString errors = progress.errors.join(QLatin1Char('\n'));
        // The missing skin is reported, but no error mentions skin.js.
        QVERIFY2(errors.contains(QStringLiteral("Skin not found")), qPrintable(errors));
        QVERIFY2(!errors.contains(QStringLiteral("skin.js")), qPrintable(errors));
        if (package) {
            ZipFile zip;
            QCOMPARE(zip.load(path("out/movie.bwpkg")), 0);
            // findFile gives a member's index, or -1 when it is absent: the player, configuration
            // and pictures are there, the skin files are not.
            QVERIFY(zip.findFile(QStringLiteral("object.xml")) >= 0);
            QVERIFY(zip.findFile(QStringLiteral("spinforge_player.js")) >= 0);
            QVERIFY(zip.findFile(QStringLiteral("images/img_0_0_1.jpg")) >= 0);
            QCOMPARE(zip.findFile(QStringLiteral("skin.js")), -1);
            QCOMPARE(zip.findFile(QStringLiteral("skin.xml")), -1);
        } else {
            const QByteArray page = readAll(path("out/movie.html"));
            // The page creates the player with no skin and names no skin.js, skin function or skin
            // XML.
            QVERIFY(page.contains("new spinforgePlayer(\"container\")"));
            QVERIFY(!page.contains("skin.js"));
            QVERIFY(!page.contains("spinforgeSkin"));
            QVERIFY(!page.contains("skinxml"));
            QVERIFY(!QFile::exists(path("out/skin.xml")));
            const QByteArray manifest = readAll(path("out/movie.manifest"));
            // The manifest lists the player script on a line of its own and no skin script.
            QVERIFY(manifest.contains("\nspinforge_player.js\n"));
            QVERIFY(!manifest.contains("skin.js"));
        }
    }

    // No output replaces a file the project reads, however its names meet.
    void neverOverwritesSources_data()
    {
        QTest::addColumn<QString>("imagePath");
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kept");
        // Each row sets a picture folder, a configuration name and a page name such that one
        // output would land on the source file named last.
        QTest::newRow("pictures into the source folder") << "../pictures" << "out/object.xml" << "out/$n.html"
                                                         << "pictures/img_0_0_1.jpg";
        QTest::newRow("configuration over the project file") << "images" << "movie.sfgr" << "out/$n.html"
                                                              << "movie.sfgr";
        QTest::newRow("page over a picture") << "images" << "out/object.xml" << "pictures/img_0_0_0.jpg"
                                             << "pictures/img_0_0_0.jpg";
        QTest::newRow("page over a hotspot mask") << "images" << "out/object.xml" << "pictures/img_0_0_0_hs.png"
                                                  << "pictures/img_0_0_0_hs.png";
        QTest::newRow("page over the skin") << "images" << "out/object.xml" << "out/my.bwsk" << "out/my.bwsk";
    }

    void neverOverwritesSources()
    {
        QFETCH(QString, imagePath);
        QFETCH(QString, filename);
        QFETCH(QString, page);
        QFETCH(QString, kept);
        // Sources named as the outputs are: img_<state>_<row>_<column>.jpg.
        for (int i = 0; i < 2; ++i) {
            const QString name = path(QStringLiteral("pictures/img_0_0_%1.jpg").arg(i));
            QVERIFY(QFile::rename(path(QStringLiteral("pictures/p%1.jpg").arg(i)), name));
            // The project must read the renamed files, so they count as its sources.
            project->images[i]->fileName = name;
        }
        // A hotspot mask named as an output file could be named.
        writeText(path("pictures/img_0_0_0_hs.png"), "mask");
        QVERIFY(QDir().mkpath(path("out")));
        // An empty skin saved into out, where a page named out/my.bwsk would land on it.
        QCOMPARE(Skin().save(path("out/my.bwsk")), 0);
        item->setSkinFile(path("out/my.bwsk"));
        // Saves the project file itself, so the row that writes the configuration over movie.sfgr
        // has a real file to protect.
        QCOMPARE(project->saveConfigAs(project->fileName), 0);
        // The file the row aims at must exist and not be empty, so the comparison after the export
        // means something.
        const QByteArray before = readAll(path(kept));
        QVERIFY(!before.isEmpty());

        item->setImagePath(imagePath);
        item->setFilename(filename);
        item->html->setFilename(page);
        TestProgress progress;
        // Every row must fail the export, name the conflict with "reads this file", and leave the
        // file's bytes unchanged.
        QVERIFY(BwObjectExport::exportFile(project.get(), item, &progress) != 0);
        QCOMPARE(readAll(path(kept)), before);
        QVERIFY2(progress.errors.join('\n').contains(QStringLiteral("reads this file")), qPrintable(progress.errors.join('\n')));
    }

    // A project's outputs stay in its folder unless the user allows another.
    void outsideTheFolder_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        // Rows name which setting to change, its value, and a file that must appear in the outside
        // folder once it is allowed; an empty name skips that check.
        QTest::newRow("absolute page") << "page" << "@elsewhere/index.html" << "index.html";
        QTest::newRow("page up and out") << "page" << "../$n.html" << "";
        QTest::newRow("configuration up and out") << "filename" << "../object.xml" << "";
        QTest::newRow("pictures up and out") << "imagePath" << "../../images" << "";
        QTest::newRow("tiles up and out") << "tiles" << "../../t/c%c_l%r_%y_%x.jpg" << "";
        // "link" points to the outside folder through the symbolic link made below, so it looks
        // inside but leads outside.
        QTest::newRow("pictures through a linked folder") << "imagePath" << "link" << "img_0_0_1.jpg";
        QTest::newRow("skin pictures up and out") << "skinImagePath" << "../../skinimgs" << "";
    }

    void outsideTheFolder()
    {
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(QString, written);
        QTemporaryDir elsewhere;
        // The project lives one level down, so that "../" leaves it.
        const QString nested = path("project");
        QVERIFY(QDir().mkpath(nested + QStringLiteral("/out")));
        // out/link inside the project leads to the outside temporary folder.
        QVERIFY(QFile::link(elsewhere.path(), nested + QStringLiteral("/out/link")));
        project->fileName = nested + QStringLiteral("/movie.sfgr");
        project->setBasePath(nested);
        // The absolute page row gets the real path of the outside folder.
        value.replace(QStringLiteral("@elsewhere"), elsewhere.path());
        if (setting == QLatin1String("page"))
            item->html->setFilename(value);
        else if (setting == QLatin1String("filename"))
            item->setFilename(value);
        else if (setting == QLatin1String("imagePath"))
            item->setImagePath(value);
        else if (setting == QLatin1String("skinImagePath")) {
            item->setSkinFile(writeSkinWithPicture(nested + QStringLiteral("/skin.bwsk")));
            item->setSkinImagePath(value);
        } else {
            // Turns level tiles on with one level 16 wide and the row's pattern as the tile file
            // name.
            item->setLevelTileEnabled(1);
            item->addNewLevelTile()->setWidth(16);
            item->setLevelTileFilename(value);
        }
        // A listing of the top temporary folder before the export; a refused export must leave it
        // unchanged.
        const QStringList before = QDir(path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        TestProgress progress;
        // Each row is refused with the OutsideFolder code before anything is written.
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, &progress), int(BwObjectExport::OutsideFolder));
        QVERIFY2(progress.errors.join('\n').contains(QStringLiteral("outside the project's folder")), qPrintable(progress.errors.join('\n')));
        QCOMPARE(QDir(path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Nothing may appear in the outside folder either.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        // Allowed by the user: written there.
        project->outputFoldersAllowed << QStringLiteral("/");
        QVERIFY(BwObjectExport::foldersOutside(project.get(), item).isEmpty());
        // The same progress is reused and still holds the earlier error; only the return code is
        // checked here.
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, &progress), 0);
        if (!written.isEmpty())
            QVERIFY(QFileInfo::exists(elsewhere.filePath(written)));
    }

    // Two outputs that name one file (by hand) would overwrite each other:
    // the export refuses before writing anything.
    void sharedFileRefused_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("refused");
        // Each row adds a second output to the configuration; the first writes out/object.xml and
        // the page out/$n.html.
        QTest::newRow("same output file") << "<filename>out/object.xml</filename><html><enabled>0</enabled></html>" << true;
        // The same file reached through "out/../out/" is still the same file.
        QTest::newRow("same file by another path")
            << "<filename>out/../out/object.xml</filename><html><enabled>0</enabled></html>" << true;
        QTest::newRow("same page") << "<filename>out/movie.swf</filename><html><filename>out/$n.html</filename></html>"
                                   << true;
        // A disabled page does not count, even though its name is the same as the other page's.
        QTest::newRow("page of an output without one")
            << "<filename>out/movie.swf</filename><html><enabled>0</enabled><filename>out/$n.html</filename></html>"
            << false;
    }

    void sharedFileRefused()
    {
        QFETCH(QString, other);
        QFETCH(bool, refused);
        // A project with an HTML5 output and a second output from the row, in the same temporary
        // folder.
        project = projectFromConfig(
            QStringLiteral("<spinforgeconfig><object><input><columns>2</columns><rows>1</rows></input>"
                           "<output><htmlcss><filename>out/object.xml</filename>"
                           "<html><filename>out/$n.html</filename></html></htmlcss><flash>%1</flash></output>"
                           "</object></spinforgeconfig>")
                .arg(other),
            dir->path(), 2, 1, 64, 48);
        QVERIFY(project);
        // The old item pointed into the project just replaced.
        item = htmlItem(project.get());
        TestProgress progress;
        const int result = BwObjectExport::exportFile(project.get(), item, &progress);
        if (refused) {
            QCOMPARE(result, int(BwObjectExport::SharedFile));
            QVERIFY2(progress.errors.join('\n').contains(QStringLiteral("another output of the project also writes")),
                     qPrintable(progress.errors.join('\n')));
            // A refused export does not even create the out folder.
            QVERIFY(!QFileInfo::exists(path("out")));
        } else {
            QCOMPARE(result, 0);
        }
    }

    // Files refused where they would land (a pattern's ".." seen only once
    // it is filled in) leave no folder behind there either; a skin picture
    // folder that climbs but stays inside the project is written.
    void refusedWritesMakeNoFolders_data()
    {
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("skinImages");
        QTest::addColumn<QString>("written");
        // %c is filled in only at writing time, so the ".." in this pattern climbs out of the
        // project only then.
        QTest::newRow("tiles up and out through a filled-in folder")
            << "t%c/../../../outside/i/c%c_l%r_%y_%x.jpg" << "images" << "";
        // "../skinimgs/" climbs from out to project/skinimgs, which is still inside the project.
        QTest::newRow("skin pictures up, inside the project")
            << "" << "../skinimgs/" << "project/skinimgs/picture.png";
    }

    void refusedWritesMakeNoFolders()
    {
        QFETCH(QString, tiles);
        QFETCH(QString, skinImages);
        QFETCH(QString, written);
        const QString nested = path("project");
        // out/t0 exists beforehand, so a filled-in t0 is a real folder and the climb can be
        // resolved.
        QVERIFY(QDir().mkpath(nested + QStringLiteral("/out/t0")));
        project->fileName = nested + QStringLiteral("/movie.sfgr");
        project->setBasePath(nested);
        if (!tiles.isEmpty()) {
            item->setLevelTileEnabled(1);
            item->setLevelTileSize(32);
            item->addNewLevelTile()->setWidth(64);
            // From out, t0/../../../outside goes through project to the top temporary folder,
            // outside the project.
            item->setLevelTileFilename(tiles);
        }
        item->setSkinFile(writeSkinWithPicture(nested + QStringLiteral("/skin.bwsk")));
        item->setSkinImagePath(skinImages);
        // Checked on the unfilled names, neither row counts as outside, so any refusal can only
        // come when the file lands.
        QVERIFY(BwObjectExport::foldersOutside(project.get(), item).isEmpty());

        TestProgress progress;
        const int result = BwObjectExport::exportFile(project.get(), item, &progress);
        // No folder named outside may be created, even for a refused file.
        QVERIFY(!QFileInfo::exists(path("outside")));
        if (written.isEmpty()) {
            QVERIFY(result != 0);
            QVERIFY2(progress.errors.join('\n').contains(QStringLiteral("outside the folder chosen")),
                     qPrintable(progress.errors.join('\n')));
            return;
        }
        QVERIFY2(result == 0, qPrintable(progress.errors.join('\n')));
        QVERIFY(QFileInfo(path(written)).size() > 0);
        const QByteArray script = readAll(nested + QStringLiteral("/out/skin.js"));
        // The skin script names the pictures relative to its own folder, out, as
        // ../skinimgs/picture.png.
        QVERIFY(script.contains("function spinforgeSkin(") && script.contains("../skinimgs/picture.png"));
    }

    // A picture that cannot be read, or is damaged anywhere (the tiles made
    // row by row from it included), leaves what the last good export wrote
    // in its place, instead of a blank or half grey frame over it.
    void damagedPictureKeepsPreviousOutput_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("damaged");
        // Each output kind with its extra settings and the file its last good export leaves, which
        // must stay unchanged.
        const struct
        {
            const char *name;
            const char *kind;
            const char *extra;
            const char *kept;
        } outputs[] = {
            {"HTML5 pictures", "htmlcss", "", "out/images/img_0_0_1.jpg"},
            {"HTML5 tiles", "htmlcss",
             "<leveltileenabled>1</leveltileenabled><leveltilesize>32</leveltilesize>"
             "<leveltile><width>64</width></leveltile>",
             "out/tiles/c1_l0_0_0.jpg"},
            {"Flash 9 movie", "flash", "", "out/movie"},
            {"Flash 8 movie", "flash", "<version>8</version>", "out/movie"},
            {"QuickTime VR movie", "qtvr", "", "out/movie"},
        };
        // The first picture gives every picture's size: one that can't be
        // read stops the whole export.
        for (const char *damaged : {"p1", "p0"}) {
            for (const char *damage : {"not a picture", "cut in half", "middle zeroed"}) {
                for (const auto &output : outputs)
                    QTest::addRow("%s, %s %s", output.name, damaged, damage)
                        << output.kind << output.extra << output.kept << damage << damaged;
            }
        }
    }

    void damagedPictureKeepsPreviousOutput()
    {
        QFETCH(QString, kind);
        QFETCH(QString, extra);
        QFETCH(QString, kept);
        QFETCH(QString, damage);
        QFETCH(QString, damaged);
        const QString folder = path("damaged");
        // The output kind is the element name (%1), and %2 adds the row's extra settings; the page
        // is off.
        project = projectFromConfig(QStringLiteral("<spinforgeconfig><object><input><columns>2</columns><rows>1</rows>"
                                                   "</input><output><%1><filename>out/movie</filename>%2"
                                                   "<windowwidth>64</windowwidth><windowheight>48</windowheight>"
                                                   "<html><enabled>0</enabled></html></%1></output></object>"
                                                   "</spinforgeconfig>")
                                        .arg(kind, extra),
                                    folder, 2, 1, 64, 48);
        QVERIFY(project);
        // Damage spoils a picture of many colours all over.
        const QString picture = folder + QStringLiteral("/pictures/%1.jpg").arg(damaged);
        // A detailed picture saved as JPEG at quality 95 replaces the source, so damage anywhere
        // spoils real picture data.
        QVERIFY(BwImage(DamagedJpeg::detailedPicture(64, 48)).save(picture, nullptr, 95, true));
        SfgConfigObjectOutputItem *item = project->config->output->items.value(0);
        // The good export runs first and gives the bytes to keep.
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, nullptr), 0);
        const QByteArray good = readAll(folder + QLatin1Char('/') + kept);
        QVERIFY(!good.isEmpty());

        // The same picture file is rewritten with the damaged bytes.
        writeText(picture, DamagedJpeg::damaged(readAll(picture), damage));
        // Clears what the project kept of the pictures, so the export reads the damaged file
        // again.
        project->clearRawCache();
        // As in a project opened anew, the pictures' size is not known yet.
        for (const auto &image : std::as_const(project->images))
            image->sourceSize = QSize();
        TestProgress progress;
        // The return code is not checked; the message and the kept file decide.
        BwObjectExport::exportFile(project.get(), item, &progress);
        const bool unreadable = damage == QLatin1String("not a picture");
        // Named with the reader's reason.
        const QString says = unreadable && damaged == QLatin1String("p0")
            ? QStringLiteral("The output is not written: it takes its size from the first picture, '%1', which can't be read: Not a JPEG file").arg(isolatedPath(picture))
            : QStringLiteral("Picture file '%1' %2").arg(isolatedPath(picture), unreadable ? QStringLiteral("can't be read: JPEG error: Not a JPEG file") : QStringLiteral("is damaged."));
        QVERIFY2(std::any_of(progress.errors.cbegin(), progress.errors.cend(),
                             [&](const QString &error) { return error.startsWith(says); }),
                 qPrintable(progress.errors.join('\n')));
        // The file from the good export keeps its bytes.
        QCOMPARE(readAll(folder + QLatin1Char('/') + kept), good);
    }

    void damagedSkinPictureKeepsPreviousOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("HTML5 with the Flash player's skin")
            << "<htmlcss><filename>out/object.xml</filename><skinimagepath>skin</skinimagepath>"
               "<html><filename>out/$n.html</filename></html></htmlcss>";
        QTest::newRow("Flash 9") << "<flash><filename>out/movie.swf</filename><html><filename>out/$n.html</filename>"
                                    "</html></flash>";
    }

    // A skin whose element picture can't be decoded fails the export with
    // the reason, before anything is written: the last good export stays
    // as it was, and no picture is left written empty.
    void damagedSkinPictureKeepsPreviousOutput()
    {
        QFETCH(QString, output);
        const QString folder = path("skinned");
        const QString skin = folder + QStringLiteral("/skin.bwsk");
        project = projectFromConfig(QStringLiteral("<spinforgeconfig><object><input><columns>2</columns><rows>1</rows>"
                                                   "</input><output>%1</output></object></spinforgeconfig>")
                                        .arg(output),
                                    folder, 2, 1, 64, 48);
        QVERIFY(project);
        SfgConfigObjectOutputItem *item = project->config->output->items.value(0);
        // The skin file is stored before it exists; it is written just below.
        item->writeValueString("skinfile", skin);
        // The page's Flash player gets the skin's pictures too.
        if (auto *html = qobject_cast<SfgConfigObjectOutputHtmlCss *>(item))
            html->html->writeValueMap("values", {{QStringLiteral("swfgeneric"), true}});
        QVERIFY(!writeSkinWithPicture(skin).isEmpty());
        TestProgress progress;
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, &progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        const QMap<QString, QByteArray> good = filesBelow(folder + QStringLiteral("/out"));
        QVERIFY(!good.isEmpty());

        // The skin is rewritten with the picture member holding text, so the element picture can't
        // be decoded.
        QVERIFY(!writeSkinWithPicture(skin, "not a picture").isEmpty());
        // Clears what the project kept, so the new skin is read.
        project->clearRawCache();
        QVERIFY(BwObjectExport::exportFile(project.get(), item, &progress) != 0);
        QVERIFY2(progress.errors.join('\n').contains(QStringLiteral("\"picture.png\" of the element \"Picture\" cannot be read")),
                 qPrintable(progress.errors.join('\n')));
        // Every file below out keeps the good export's bytes, and no file is added or left empty.
        QCOMPARE(filesBelow(folder + QStringLiteral("/out")), good);
    }

    // A page template that can't be read or run, or that takes files it may
    // not, fails the export with one message and leaves every file of the
    // last good export as it was. Most faults show before the writer starts
    // (the export then differs in its pictures); those that show only on
    // the writer's values come before the configuration (it then differs
    // only in its title).
    void brokenTemplateKeepsPreviousOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("broken");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("message");
        // Every output gets the same page named out/$n.html using template t.bwt.
        const QString page = QStringLiteral("<html><filename>out/$n.html</filename><template>t.bwt</template></html>");
        const struct
        {
            const char *name;
            QString output;
            const char *kind;
        } outputs[] = {
            {"HTML5", "<htmlcss><filename>out/object.xml</filename>" + page + "</htmlcss>", "html5"},
            {"Flash 9", "<flash><filename>out/movie.swf</filename>" + page + "</flash>", "flash"},
            {"Flash 8", "<flash><version>8</version><filename>out/movie.swf</filename>" + page + "</flash>", "flash"},
            {"QuickTime VR", "<qtvr><filename>out/movie.mov</filename>" + page + "</qtvr>", "qtvr"},
        };
        const struct
        {
            const char *name;
            const char *broken;
            const char *message;
        } faults[] = {
            // "missing" and "folder" stand for the template file gone, or a folder in its place.
            {"template missing", "missing", "t.bwt\u2069' cannot be read."},
            {"folder in place of the template", "folder", "t.bwt\u2069' cannot be read."},
            {"form script error", "<?bwf form.noSuchCall(); ?>\n<p>page</p>\n", "Template Error\nTemplate form:"},
            {"export script syntax error", "<p>page</p>\n<?bws if ( ?>\n", "Template Error\nTemplate script:"},
            {"export script throws", "<?bws throw new Error('broken on purpose'); ?>\n", "broken on purpose"},
            {"export script runs too long", "<?bws for (;;) {} ?>\n", "Template Error\nTemplate script:"},
            {"copies a file from outside", "<?bws document.addfile('/etc/hostname'); ?>\n", "may not copy '\u2066/etc/hostname\u2069'"},
            {"writes outside the page's folder", "<?bws document.createfile('../escape.txt', 'x'); ?>\n",
             "leaves the output folder"},
        };
        // Four outputs × eight faults makes 32 rows, none of them late.
        for (const auto &output : outputs) {
            for (const auto &fault : faults)
                QTest::addRow("%s, %s", output.name, fault.name)
                    << output.output << output.kind << QByteArray(fault.broken) << false << fault.message;
        }
        // _bw_filelist is filled in only by the writer, so the template passes the trial run and
        // fails only on the writer's values.
        QTest::newRow("HTML5, fails on the writer's values")
            << outputs[0].output << "html5"
            << QByteArray("<?bws if (formvalue['_bw_filelist'].length > 0) throw new Error('late failure'); ?>\n")
            << true << "late failure";
        // The missing user file shows only when the writer copies it, so this row is late too.
        QTest::newRow("HTML5, file of the user missing")
            << outputs[0].output << "html5"
            << QByteArray("<?bws document.addfile(document.expandFilename('gone.mp3'), 'gone.mp3'); ?>\n") << true
            << "gone.mp3\u2069', which cannot be read";
    }

    void brokenTemplateKeepsPreviousOutput()
    {
        QFETCH(QString, output);
        QFETCH(QString, kind);
        QFETCH(QByteArray, broken);
        QFETCH(bool, late);
        QFETCH(QString, message);
        // The destructor sets the time limit back to 0 even when a QVERIFY returns early, so the
        // limit never reaches later tests.
        struct LimitReset
        {
            ~LimitReset() { TemplateScript::setTimeLimit(0); }
        } limitReset;
        // A time limit, so that the looping script is stopped.
        TemplateScript::setTimeLimit(300);
        const QString folder = path("broken");
        project = projectFromConfig(QStringLiteral("<spinforgeconfig><object><input><columns>2</columns><rows>1</rows>"
                                                   "</input><output>%1</output></object></spinforgeconfig>")
                                        .arg(output),
                                    folder, 2, 1, 64, 48);
        QVERIFY(project);
        // The template lies in the folder of its output kind below the template folder.
        const QString templateFile = path(QStringLiteral("templates/%1/t.bwt").arg(kind));
        // The good template writes the page and one extra file, both checked below.
        writeText(templateFile, "<p>good page</p>\n<?bws document.createfile('extra.txt', 'extra'); ?>\n");
        QSettings().setValue(QStringLiteral("general/html/dir"), path("templates"));
        SfgConfigObjectOutputItem *item = project->config->output->items.value(0);
        TestProgress progress;
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, &progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        const QMap<QString, QByteArray> good = filesBelow(folder + QStringLiteral("/out"));
        QVERIFY(good.contains(QStringLiteral("movie.html")) && good.contains(QStringLiteral("extra.txt")));

        QVERIFY(QFile::remove(templateFile));
        // A folder where the template file was makes it unreadable, just as a missing file does.
        if (broken == "folder")
            QVERIFY(QDir().mkpath(templateFile));
        else if (broken != "missing")
            writeText(templateFile, broken);
        // What a new export would write differently.
        if (late) {
            // Late rows change only the title, so the new export would differ in the configuration
            // alone.
            project->config->userdata->setTitle(QStringLiteral("Another title"));
        } else {
            // The other rows repaint both pictures differently, so a new export would change the
            // pictures.
            for (int i = 0; i < 2; ++i)
                QVERIFY(picture(i + 5, 64, 48).save(project->images[i]->fileName, "JPG", 95));
            project->clearRawCache();
        }
        // Earlier messages are dropped, so the count below holds only this export's.
        progress.errors.clear();
        QVERIFY(BwObjectExport::exportFile(project.get(), item, &progress) != 0);
        // Exactly one message, although the template may be run both on trial and for real.
        QCOMPARE(progress.errors.size(), 1);
        QVERIFY2(progress.errors.first().contains(message), qPrintable(progress.errors.first()));
        QCOMPARE(filesBelow(folder + QStringLiteral("/out")), good);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/escape.txt")));
    }

    // The template is tried before the writer starts, silently: each alert
    // of its script shows once per export.
    void templateAlertsShowOnce()
    {
        QStringList shown;
        // The destructor clears the handler even when a QVERIFY returns early.
        struct HandlerReset
        {
            ~HandlerReset() { TemplateScript::setAlertHandler({}); }
        } handlerReset;
        // Collects every alert the template script raises.
        TemplateScript::setAlertHandler([&shown](const QString &text) { shown << text; });
        writeText(path("templates/html5/t.bwt"), "<?bws alert('one'); document.alert('two'); ?>\n");
        QSettings().setValue(QStringLiteral("general/html/dir"), path("templates"));
        item->html->setHtmlTemplate(QStringLiteral("t.bwt"));
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, nullptr), 0);
        // The template runs on trial and again for the page, yet each alert shows exactly once, in
        // order.
        QCOMPARE(shown, (QStringList{"one", "two"}));
    }

    // A Flash 8 output takes its controller movie along, beside the movie,
    // with or without a page; one already there is kept.
    void flash8ControllerBesideMovie_data()
    {
        // Rows set whether the page is on, what lies in out/pad.swf before the export (empty bytes
        // for nothing) and what must be there afterwards.
        QTest::addColumn<bool>("page");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("with page") << true << QByteArray() << QByteArray("controller movie");
        QTest::newRow("without page") << false << QByteArray() << QByteArray("controller movie");
        QTest::newRow("one already there") << true << QByteArray("the user's own") << QByteArray("the user's own");
    }

    void flash8ControllerBesideMovie()
    {
        QFETCH(bool, page);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // The controller movies are taken from this folder, which holds pad.swf.
        QSettings().setValue(QStringLiteral("general/controller/dir"), path("controllers"));
        writeText(path("controllers/pad.swf"), "controller movie");
        const QString folder = path("flash8");
        project = projectFromConfig(QStringLiteral("<spinforgeconfig><object><input><columns>2</columns><rows>1</rows>"
                                                   "</input><output><flash><version>8</version>"
                                                   "<filename>out/movie.swf</filename><controllerfile>pad.swf</controllerfile>"
                                                   "<html><enabled>%1</enabled></html></flash></output></object>"
                                                   "</spinforgeconfig>")
                                        .arg(page ? 1 : 0),
                                    folder, 2, 1, 64, 48);
        QVERIFY(project);
        // The row where the user's own pad.swf already lies beside the movie.
        if (!before.isEmpty())
            writeText(folder + QStringLiteral("/out/pad.swf"), before);
        SfgConfigObjectOutputItem *flash = project->config->output->items.value(0);
        QCOMPARE(BwObjectExport::exportFile(project.get(), flash, nullptr), 0);
        QVERIFY(!readAll(folder + QStringLiteral("/out/movie.swf")).isEmpty());
        // The controller is copied beside the movie, or the user's copy is kept.
        QCOMPARE(readAll(folder + QStringLiteral("/out/pad.swf")), after);
        // Pages are looked for both in the project's folder and in out, so a page counts wherever
        // its default name puts it.
        const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files)
            + QDir(folder + QStringLiteral("/out")).entryList({QStringLiteral("*.html")}, QDir::Files);
        // A page appears only when it is enabled.
        QCOMPARE(!pages.isEmpty(), page);
    }

    // A skin text stopped by the time limit is published with the limit's
    // message, and the export fails with it.
    void stoppedSkinTextFails()
    {
        // A time limit, so the looping text is stopped.
        TemplateScript::setTimeLimit(300);
        Skin skin;
        auto *text = new SkinElementText(&skin);
        text->id = QStringLiteral("caption");
        // With textexecute set, the text is run as script, and this one never ends.
        text->text = QStringLiteral("for (;;) {}");
        text->textexecute = true;
        skin.root->addElement(text);
        QVERIFY(QDir().mkpath(path("out")));
        // Skin::save returns 0 on success.
        QCOMPARE(skin.save(path("out/looping.bwsk")), 0);
        item->setSkinFile(path("out/looping.bwsk"));
        TestProgress progress;
        const int result = BwObjectExport::exportFile(project.get(), item, &progress);
        // The limit is set back before the checks, so it does not reach later tests.
        TemplateScript::setTimeLimit(0);
        QVERIFY(result != 0);
        QVERIFY2(progress.errors.join('\n').contains(QStringLiteral("was stopped")), qPrintable(progress.errors.join('\n')));
        // The limit's message, with "longer than", is written into the skin script in place of the
        // text.
        QVERIFY(readAll(path("out/skin.js")).contains("longer than"));
    }

    // A template from the user's template folder replaces the built-in one.
    void userTemplateFolder()
    {
        QSettings().setValue(QStringLiteral("general/html/dir"), path("mine"));
        // A template in the html5 folder of the user's template folder, under the name the output
        // uses by default.
        writeText(path("mine/html5/normal.bwt"), "mine\n");
        QCOMPARE(BwObjectExport::exportFile(project.get(), item, nullptr), 0);
        // The page holds exactly the user template's text, so the built-in template was not used.
        QCOMPARE(readAll(path("out/movie.html")), QByteArray("mine\n"));
    }
};

// Makes the test's main function, which creates the application object and runs every private slot
// in order.
QTEST_MAIN(TestBwObjectExport)
#include "tst_bwobjectexport.moc"
