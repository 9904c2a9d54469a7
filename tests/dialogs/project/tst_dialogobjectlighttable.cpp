/*
 * Drives DialogObjectLightTable through a BwObjectProject filled by loadProject and fillGrid, then
 * checks the project, the dialog's input and spare tables, its undo stack and the stored
 * QSettings. Each slot builds its own project and dialog, and init clears the settings store
 * first, so values such as the image size or last path come only from what a test writes. The
 * geometry checks assume a cell of 110 pixels, so table widths and heights are counts of cells
 * times 110. Tests that press keys show the dialog and wait for it to become active before sending
 * events.
 */
#include "dialogs/project/dialogobjectlighttable.h"

#include "dialogs/project/objectlighttable.h"
#include "dialogtestsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QTest>

namespace {

// Returns the first push button whose text matches exactly, or nullptr, which lets tests assert
// that a button is absent.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

QStringList comboItems(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class TestDialogObjectLightTable : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every slot, so no test sees settings left by another.
    void init() { QSettings().clear(); }
    void sequenceInputIsReadOnly();
    void smallerGridMovesPicturesToTheSpareTable();
    void stateChoice_data();
    void stateChoice();
    void selectAllFollowsTheFocus();
    void storedImageSize();
    void addImagesToAFullGrid();
    void undoRevertsGridEdits();
    void okStoresTheSettings();
    void keysCloseTheDialog_data();
    void keysCloseTheDialog();
};

void TestDialogObjectLightTable::sequenceInputIsReadOnly()
{
    BwObjectProject project;
    // A sequence-type project opens read only: there is no spare table, no button that changes the
    // grid, and neither a click nor selectAll selects anything.
    loadProject(project, "<type>sequence</type><columns>3</columns>");
    fillGrid(project, "a b c");
    DialogObjectLightTable dialog(&project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Light Table (read only)"));
    QVERIFY(!dialog.spareTable());
    QVERIFY(!button(dialog, QStringLiteral("Add Images")));
    QVERIFY(!button(dialog, QStringLiteral("Update")));
    QTest::mouseClick(dialog.inputTable(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(selectedText(project), QString());
    dialog.inputTable()->selectAll();
    QCOMPARE(selectedText(project), QString());
}

void TestDialogObjectLightTable::smallerGridMovesPicturesToTheSpareTable()
{
    BwObjectProject project;
    // 12 columns, 2 rows and 3 animation frames make 72 pictures, named p0 to p71 and laid out row
    // by row within each frame.
    loadProject(project, "<columns>12</columns><rows>2</rows><animations>3</animations>");
    QStringList names;
    for (int i = 0; i < 12 * 2 * 3; ++i)
        names << QStringLiteral("p%1").arg(i);
    fillGrid(project, names.join(QLatin1Char(' ')));
    DialogObjectLightTable dialog(&project, nullptr);
    // The first spin box is the column count.
    QSpinBox *columns = dialog.findChildren<QSpinBox *>()[0];
    QCOMPARE(columns->value(), 12);

    // Applying without any change must push nothing onto the undo stack.
    dialog.updateToData();
    QCOMPARE(dialog.undoStack()->count(), 0);

    // Shrinking to 10 columns also leaves the project with a single frame.
    columns->setValue(10);
    dialog.updateToData();
    QCOMPARE(project.columns, 10);
    QCOMPARE(project.animations, 1);
    QStringList spare;
    for (const QSharedPointer<BwObjectImage> &picture : dialog.spareProject()->images)
        spare << picture->fileName;
    // Columns 10 and 11 of both rows, and every picture of frames 1 and 2.
    QCOMPARE(spare.size(), 4 + 48);
    // Picture indices follow frame*24 + row*12 + column: p10 and p11 are row 0 and p22 and p23 are
    // row 1 at columns 10 and 11, p24 opens frame 1, and p71 is the last picture of frame 2.
    for (const char *name : {"p10", "p11", "p22", "p23", "p24", "p71"})
        QVERIFY2(spare.contains(QLatin1String(name)), name);
    // The spare table grows to one cell per picture, 52 * 110 = 5720 pixels, while the input table
    // shrinks to 10 * 110 = 1100.
    QCOMPARE(dialog.spareTable()->width(), spare.size() * 110);
    QCOMPARE(dialog.inputTable()->width(), 10 * 110);
}

void TestDialogObjectLightTable::stateChoice_data()
{
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("tableRows");
    // With one row, the states are laid out as table rows (3 * 110 high) and no combo is needed;
    // with two rows and three states, the table keeps two rows and the combo picks which state is
    // shown.
    QTest::newRow("1 row, 3 states") << QByteArray("<rows>1</rows><states>3</states>") << false << 3;
    QTest::newRow("2 rows, 3 states") << QByteArray("<rows>2</rows><states>3</states>") << true << 2;
    QTest::newRow("2 rows, 1 state") << QByteArray("<rows>2</rows><states>1</states>") << false << 2;
}

void TestDialogObjectLightTable::stateChoice()
{
    QFETCH(QByteArray, grid);
    QFETCH(bool, shown);
    QFETCH(int, tableRows);
    BwObjectProject project;
    loadProject(project, "<columns>2</columns>" + grid);
    DialogObjectLightTable dialog(&project, nullptr);
    QComboBox *states = dialog.findChild<QComboBox *>();
    // isHidden is used rather than isVisible because the dialog is never shown, and isVisible
    // would be false for every widget.
    QCOMPARE(!states->isHidden(), shown);
    QCOMPARE(dialog.inputTable()->height(), tableRows * 110);
    if (shown) {
        QCOMPARE(comboItems(states), QStringList({"State 0", "State 1", "State 2"}));
        states->setCurrentIndex(2);
        QCOMPARE(dialog.inputTable()->viewState(), 2);
    }
}

void TestDialogObjectLightTable::selectAllFollowsTheFocus()
{
    BwObjectProject project;
    loadProject(project, "<columns>3</columns>");
    // The '-' cell at index 1 is left empty, so a full selection of the input grid reads "0 2".
    fillGrid(project, "a - c");
    DialogObjectLightTable dialog(&project, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The spare table holds its own project, which is filled here after the dialog exists.
    BwObjectProject *spare = dialog.spareProject();
    fillGrid(*spare, "s");

    dialog.spareTable()->setFocus();
    QTest::keyClick(dialog.spareTable(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedText(*spare), QStringLiteral("0"));
    QCOMPARE(selectedText(project), QString());

    // With focus on a button outside both tables, Ctrl+A goes to the input table and moves the
    // focus there.
    button(dialog, QStringLiteral("Update"))->setFocus();
    QTest::keyClick(&dialog, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(selectedText(project), QStringLiteral("0 2"));
    QVERIFY(dialog.inputTable()->hasFocus());

    // Ctrl+D clears the selection of both tables, not only the focused one.
    QTest::keyClick(dialog.inputTable(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(selectedText(project), QString());
    QCOMPARE(selectedText(*spare), QString());
}

void TestDialogObjectLightTable::storedImageSize()
{
    // A stored size of 80 gives input cells of 88, and 50 gives 54; the spare table keeps 110
    // whatever the setting.
    QSettings().setValue(QStringLiteral("lighttable/imagesize"), 80);
    BwObjectProject project;
    loadProject(project, "<columns>3</columns>");
    DialogObjectLightTable dialog(&project, nullptr);
    QCOMPARE(dialog.inputTable()->cellSize(), 88);
    QCOMPARE(dialog.spareTable()->cellSize(), 110);
    QSpinBox *size = nullptr;
    // The size spin box is told apart from the grid spin boxes by its maximum of 200.
    for (QSpinBox *spin : dialog.findChildren<QSpinBox *>()) {
        if (spin->maximum() == 200)
            size = spin;
    }
    QCOMPARE(size->value(), 80);
    size->setValue(50);
    QCOMPARE(dialog.inputTable()->cellSize(), 54);
}

void TestDialogObjectLightTable::addImagesToAFullGrid()
{
    QTemporaryDir folder;
    QStringList files;
    // Two real 8x8 PNG files are written so that thumbnails can be loaded from disk.
    for (const char *name : {"x.png", "y.png"}) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(folder.filePath(QLatin1String(name))));
        files << folder.filePath(QLatin1String(name));
    }
    BwObjectProject project;
    loadProject(project, "<columns>2</columns>");
    fillGrid(project, "a b");
    // The file picker must start at the stored lighttable/lastpath, not at the project's lastPath.
    project.lastPath = QStringLiteral("/ignored");
    QSettings().setValue(QStringLiteral("lighttable/lastpath"), QStringLiteral("/start/here"));
    FakePrompts prompts;
    prompts.files = files;
    DialogObjectLightTable dialog(&project, nullptr);
    // The grid's two cells are already full, so both chosen files land in the spare project and
    // the grid text stays "a b".
    dialog.addImagesDialog();
    QCOMPARE(prompts.starts, QStringList{QStringLiteral("/start/here")});
    QCOMPARE(gridText(project), QStringLiteral("a b"));
    QCOMPARE(gridText(*dialog.spareProject()), files.join(QLatin1Char(' ')));
    QCOMPARE(dialog.spareTable()->width(), 2 * 110);
    // Thumbnails arrive later, so QTRY_VERIFY keeps polling the event loop until the second one is
    // set.
    QTRY_VERIFY(!dialog.spareProject()->images[1]->thumbnail.isNull());
}

void TestDialogObjectLightTable::undoRevertsGridEdits()
{
    BwObjectProject project;
    loadProject(project, "<columns>4</columns><rows>1</rows><states>2</states>");
    fillGrid(project, "a b c d e f g h");
    DialogObjectLightTable dialog(&project, nullptr);
    // The third spin box is the state count; lowering it from 2 to 1 moves the pictures of state 1
    // (e to h) to the spare project.
    QSpinBox *states = dialog.findChildren<QSpinBox *>()[2];
    states->setValue(1);
    dialog.updateToData();
    QCOMPARE(gridText(project), QStringLiteral("a b c d"));
    QVERIFY(!dialog.inputTable()->showStates());
    QCOMPARE(dialog.spareProject()->images.size(), 4);

    // Ctrl+Z undoes the whole edit: the pictures, the spin box, the state display, the spare table
    // and the 2 * 110 height that one row with two states takes.
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(gridText(project), QStringLiteral("a b c d e f g h"));
    QCOMPARE(states->value(), 2);
    QVERIFY(dialog.inputTable()->showStates());
    QCOMPARE(gridText(*dialog.spareProject()), QStringLiteral("-"));
    QCOMPARE(dialog.inputTable()->height(), 2 * 110);
}

void TestDialogObjectLightTable::okStoresTheSettings()
{
    BwObjectProject project;
    loadProject(project, "<columns>3</columns>");
    // Created on the heap so it can be deleted before the last check, which needs the dialog gone.
    auto *dialog = new DialogObjectLightTable(&project, nullptr);
    // While the dialog lives, the project points at the dialog's spare project, and deleting the
    // dialog resets that pointer.
    QCOMPARE(project.spareProject, dialog->spareProject());
    project.lastPath = QStringLiteral("/pictures/last");
    dialog->findChildren<QSpinBox *>()[0]->setValue(5);
    dialog->accept();
    QCOMPARE(project.columns, 5);
    QCOMPARE(QSettings().value(QStringLiteral("lighttable/lastpath")).toString(), QStringLiteral("/pictures/last"));
    // No size was stored, so accept writes the default of 100.
    QCOMPARE(QSettings().value(QStringLiteral("lighttable/imagesize")).toInt(), 100);
    delete dialog;
    QVERIFY(!project.spareProject);
}

void TestDialogObjectLightTable::keysCloseTheDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Return accepts") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Enter accepts") << int(Qt::Key_Enter) << int(QDialog::Accepted);
}

void TestDialogObjectLightTable::keysCloseTheDialog()
{
    QFETCH(int, key);
    BwObjectProject project;
    loadProject(project, "<columns>3</columns>");
    DialogObjectLightTable dialog(&project, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.inputTable()->setFocus();
    // -1 matches neither Accepted nor Rejected, so a key that closed nothing cannot pass by
    // accident.
    dialog.setResult(-1);
    QTest::keyClick(dialog.inputTable(), Qt::Key(key));
    // QTEST compares against the "result" column of the current data row.
    QTEST(dialog.result(), "result");
    QVERIFY(dialog.isHidden());
}

QTEST_MAIN(TestDialogObjectLightTable)
#include "tst_dialogobjectlighttable.moc"
