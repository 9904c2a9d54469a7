/*
 * Tests BwProject's path handling, variable expansion, change detection and base defaults through
 * data-driven cases. NamedProject supplies a fixed projectName so the variable cases have a name
 * to expand, while the plain base returns an empty name. Each case sets fileName before the base
 * path, since the stored form of the base depends on whether and where a project file exists.
 */
#include "foundation/bwproject.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTest>

namespace {

// A project with a name, as derived projects give one.
class NamedProject : public BwProject
{
public:
    QString name;
    // Ignores its flag and returns whatever name the test set, empty included.
    QString projectName(bool) override { return name; }
};

} // namespace

class TestBwProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setBasePath_data();
    void setBasePath();
    void getRelativeFilename_data();
    void getRelativeFilename();
    void expandFilename_data();
    void expandFilename();
    void expandVariables_data();
    void expandVariables();
    void modified();
    void modifiedLongText_data();
    void modifiedLongText();
    void baseDefaults();
    void autoBackupDir();
};

void TestBwProject::initTestCase()
{
    // Test mode moves QStandardPaths locations to test folders, so the folder autoBackupDir checks
    // for lies under the test location rather than in real user data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestBwProject::setBasePath_data()
{
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("absolute");

    // A titled project stores the base relative to its own folder, empty for that folder itself:
    // from /a/b, /a/x becomes ../x, while /q, two levels up, stays absolute as /q/.
    QTest::newRow("project folder") << "/a/b/movie.sfgr" << "/a/b" << "" << "/a/b/";
    QTest::newRow("project folder with slash") << "/a/b/movie.sfgr" << "/a/b/" << "" << "/a/b/";
    QTest::newRow("subfolder") << "/a/b/movie.sfgr" << "/a/b/images" << "images" << "/a/b/images/";
    QTest::newRow("deeper subfolder") << "/a/b/movie.sfgr" << "/a/b/i/j/" << "i/j" << "/a/b/i/j/";
    QTest::newRow("sibling") << "/a/b/movie.sfgr" << "/a/x" << "../x" << "/a/b/../x/";
    QTest::newRow("two levels up") << "/a/b/movie.sfgr" << "/q" << "/q/" << "/q/";
    QTest::newRow("other branch") << "/a/b/movie.sfgr" << "/c/d/e" << "/c/d/e/" << "/c/d/e/";
    QTest::newRow("empty") << "/a/b/movie.sfgr" << "" << "" << "/a/b/";
    QTest::newRow("relative given") << "/a/b/movie.sfgr" << "images" << "images" << "/a/b/images/";
    // Without a project file there is nothing to be relative to, so the path is kept as given plus
    // a trailing slash, and an empty one stays empty.
    QTest::newRow("untitled absolute") << "" << "/a/b" << "/a/b/" << "/a/b/";
    QTest::newRow("untitled relative") << "" << "images" << "images/" << "images/";
    QTest::newRow("untitled empty") << "" << "" << "" << "";
}

void TestBwProject::setBasePath()
{
    QFETCH(QString, projectFile);
    QFETCH(QString, path);
    QFETCH(QString, stored);
    QFETCH(QString, absolute);

    BwProject project;
    project.fileName = projectFile;
    project.setBasePath(path);
    QCOMPARE(project.basePath(false), stored);
    QCOMPARE(project.basePath(true), absolute);
}

void TestBwProject::getRelativeFilename_data()
{
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Names under the base lose its prefix, names beside it climb with ../, and names farther off
    // stay absolute.
    QTest::newRow("in base") << "/a/b/movie.sfgr" << "/a/b/images" << "/a/b/images/p1.jpg" << "p1.jpg";
    QTest::newRow("below base") << "/a/b/movie.sfgr" << "/a/b/images" << "/a/b/images/s/p1.jpg" << "s/p1.jpg";
    QTest::newRow("below parent") << "/a/b/movie.sfgr" << "/a/b/images" << "/a/b/other/p1.jpg" << "../other/p1.jpg";
    QTest::newRow("far away") << "/a/b/movie.sfgr" << "/a/b/images" << "/c/p1.jpg" << "/c/p1.jpg";
    // Relative names come back cleaned, with the ./ removed.
    QTest::newRow("relative cleaned") << "/a/b/movie.sfgr" << "/a/b/images" << "x/./p1.jpg" << "x/p1.jpg";
    QTest::newRow("empty name") << "/a/b/movie.sfgr" << "/a/b" << "" << "";
    QTest::newRow("untitled without base") << "" << "" << "/a/b/p1.jpg" << "/a/b/p1.jpg";
    // With an untitled project and a relative base there is no absolute folder to compare with, so
    // the name is returned unchanged; with an absolute base it is made relative as usual.
    QTest::newRow("untitled relative base") << "" << "images" << "/a/b/images/p1.jpg" << "/a/b/images/p1.jpg";
    QTest::newRow("untitled absolute base") << "" << "/a/b" << "/a/b/c/p1.jpg" << "c/p1.jpg";
    // A resource path keeps its :/ prefix and is returned as given.
    QTest::newRow("resource project") << ":/templates/new.sfgr" << "" << ":/templates/p1.jpg" << ":/templates/p1.jpg";
}

void TestBwProject::getRelativeFilename()
{
    QFETCH(QString, projectFile);
    QFETCH(QString, base);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    BwProject project;
    project.fileName = projectFile;
    project.setBasePath(base);
    QCOMPARE(project.getRelativeFilename(name), expected);
}

void TestBwProject::expandFilename_data()
{
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<QString>("expected");

    QTest::newRow("relative") << "/a/b/movie.sfgr" << "p1.jpg" << true << "/a/b/images/p1.jpg";
    QTest::newRow("relative up") << "/a/b/movie.sfgr" << "../p1.jpg" << true << "/a/b/p1.jpg";
    QTest::newRow("absolute") << "/a/b/movie.sfgr" << "/c/p1.jpg" << true << "/c/p1.jpg";
    QTest::newRow("empty") << "/a/b/movie.sfgr" << "" << true << "";
    // $d expands to the absolute base with its trailing slash, and the slash written after it is
    // absorbed, giving /a/b/images/x.jpg.
    QTest::newRow("variable to absolute") << "/a/b/movie.sfgr" << "$d/x.jpg" << true << "/a/b/images/x.jpg";
    QTest::newRow("no expansion keeps variable") << "/a/b/movie.sfgr" << "/c/$n.jpg" << false << "/c/$n.jpg";
    // Unexpanded, the relative name is joined to the stored base images, which then resolves
    // against the current directory instead of the project folder.
    QTest::newRow("no expansion uses stored base")
        << "/a/b/movie.sfgr" << "p1.jpg" << false << QDir::currentPath() + "/images/p1.jpg";
}

void TestBwProject::expandFilename()
{
    QFETCH(QString, projectFile);
    QFETCH(QString, name);
    QFETCH(bool, expand);
    QFETCH(QString, expected);

    NamedProject project;
    project.name = QStringLiteral("movie");
    project.fileName = projectFile;
    project.setBasePath(QStringLiteral("/a/b/images"));
    QCOMPARE(project.expandFilename(name, expand), expected);
}

void TestBwProject::expandVariables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QDateTime stamp(QDate(2013, 5, 7), QTime(14, 30));
    // The system locale's short format is used so the expected stamp matches whatever locale the
    // test runs under.
    const QString shortStamp = QLocale::system().toString(stamp, QLocale::ShortFormat);

    QTest::newRow("name") << "movie" << "$n.html" << "movie.html";
    QTest::newRow("project alias") << "movie" << "$p_$n" << "movie_movie";
    // $d/out and $dout give the same result because the expanded folder already ends in a slash.
    QTest::newRow("folder with slash") << "movie" << "$d/out" << "/a/b/images/out";
    QTest::newRow("folder without slash") << "movie" << "$dout" << "/a/b/images/out";
    QTest::newRow("full name") << "movie" << "$f.xml" << "/a/b/images/movie.xml";
    // Only lowercase letters are variables; $N and $D are left alone.
    QTest::newRow("case-sensitive") << "movie" << "$N$D" << "$N$D";
    // With no project name, $n, $d and $f are all left in the text, but $t is still replaced.
    QTest::newRow("no name keeps variables") << "" << "$n.html $d $f" << "$n.html $d $f";
    QTest::newRow("no name still stamps") << "" << "$n at $t" << "$n at " + shortStamp;
    QTest::newRow("stamp") << "movie" << "$t" << shortStamp;
}

void TestBwProject::expandVariables()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    NamedProject project;
    project.name = name;
    project.fileName = QStringLiteral("/a/b/movie.sfgr");
    project.setBasePath(QStringLiteral("/a/b/images"));
    project.timeStamp = QDateTime(QDate(2013, 5, 7), QTime(14, 30));
    QCOMPARE(project.expandVariables(text), expected);

    project.timeStamp = QDateTime();
    // A null timestamp still replaces $t, leaving no dollar sign in the result.
    QVERIFY(!project.expandVariables(QStringLiteral("$t")).contains(QLatin1Char('$')));
}

void TestBwProject::modified()
{
    BwProject project;
    QDomElement root = project.document.createElement(QStringLiteral("object"));
    project.document.appendChild(root);
    // A fresh project reports unchanged even before any reset.
    QVERIFY(!project.isModified());

    project.resetModified();
    QVERIFY(!project.isModified());

    QDomElement title = project.document.createElement(QStringLiteral("title"));
    root.appendChild(title);
    QVERIFY(project.isModified());

    root.removeChild(title);
    // Removing the added element returns to unchanged, so the check compares content with the
    // state at the last reset rather than counting edits.
    QVERIFY(!project.isModified());
}

void TestBwProject::modifiedLongText_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("modified");
    QTest::newRow("none") << "none" << false;
    QTest::newRow("set to the same text") << "same" << false;
    QTest::newRow("one character other") << "other" << true;
    QTest::newRow("appended to in place") << "append" << true;
    QTest::newRow("replaced in place") << "replace" << true;
    QTest::newRow("changed and changed back") << "back" << false;
    QTest::newRow("moved to another element") << "move" << true;
    QTest::newRow("the same text once more") << "twice" << true;
}

// A long text (a pasted description) counts as changed exactly when its
// text changed, however often the project was checked before.
void TestBwProject::modifiedLongText()
{
    QFETCH(QString, change);
    QFETCH(bool, modified);
    BwProject project;
    QDomElement root = project.document.createElement(QStringLiteral("object"));
    project.document.appendChild(root);
    QDomElement description = project.document.createElement(QStringLiteral("description"));
    QDomElement comment = project.document.createElement(QStringLiteral("comment"));
    root.appendChild(description);
    root.appendChild(comment);
    const QString text = QStringLiteral("a line of the description & more\n").repeated(500);
    // A text of its own, as a loaded document has.
    description.appendChild(project.document.createTextNode(QString(text.constData(), text.size())));
    project.resetModified();
    QVERIFY(!project.isModified());

    QDomText node = description.firstChild().toText();
    QString other = text;
    other[text.size() / 2] = QLatin1Char('X');
    if (change == QLatin1String("same")) {
        // Setting an equal but separately built string must still count as unchanged.
        node.setData(QString(text.constData(), text.size()));
    } else if (change == QLatin1String("other")) {
        node.setData(other);
    } else if (change == QLatin1String("append")) {
        node.appendData(QStringLiteral("!"));
    } else if (change == QLatin1String("replace")) {
        node.replaceData(text.size() / 2, 1, QStringLiteral("X"));
    } else if (change == QLatin1String("back")) {
        node.setData(other);
        QVERIFY(project.isModified());
        // Restoring the original text after a check that saw it modified shows the earlier check
        // doesn't fix the result.
        node.setData(text);
    } else if (change == QLatin1String("move")) {
        // Moving the node empties description and fills comment, so the document differs even
        // though the text exists only once.
        comment.appendChild(node);
    } else if (change == QLatin1String("twice")) {
        // A second copy added to comment counts as a change while description keeps its own.
        comment.appendChild(project.document.createTextNode(text));
    }
    QCOMPARE(project.isModified(), modified);
    // Asked twice so a first call can't change the answer of the next.
    QCOMPARE(project.isModified(), modified);
}

void TestBwProject::baseDefaults()
{
    BwProject project;
    // The base load and save both return 1 here, with a null progress passed.
    QCOMPARE(project.load(QStringLiteral("/x.sfgr"), nullptr), 1);
    QCOMPARE(project.save(QStringLiteral("/x.sfgr"), nullptr), 1);
    QVERIFY(project.isEmpty());
    QVERIFY(project.projectName(true).isEmpty());
    QVERIFY(project.lastPath.isEmpty());
    const QImage preview = project.getPreviewImage(16, 8);
    QCOMPARE(preview.size(), QSize(16, 8));
    // The preview has exactly the asked size in ARGB32, and a negative width gives a null image.
    QCOMPARE(preview.format(), QImage::Format_ARGB32);
    QVERIFY(project.getPreviewImage(-1, 5).isNull());
}

void TestBwProject::autoBackupDir()
{
    const QDir dir = BwProject::autoBackupDir();
    QVERIFY(dir.exists());
    // The folder must exist, lie under the generic data location and end in the two fixed folder
    // names.
    QVERIFY(dir.absolutePath().endsWith(QStringLiteral("/Verhoek/Autobackup")));
    QVERIFY(dir.absolutePath().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
}

QTEST_GUILESS_MAIN(TestBwProject)
#include "tst_bwproject.moc"
