/*
 * Qt tests for importing a text file of key=value lines into a project built from the built-in
 * template through loadVaultlens. Most slots come in data-driven pairs: a _data slot defines named
 * rows, and the slot of the same name fetches each row, writes its text to a file in the shared
 * temporary folder, imports it, and compares the result. The comparisons read the project's XML
 * configuration by element path, the picture grid in slot order, or the hotspot list. initTestCase
 * runs before every other slot and sets up standard paths, the config maps and the folder that
 * imports write into.
 */
#include "foundation/bwprogress.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectinput.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Checks = QMap<QString, QString>;

// Keeps every error message the import reports, so a test can check how many errors a refused
// input produced.
class RecordingProgress : public BwProgress
{
public:
    QStringList errors;
    void reportError(const QString &message) override { errors << message; }
};

// A project holding the built-in template, as the main window imports into.
std::unique_ptr<BwObjectProject> templateProject()
{
    // load returns 0 on success; any other result gives null, so callers fail on QVERIFY(project)
    // instead of working on a half-loaded template.
    auto project = std::make_unique<BwObjectProject>();
    if (project->load(QStringLiteral(":/resources/new_project.sfgr"), nullptr) != 0)
        return nullptr;
    return project;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, and a failed open skips the write.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so callers cannot tell it apart from
    // an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of the element at path below the project's root ("input/columns"), or "-".
QString valueAt(const BwObjectProject &project, const QString &path)
{
    QDomElement element = project.config->node().toElement();
    // For "input/columns" this goes to the first <input> child of the root, then to that element's
    // first <columns> child. Only the first match at each level is followed.
    for (const QString &name : path.split(QLatin1Char('/'))) {
        element = element.firstChildElement(name);
        // The "-" marks an element that is missing, as distinct from one with empty text. Rows
        // such as the start column at the minimum depend on that difference.
        if (element.isNull())
            return QStringLiteral("-");
    }
    return element.text();
}

// One word per slot in index order, "-" for an empty slot.
QString gridText(const BwObjectProject &project)
{
    QStringList words;
    // Only the file name is kept and the folder is dropped. For two columns, one row and two
    // states, the result reads like "a.jpg b.jpg c.jpg -".
    for (const QSharedPointer<BwObjectImage> &picture : project.images)
        words << (picture->isEmpty() ? QStringLiteral("-") : QFileInfo(picture->fileName).fileName());
    return words.join(QLatin1Char(' '));
}

// "id:title:url" per hotspot, then the reuse word list.
QString hotspotsText(const BwObjectProject &project)
{
    QStringList words;
    for (const SfgConfigObjectHotspotItem *item : project.config->hotspots->items)
        words << QStringList({item->id(), item->title(), item->url()}).join(QLatin1Char(':'));
    // The reuse value always comes last, as "-" when the import wrote no reuse element.
    words << valueAt(project, QStringLiteral("hotspots/reuse"));
    return words.join(QLatin1Char(' '));
}

} // namespace

class TestBwObjectProjectVaultlens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void values_data();
    void values();
    void pictures_data();
    void pictures();
    void hotspots_data();
    void hotspots();
    void baseNameStaysText_data();
    void baseNameStaysText();
    void refusedFiles_data();
    void refusedFiles();
    void sourceNeverOverwritten_data();
    void sourceNeverOverwritten();

private:
    // Imports text from a file in a fresh folder into a template project.
    std::unique_ptr<BwObjectProject> import(const QByteArray &text, RecordingProgress *progress = nullptr);
    // Shared by every test in the run. Its files stay until the test object is destroyed.
    QTemporaryDir m_dir;
    // Incremented before use, so the first import writes import1.vlp. It is never reset, so each
    // import in the run gets its own file.
    int m_files = 0;
};

void TestBwObjectProjectVaultlens::initTestCase()
{
    // Qt's test mode points standard locations at test-specific folders instead of the user's real
    // ones.
    QStandardPaths::setTestModeEnabled(true);
    initObjectConfigMaps();
    QVERIFY(m_dir.isValid());
}

std::unique_ptr<BwObjectProject> TestBwObjectProjectVaultlens::import(const QByteArray &text,
                                                                    RecordingProgress *progress)
{
    // A new file for each call, so one row's text never leaks into another's.
    const QString path = m_dir.filePath(QStringLiteral("import%1.vlp").arg(++m_files));
    auto project = templateProject();
    // A failed template load, a failed write or a nonzero result from loadVaultlens each give
    // null. progress may be null.
    if (!project || !writeFile(path, text) || project->loadVaultlens(path, progress) != 0)
        return nullptr;
    return project;
}

void TestBwObjectProjectVaultlens::values_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Checks>("checks");

    // Keys and values are trimmed of blanks and the carriage return. With movie.object=3 and no
    // vertical tile count, rows falls back to 1 and states to 1.
    QTest::newRow("blanks and carriage return")
        << QByteArray("movie.object = 3\r\n  movie.htiles = 24 \r\n")
        << Checks{{"input/columns", "24"}, {"input/rows", "1"}, {"input/states", "1"}, {"input/type", "images"}};
    QTest::newRow("grid") << QByteArray("movie.object=3\nmovie.htiles=4\nmovie.vtiles=2\nobject.state.count=3")
                          << Checks{{"input/columns", "4"}, {"input/rows", "2"}, {"input/states", "3"}};
    // When movie.object is 0 the tile keys are ignored, and the template's 12 columns remain.
    QTest::newRow("no movie keeps the grid")
        << QByteArray("movie.object=0\nmovie.htiles=24") << Checks{{"input/columns", "12"}};
    QTest::newRow("later line wins")
        << QByteArray("movie.object=3\nmovie.htiles=5\nmovie.htiles=7") << Checks{{"input/columns", "7"}};
    // The explicit length keeps the zero byte and the bytes after it in the array. Without it the
    // literal would end at the zero byte and the row would test nothing.
    QTest::newRow("text ends at a zero byte")
        << QByteArray("movie.object=3\nmovie.htiles=5\n\0movie.htiles=9", 43) << Checks{{"input/columns", "5"}};
    // movie.object=1 selects sequence input with cubefile as the base name. stitcher.tiff=1 gives
    // the .tif suffix, and 2 gives .jpg in the next row.
    QTest::newRow("sequence of tiff tiles")
        << QByteArray("movie.object=1\ncubefile=cube\nstitcher.tiff=1")
        << Checks{{"input/type", "sequence"},
                  {"input/sequencepattern", "'cube_' + + (row) + '_' + (column) + '.tif'"}};
    QTest::newRow("sequence of jpeg tiles")
        << QByteArray("movie.object=1\ncubefile=cube\nstitcher.tiff=2")
        << Checks{{"input/sequencepattern", "'cube_' + + (row) + '_' + (column) + '.jpg'"}};
    // userdata.date lands in userdata/datetime. Every other userdata key keeps its own name.
    QTest::newRow("user data")
        << QByteArray("userdata.title=T\nuserdata.comment=C\nuserdata.author=A\nuserdata.copyright=R\n"
                      "userdata.source=S\nuserdata.date=D\nuserdata.description=E\nuserdata.information=I")
        << Checks{{"userdata/title", "T"},     {"userdata/comment", "C"},     {"userdata/author", "A"},
                  {"userdata/copyright", "R"}, {"userdata/source", "S"},      {"userdata/datetime", "D"},
                  {"userdata/description", "E"}, {"userdata/information", "I"}};
    // Only the value 1 sets a flag: revv=2 and swapvh=yes both give 0.
    QTest::newRow("control flags")
        << QByteArray("object.control.revh=1\nobject.control.revv=2\nobject.wrap.pan=0\n"
                      "object.wrap.tilt=1\nobject.control.swapvh=yes")
        << Checks{{"control/reversehorizontal", "1"}, {"control/reversevertical", "0"},
                  {"control/wraphorizontal", "0"},    {"control/wrapvertical", "1"},
                  {"control/swapverticalhorizontal", "0"}};
    // With the range 0 to 360 and the template's 12 columns, the expected 2 fits floor(90/360 ×
    // (12 − 1)) = floor(2.75).
    QTest::newRow("start column rounds down")
        << QByteArray("pan.min=0\npan.max=360\npan.default=90") << Checks{{"control/startcolumn", "2"}};
    QTest::newRow("start column on 36 columns")
        << QByteArray("movie.object=3\nmovie.htiles=36\npan.default=180") << Checks{{"control/startcolumn", "17"}};
    // A default equal to the minimum leaves no start column element at all.
    QTest::newRow("start column at the minimum is not written")
        << QByteArray("pan.min=10\npan.default=10") << Checks{{"control/startcolumn", "-"}};
    QTest::newRow("start row")
        << QByteArray("movie.object=3\nmovie.vtiles=5\ntilt.default=45") << Checks{{"control/startrow", "3"}};
    // A tilt range of zero width leaves the start row unwritten, whatever the default.
    QTest::newRow("empty tilt range")
        << QByteArray("movie.object=3\nmovie.vtiles=5\ntilt.min=20\ntilt.max=20\ntilt.default=45")
        << Checks{{"control/startrow", "-"}};
    // Only enabled=1 turns hotspots on. Here 2 gives 0.
    QTest::newRow("hotspots need exactly 1")
        << QByteArray("hotspot.enabled=2\nhotspot.0.title=t") << Checks{{"hotspots/enabled", "0"}};
    QTest::newRow("hotspots off when absent") << QByteArray("") << Checks{{"hotspots/enabled", "0"}};
    // A line with no '=', a line with an empty key and a blank line are all skipped.
    // "=movie.htiles=9" is not read as htiles=9, so columns falls back to 1.
    QTest::newRow("lines without a key")
        << QByteArray("movie.object=3\nmovie.htiles\n=movie.htiles=9\n\nmovie.vtiles=2")
        << Checks{{"input/columns", "1"}, {"input/rows", "2"}};
    // Text that is not a number, a count too large to fit and a negative count each fall back to
    // 1.
    QTest::newRow("unreadable counts")
        << QByteArray("movie.object=3\nmovie.htiles=abc\nmovie.vtiles=99999999999\nobject.state.count=-4")
        << Checks{{"input/columns", "1"}, {"input/rows", "1"}, {"input/states", "1"}};
    // Infinite, NaN and extreme angles leave the start column unwritten and give a start row of 0.
    QTest::newRow("absurd angles")
        << QByteArray("pan.min=-1e308\npan.max=1e308\npan.default=1e308\ntilt.max=inf\ntilt.default=nan")
        << Checks{{"control/startcolumn", "-"}, {"control/startrow", "0"}};
}

void TestBwObjectProjectVaultlens::values()
{
    QFETCH(QByteArray, text);
    QFETCH(Checks, checks);

    const auto project = import(text);
    QVERIFY(project);
    // QCOMPARE returns from the slot at the first mismatch, so later paths of that row go
    // unchecked.
    for (auto it = checks.cbegin(); it != checks.cend(); ++it)
        QCOMPARE(valueAt(*project, it.key()), it.value());
}

void TestBwObjectProjectVaultlens::pictures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("grid");

    // Keys name state, row, column and frame. Slots run state by state, so c.jpg at state 1,
    // column 0 lands in the third slot, and the order of the lines does not matter.
    QTest::newRow("state, row, column")
        << QByteArray("movie.object=3\nmovie.htiles=2\nobject.state.count=2\n"
                      "object.image.1.0.0.0=c.jpg\nobject.image.0.0.1.0=b.jpg\nobject.image.0.0.0.0=a.jpg")
        << "a.jpg b.jpg c.jpg -";
    // With no movie keys the template's 12 slots are filled. Column 12 lies outside them and is
    // dropped.
    QTest::newRow("template grid without movie keys")
        << QByteArray("object.image.0.0.3.0=d.jpg\nobject.image.0.0.12.0=outside.jpg")
        << "- - - d.jpg - - - - - - - -";
    // Only frame 0 is read, so x.jpg in frame 1 is ignored.
    QTest::newRow("other animation frames are not read")
        << QByteArray("movie.object=3\nmovie.htiles=2\nobject.image.0.0.0.1=x.jpg\nobject.image.0.0.1.0=y.jpg")
        << "- y.jpg";
    // The tab refuses only that entry; the other picture is still placed.
    QTest::newRow("control characters refused")
        << QByteArray("movie.object=3\nmovie.htiles=2\nobject.image.0.0.0.0=a\tb.jpg\nobject.image.0.0.1.0=ok.jpg")
        << "- ok.jpg";
    // For sequence input the names come from the pattern built from cubefile, and object.image
    // keys are ignored.
    QTest::newRow("sequence input takes no picture keys")
        << QByteArray("movie.object=1\nmovie.htiles=2\ncubefile=t\nobject.image.0.0.0.0=a.jpg")
        << "t_0_0.jpg t_0_1.jpg";
}

void TestBwObjectProjectVaultlens::pictures()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, grid);

    const auto project = import(text);
    QVERIFY(project);
    QCOMPARE(gridText(*project), grid);
    // The grid is written back into the configuration and survives a reload.
    BwObjectProject reloaded;
    // A save to a string followed by initFromConfigString shows the grid lives in the
    // configuration, not only in the images list.
    QCOMPARE(reloaded.initFromConfigString(project->saveConfigToString()), 0);
    QCOMPARE(gridText(reloaded), grid);
}

void TestBwObjectProjectVaultlens::hotspots_data()
{
    // Identifiers of hotspots added to the template before the import runs.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("hotspots");

    QTest::newRow("url without title")
        << QStringList() << QByteArray("hotspot.enabled=1\nhotspot.3.url=http://a/") << "3::http://a/ -";
    QTest::newRow("in identifier order")
        << QStringList() << QByteArray("hotspot.enabled=1\nhotspot.7.title=b\nhotspot.0.title=a")
        << "0:a: 7:b: -";
    QTest::newRow("disabled imports none")
        << QStringList() << QByteArray("hotspot.enabled=0\nhotspot.3.title=t\nobject.limithotspots=2") << "-";
    // 254 is the highest identifier kept.
    QTest::newRow("identifiers above 254 dropped")
        << QStringList() << QByteArray("hotspot.enabled=1\nhotspot.254.title=a\nhotspot.255.title=b")
        << "254:a: -";
    // Two hotspots already share identifier 2. The import fills the last one and leaves the first
    // empty.
    QTest::newRow("last hotspot of the identifier reused")
        << QStringList({"2", "2"}) << QByteArray("hotspot.enabled=1\nhotspot.2.title=t\nhotspot.2.url=u")
        << "2:: 2:t:u -";
    // limithotspots values 1, 2 and 3 map to "none", "column" and "column,row". Value 4 writes no
    // reuse element.
    QTest::newRow("reuse 1") << QStringList() << QByteArray("hotspot.enabled=1\nobject.limithotspots=1") << "none";
    QTest::newRow("reuse 2") << QStringList() << QByteArray("hotspot.enabled=1\nobject.limithotspots=2")
                             << "column";
    QTest::newRow("reuse 3") << QStringList() << QByteArray("hotspot.enabled=1\nobject.limithotspots=3")
                             << "column,row";
    QTest::newRow("reuse 4 ignored") << QStringList() << QByteArray("hotspot.enabled=1\nobject.limithotspots=4")
                                     << "-";
}

void TestBwObjectProjectVaultlens::hotspots()
{
    QFETCH(QStringList, existing);
    QFETCH(QByteArray, text);
    QFETCH(QString, hotspots);

    // The project is built here rather than through import, so hotspots can be added before the
    // load. The fixed file name is overwritten by each row.
    auto project = templateProject();
    QVERIFY(project);
    for (const QString &id : existing)
        project->config->hotspots->addNewHotspot()->setId(id);
    const QString path = m_dir.filePath(QStringLiteral("hotspots.vlp"));
    QVERIFY(writeFile(path, text));
    QCOMPARE(project->loadVaultlens(path), 0);
    QCOMPARE(hotspotsText(*project), hotspots);
}

void TestBwObjectProjectVaultlens::baseNameStaysText_data()
{
    QTest::addColumn<QByteArray>("baseName");
    QTest::addColumn<QString>("firstPicture");

    QTest::newRow("plain") << QByteArray("cube") << "cube_0_0.jpg";
    // Quotes, backslashes and placeholders must end up as literal text in the evaluated name,
    // never as part of the pattern's expression.
    QTest::newRow("quote breaks out")
        << QByteArray("x' + (globalThis.pwned = 1) + '") << "x' + (globalThis.pwned = 1) + '_0_0.jpg";
    QTest::newRow("escaped quote") << QByteArray("a\\'+b+'") << "a\\'+b+'_0_0.jpg";
    QTest::newRow("trailing backslash") << QByteArray("tiles\\") << "tiles\\_0_0.jpg";
    QTest::newRow("placeholder") << QByteArray("%2%1") << "%2%1_0_0.jpg";
    // Refused: the template's input type and pattern stay.
    QTest::newRow("control character") << QByteArray("a\x01'b") << "";
}

void TestBwObjectProjectVaultlens::baseNameStaysText()
{
    QFETCH(QByteArray, baseName);
    QFETCH(QString, firstPicture);

    RecordingProgress progress;
    // Two columns, so the first picture is the slot at row 0, column 0.
    const auto project = import("movie.object=1\nmovie.htiles=2\ncubefile=" + baseName, &progress);
    QVERIFY(project);
    const QString pattern = valueAt(*project, QStringLiteral("input/sequencepattern"));
    if (firstPicture.isEmpty()) {
        QCOMPARE(project->inputType(), ObjectInputImages);
        QCOMPARE(pattern, QStringLiteral("-"));
        QCOMPARE(progress.errors.size(), 1);
        return;
    }
    QVERIFY(progress.errors.isEmpty());
    // The evaluated pattern must match the file name the import placed in the first slot.
    QCOMPARE(evalSequencePattern(pattern, 0, 0, 0, 0, 2, 1, 1, 1, nullptr), firstPicture);
    QCOMPARE(QFileInfo(project->image(0, 0, 0, 0)->fileName).fileName(), firstPicture);
}

void TestBwObjectProjectVaultlens::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("grid too large") << QByteArray("movie.object=3\nmovie.htiles=100000\nmovie.vtiles=100000");
    QTest::newRow("states too many") << QByteArray("movie.object=1\nobject.state.count=2147483647");
    // Both this row and the next carry empty text. The slot tells them apart by data tag: this one
    // writes a file one byte past 16 MiB, and the next writes nothing.
    QTest::newRow("file too large") << QByteArray();
    QTest::newRow("missing file") << QByteArray();
}

void TestBwObjectProjectVaultlens::refusedFiles()
{
    QFETCH(QByteArray, text);

    const QString path = m_dir.filePath(QStringLiteral("refused.vlp"));
    // Every row shares the same path, so the file is removed first and "missing file" never finds
    // one left over from an earlier row.
    QFile::remove(path);
    if (QByteArray(QTest::currentDataTag()) == "file too large")
        QVERIFY(writeFile(path, QByteArray(16 * 1024 * 1024 + 1, 'a')));
    else if (!text.isEmpty())
        QVERIFY(writeFile(path, text + "\nuserdata.title=imported"));

    auto project = templateProject();
    QVERIFY(project);
    const QString before = project->saveConfigToString();
    const QString name = project->fileName;
    RecordingProgress progress;
    // A refusal returns -1 and reports exactly one error.
    QCOMPARE(project->loadVaultlens(path, &progress), -1);
    QCOMPARE(progress.errors.size(), 1);
    // The project keeps the template and its name: a save does not write it
    // under the name of the project the import would have made.
    QCOMPARE(project->saveConfigToString(), before);
    // 12 is the template's slot count, so the grid was not resized either.
    QCOMPARE(project->columns * project->rows * project->states, 12);
    QCOMPARE(project->fileName, name);
    QVERIFY(project->importedFrom.isEmpty());
}

void TestBwObjectProjectVaultlens::sourceNeverOverwritten_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("projectFile");

    // The project name swaps a .vlp suffix for .sfgr in any letter case. Any other suffix gets
    // .sfgr appended, and a folder whose name ends in .vlp is left as it is.
    QTest::newRow("lower case") << "movie.vlp" << "movie.sfgr";
    QTest::newRow("upper case") << "MOVIE.VLP" << "MOVIE.sfgr";
    QTest::newRow("mixed case") << "Movie.Vlp" << "Movie.sfgr";
    QTest::newRow("folder with the suffix") << "old.vlp/movie.vlp" << "old.vlp/movie.sfgr";
    QTest::newRow("other suffix") << "movie.txt" << "movie.txt.sfgr";
}

void TestBwObjectProjectVaultlens::sourceNeverOverwritten()
{
    QFETCH(QString, source);
    QFETCH(QString, projectFile);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Needed only by the "folder with the suffix" row. Other rows leave the folder empty.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("old.vlp")));
    const QString sourcePath = dir.filePath(source);
    const QByteArray original("movie.object=3\nmovie.htiles=2\nuserdata.title=kept\n");
    QVERIFY(writeFile(sourcePath, original));

    auto project = templateProject();
    QVERIFY(project);
    QCOMPARE(project->loadVaultlens(sourcePath), 0);
    QCOMPARE(project->fileName, dir.filePath(projectFile));

    // An empty name saves under the fileName the import derived.
    QCOMPARE(project->save(QString(), nullptr), 0);
    QVERIFY(readFile(dir.filePath(projectFile)).contains("<title>kept</title>"));
    // Saving under the source's own name, in any spelling, is refused.
    QCOMPARE(project->save(sourcePath, nullptr), -1);
    QCOMPARE(readFile(sourcePath), original);
    BwObjectProject reloaded;
    QCOMPARE(reloaded.load(dir.filePath(projectFile), nullptr), 0);
    // Reloading the saved file confirms the imported two columns were written, not only held in
    // memory.
    QCOMPARE(reloaded.columns, 2);
}

// Runs the tests without a GUI application. The moc include follows because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestBwObjectProjectVaultlens)
#include "tst_bwobjectprojectvaultlens.moc"
