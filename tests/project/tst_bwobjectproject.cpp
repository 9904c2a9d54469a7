/*
 * Tests the project object: its grid of picture slots indexed by column, row, state and animation,
 * and the edits that insert, move, remove and swap pictures, with overflow into a spare project.
 * It also tests loading and saving the XML project file. Helpers write a grid as one word per
 * slot, fill and check it, compare two DOM trees and wrap input elements into a minimal project.
 * The file tests cover round trips that keep unknown content and encodings, the modified state
 * measured against the last load or save, rebasing of picture paths, and refusal of broken,
 * oversized or costly files with the project left as it was. They also cover expansion of path and
 * user-data variables.
 */
#include "foundation/bwprogress.h"
#include "foundation/bwscriptwatchdog.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectinputimages.h"
#include "project/sfgconfigobjectuserdata.h"
#include "testpaths.h"

#include "filesizelimit.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>

namespace {

using Picture = QSharedPointer<BwObjectImage>;

// Keeps the errors a load or save reports.
class RecordingProgress : public BwProgress
{
public:
    // Errors are kept in the order reported; badInput checks the last one.
    QStringList errors;
    void reportError(const QString &message) override { errors << message; }
};

// Grid notation: one word per slot in index order, "-" for an empty slot.
QString gridText(const BwObjectProject &project)
{
    QStringList words;
    // Empty slots print as "-" and filled ones as their file name, so a three-slot grid may read
    // "a - c".
    for (const Picture &picture : project.images)
        words << (picture->isEmpty() ? QStringLiteral("-") : picture->fileName);
    return words.join(QLatin1Char(' '));
}

void fillGrid(BwObjectProject &project, int columns, int rows, const QString &text)
{
    // init resets the grid to columns by rows, with one state and one animation, before names are
    // written; words beyond the slot count are ignored.
    project.init(columns, rows, 1, 1);
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size() && i < project.images.size(); ++i)
        project.images[i]->fileName = words[i] == QLatin1String("-") ? QString() : words[i];
}

// An empty name finds the first empty slot, which the move edits use for "-".
Picture pictureNamed(const BwObjectProject &project, const QString &name)
{
    for (const Picture &picture : project.images) {
        if (picture->fileName == name)
            return picture;
    }
    return {};
}

// Every slot exists, belongs to the project and appears once.
void checkGrid(const BwObjectProject &project)
{
    // After the size matches the product of the four counts, every slot must be non-null, owned by
    // this project and present only once.
    QCOMPARE(project.images.size(), project.columns * project.rows * project.states * project.animations);
    QSet<BwObjectImage *> seen;
    for (const Picture &picture : project.images) {
        QVERIFY(picture);
        QCOMPARE(picture->project, &project);
        QVERIFY(!seen.contains(picture.data()));
        seen.insert(picture.data());
    }
}

// Elements, attributes and texts equal, in order; whitespace-only text ignored.
bool sameTree(const QDomNode &a, const QDomNode &b, QString *where)
{
    // A mismatch writes a path fragment into where, so the failing test can say which node
    // differed.
    if (a.nodeType() != b.nodeType() || a.nodeName() != b.nodeName() || a.nodeValue() != b.nodeValue()) {
        *where = a.nodeName() + QLatin1String(" / ") + b.nodeName();
        return false;
    }
    const QDomNamedNodeMap attrsA = a.attributes();
    const QDomNamedNodeMap attrsB = b.attributes();
    if (attrsA.count() != attrsB.count()) {
        *where = a.nodeName() + QLatin1String(" attributes");
        return false;
    }
    for (int i = 0; i < attrsA.count(); ++i) {
        const QDomNode attr = attrsA.item(i);
        // Attributes are looked up by name, so their order may differ but not their values.
        if (attrsB.namedItem(attr.nodeName()).nodeValue() != attr.nodeValue()) {
            *where = a.nodeName() + QLatin1String("@") + attr.nodeName();
            return false;
        }
    }
    QDomNode childA = a.firstChild();
    QDomNode childB = b.firstChild();
    while (!childA.isNull() || !childB.isNull()) {
        // One tree has more children than the other.
        if (childA.isNull() || childB.isNull()) {
            *where = a.nodeName() + QLatin1String(" children");
            return false;
        }
        if (!sameTree(childA, childB, where))
            return false;
        childA = childA.nextSibling();
        childB = childB.nextSibling();
    }
    return true;
}

QDomDocument parse(const QByteArray &bytes)
{
    QDomDocument document;
    // Parse errors are ignored; a broken text gives an empty document, which the comparison then
    // fails on.
    document.setContent(bytes);
    return document;
}

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    // A missing file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray projectXml(const QByteArray &input, const QByteArray &rest = QByteArray())
{
    // input goes inside the input element and rest after it inside object, under the root these
    // files use.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object><input>" + input
           + "</input>" + rest + "</object></spinforgeconfig>\n";
}

} // namespace

class TestBwObjectProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void indexRule_data();
    void indexRule();
    void initResize();
    void gridEdits_data();
    void gridEdits();
    void appendAndSpare();
    void selection();

    void templateProject();
    void roundTrip();
    void largeDescriptionRoundTrips();
    void encodedProjectRoundTrips_data();
    void encodedProjectRoundTrips();
    void orderIds_data();
    void orderIds();
    void savedImages();
    void modified();
    void saveRebases();

    void badInput_data();
    void badInput();
    void failedLoadKeepsProject();
    void failedSaveReported();
    void saveNeverOverwritesSource();
    void controlCharactersInValues();
    void untitledSave();

    void basePathAndName_data();
    void basePathAndName();
    void variables();
    void sequenceInput();
    void templateDirectory();
};

void TestBwObjectProject::initTestCase()
{
    // Test mode moves QStandardPaths into test locations, so the template folder test works there
    // instead of in the user's folders.
    QStandardPaths::setTestModeEnabled(true);
    // Loading, saving and the input-type lookups go through the keyword maps, so they are set up
    // once.
    initObjectConfigMaps();
}

void TestBwObjectProject::indexRule_data()
{
    QTest::addColumn<QList<int>>("size");
    QTest::addColumn<QList<int>>("slot");
    QTest::addColumn<int>("index");

    // The index is column + columns * (row + rows * (state + states * animation)): with counts 12,
    // 2, 3, 2 the slot (5, 1, 2, 0) is 5 + 12 * (1 + 2 * 2) = 65 and (11, 1, 2, 1) is 11 + 12 * (1
    // + 2 * (2 + 3)) = 143. Any coordinate out of range gives -1.
    QTest::newRow("origin") << QList<int>{12, 2, 3, 2} << QList<int>{0, 0, 0, 0} << 0;
    QTest::newRow("column fastest") << QList<int>{12, 2, 3, 2} << QList<int>{5, 0, 0, 0} << 5;
    QTest::newRow("then row") << QList<int>{12, 2, 3, 2} << QList<int>{5, 1, 0, 0} << 17;
    QTest::newRow("then state") << QList<int>{12, 2, 3, 2} << QList<int>{5, 1, 2, 0} << 65;
    QTest::newRow("then animation") << QList<int>{12, 2, 3, 2} << QList<int>{11, 1, 2, 1} << 143;
    QTest::newRow("column out") << QList<int>{12, 2, 3, 2} << QList<int>{12, 0, 0, 0} << -1;
    QTest::newRow("negative row") << QList<int>{12, 2, 3, 2} << QList<int>{0, -1, 0, 0} << -1;
    QTest::newRow("animation out") << QList<int>{12, 2, 3, 2} << QList<int>{0, 0, 0, 2} << -1;
}

void TestBwObjectProject::indexRule()
{
    QFETCH(QList<int>, size);
    QFETCH(QList<int>, slot);
    QFETCH(int, index);

    BwObjectProject project;
    QVERIFY(project.init(size[0], size[1], size[2], size[3]));
    checkGrid(project);
    QCOMPARE(project.imageIndex(slot[0], slot[1], slot[2], slot[3]), index);
    const Picture picture = project.image(slot[0], slot[1], slot[2], slot[3]);
    // An out-of-range slot gives a null picture, and the reverse lookups must invert the index
    // exactly.
    QCOMPARE(picture.isNull(), index < 0);
    if (index >= 0) {
        QCOMPARE(project.imageIndexOf(picture), index);
        QCOMPARE(project.imageColumnOf(picture.data()), slot[0]);
        QCOMPARE(project.imageRowOf(picture.data()), slot[1]);
        QCOMPARE(project.imageStateOf(picture.data()), slot[2]);
        QCOMPARE(project.imageAnimationOf(picture.data()), slot[3]);
        QCOMPARE(picture->getColumn(), slot[0]);
    }
    // The flat lookup is null below 0 and at the size.
    QVERIFY(project.image(-1).isNull());
    QVERIFY(project.image(project.images.size()).isNull());
}

void TestBwObjectProject::initResize()
{
    BwObjectProject project;
    QSignalSpy changed(&project, &BwObjectProject::columnsRowsChanged);
    // Counts below 1 still succeed with a single slot, and the signal fires once.
    QVERIFY(project.init(0, -3, 1, 1));
    QCOMPARE(project.images.size(), 1);
    QCOMPARE(changed.count(), 1);

    fillGrid(project, 12, 1, "a b c d e f g h i j k l");
    const Picture first = project.images[0];
    QVERIFY(project.init(12, 2, 1, 1));
    checkGrid(project);
    // Growing keeps each picture in its column and row, and the new row is empty.
    QCOMPARE(gridText(project), QStringLiteral("a b c d e f g h i j k l - - - - - - - - - - - -"));
    // The same picture object, not a new one, stays in slot 0.
    QCOMPARE(project.images[0], first);

    // Pictures pushed out go to the front of the spare list, the last one handled first.
    BwObjectProject spare;
    spare.canGrow = spare.canShrink = true;
    project.spareProject = &spare;
    // Slot 20 is an empty slot in the second row; when it is pushed out it goes nowhere but loses
    // its project.
    const Picture lost = project.images[20];
    QVERIFY(project.init(10, 1, 1, 1));
    checkGrid(project);
    checkGrid(spare);
    QCOMPARE(gridText(project), QStringLiteral("a b c d e f g h i j"));
    // Only the non-empty pictures pushed out, k and l, reach the spare.
    QCOMPARE(gridText(spare), QStringLiteral("l k"));
    QCOMPARE(lost->project, nullptr);

    // Absurd sizes are refused and change nothing.
    QVERIFY(!project.init(100000, 100000, 1, 1));
    // Products that overflow an int are refused as well, and the size stays at 10.
    QVERIFY(!project.init(1 << 16, 1 << 16, 1 << 16, 1 << 16));
    QCOMPARE(project.images.size(), 10);
}

void TestBwObjectProject::gridEdits_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("withSpare");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedSpare");

    // Edits: "insert NAME INDEX [shift]", "move TARGET MOVED", "remove NAME", "swap I J".
    QTest::newRow("insert into empty slot") << 5 << 1 << "a - c d e" << false << "insert x 1" << "a x c d e" << "";
    QTest::newRow("insert drops last without spare")
        << 5 << 1 << "a b c d e" << false << "insert x 2" << "a b x c d" << "";
    QTest::newRow("insert pushes last to spare")
        << 5 << 1 << "a b c d e" << true << "insert x 2" << "a b x c d" << "e";
    // A full row loses its last picture, to the spare if there is one; an empty last slot is
    // simply dropped, so here the spare stays empty.
    QTest::newRow("empty last is dropped") << 3 << 1 << "a b -" << true << "insert x 0" << "x a b" << "";
    // With shift the push carries into the next row and only the grid's last picture leaves;
    // without it each row overflows on its own.
    QTest::newRow("shift cascades to next row")
        << 3 << 2 << "a b c d e f" << true << "insert x 0 shift" << "x a b c d e" << "f";
    QTest::newRow("without shift the row overflows to spare")
        << 3 << 2 << "a b c d e f" << true << "insert x 0" << "x a b d e f" << "c";
    // move TARGET MOVED puts the moved picture behind a target to its right or before a target to
    // its left; an empty target swaps the two.
    QTest::newRow("move right goes behind") << 5 << 1 << "a b c d e" << false << "move d b" << "a c d b e" << "";
    QTest::newRow("move left goes before") << 5 << 1 << "a b c d e" << false << "move b d" << "a d b c e" << "";
    QTest::newRow("move onto empty swaps") << 5 << 1 << "a - c d e" << false << "move - d" << "a d c - e" << "";
    // b leaves row 1, which closes up with an empty end, and enters row 2 before e, pushing f into
    // the spare.
    QTest::newRow("move across rows pushes out")
        << 3 << 2 << "a b c d e f" << true << "move e b" << "a c - d b e" << "f";
    // Removing closes up only the picture's own row, and the freed slot is the row's last.
    QTest::newRow("remove closes the row") << 4 << 2 << "a b c d e f g h" << false << "remove b"
                                           << "a c d - e f g h" << "";
    QTest::newRow("swap") << 4 << 1 << "a b c d" << false << "swap 0 3" << "d b c a" << "";
    // An index out of range leaves the grid unchanged.
    QTest::newRow("swap out of range") << 4 << 1 << "a b c d" << false << "swap 0 4" << "a b c d" << "";
}

void TestBwObjectProject::gridEdits()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, grid);
    QFETCH(bool, withSpare);
    QFETCH(QString, edit);
    QFETCH(QString, expected);
    QFETCH(QString, expectedSpare);

    BwObjectProject project;
    fillGrid(project, columns, rows, grid);
    BwObjectProject spare;
    spare.canGrow = spare.canShrink = true;
    if (withSpare)
        project.spareProject = &spare;

    const QStringList words = edit.split(QLatin1Char(' '));
    Picture removed;
    if (words[0] == QLatin1String("insert")) {
        auto picture = Picture::create(&project);
        picture->fileName = words[1];
        // A fourth word turns shift on.
        QVERIFY(project.insertImage(picture, words[2].toInt(), words.size() > 3));
    } else if (words[0] == QLatin1String("move")) {
        const Picture target = words[1] == QLatin1String("-") ? pictureNamed(project, QString())
                                                               : pictureNamed(project, words[1]);
        project.moveImage(target, pictureNamed(project, words[2]));
    } else if (words[0] == QLatin1String("remove")) {
        removed = pictureNamed(project, words[1]);
        project.removeImage(removed);
    } else {
        project.swapImages(words[1].toInt(), words[2].toInt());
    }

    checkGrid(project);
    QCOMPARE(gridText(project), expected);
    if (removed)
        QCOMPARE(removed->project, nullptr);
    if (withSpare) {
        checkGrid(spare);
        // An empty spare still has one empty slot, printed "-", which counts as no pictures here.
        QCOMPARE(gridText(spare) == QLatin1String("-") ? QString() : gridText(spare), expectedSpare);
    }
}

void TestBwObjectProject::appendAndSpare()
{
    BwObjectProject project;
    fillGrid(project, 3, 1, "a - c");
    auto x = Picture::create(nullptr);
    x->fileName = QStringLiteral("x");
    // Index -1 puts the picture in the first empty slot and makes the project its owner.
    QVERIFY(project.insertImage(x, -1, false));
    QCOMPARE(gridText(project), QStringLiteral("a x c"));
    QCOMPARE(x->project, &project);

    auto y = Picture::create(nullptr);
    y->fileName = QStringLiteral("y");
    // A full project without a spare refuses the picture and stays as it was.
    QVERIFY(!project.insertImage(y, -1, false));
    QCOMPARE(gridText(project), QStringLiteral("a x c"));

    BwObjectProject spare;
    spare.canGrow = spare.canShrink = true;
    project.spareProject = &spare;
    QVERIFY(project.insertImage(y, -1, false));
    QCOMPARE(gridText(spare), QStringLiteral("y"));
    // With a spare set, the picture lands there and the spare owns it.
    QCOMPARE(y->project, &spare);

    // The spare project grows and shrinks by columns.
    auto z = Picture::create(nullptr);
    z->fileName = QStringLiteral("z");
    QVERIFY(spare.insertImage(z, -1, false));
    QCOMPARE(gridText(spare), QStringLiteral("y z"));
    spare.removeImage(y);
    QCOMPARE(gridText(spare), QStringLiteral("z"));
    spare.removeImage(z);
    // After its last picture goes, the spare keeps one empty slot.
    QCOMPARE(gridText(spare), QStringLiteral("-"));
    checkGrid(spare);
}

void TestBwObjectProject::selection()
{
    BwObjectProject project;
    fillGrid(project, 4, 1, "a b c d");
    project.images[1]->selected = true;
    project.images[3]->selected = true;
    // Selected pictures come back in slot order.
    QCOMPARE(project.selectedImages(), (QVector<Picture>{project.images[1], project.images[3]}));
    project.setImagesSelected(false);
    QVERIFY(project.selectedImages().isEmpty());
}

void TestBwObjectProject::templateProject()
{
    BwObjectProject project;
    RecordingProgress progress;
    QCOMPARE(project.load(QStringLiteral(":/resources/new_project.sfgr"), &progress), 0);
    QVERIFY(progress.errors.isEmpty());
    // A loaded template has no file name; untitledSave relies on this.
    QVERIFY(project.fileName.isEmpty());
    QCOMPARE(project.columns, 12);
    QCOMPARE(project.rows, 1);
    QCOMPARE(project.states, 1);
    QCOMPARE(project.animations, 1);
    QCOMPARE(project.inputType(), ObjectInputImages);
    QCOMPARE(project.config->input->images->items.size(), 12);
    // Order ids are column, row, state and animation joined by commas.
    QCOMPARE(project.config->input->images->items.at(11)->orderId(), QStringLiteral("11,0,0,0"));
    // The template's image entries carry no filename element.
    QVERIFY(project.document.documentElement().firstChildElement(QStringLiteral("object"))
                .firstChildElement(QStringLiteral("input"))
                .firstChildElement(QStringLiteral("images"))
                .firstChildElement(QStringLiteral("image"))
                .firstChildElement(QStringLiteral("filename"))
                .isNull());
    QVERIFY(!project.isModified());
    // Without a file name the absolute base path is "./".
    QCOMPARE(project.basePath(true), QStringLiteral("./"));
    // The saved text carries the header comment of project files.
    QVERIFY(project.saveConfigToString().contains(QLatin1String("<!-- Spinforge project file  -->")));
}

void TestBwObjectProject::roundTrip()
{
    // Every kind of node, unknown elements, attributes and comments in between.
    const QString source = TestPaths::source(QStringLiteral("tests/project/data/roundtrip.sfgr"));
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("roundtrip.sfgr"));
    // The source stays untouched for comparison, while the copy is loaded and saved over itself.
    QVERIFY(QFile::copy(source, copy));

    BwObjectProject project;
    QCOMPARE(project.load(copy, nullptr), 0);
    QCOMPARE(project.fileName, copy);
    // An empty name saves to the file name taken from the load.
    QCOMPARE(project.save(QString(), nullptr), 0);

    QString where;
    QVERIFY2(sameTree(parse(readAll(source)), parse(readAll(copy)), &where), qPrintable(where));
    // Beyond the tree comparison, the hotspots and the grid show that the file was read, not only
    // copied.
    QCOMPARE(project.config->hotspots->items.size(), 2);
    QCOMPARE(project.image(1, 1, 0, 0)->fileName, QStringLiteral("pics/b.jpg"));
    QVERIFY(project.image(0, 1, 0, 0)->isEmpty());
}

// A description of megabytes, with a markup character every few
// characters, comes back whole through save and load, and saving the
// reloaded project gives the same file.
void TestBwObjectProject::largeDescriptionRoundTrips()
{
    // The line holds characters XML must escape, the CDATA end marker, a carriage return and a
    // tab, accents and a character outside the basic plane.
    const QString line = QStringLiteral("<p>Vase & \"cup\" ]]> \u00e9t\u00e9\r\n\t\U0001F600</p>\n");
    QString description;
    // Grows until there are at least 6 MiB of UTF-16 units.
    while (description.size() < 6 * 1024 * 1024)
        description += line;

    BwObjectProject project;
    QCOMPARE(project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr), 0);
    project.config->userdata->setDescription(description);
    project.config->userdata->setTitle(QStringLiteral("a < b"));
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.sfgr"));
    QCOMPARE(project.save(first, nullptr), 0);
    // A save makes the saved state the new baseline.
    QVERIFY(!project.isModified());

    BwObjectProject reopened;
    QCOMPARE(reopened.load(first, nullptr), 0);
    QVERIFY(reopened.config->userdata->description() == description);
    QCOMPARE(reopened.config->userdata->title(), QStringLiteral("a < b"));
    QVERIFY(!reopened.isModified());
    const QString second = dir.filePath(QStringLiteral("second.sfgr"));
    QCOMPARE(reopened.save(second, nullptr), 0);
    // Saving the reloaded project gives byte-equal files, and the string form equals the file read
    // as UTF-8.
    QVERIFY(readAll(first) == readAll(second));
    QVERIFY(reopened.saveConfigToString() == QString::fromUtf8(readAll(second)));

    reopened.config->userdata->setDescription(description + QLatin1Char('.'));
    // Modified compares against the loaded state, so restoring the old text clears it again.
    QVERIFY(reopened.isModified());
    reopened.config->userdata->setDescription(description);
    QVERIFY(!reopened.isModified());
}

// A project written by another tool in another encoding opens unmodified,
// and saving it, or a copy of it, keeps every character: the file says what
// its bytes are.
void TestBwObjectProject::encodedProjectRoundTrips_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");

    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<!-- from a script -->\n"
                                        "<spinforgeconfig><object><input><columns>2</columns></input>"
                                        "<userdata><title>%2</title></userdata></object></spinforgeconfig>\n");
    const QString cafe = QStringLiteral("caf\u00e9 cr\u00e8me");
    // Encodes the whole document, declaration included, with the given encoding and byte order
    // mark setting.
    auto encoded = [&](const char *declared, QStringConverter::Encoding encoding, QStringConverter::Flags flags) {
        return QByteArray(QStringEncoder(encoding, flags).encode(text.arg(QLatin1String(declared), cafe)));
    };
    // Latin-1 bytes for a file that names ISO-8859-1.
    QTest::newRow("ISO-8859-1") << text.arg(QStringLiteral("ISO-8859-1"), cafe).toLatin1() << cafe;
    // The dash and the euro sign are bytes 0x96 and 0x80 there.
    QTest::newRow("windows-1252") << text.arg(QStringLiteral("windows-1252"), cafe + QStringLiteral(" \x01 5 \x02"))
                                         .toLatin1()
                                         .replace('\x01', '\x96')
                                         .replace('\x02', '\x80')
                                  << cafe + QStringLiteral(" \u2013 5 \u20ac");
    // Both UTF-16 byte orders, with and without a byte order mark, all declared as UTF-16.
    QTest::newRow("UTF-16 with byte order mark")
        << encoded("UTF-16", QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom) << cafe;
    QTest::newRow("UTF-16 without byte order mark")
        << encoded("UTF-16", QStringConverter::Utf16LE, QStringConverter::Flag::Default) << cafe;
    QTest::newRow("UTF-16 big endian without byte order mark")
        << encoded("UTF-16", QStringConverter::Utf16BE, QStringConverter::Flag::Default) << cafe;
    QTest::newRow("UTF-8") << encoded("UTF-8", QStringConverter::Utf8, QStringConverter::Flag::Default) << cafe;
    // As saved before the declaration was made to tell the truth.
    QTest::newRow("UTF-16 named over UTF-8")
        << encoded("UTF-16", QStringConverter::Utf8, QStringConverter::Flag::Default) << cafe;
}

void TestBwObjectProject::encodedProjectRoundTrips()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("movie.sfgr"));
    QVERIFY(writeFile(file, bytes));
    BwObjectProject project;
    RecordingProgress progress;
    QCOMPARE(project.load(file, &progress), 0);
    QCOMPARE(project.config->userdata->title(), title);
    // Loading a file in another encoding does not count as a change.
    QVERIFY(!project.isModified());
    // An empty name saves over the file just loaded.
    QCOMPARE(project.save(QString(), &progress), 0);
    const QByteArray saved = readAll(file);

    // Read again, by this program and by any reader, and saved again: the same.
    QCOMPARE(parse(saved).documentElement().firstChildElement(QStringLiteral("object")).firstChildElement(
                 QStringLiteral("userdata")).text(), title);
    BwObjectProject reopened;
    QCOMPARE(reopened.load(file, &progress), 0);
    QCOMPARE(reopened.config->userdata->title(), title);
    QVERIFY(!reopened.isModified());
    QCOMPARE(reopened.save(QString(), &progress), 0);
    // A second load and save gives the same bytes.
    QCOMPARE(readAll(file), saved);

    // A copy through the text form, as the image-sequence converter makes its project.
    BwObjectProject copy;
    QCOMPARE(copy.initFromConfigString(project.saveConfigToString()), 0);
    const QString copyFile = dir.filePath(QStringLiteral("copy.sfgr"));
    QCOMPARE(copy.save(copyFile, &progress), 0);
    // The copy made from the text form saves the same bytes as the loaded project.
    QCOMPARE(readAll(copyFile), saved);

    // Characters the first encoding cannot hold.
    const QString wider = title + QStringLiteral(" \u65e5\u672c \u0628 \U0001F600");
    reopened.config->userdata->setTitle(wider);
    QCOMPARE(reopened.save(QString(), &progress), 0);
    BwObjectProject widened;
    QCOMPARE(widened.load(file, &progress), 0);
    QCOMPARE(widened.config->userdata->title(), wider);
    // No step, saving the wider characters included, reported an error.
    QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join(QLatin1Char('\n'))));
}

void TestBwObjectProject::orderIds_data()
{
    QTest::addColumn<QString>("orderId");
    QTest::addColumn<int>("index");

    // Grid of 4 x 2 x 2 x 1.
    QTest::newRow("column only") << "3" << 3;
    // Empty or unreadable parts count as 0: "2,,1" is column 2, row 0, state 1, index 2 + 4 * (0 +
    // 2 * 1) = 10, and "x,1,0,0" is row 1, index 4.
    QTest::newRow("empty parts") << "2,,1" << 10;
    QTest::newRow("letters") << "x,1,0,0" << 4;
    QTest::newRow("full") << "1,1,1,0" << 13;
    // Coordinates outside the grid place the picture nowhere.
    QTest::newRow("outside the grid") << "4,0,0,0" << -1;
    QTest::newRow("negative") << "-1,0,0,0" << -1;
    // A number too large for an int reads as 0, so the picture lands in slot 0.
    QTest::newRow("huge number") << "99999999999999,0,0,0" << 0;
}

void TestBwObjectProject::orderIds()
{
    QFETCH(QString, orderId);
    QFETCH(int, index);

    const QByteArray xml = projectXml("<images><image><orderid>" + orderId.toUtf8()
                                      + "</orderid><filename>p.jpg</filename></image></images>"
                                        "<columns>4</columns><rows>2</rows><states>2</states>");
    BwObjectProject project;
    QCOMPARE(project.initFromConfigString(QString::fromUtf8(xml)), 0);
    // Exactly one slot holds the picture, or none when the index is -1.
    for (int i = 0; i < project.images.size(); ++i)
        QCOMPARE(project.images[i]->fileName, i == index ? QStringLiteral("p.jpg") : QString());
}

void TestBwObjectProject::savedImages()
{
    BwObjectProject project;
    QCOMPARE(project.initFromConfigString(QString::fromUtf8(projectXml("<columns>2</columns><rows>2</rows>"))), 0);
    project.images[2]->fileName = QStringLiteral("/x/c.jpg");
    // updateToConfig writes the grid into the config's image items.
    project.updateToConfig();
    const QVector<SfgConfigObjectInputImage *> &items = project.config->input->images->items;
    // There is one item per slot, empty slots included; slot 2 of a 2 by 2 grid is column 0, row
    // 1.
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[2]->orderId(), QStringLiteral("0,1,0,0"));
    QCOMPARE(items[2]->filename(), QStringLiteral("/x/c.jpg"));
    const QDomElement entry = items[2]->node().toElement();
    // Each item holds orderid first and filename last.
    QCOMPARE(entry.firstChildElement().tagName(), QStringLiteral("orderid"));
    QCOMPARE(entry.lastChildElement().tagName(), QStringLiteral("filename"));
    // Empty slots get no filename element.
    QVERIFY(items[0]->node().firstChildElement(QStringLiteral("filename")).isNull());

    project.config->input->setInputType(ObjectInputSequence);
    project.updateToConfig();
    // With sequence input the grid is not written as image items.
    QVERIFY(project.config->input->images->items.isEmpty());
    QVERIFY(!project.saveConfigToString().contains(QLatin1String("<image>")));
}

void TestBwObjectProject::modified()
{
    BwObjectProject project;
    QVERIFY(!project.isModified());
    QCOMPARE(project.initFromConfigString(QString::fromUtf8(projectXml("<columns>3</columns>"))), 0);
    project.images[0]->fileName = QStringLiteral("/p/a.jpg");
    // resetModified makes the current state the baseline.
    project.resetModified();
    QVERIFY(!project.isModified());
    project.swapImages(0, 2);
    QVERIFY(project.isModified());
    project.swapImages(0, 2);
    // Swapping back restores the baseline, so the project is no longer modified.
    QVERIFY(!project.isModified());
    project.config->userdata->setTitle(QStringLiteral("Cup"));
    QVERIFY(project.isModified());
}

void TestBwObjectProject::saveRebases()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    root.mkpath(QStringLiteral("p"));
    root.mkpath(QStringLiteral("b"));
    const QString oldFile = root.filePath(QStringLiteral("old.sfgr"));
    QVERIFY(writeFile(oldFile, projectXml("<images><image><orderid>0,0,0,0</orderid><filename>p/a.jpg"
                                           "</filename></image></images><columns>1</columns>")));
    BwObjectProject project;
    QCOMPARE(project.load(oldFile, nullptr), 0);
    // A relative picture path is read against the project file's folder.
    QCOMPARE(project.images[0]->expandFilename(), root.filePath(QStringLiteral("p/a.jpg")));

    const QString newFile = root.filePath(QStringLiteral("b/new.sfgr"));
    QCOMPARE(project.save(newFile, nullptr), 0);
    QCOMPARE(project.fileName, newFile);
    // Saving into another folder rewrites picture paths relative to the new file.
    QCOMPARE(project.images[0]->fileName, QStringLiteral("../p/a.jpg"));
    QVERIFY(readAll(newFile).contains("<filename>../p/a.jpg</filename>"));
    // Rewriting the paths on save does not leave the project modified.
    QVERIFY(!project.isModified());
}

void TestBwObjectProject::badInput_data()
{
    QTest::addColumn<QByteArray>("content");
    // Results are -1 for a file not read or too large, -2 for XML the reader refuses, -3 for XML
    // that is no usable project, and 0 for a load, possibly with a warning; message must appear in
    // the last error, and slotCount is checked only on success.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("slotCount");

    // The reader's reason keeps its place in a right-to-left sentence.
    QTest::newRow("not xml") << QByteArray("this is not a project") << -2
                             << QStringLiteral("Error: \u2068Start tag expected.\u2069\nLine 1") << 0;
    // The reader's reason is passed on as text, so its "%2" is not filled in.
    QTest::newRow("reason holding a placeholder")
        << QByteArray("<?xml version=\"1.0\" encoding=\"%2\"?><r/>") << -2
        << QStringLiteral("%2 is an invalid encoding name.") << 0;
    // The first 60 bytes of a project, cut off inside the markup.
    QTest::newRow("truncated") << projectXml("<columns>3</columns>").left(60) << -2 << "Error: " << 0;
    QTest::newRow("empty file") << QByteArray() << -2 << "Error: " << 0;
    // A root without an object element is not a project.
    QTest::newRow("empty root") << QByteArray("<spinforgeconfig/>") << -3 << "no project" << 0;
    QTest::newRow("text only") << QByteArray("<a>text</a>") << -3 << "no project" << 0;
    // The root's name is not checked, and an empty object loads with 12 slots.
    QTest::newRow("other root name") << QByteArray("<movie><object/></movie>") << 0 << "" << 12;
    QTest::newRow("absurd grid") << projectXml("<columns>100000</columns><rows>100000</rows>") << -3
                                 << "too large" << 0;
    QTest::newRow("overflowing grid")
        << projectXml("<columns>2147483647</columns><rows>2147483647</rows><states>2147483647</states>")
        << -3 << "too large" << 0;
    // A negative count would publish one slot where the file asks for more.
    QTest::newRow("negative columns") << projectXml("<columns>-5</columns><states>0</states>") << -3
                                      << "-5 x 1 x 0 x 1 slots has a negative size" << 0;
    QTest::newRow("negative rows") << projectXml("<columns>4</columns><rows>-1</rows>") << -3
                                   << "4 x -1 x 1 x 1 slots has a negative size" << 0;
    QTest::newRow("negative states") << projectXml("<columns>4</columns><states>-2</states>") << -3
                                     << "has a negative size" << 0;
    QTest::newRow("negative animation frames") << projectXml("<columns>4</columns><animations>-3</animations>")
                                               << -3 << "has a negative size" << 0;
    // The message names the element found where object was expected.
    QTest::newRow("a web page") << QByteArray("<html><head><title>Vase</title></head><body/></html>") << -3
                                << "The file is not a project: it holds <head> where a project holds <object>." << 0;
    // Under another root name, the object inside loads its three columns.
    QTest::newRow("root with another name") << QByteArray("<project><object><input><columns>3</columns></input>"
                                                          "</object></project>")
                                            << 0 << "" << 3;
    // Zero states load as one state, so 4 columns give 4 slots.
    QTest::newRow("zero states") << projectXml("<columns>4</columns><states>0</states>") << 0 << "" << 4;
    // Counts that are not numbers load as a single slot.
    QTest::newRow("non-numeric counts") << projectXml("<columns>many</columns><rows>2x</rows>") << 0 << ""
                                        << 1;
    // The project loads, with a warning that names the missing movie.
    QTest::newRow("movie input without movie") << projectXml("<type>qtvr</type><columns>3</columns>") << 0
                                               << "names no QuickTime VR movie" << 3;
    // An input type keyword in the wrong case is not an error.
    QTest::newRow("unknown input type") << projectXml("<type>Images</type><columns>2</columns>") << 0 << ""
                                        << 2;
    // A pattern script that throws still loads, and no error is reported.
    QTest::newRow("pattern throws")
        << projectXml("<type>sequence</type><columns>2</columns>"
                      "<sequencepattern>throw new Error('bad')</sequencepattern>")
        << 0 << "" << 2;
    // A pattern that never ends is stopped and reported, and the grid still has its 50 slots.
    QTest::newRow("pattern never ends")
        << projectXml("<type>sequence</type><columns>50</columns>"
                      "<sequencepattern>while (true) {}</sequencepattern>")
        << 0 << "too long" << 50;
    // 100000 nested elements are refused as a parse error.
    QTest::newRow("deep nesting") << projectXml("", "<x>" + QByteArray("<a>").repeated(100000)
                                                        + QByteArray("</a>").repeated(100000) + "</x>")
                                  << -2 << "nested too deeply" << 0;
    // Spaces after the root are well-formed; only the size refuses the file.
    QTest::newRow("larger than the limit")
        << projectXml("<columns>3</columns>") + QByteArray(BwObjectProject::maxFileSize, ' ') << -1
        << "The file is too large to be a project file." << 0;
    // Five levels of entities, each repeating the one before twenty times, are refused as a parse
    // error instead of being expanded.
    QTest::newRow("entity bomb")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                      "<r><object><userdata><title>&e;&e;&e;&e;</title></userdata></object></r>")
        << -2 << "Error: " << 0;
}

void TestBwObjectProject::badInput()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(int, slotCount);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bad.sfgr"));
    QVERIFY(writeFile(file, content));

    BwObjectProject project;
    RecordingProgress progress;
    // Bounded work: the processor time of the load, not the machine's speed.
    const qint64 started = BwScriptWatchdog::threadTimeMs();
    QCOMPARE(project.load(file, &progress), result);
    QVERIFY(BwScriptWatchdog::threadTimeMs() - started < 20000);
    // With no expected message the load must report nothing; otherwise the last error must contain
    // it.
    if (message.isEmpty())
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join(QLatin1Char('\n'))));
    else
        QVERIFY2(!progress.errors.isEmpty() && progress.errors.constLast().contains(message),
                 qPrintable(progress.errors.join(QLatin1Char('\n'))));
    if (result == 0) {
        QCOMPARE(project.images.size(), slotCount);
        checkGrid(project);
    } else {
        // A failed first load leaves no config and the single default slot.
        QCOMPARE(project.config, nullptr);
        QCOMPARE(project.images.size(), 1);
    }
}

void TestBwObjectProject::failedLoadKeepsProject()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.sfgr"));
    const QString bad = dir.filePath(QStringLiteral("bad.sfgr"));
    QVERIFY(writeFile(good, projectXml("<columns>3</columns>")));
    QVERIFY(writeFile(bad, "<spinforgeconfig><object>"));

    BwObjectProject project;
    QCOMPARE(project.load(good, nullptr), 0);
    SfgConfigObject *config = project.config;
    // A parse failure and a missing file both keep the config object, grid and file name of the
    // good load.
    QCOMPARE(project.load(bad, nullptr), -2);
    QCOMPARE(project.load(dir.filePath(QStringLiteral("missing.sfgr")), nullptr), -1);
    QCOMPARE(project.config, config);
    QCOMPARE(project.columns, 3);
    QCOMPARE(project.fileName, good);

    // Saving now writes the project it still holds, never over the file that failed.
    QCOMPARE(project.save(QString(), nullptr), 0);
    QCOMPARE(readAll(bad), QByteArray("<spinforgeconfig><object>"));
}

void TestBwObjectProject::failedSaveReported()
{
    BwObjectProject project;
    QCOMPARE(project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr), 0);
    RecordingProgress progress;
    // A folder that does not exist fails the save with one error naming the path.
    QCOMPARE(project.save(QStringLiteral("/nonexistent-folder/x/movie.sfgr"), &progress), -1);
    QCOMPARE(progress.errors.size(), 1);
    QVERIFY(progress.errors[0].contains(QLatin1String("/nonexistent-folder/x/movie.sfgr")));
    QVERIFY2(progress.errors[0].contains(QLatin1String("does not exist")), qPrintable(progress.errors[0]));

    // A full disk, even for a project far smaller than any write buffer: the
    // old file stays whole, no temporary file is left, the reason is told.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("movie.sfgr"));
    QVERIFY(writeFile(file, "old content"));
    int result = 0;
    {
        // While diskFull exists the save fails with the error checked below for EFBIG; the inner
        // block ends it before the checks read files.
        const FileSizeLimit diskFull(64);
        result = project.save(file, &progress);
    }
    QCOMPARE(result, -1);
    QCOMPARE(readAll(file), QByteArray("old content"));
    // Hidden files are listed too, so a leftover temporary file of any name would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("movie.sfgr")});
    // The list still holds the earlier failure, so this error is the second.
    QCOMPARE(progress.errors.size(), 2);
    QVERIFY2(progress.errors[1].contains(qt_error_string(EFBIG)), qPrintable(progress.errors[1]));
}

// A title pasted with characters XML cannot hold still gives a project file
// that opens.
void TestBwObjectProject::controlCharactersInValues()
{
    BwObjectProject project;
    QCOMPARE(project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr), 0);
    project.config->userdata->writeValueString("title", QStringLiteral("Vase\x01\x1b 2"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("movie.sfgr"));
    QCOMPARE(project.save(file, nullptr), 0);
    BwObjectProject reopened;
    QCOMPARE(reopened.load(file, nullptr), 0);
    // The control characters are dropped on the way, and the rest of the title is kept.
    QCOMPARE(reopened.config->userdata->readValueString("title", QString()), QStringLiteral("Vase 2"));
}

void TestBwObjectProject::saveNeverOverwritesSource()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("OLD.VLP"));
    QVERIFY(writeFile(source, "imported"));

    BwObjectProject project;
    QCOMPARE(project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr), 0);
    // importedFrom names the file the project came from, and saving onto it is refused.
    project.importedFrom = source;
    project.fileName = source;
    RecordingProgress progress;
    // The save is refused with one error, and the file is left as it was.
    QCOMPARE(project.save(QString(), &progress), -1);
    QCOMPARE(readAll(source), QByteArray("imported"));
    QCOMPARE(progress.errors.size(), 1);

    // Nor over the movie a project takes its pictures from.
    project.importedFrom.clear();
    const QString movie = dir.filePath(QStringLiteral("movie.mov"));
    QVERIFY(writeFile(movie, "movie"));
    // The config's filename names the movie the pictures come from.
    project.config->setFilename(movie);
    QCOMPARE(project.save(movie, nullptr), -1);
    QCOMPARE(readAll(movie), QByteArray("movie"));
    // Saving to another file still works.
    QCOMPARE(project.save(dir.filePath(QStringLiteral("movie.sfgr")), nullptr), 0);
}

void TestBwObjectProject::untitledSave()
{
    BwObjectProject project;
    QCOMPARE(project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr), 0);
    RecordingProgress progress;
    QCOMPARE(project.save(QString(), &progress), -1);
    // With no name at all, the error shows the empty name between quotes.
    QCOMPARE(progress.errors, QStringList{QStringLiteral("Error opening file ''!")});
}

void TestBwObjectProject::basePathAndName_data()
{
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("basepath");
    QTest::addColumn<QString>("firstPicture");
    QTest::addColumn<QString>("absoluteBase");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameWithPath");

    QTest::newRow("saved images") << "/a/b/movie.sfgr" << "images" << "." << "" << "/a/b/" << "movie"
                                  << "/a/b/movie";
    // Images input ignores a relative base and uses the project folder, sequence input resolves
    // the base against the project folder, and an absolute base is used for either.
    QTest::newRow("images ignore relative base") << "/a/b/movie.sfgr" << "images" << "pics" << "" << "/a/b/"
                                                 << "movie" << "/a/b/movie";
    QTest::newRow("sequence base") << "/a/b/movie.sfgr" << "sequence" << "../pics" << "" << "/a/pics/"
                                   << "movie" << "/a/b/movie";
    QTest::newRow("absolute base") << "/a/b/m.sfgr" << "images" << "/q" << "" << "/q/" << "m" << "/a/b/m";
    // The name ends at the first dot of the file name.
    QTest::newRow("first dot ends the name") << "/a/b/movie.final.sfgr" << "images" << "" << "" << "/a/b/"
                                             << "movie" << "/a/b/movie";
    // Without a file name the base is the first picture's folder; the name is the picture's base
    // name for the folder "/x" and the folder's name for "/photos".
    QTest::newRow("untitled short folder") << "" << "images" << "." << "/x/shot01.jpg" << "/x" << "shot01"
                                           << "shot01";
    QTest::newRow("untitled long folder") << "" << "images" << "." << "/photos/shot01.jpg" << "/photos"
                                          << "photos" << "photos";
    // With nothing to go on, the base is "./" and the name is empty.
    QTest::newRow("untitled empty") << "" << "images" << "." << "" << "./" << "" << "";
}

void TestBwObjectProject::basePathAndName()
{
    QFETCH(QString, projectFile);
    QFETCH(QString, type);
    QFETCH(QString, basepath);
    QFETCH(QString, firstPicture);
    QFETCH(QString, absoluteBase);
    QFETCH(QString, name);
    QFETCH(QString, nameWithPath);

    BwObjectProject project;
    QCOMPARE(project.initFromConfigString(QString::fromUtf8(projectXml("<columns>2</columns>"))), 0);
    project.fileName = projectFile;
    project.config->input->setInputType(keywordToValue(objectInputTypeMap, type, -1));
    project.config->setBasePath(basepath);
    project.images[0]->fileName = firstPicture;
    // basePath(false) returns the setting as stored.
    QCOMPARE(project.basePath(false), basepath);
    QCOMPARE(project.basePath(true), absoluteBase);
    QCOMPARE(project.projectName(false), name);
    QCOMPARE(project.projectName(true), nameWithPath);
}

void TestBwObjectProject::variables()
{
    BwObjectProject project;
    QCOMPARE(project.initFromConfigString(
                 QString::fromUtf8(projectXml("<columns>2</columns>", "<basepath>.</basepath>"))),
             0);
    // Without a file name $n and $d stay as written, while $ut becomes the empty title.
    QCOMPARE(project.expandVariables(QStringLiteral("$n.html $d/x $ut")), QStringLiteral("$n.html $d/x "));

    project.fileName = QStringLiteral("/a/b/movie.sfgr");
    SfgConfigObjectUserdata *userdata = project.config->userdata;
    userdata->setTitle(QStringLiteral("Cup"));
    userdata->setDescription(QStringLiteral("$ut on a turntable"));
    userdata->setAuthor(QStringLiteral("$ud by me"));
    // $ua gives the author text as stored, because a variable inside an expanded value is not
    // expanded again.
    QCOMPARE(project.expandVariables(QStringLiteral("$n|$p|$d/x|$dy|$f|$ut|$ua")),
             QStringLiteral("movie|movie|/a/b/x|/a/b/y|/a/b/movie|Cup|$ud by me"));
    QCOMPARE(project.expandFilename(QStringLiteral("$n.html"), true), QStringLiteral("/a/b/movie.html"));

    // expandUserdata expands the user-data texts in place; the author uses the description already
    // expanded, so the description is done before the author.
    project.expandUserdata();
    QCOMPARE(userdata->description(), QStringLiteral("Cup on a turntable"));
    QCOMPARE(userdata->author(), QStringLiteral("Cup on a turntable by me"));
    QCOMPARE(userdata->copyright(), QString());
    QVERIFY(userdata->node().firstChildElement(QStringLiteral("copyright")).isNull());

    BwObjectImage orphan(nullptr);
    orphan.fileName = QStringLiteral("a.jpg");
    // A picture with no project expands to an empty path.
    QCOMPARE(orphan.expandFilename(), QString());
}

void TestBwObjectProject::sequenceInput()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("seq.sfgr"));
    QVERIFY(writeFile(file, projectXml("<type>sequence</type><columns>3</columns><rows>2</rows>"
                                       "<images><image><orderid>0,0,0,0</orderid><filename>x.jpg</filename>"
                                       "</image></images>",
                                       "<basepath>pics</basepath>")));
    BwObjectProject project;
    QCOMPARE(project.load(file, nullptr), 0);
    const QString base = QDir(dir.path()).filePath(QStringLiteral("pics/"));
    // Sequence input makes names in the base folder: column 2 of row 1 is image_1_2.jpg, so the
    // row comes first; the listed x.jpg is not used.
    QCOMPARE(project.image(2, 1, 0, 0)->fileName, base + QStringLiteral("image_1_2.jpg"));
    QCOMPARE(project.image(0, 0, 0, 0)->fileName, base + QStringLiteral("image_0_0.jpg"));
    // Image items are dropped for sequence input.
    QVERIFY(project.config->input->images->items.isEmpty());

    // The user-data names are not defined while a project loads.
    project.config->input->setSequencePattern(QStringLiteral("title + '.jpg'"));
    project.initFromConfig();
    // The script's error text becomes the picture's file name.
    QVERIFY(project.images[0]->fileName.contains(QLatin1String("ReferenceError")));
}

void TestBwObjectProject::templateDirectory()
{
    // A configured folder would replace the default one, so the test is skipped.
    if (!QSettings().value(QStringLiteral("general/template/dir")).toString().isEmpty())
        QSKIP("a template folder is configured");
    const QDir dir = BwObjectProject::defaultTemplateDirectory();
    // The default folder exists once it has been asked for.
    QVERIFY(dir.exists());
    QVERIFY(dir.absolutePath().endsWith(QLatin1String("/Verhoek/Templates")));
}

QTEST_GUILESS_MAIN(TestBwObjectProject)
#include "tst_bwobjectproject.moc"
