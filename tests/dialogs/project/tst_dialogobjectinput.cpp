/*
 * Tests the dialog that edits a project's input type, grid size, base path, sequence pattern and
 * input file. Each test loads a project with loadProject, builds DialogObjectInput and finds its
 * widgets through InputForm. It then drives widgets or calls the dialog's public slots directly.
 * FakePrompts collects the titles, texts, icons, captions and start paths the dialog shows, and
 * hands back the folder or file a test sets on it. Results are read from the project config, which
 * the dialog must change only on accept.
 */
#include "dialogs/project/dialogobjectinput.h"
#include "dialogs/project/sequencepatternpreview.h"

#include "foundation/bwhelppage.h"

#include "dialogtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectinput.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

namespace {

// The dialog's widgets, found by their row labels and titles.
struct InputForm
{
    // Picks widgets by position: the first three spin boxes are columns, rows and states, and the
    // first three free line edits are path, pattern and file. It depends on the order findChildren
    // returns them in, which follows how the dialog builds its widgets.
    explicit InputForm(DialogObjectInput &dialog)
    {
        type = dialog.findChild<QComboBox *>();
        const QList<QSpinBox *> spins = dialog.findChildren<QSpinBox *>();
        columns = spins[0];
        rows = spins[1];
        states = spins[2];
        QList<QLineEdit *> edits;
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
            // Each QSpinBox has a QLineEdit child of its own; edits whose parent is a spin box are
            // skipped.
            if (!qobject_cast<QAbstractSpinBox *>(edit->parent()))
                edits << edit;
        }
        path = edits[0];
        pattern = edits[1];
        file = edits[2];
        for (QGroupBox *group : dialog.findChildren<QGroupBox *>())
            groups.insert(group->title(), group);
        // The sequence preview is held as a QLabel, whose text the tests read.
        sequence = dialog.findChild<SequencePatternPreview *>();
    }
    // Visible as the window would show it: the group is not hidden.
    bool shown(const char *title) const { return !groups.value(QLatin1String(title))->isHidden(); }
    // The preview's rich text has one table row per sample name.
    int sampleRows() const { return sequence->text().count(QLatin1String("<tr>")); }

    QComboBox *type;
    QSpinBox *columns;
    QSpinBox *rows;
    QSpinBox *states;
    QLineEdit *path;
    QLineEdit *pattern;
    QLineEdit *file;
    QLabel *sequence = nullptr;
    QMap<QString, QGroupBox *> groups;
};

// Stands in for the main window, whose slot the dialog calls.
class MainWindowStub : public QWidget
{
    Q_OBJECT
public:
    int opened = 0;
    QString typeWhenOpened;
    BwObjectProject *project = nullptr;
public slots:
    void openLightTable()
    {
        ++opened;
        // Reading the stored type at call time shows whether the dialog wrote its values before
        // calling the slot; project must be set first.
        typeWhenOpened = project->config->input->readValueString("type", QString());
    }
};

} // namespace

class TestDialogObjectInput : public QObject
{
    Q_OBJECT

private slots:
    void sampleNamesCoverTheGridCorners_data();
    void sampleNamesCoverTheGridCorners();
    void gridNumbersInPlainDecimals();
    void groupsFollowTheInputType();
    void stripInputOpensAsIndividualImages();
    void valuesAreWrittenOnlyOnOk();
    void patternTestNamesTheFirstMissingFile_data();
    void patternTestNamesTheFirstMissingFile();
    void basePathChooserStart_data();
    void basePathChooserStart();
    void cancelledChoosersLeaveTheFields();
    void openLightTableAppliesFirst();
    void tooLargeGridKeepsTheDialogOpen_data();
    void tooLargeGridKeepsTheDialogOpen();
};

void TestDialogObjectInput::sampleNamesCoverTheGridCorners_data()
{
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QStringList>("captions");
    // One slot gives one sample. The 12 x 3 x 2 grid gives four: the first slot, the last column,
    // the last column of the last row, and the same with the last state, the only caption that
    // names a state.
    QTest::newRow("1x1x1") << QByteArray("<columns>1</columns><rows>1</rows><states>1</states>")
                           << QStringList{"Column 0, Row 0:"};
    QTest::newRow("12x3x2") << QByteArray("<columns>12</columns><rows>3</rows><states>2</states>")
                            << QStringList{"Column 0, Row 0:", "Column 11, Row 0:", "Column 11, Row 2:",
                                           "Column 11, Row 2, State 1:"};
}

void TestDialogObjectInput::sampleNamesCoverTheGridCorners()
{
    QFETCH(QByteArray, grid);
    QFETCH(QStringList, captions);
    BwObjectProject project;
    // The pattern is a script expression over column, row and state.
    loadProject(project, "<type>sequence</type><sequencepattern>'p_' + column + '_' + row + '_' + state</sequencepattern>"
                             + grid);
    DialogObjectInput dialog(&project, nullptr);
    InputForm form(dialog);
    QCOMPARE(form.sampleRows(), captions.size());
    for (const QString &caption : captions)
        QVERIFY2(form.sequence->text().contains(caption), qPrintable(caption));
    // The last sample uses the highest index of each spin: for 12 x 3 x 2 the bold name is
    // p_11_2_1.
    const int c = form.columns->value() - 1, r = form.rows->value() - 1, s = form.states->value() - 1;
    QVERIFY(form.sequence->text().contains(QStringLiteral("<b>p_%1_%2_%3</b>").arg(c).arg(r).arg(s)));
    // The details are on the help page shipped with the program.
    const QUrl help = helpPageUrl(QStringLiteral("sequence-pattern"));
    QVERIFY(help.isLocalFile());
    // The link must be the help page's file URL in fully encoded form.
    QVERIFY2(form.sequence->text().contains(QStringLiteral("href=\"%1\"").arg(help.toString(QUrl::FullyEncoded))),
             qPrintable(form.sequence->text()));

    // A faulty pattern shows the engine's error in place of the name.
    form.pattern->setText(QStringLiteral("nosuchname + 1"));
    // setText does not emit editingFinished, so the signal is emitted by hand to make the preview
    // take the new pattern.
    emit form.pattern->editingFinished();
    QVERIFY2(form.sequence->text().contains(QLatin1String("ReferenceError")), qPrintable(form.sequence->text()));
}

// The sample captions count in plain decimals, as the sample file names do,
// also in a language with digits of its own.
void TestDialogObjectInput::gridNumbersInPlainDecimals()
{
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    // Guards the test: the Egyptian Arabic locale must write 11 with its own digits, or the checks
    // below prove nothing.
    QVERIFY(arabic.toString(11) != QLatin1String("11"));
    const QLocale before;
    QLocale::setDefault(arabic);
    BwObjectProject project;
    loadProject(project, "<type>sequence</type><sequencepattern>'p_' + column</sequencepattern>"
                         "<columns>12</columns><rows>3</rows><states>1</states>");
    DialogObjectInput dialog(&project, nullptr);
    InputForm form(dialog);
    // The default is restored right after the dialog is built, so only its construction sees the
    // Arabic locale and later tests do not.
    QLocale::setDefault(before);
    // The spin box follows the locale and shows Arabic digits, while the caption and sample name
    // below keep ASCII digits.
    QCOMPARE(form.columns->text(), arabic.toString(12));
    const QString caption = QStringLiteral("Column 11, Row 2:");
    QVERIFY2(form.sequence->text().contains(caption), qPrintable(form.sequence->text()));
    QVERIFY(form.sequence->text().contains(QLatin1String("<b>p_11</b>")));
}

void TestDialogObjectInput::groupsFollowTheInputType()
{
    BwObjectProject project;
    loadProject(project, "<type>sequence</type>");
    DialogObjectInput dialog(&project, nullptr);
    InputForm form(dialog);
    // shown reads isHidden, since the dialog is never shown here and isVisible would be false
    // everywhere. Sequence shows Sequence Setup and File Location, images hides all three groups,
    // and QTVR shows only QTVR File of these.
    QVERIFY(form.shown("Sequence Setup") && form.shown("File Location:") && !form.shown("QTVR File:"));
    form.type->setCurrentIndex(form.type->findData(int(ObjectInputImages)));
    QVERIFY(!form.shown("Sequence Setup") && !form.shown("File Location:") && !form.shown("QTVR File:"));
    // The light table is a window of its own.
    QLabel *imagesText = nullptr;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("individual images")))
            imagesText = label;
    }
    QVERIFY(imagesText && !imagesText->isHidden());
    QCOMPARE(imagesText->text(), QStringLiteral("Add the individual images in the Light Table window."));
    form.type->setCurrentIndex(form.type->findData(int(ObjectInputQtvr)));
    QVERIFY(!form.shown("Sequence Setup") && form.shown("QTVR File:"));
    // Columns set to 7 while QTVR is chosen carry over, so the sequence preview ends at column 6.
    form.columns->setValue(7);
    form.type->setCurrentIndex(form.type->findData(int(ObjectInputSequence)));
    QVERIFY(form.shown("Sequence Setup"));
    QVERIFY(form.sequence->text().contains(QLatin1String("Column 6, Row 0:")));
}

void TestDialogObjectInput::stripInputOpensAsIndividualImages()
{
    BwObjectProject project;
    loadProject(project, "<type>strip</type>");
    DialogObjectInput dialog(&project, nullptr);
    InputForm form(dialog);
    // A stored strip type is not among the three choices; the combo falls back to images, and OK
    // writes images over strip.
    QCOMPARE(form.type->count(), 3);
    QCOMPARE(form.type->currentData().toInt(), int(ObjectInputImages));
    QVERIFY(!form.shown("Sequence Setup"));
    dialog.accept();
    QCOMPARE(project.config->input->readValueString("type", QString()), QStringLiteral("images"));
}

void TestDialogObjectInput::valuesAreWrittenOnlyOnOk()
{
    BwObjectProject project;
    loadProject(project, "<type>sequence</type><columns>12</columns>");
    // The inner scope destroys the rejected dialog before the config string is compared.
    const QString before = project.saveConfigToString();
    {
        DialogObjectInput dialog(&project, nullptr);
        InputForm form(dialog);
        form.columns->setValue(36);
        form.path->setText(QStringLiteral("pictures"));
        dialog.reject();
    }
    QCOMPARE(project.saveConfigToString(), before);
    DialogObjectInput dialog(&project, nullptr);
    InputForm form(dialog);
    form.columns->setValue(36);
    form.rows->setValue(2);
    form.path->setText(QStringLiteral("pictures"));
    form.file->setText(QStringLiteral("movie.mov"));
    // Only accept writes the grid, base path and file name into the project.
    dialog.accept();
    QCOMPARE(project.config->input->columns(), 36);
    QCOMPARE(project.config->input->rows(), 2);
    QCOMPARE(project.config->basePath(), QStringLiteral("pictures"));
    QCOMPARE(project.config->filename(), QStringLiteral("movie.mov"));
}

void TestDialogObjectInput::patternTestNamesTheFirstMissingFile_data()
{
    QTest::addColumn<int>("present");
    QTest::addColumn<QString>("missing");
    QTest::newRow("all found") << 5 << QString();
    // With 5 columns and 1 row, image_0_0 to image_0_2 exist when present is 3, so image_0_3.jpg
    // is the first file not found.
    QTest::newRow("column 3 missing") << 3 << QStringLiteral("image_0_3.jpg");
}

void TestDialogObjectInput::patternTestNamesTheFirstMissingFile()
{
    QFETCH(int, present);
    QFETCH(QString, missing);
    QTemporaryDir folder;
    for (int column = 0; column < present; ++column)
        QVERIFY(QFile(folder.filePath(QStringLiteral("image_0_%1.jpg").arg(column))).open(QIODevice::WriteOnly));
    BwObjectProject project;
    // The stored base path differs from the folder typed into the field, so the check shows that
    // the field is used and the stored value is left alone.
    loadProject(project, "<type>sequence</type><columns>5</columns><rows>1</rows>",
                "<basepath>/stored/base</basepath>");
    FakePrompts prompts;
    DialogObjectInput dialog(&project, nullptr);
    InputForm form(dialog);
    form.path->setText(folder.path());
    dialog.testPattern();
    QCOMPARE(prompts.texts.size(), 1);
    QCOMPARE(prompts.titles.constFirst(), QStringLiteral("Test Pattern"));
    if (missing.isEmpty()) {
        QCOMPARE(prompts.texts.constFirst(), QStringLiteral("All files found!"));
        QCOMPARE(prompts.icons.constFirst(), QMessageBox::Information);
    } else {
        // The path sits between U+2066, the left-to-right isolate, and U+2069, the pop directional
        // isolate, so a path mixing scripts keeps its order in the message.
        QCOMPARE(prompts.texts.constFirst(), QStringLiteral("File '\u2066%1\u2069' not found!").arg(folder.filePath(missing)));
        QCOMPARE(prompts.icons.constFirst(), QMessageBox::Warning);
    }
    QCOMPARE(project.config->basePath(), QStringLiteral("/stored/base"));
}

void TestDialogObjectInput::basePathChooserStart_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stored");
    // For an unsaved project, the chooser starts at general/lastpath and the folder is stored as
    // chosen. Saved as /projects/p.sfgr, it starts at the field and stores the folder relative to
    // /projects, giving ../chosen/folder. A field of . starts at the pictures location instead.
    QTest::newRow("unsaved: last path") << QStringLiteral("/any/where") << false << QStringLiteral("/last/path")
                                        << QStringLiteral("/chosen/folder");
    QTest::newRow("saved: the field, chosen made relative")
        << QStringLiteral("/any/where") << true << QStringLiteral("/any/where") << QStringLiteral("../chosen/folder");
    QTest::newRow("saved, dot: pictures folder")
        << QStringLiteral(".") << true << QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
        << QStringLiteral("../chosen/folder");
}

void TestDialogObjectInput::basePathChooserStart()
{
    QFETCH(QString, field);
    QFETCH(bool, saved);
    QFETCH(QString, start);
    QFETCH(QString, stored);
    // Written before the dialog is built, so the chooser of an unsaved project has a known start.
    QSettings().setValue(QStringLiteral("general/lastpath"), QStringLiteral("/last/path"));
    BwObjectProject project;
    loadProject(project, "<type>sequence</type>");
    if (saved)
        project.fileName = QStringLiteral("/projects/p.sfgr");
    FakePrompts prompts;
    prompts.folder = QStringLiteral("/chosen/folder");
    DialogObjectInput dialog(&project, nullptr);
    InputForm form(dialog);
    form.path->setText(field);
    dialog.openInputPath();
    QCOMPARE(prompts.starts, QStringList{start});
    QCOMPARE(prompts.captions, QStringList{QStringLiteral("Base Path")});
    QCOMPARE(form.path->text(), stored);
}

void TestDialogObjectInput::cancelledChoosersLeaveTheFields()
{
    BwObjectProject project;
    loadProject(project, "<type>sequence</type>");
    // No folder or file is set on the prompts here, so both choosers come back empty, as if
    // cancelled, and the fields stay as typed.
    FakePrompts prompts;
    DialogObjectInput dialog(&project, nullptr);
    InputForm form(dialog);
    form.type->setCurrentIndex(form.type->findData(int(ObjectInputQtvr)));
    form.path->setText(QStringLiteral("base"));
    form.file->setText(QStringLiteral("/movies/a.mov"));
    dialog.openInputPath();
    dialog.openFilename();
    QCOMPARE(form.path->text(), QStringLiteral("base"));
    QCOMPARE(form.file->text(), QStringLiteral("/movies/a.mov"));
    // The file chooser starts at the file in the field.
    QCOMPARE(prompts.starts.last(), QStringLiteral("/movies/a.mov"));
    // Once the fake returns a file, the chooser fills the field with it.
    prompts.file = QStringLiteral("/movies/b.mov");
    dialog.openFilename();
    QCOMPARE(form.file->text(), QStringLiteral("/movies/b.mov"));
}

void TestDialogObjectInput::openLightTableAppliesFirst()
{
    BwObjectProject project;
    loadProject(project, "<type>sequence</type>");
    MainWindowStub window;
    window.project = &project;
    // Parented to the stub, so the dialog can reach the window's slot and is deleted with the
    // window.
    auto *dialog = new DialogObjectInput(&project, &window);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    InputForm form(*dialog);
    form.type->setCurrentIndex(form.type->findData(int(ObjectInputImages)));
    // The window's slot must already see images in the project, so the dialog's values are written
    // before the slot runs; accepted fires once.
    dialog->openLightTable();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(window.opened, 1);
    QCOMPARE(window.typeWhenOpened, QStringLiteral("images"));
}

void TestDialogObjectInput::tooLargeGridKeepsTheDialogOpen_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("taken");
    // 256 x 256 x 1 = 65536 pictures is taken, while 65792 (257 x 256), 70000 (100 x 100 x 7) and
    // 9999 x 9999 are refused, each through a different way of closing.
    QTest::newRow("9999 x 9999, OK") << 9999 << 9999 << 1 << "OK" << false;
    QTest::newRow("one slot too many, Enter") << 257 << 256 << 1 << "Enter" << false;
    QTest::newRow("states, Open Light Table") << 100 << 100 << 7 << "Open Light Table" << false;
    QTest::newRow("largest grid, OK") << 256 << 256 << 1 << "OK" << true;
}

// A grid the project cannot hold is refused with a message, and the dialog
// stays open with what was typed; the stored grid stays as it was.
void TestDialogObjectInput::tooLargeGridKeepsTheDialogOpen()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, states);
    QFETCH(QString, way);
    QFETCH(bool, taken);
    FakePrompts prompts;
    BwObjectProject project;
    loadProject(project, "<type>sequence</type><columns>12</columns>");
    MainWindowStub window;
    window.project = &project;
    auto *dialog = new DialogObjectInput(&project, &window);
    // DeleteOnClose and the QPointer tell whether the dialog closed; a refused one stays open and
    // is deleted at the end.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DialogObjectInput> alive(dialog);
    dialog->show();
    // Key clicks need the window shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    InputForm form(*dialog);
    // selectAll lets the typed digits replace the spin's current value; the nested condition picks
    // the number for each spin.
    for (QSpinBox *spin : {form.columns, form.rows, form.states}) {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(spin == form.columns ? columns : spin == form.rows ? rows : states));
    }
    // The grid typed for a sequence goes along when the type changes afterwards.
    if (way == QLatin1String("Open Light Table"))
        form.type->setCurrentIndex(form.type->findData(int(ObjectInputImages)));
    if (way == QLatin1String("Enter")) {
        // Return in the last-focused spin goes to the dialog's default button.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    } else {
        QPushButton *button = nullptr;
        for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
            // Strips the & mnemonic markers before comparing with the button caption.
            if (candidate->text().remove(QLatin1Char('&')) == way)
                button = candidate;
        }
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    if (taken) {
        // QTRY_VERIFY runs the event loop until the deferred delete has cleared the QPointer.
        QTRY_VERIFY(!alive);
        QVERIFY(prompts.texts.isEmpty());
        QCOMPARE(project.config->input->columns(), columns);
        return;
    }
    // Exactly one message, naming all three numbers, with a warning icon.
    QCOMPARE(prompts.texts,
             QStringList{QStringLiteral("A grid of %1 x %2 x %3 pictures is too large.").arg(columns).arg(rows).arg(states)});
    QCOMPARE(prompts.icons.value(0), QMessageBox::Warning);
    QVERIFY(alive && dialog->isVisible());
    QCOMPARE(form.columns->value(), columns);
    // The stored grid is still the loaded 12 columns and 1 row, and the light table slot was never
    // called.
    QCOMPARE(project.config->input->columns(), 12);
    QCOMPARE(project.config->input->rows(), 1);
    QCOMPARE(window.opened, 0);
    // A refused dialog never closes, so it is deleted here.
    delete dialog;
}

QTEST_MAIN(TestDialogObjectInput)
#include "tst_dialogobjectinput.moc"
