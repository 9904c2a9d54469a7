/*
 * Exercises the light-table widget that shows a project's pictures as a grid of cells. The tests
 * cover cell geometry, states shown as rows, painting, mouse selection, tool tips, reordering with
 * undo, drops of pictures and files, and deleting into a partner table. Each test builds a
 * BwObjectProject with the support helpers loadProject and fillGrid, wraps it in an
 * ObjectLightTable, acts on the widget and then reads the project back through gridText and
 * selectedText. Thumbnails load in the background, so tests that need them wait on the loader's
 * finished signal or on isBusy. Tests that change the grid give the table a QUndoStack and undo
 * afterwards to show the change can be reversed.
 */
#include "dialogs/project/objectlighttable.h"

#include "dialogs/project/lighttablethumbnailloader.h"
#include "dialogtestsupport.h"
#include "foundation/widgets/bwprogressdialog.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QSignalSpy>
#include <QTest>

namespace {

using Picture = QSharedPointer<BwObjectImage>;

// Returns widget coordinates of the middle of a cell; with the default 110-pixel cell, column 1,
// row 2 maps to (165, 275).
QPoint cellCentre(const ObjectLightTable &table, int column, int row)
{
    const int cell = table.cellSize();
    return QPoint(column * cell + cell / 2, row * cell + cell / 2);
}

void writePicture(const QString &path, QColor colour)
{
    // A real 64 x 48 PNG in one flat colour, so the loader has a readable picture whose source
    // size the tests can check.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

void hover(QWidget *widget, QPoint position)
{
    // A move with no button held, as the pointer makes when it only passes over the widget;
    // sending it directly runs the tooltip code without a real mouse.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

class TestObjectLightTable : public QObject
{
    Q_OBJECT

private slots:
    void cellGeometry_data();
    void cellGeometry();
    void statesAsRows();
    void paintsThumbnailsFramesAndPlaceholders();
    void clickSelection_data();
    void clickSelection();
    void toolTipNamesFileAndPosition();
    void orderOperations_data();
    void orderOperations();
    void dropWithinTable_data();
    void dropWithinTable();
    void dropFromTheOtherTable();
    void droppedFilesAndUnreadablePictures();
    void droppedFolderSkipsOtherFiles();
    void addedNamesFollowTheProjectFile();
    void cancelledFolderScanAddsNothing();
    void dragEnterTestsTheFirstFile_data();
    void dragEnterTestsTheFirstFile();
    void deleteMovesToThePartnerWithUndo();
};

void TestObjectLightTable::cellGeometry_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("cell");
    // In every row cell is size plus twice the margin, e.g. 60 + 2 * 3 = 66; the margin grows with
    // the size from 2 to 5 and is still 5 at 200.
    QTest::newRow("20") << 20 << 2 << 24;
    QTest::newRow("50") << 50 << 2 << 54;
    QTest::newRow("60") << 60 << 3 << 66;
    QTest::newRow("80") << 80 << 4 << 88;
    QTest::newRow("100") << 100 << 5 << 110;
    QTest::newRow("200") << 200 << 5 << 210;
}

void TestObjectLightTable::cellGeometry()
{
    QFETCH(int, size);
    QFETCH(int, margin);
    QFETCH(int, cell);
    BwObjectProject project;
    loadProject(project, "<columns>4</columns><rows>2</rows>");
    ObjectLightTable table(&project, nullptr, false);
    // Before setImageSize the table uses 110-pixel cells, the same as the 100 row.
    QCOMPARE(table.size(), QSize(4 * 110, 2 * 110));
    table.setImageSize(size);
    QCOMPARE(table.margin(), margin);
    // The widget takes its new size as soon as setImageSize returns, without an updateSize call
    // from the test.
    QCOMPARE(table.size(), QSize(4 * cell, 2 * cell));
}

void TestObjectLightTable::statesAsRows()
{
    BwObjectProject project;
    // With three states and showStates on, each state is drawn as a row of its own, so a 2 x 1
    // grid is three cells high.
    loadProject(project, "<columns>2</columns><rows>1</rows><states>3</states>");
    fillGrid(project, "a b c d e f");
    ObjectLightTable table(&project, nullptr, false);
    QVERIFY(table.showStates());
    QCOMPARE(table.height(), 3 * 110);
    // Column 1 of the third row holds the sixth name, f.
    QCOMPARE(table.imageFromPos(cellCentre(table, 1, 2).x(), cellCentre(table, 1, 2).y())->fileName,
             QStringLiteral("f"));
    // Up to one cell left of or above the table still counts as column or row 0.
    QCOMPARE(table.imageFromPos(-50, -50)->fileName, QStringLiteral("a"));

    project.init(2, 2, 3, 1);
    table.setShowStates(false);
    // updateSize recomputes the height after the states are hidden, so the table shows the grid's
    // two rows of one state.
    table.updateSize();
    table.setViewState(2);
    QCOMPARE(table.height(), 2 * 110);
    // The top-left cell now shows state 2 of column 0, row 0, the state chosen by setViewState.
    QCOMPARE(table.imageFromPos(10, 10), project.image(0, 0, 2, 0));
}

// True when the colours differ by at most tolerance in every channel.
bool near(QColor a, QColor b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

void TestObjectLightTable::paintsThumbnailsFramesAndPlaceholders()
{
    QTemporaryDir folder;
    // broken.jpg holds plain text, so its thumbnail load fails and the table must draw it as
    // unreadable.
    QFile broken(folder.filePath(QStringLiteral("broken.jpg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("garbage");
    broken.close();
    BwObjectProject project;
    loadProject(project, "<columns>4</columns><rows>1</rows>");
    fillGrid(project, "a b - -");
    // A wide thumbnail, half the height of the thumbnail size: centred, white above and below.
    project.images[1]->thumbnail = QImage(project.thumbnailSize, project.thumbnailSize / 2, QImage::Format_RGB32);
    project.images[1]->thumbnail.fill(Qt::blue);
    project.images[1]->selected = true;
    // FakePrompts records the messages the table would show, so the failure report can be counted.
    FakePrompts prompts;
    ObjectLightTable table(&project, nullptr, false);
    QSignalSpy finished(table.thumbnailLoader(), &LightTableThumbnailLoader::finished);
    table.addImage(broken.fileName(), 3, false);
    // QTRY_COMPARE spins the event loop until the background load has reported once, so the
    // failure is known before the grab.
    QTRY_COMPARE(finished.count(), 1);
    const QImage shot = table.grab().toImage();
    // Picture a has no thumbnail and is drawn as a grey cell.
    QVERIFY(near(shot.pixelColor(cellCentre(table, 0, 0)), Qt::gray));
    QVERIFY(near(shot.pixelColor(cellCentre(table, 1, 0)), Qt::blue));
    QVERIFY(near(shot.pixelColor(cellCentre(table, 1, 0) - QPoint(0, 40)), Qt::white));
    // Selected: a red frame; others grey.
    QVERIFY(near(shot.pixelColor(110 + 4, 55), Qt::red));
    QVERIFY(near(shot.pixelColor(4, 55), QColor(127, 127, 127)));
    // Empty slot: hatched, with black and white pixels; the unreadable picture is crossed out in red.
    int dark = 0;
    // Scans x 225 to 314 inside cell 2 (220 to 330) along y = 55; a hatch gives some dark pixels
    // but far from all, hence the window of 5 to 80.
    for (int x = 225; x < 315; ++x)
        dark += shot.pixelColor(x, 55).lightness() < 60;
    QVERIFY(dark > 5 && dark < 80);
    QVERIFY(near(shot.pixelColor(cellCentre(table, 3, 0)), QColor(200, 0, 0)));
    // The failed load is reported exactly once.
    QCOMPARE(prompts.texts.size(), 1);
}

void TestObjectLightTable::clickSelection_data()
{
    // Clicks: "c" plain, "^c" with Control, "+c" with Shift, "c>d" press on c
    // and release on d, "x" takes the last pressed picture out of the grid;
    // c is a grid index of the 6 x 1 grid "a - c d e f".
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("selected");
    QTest::newRow("plain click") << "3" << "3";
    QTest::newRow("click on an empty slot") << "1" << "1";
    QTest::newRow("plain click replaces") << "3 4" << "4";
    QTest::newRow("control adds and toggles") << "3 ^5 ^0 ^3" << "0 5";
    // Slot 1 is empty, so the Shift range from 0 to 4 selects 0, 2, 3 and 4.
    QTest::newRow("shift range skips empty slots") << "0 +4" << "0 2 3 4";
    QTest::newRow("shift range backwards") << "5 +2" << "2 3 4 5";
    QTest::newRow("first shift click") << "+2" << "2";
    // Once the anchor picture is gone, Shift+click selects only the clicked slot instead of a
    // range.
    QTest::newRow("shift after the anchor left the grid") << "0 x +3" << "3";
    // Pressing on 4 and releasing on 5 ends with nothing selected, and 3 from the first click is
    // lost too.
    QTest::newRow("release elsewhere clears") << "3 4>5" << "";
    QTest::newRow("release elsewhere with control keeps") << "3 ^4>5" << "3";
}

void TestObjectLightTable::clickSelection()
{
    QFETCH(QString, clicks);
    QFETCH(QString, selected);
    BwObjectProject project;
    loadProject(project, "<columns>6</columns><rows>1</rows>");
    fillGrid(project, "a - c d e f");
    ObjectLightTable table(&project, nullptr, false);
    for (QString click : clicks.split(QLatin1Char(' '))) {
        if (click == QLatin1String("x")) {
            // Removes whatever picture sits in column 0; in the rows that use x, that is the
            // picture just pressed.
            project.removeImage(table.imageFromPos(cellCentre(table, 0, 0).x(), 5));
            continue;
        }
        // Only the first character is read as a prefix, so a click carries Control or Shift but
        // never both.
        Qt::KeyboardModifiers modifiers;
        if (click.startsWith(QLatin1Char('^')))
            modifiers = Qt::ControlModifier;
        if (click.startsWith(QLatin1Char('+')))
            modifiers = Qt::ShiftModifier;
        if (modifiers)
            click.remove(0, 1);
        // Without a > the list has one element, so press and release land on the same cell.
        const QStringList ends = click.split(QLatin1Char('>'));
        QTest::mousePress(&table, Qt::LeftButton, modifiers, cellCentre(table, ends.first().toInt(), 0));
        QTest::mouseRelease(&table, Qt::LeftButton, modifiers, cellCentre(table, ends.last().toInt(), 0));
    }
    QCOMPARE(selectedText(project), selected);
}

void TestObjectLightTable::toolTipNamesFileAndPosition()
{
    BwObjectProject project;
    loadProject(project, "<columns>3</columns><rows>2</rows><states>2</states>");
    fillGrid(project, "a.jpg - c.jpg d.jpg");
    project.images[0]->sourceSize = QSize(640, 480);
    ObjectLightTable table(&project, nullptr, true);
    hover(&table, cellCentre(table, 0, 0));
    // The file name is wrapped in Unicode directional isolates, and the size line comes from
    // sourceSize.
    QCOMPARE(table.toolTip(), QStringLiteral("File: \u2066a.jpg\u2069\nSize: 640 x 480\nColumn 0, Row 0, State 0"));
    table.setViewState(1);
    hover(&table, cellCentre(table, 1, 1));
    // Only four names fill the twelve slots, so this state-1 slot is empty and just its position
    // is shown.
    QCOMPARE(table.toolTip(), QStringLiteral("Column 1, Row 1, State 1"));
    // Outside the widget no cell is hit, and the tooltip is cleared.
    hover(&table, QPoint(table.width() + 200, 5));
    QCOMPARE(table.toolTip(), QString());
}

void TestObjectLightTable::orderOperations_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("result");
    // The first five pictures are selected, so only they are reversed and f stays put.
    QTest::newRow("invert five") << "a b c d e f" << "invert" << "e d c b a f";
    // The first four are selected and sorted by UTF-16 code units: Z comes before a, and img10
    // before img9 because '1' < '9'. x and y are not selected and stay.
    QTest::newRow("sort by code units") << "img9.jpg a.jpg img10.jpg Z.jpg x y" << "sort"
                                        << "Z.jpg a.jpg img10.jpg img9.jpg x y";
}

void TestObjectLightTable::orderOperations()
{
    QFETCH(QString, grid);
    QFETCH(QString, operation);
    QFETCH(QString, result);
    BwObjectProject project;
    loadProject(project, "<columns>6</columns><rows>1</rows>");
    fillGrid(project, grid);
    // The bool adds 1 for invert, so five pictures are selected instead of four.
    for (int i = 0; i < 4 + (operation == QLatin1String("invert")); ++i)
        project.images[i]->selected = true;
    QUndoStack stack;
    ObjectLightTable table(&project, nullptr, true);
    table.undoStack = &stack;
    operation == QLatin1String("invert") ? table.invertOrder() : table.sortFilenames();
    QCOMPARE(gridText(project), result);
    // One undo restores the old order, so each operation is a single command.
    stack.undo();
    QCOMPARE(gridText(project), grid);
}

void TestObjectLightTable::dropWithinTable_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("result");
    // The payload lists source grid indices separated by ';'. In these rows, pictures dropped onto
    // a picture to their right land after it, and onto one to their left land before it. So B onto
    // D gives A C D B E, and D onto B gives A D B C E.
    QTest::newRow("B onto D") << QByteArray("1") << 3 << "A C D B E";
    QTest::newRow("D onto B") << QByteArray("3") << 1 << "A D B C E";
    QTest::newRow("B and C onto E") << QByteArray("1;2") << 4 << "A D E B C";
    QTest::newRow("D and E onto A") << QByteArray("3;4") << 0 << "D E A B C";
    // Cell 9 lies beyond the five columns, and the grid is left as it was.
    QTest::newRow("beside every cell") << QByteArray("1") << 9 << "A B C D E";
    // 77 matches no picture and is skipped, while x parses as 0 and picks A, so A and B move after
    // D.
    QTest::newRow("no number reads as 0, unknown skipped") << QByteArray("77;x;1") << 3 << "C D A B E";
}

void TestObjectLightTable::dropWithinTable()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, target);
    QFETCH(QString, result);
    BwObjectProject project;
    loadProject(project, "<columns>5</columns><rows>1</rows>");
    fillGrid(project, "A B C D E");
    QUndoStack stack;
    ObjectLightTable table(&project, nullptr, false);
    table.undoStack = &stack;
    // The third argument is the table the pictures come from, here the table itself.
    table.dropPictures(cellCentre(table, target, 0), payload, &table);
    QCOMPARE(gridText(project), result);
    stack.undo();
    QCOMPARE(gridText(project), QStringLiteral("A B C D E"));

    // Dropping onto the picture the drag started from changes nothing.
    QTest::mousePress(&table, Qt::LeftButton, Qt::NoModifier, cellCentre(table, 1, 0));
    table.dropPictures(cellCentre(table, 1, 0), "1", &table);
    QCOMPARE(gridText(project), QStringLiteral("A B C D E"));
    // QUndoStack::count still includes undone commands. Rows whose first drop moved pictures stay
    // at 1, and the out-of-grid row stays at 0.
    QCOMPARE(stack.count(), payload == "1" && target == 9 ? 0 : 1);
}

void TestObjectLightTable::dropFromTheOtherTable()
{
    BwObjectProject project;
    loadProject(project, "<columns>10</columns><rows>1</rows>");
    fillGrid(project, "a b c d e f g - - -");
    project.images[0]->selected = true;
    BwObjectProject spare;
    spare.init(3, 1, 1, 1);
    // canShrink lets the spare grid drop the slots the move empties, down to a single empty slot.
    spare.canShrink = true;
    fillGrid(spare, "x y z");
    for (const Picture &picture : spare.images)
        picture->selected = true;
    // Linking the projects and the tables lets a drop from spareTable move pictures between the
    // two projects.
    project.spareProject = &spare;
    ObjectLightTable input(&project, nullptr, false);
    ObjectLightTable spareTable(&spare, nullptr, false);
    input.spareTable = &spareTable;
    // The three spare pictures go in after f and push g to slot 9, using up the empty slots so the
    // grid keeps ten.
    input.dropPictures(cellCentre(input, 5, 0), "0;1;2", &spareTable);
    QCOMPARE(gridText(project), QStringLiteral("a b c d e f x y z g"));
    // The selection follows the moved pictures, and a's earlier selection is cleared.
    QCOMPARE(selectedText(project), QStringLiteral("6 7 8"));
    QCOMPARE(gridText(spare), QStringLiteral("-"));
    // The moved pictures now point at the receiving project.
    QCOMPARE(project.images[6]->project, &project);
}

void TestObjectLightTable::droppedFilesAndUnreadablePictures()
{
    QTemporaryDir folder;
    writePicture(folder.filePath(QStringLiteral("b.png")), Qt::red);
    writePicture(folder.filePath(QStringLiteral("a.png")), Qt::blue);
    QFile broken(folder.filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();

    BwObjectProject project;
    loadProject(project, "<columns>6</columns><rows>1</rows>");
    fillGrid(project, "p q r s - -");
    FakePrompts prompts;
    ObjectLightTable table(&project, nullptr, false);
    QSignalSpy finished(table.thumbnailLoader(), &LightTableThumbnailLoader::finished);
    // Dropped at slot 2, the files go in by name (a.png, b.png, broken.png) before r, and the two
    // empty slots at the end absorb the shift. Names stay absolute because the project has no file
    // name.
    table.dropFiles(cellCentre(table, 2, 0), {folder.filePath(QStringLiteral("b.png")),
                                              folder.filePath(QStringLiteral("broken.png")),
                                              folder.filePath(QStringLiteral("a.png"))});
    const QString a = folder.filePath(QStringLiteral("a.png"));
    const QString b = folder.filePath(QStringLiteral("b.png"));
    const QString c = folder.filePath(QStringLiteral("broken.png"));
    QCOMPARE(gridText(project), QStringList({"p", "q", a, b, c, "r"}).join(QLatin1Char(' ')));
    // lastPath remembers the folder the files came from.
    QCOMPARE(project.lastPath, folder.path());
    QTRY_COMPARE(finished.count(), 1);
    // sourceSize is read from the PNG during the background load.
    QCOMPARE(project.images[2]->sourceSize, QSize(64, 48));
    QVERIFY(!project.images[3]->thumbnail.isNull());
    // The unreadable file stays in the grid as a placeholder and is reported once.
    QVERIFY(project.images[4]->thumbnail.isNull());
    QVERIFY(table.thumbnailLoader()->hasFailed(project.images[4].data()));
    QCOMPARE(prompts.texts.size(), 1);
    QVERIFY(prompts.texts.constFirst().contains(QLatin1String("broken.png")));
}

void TestObjectLightTable::droppedFolderSkipsOtherFiles()
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    writePicture(folder.filePath(QStringLiteral("sub/2.png")), Qt::red);
    writePicture(folder.filePath(QStringLiteral("1.png")), Qt::red);
    // The hotspot masks the program writes beside its pictures.
    writePicture(folder.filePath(QStringLiteral("1_hs.png")), Qt::black);
    writePicture(folder.filePath(QStringLiteral("sub/2_hs.png")), Qt::black);
    QFile text(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();

    BwObjectProject project;
    loadProject(project, "<columns>4</columns><rows>1</rows>");
    FakePrompts prompts;
    ObjectLightTable table(&project, nullptr, false);
    // A point far left of the table lands at slot 0. Subfolders are searched, and the _hs.png
    // masks and notes.txt are skipped without a message.
    table.dropFiles(QPoint(-500, 0), {folder.path()});
    QCOMPARE(gridText(project),
             QStringList({folder.filePath(QStringLiteral("1.png")), folder.filePath(QStringLiteral("sub/2.png")),
                          "-", "-"})
                 .join(QLatin1Char(' ')));
    QCOMPARE(prompts.texts.size(), 0);
    // A text file dropped on its own is refused with one message that names it.
    table.dropFiles(QPoint(-500, 0), {text.fileName()});
    QCOMPARE(prompts.texts.size(), 1);
    QVERIFY(prompts.texts.constFirst().contains(QLatin1String("notes.txt")));
    // Waits for the loader to go idle before the table and temporary folder are destroyed.
    QTRY_VERIFY(!table.thumbnailLoader()->isBusy());
}

void TestObjectLightTable::addedNamesFollowTheProjectFile()
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("pictures"));
    const QString file = folder.filePath(QStringLiteral("pictures/a.png"));
    writePicture(file, Qt::red);
    BwObjectProject project;
    loadProject(project, "<columns>2</columns><rows>1</rows>");
    ObjectLightTable table(&project, nullptr, false);
    // With no project file yet, the absolute path is stored; -1 leaves the choice of slot to the
    // table.
    table.addImage(file, -1, true);
    // Once the project has a file name, new names are stored relative to its folder.
    project.fileName = folder.filePath(QStringLiteral("movie.sfgr"));
    table.addImage(file, -1, true);
    QCOMPARE(gridText(project), file + QStringLiteral(" pictures/a.png"));
    QCOMPARE(project.lastPath, folder.filePath(QStringLiteral("pictures")));
    QTRY_VERIFY(!table.thumbnailLoader()->isBusy());
    // The relative name is resolved against the project's folder for loading, so its thumbnail
    // still appears.
    QVERIFY(!project.images[1]->thumbnail.isNull());
}

void TestObjectLightTable::cancelledFolderScanAddsNothing()
{
    QTemporaryDir folder;
    // Many files make the folder scan show its progress window.
    for (int i = 0; i < 2000; ++i)
        QVERIFY(QFile(folder.filePath(QStringLiteral("%1.jpg").arg(i))).open(QIODevice::WriteOnly));
    BwObjectProject project;
    loadProject(project, "<columns>4</columns><rows>1</rows>");
    QUndoStack stack;
    ObjectLightTable table(&project, nullptr, false);
    table.undoStack = &stack;
    // Cancel is pressed as soon as the progress window shows.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<BwProgressDialog *>(widget))
                window->cancelPressed();
        }
    });
    table.dropFiles(QPoint(5, 5), {folder.path()});
    // After cancel, no file is added and no undo command is pushed.
    QCOMPARE(gridText(project), QStringLiteral("- - - -"));
    QCOMPARE(stack.count(), 0);
}

void TestObjectLightTable::dragEnterTestsTheFirstFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("accepted");
    // Only the first URL is tested, so a text file first refuses the whole drag.
    QTest::newRow("text file first") << QStringList{"notes.txt", "a.png"} << false << false;
    QTest::newRow("picture first") << QStringList{"a.png", "notes.txt"} << false << true;
    // "." resolves to the temporary folder itself, and folders are accepted.
    QTest::newRow("folder") << QStringList{"."} << false << true;
    QTest::newRow("read-only table") << QStringList{"a.png"} << true << false;
}

void TestObjectLightTable::dragEnterTestsTheFirstFile()
{
    QFETCH(QStringList, files);
    QFETCH(bool, readOnly);
    QFETCH(bool, accepted);
    QTemporaryDir folder;
    writePicture(folder.filePath(QStringLiteral("a.png")), Qt::red);
    QFile text(folder.filePath(QStringLiteral("notes.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(QDir(folder.path()).absoluteFilePath(file));
    QMimeData data;
    data.setUrls(urls);

    BwObjectProject project;
    loadProject(project, "<columns>2</columns>");
    ObjectLightTable table(&project, nullptr, readOnly);
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event starts refused, so isAccepted shows only what the table decided.
    event.setAccepted(false);
    QCoreApplication::sendEvent(&table, &event);
    QCOMPARE(event.isAccepted(), accepted);
}

void TestObjectLightTable::deleteMovesToThePartnerWithUndo()
{
    BwObjectProject project;
    loadProject(project, "<columns>4</columns><rows>1</rows>");
    fillGrid(project, "a b c d");
    BwObjectProject spare;
    spare.canGrow = spare.canShrink = true;
    project.spareProject = &spare;
    QUndoStack stack;
    ObjectLightTable input(&project, nullptr, false);
    ObjectLightTable spareTable(&spare, nullptr, false);
    input.spareTable = &spareTable;
    // Both tables share one stack, so undo and redo run in order across them.
    input.undoStack = spareTable.undoStack = &stack;

    // Nothing selected: nothing happens.
    QTest::keyClick(&input, Qt::Key_Delete);
    QCOMPARE(stack.count(), 0);

    project.images[1]->selected = project.images[3]->selected = true;
    // Delete moves the selected b and d to the spare project; the input grid closes the gaps and
    // keeps four slots.
    QTest::keyClick(&input, Qt::Key_Delete);
    QCOMPARE(gridText(project), QStringLiteral("a c - -"));
    QCOMPARE(gridText(spare), QStringLiteral("b d"));
    // The moved pictures arrive selected.
    QCOMPARE(selectedText(spare), QStringLiteral("0 1"));
    // canGrow lets the spare grid widen to two columns.
    QCOMPARE(spareTable.width(), 2 * 110);

    // Delete in the spare table discards; the scratch grid loses a column.
    spare.images[1]->selected = false;
    QTest::keyClick(&spareTable, Qt::Key_Backspace);
    QCOMPARE(gridText(spare), QStringLiteral("d"));

    stack.undo();
    QCOMPARE(gridText(spare), QStringLiteral("b d"));
    // The second undo reverses the move: b and d return, the spare is left with one empty slot,
    // and b points at its own project again.
    stack.undo();
    QCOMPARE(gridText(project), QStringLiteral("a b c d"));
    QCOMPARE(gridText(spare), QStringLiteral("-"));
    QCOMPARE(project.images[1]->project, &project);
    stack.redo();
    QCOMPARE(gridText(project), QStringLiteral("a c - -"));
    // Redo moves the pictures again without adding slots.
    QCOMPARE(project.images.size(), 4);
}

QTEST_MAIN(TestObjectLightTable)
#include "tst_objectlighttable.moc"
