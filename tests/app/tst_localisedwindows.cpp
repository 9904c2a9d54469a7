/*
 * Checks the program's windows with German, Russian, Arabic and Chinese catalogues installed.
 * Menu, button, template-option and hotspot-kind texts must match the source .ts catalogues, and
 * Arabic must mirror the layout. No widget may be clipped or pushed out of its window, and
 * warnings and the skin editor's save question must keep their translated texts whole. Each slot
 * installs its language first, through startIn or, for English, installTranslations, and only then
 * builds windows, most of them on a project AppFixture writes into the temporary folder. Windows
 * under test come from WindowMaker factories carried in QTest data columns, and warnings are
 * captured through appPrompts() rather than shown.
 */
#include "appfixture.h"
#include "layoutfaults.h"
#include "modalboxreader.h"
#include "testpaths.h"
#include "tscatalogue.h"

#include "app/objectmainwindow.h"
#include "app/objectoutputgroupbox.h"
#include "app/batch/translations.h"
#include "foundation/bwtexthelpers.h"
#include "dialogs/output/dialogobjectoutput.h"
#include "dialogs/output/htmltemplateformwidget.h"
#include "dialogs/output/outputdialogs.h"
#include "dialogs/project/dialogobjectinput.h"
#include "dialogs/project/dialogobjectlighttable.h"
#include "dialogs/project/dialogobjectsettings.h"
#include "dialogs/project/dialogobjectuserdata.h"
#include "dialogs/project/dialogobjectviewingparameter.h"
#include "foundation/widgets/textmessagebox.h"
#include "hotspots/dialogobjecthotspot.h"
#include "hotspots/hotspotmodel.h"
#include "imageprocessing/dialogimageprocessing.h"
#include "project/bwobjectproject.h"
#include "publish/html5/htmltemplate.h"
#include "publish/html5/htmltemplateform.h"
#include "project/sfgconfigobject.h"
#include "skin/skinconfigmaps.h"
#include "skineditor/window/dialogskin2.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Builds one window to look at, given the main window of its project.
using WindowMaker = std::function<QWidget *(ObjectMainWindow &)>;

// Factory for a project dialog: it builds Dialog from the main window's project with the main
// window as parent, so Dialog needs a constructor taking those two. The caller gets a new object
// and decides its lifetime; layoutsHold hands it to a unique_ptr.
template <class Dialog>
WindowMaker projectDialog()
{
    return [](ObjectMainWindow &main) -> QWidget * { return new Dialog(main.project, &main); };
}

// Factory for the settings dialog of the output box at index box in the main window's output list.
// The opened project must have more than box outputs; writeProjectWithOutputs gives three, so 0, 1
// and 2 are used, and templateOptionsTranslated pairs those indexes with its three kind names in
// the same order.
WindowMaker outputDialog(int box)
{
    return [box](ObjectMainWindow &main) -> QWidget * {
        return createOutputDialog(&main, main.project, main.outputBoxList().at(box)->outputItem());
    };
}

} // namespace

// Registers the factory type with the meta-type system, which QTest::addColumn<WindowMaker> and
// QFETCH need in order to store and read it.
Q_DECLARE_METATYPE(WindowMaker)

// The interface in German, Russian and Arabic: its texts come from the
// catalogues, Arabic runs right to left, and the layouts make room for the
// longer texts.
class TestLocalisedWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs the shared fixture set-up and initConfigMaps before any test. Every test writes its
    // projects below the temporary folder, so an invalid folder fails the run at once.
    void initTestCase()
    {
        AppFixture::initTestCase();
        initConfigMaps();
        QVERIFY(m_dir.isValid());
    }
    void init() { AppFixture::init(); }
    // Tests leave whichever language their last row installed; installing English here puts the
    // program back to it after the last test.
    void cleanupTestCase() { installTranslations(QStringLiteral("en"), QStringLiteral(":/translations")); }
    void mainWindowTranslated_data();
    void mainWindowTranslated();
    void layoutsHold_data();
    void layoutsHold();
    void layoutFaultsSeen();
    void templateOptionsTranslated_data();
    void templateOptionsTranslated();
    void missingPicturesNamedInGridOrder_data();
    void missingPicturesNamedInGridOrder();
    void malformedProjectReasonTranslated_data();
    void malformedProjectReasonTranslated();
    void hotspotKindsTranslated_data();
    void hotspotKindsTranslated();
    void skinSaveQuestionWhole_data();
    void skinSaveQuestionWhole();

private:
    // Installs the catalogues of code as the program does at start-up.
    void startIn(const QString &code);
    // Holds every project the tests write; each test names its subfolder by the language code,
    // alone or after a prefix, so rows in different languages do not share files.
    QTemporaryDir m_dir;
};

// Fails the calling test if the fixture cannot install the catalogues for code, then checks that
// the global currentLanguage took that code.
void TestLocalisedWindows::startIn(const QString &code)
{
    QVERIFY(AppFixture::startIn(code));
    QCOMPARE(currentLanguage, code);
}

void TestLocalisedWindows::mainWindowTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Each row pairs a language with the direction the window must take: German keeps left to
    // right, Arabic turns it around.
    QTest::newRow("German") << "de" << Qt::LeftToRight;
    QTest::newRow("Arabic") << "ar" << Qt::RightToLeft;
}

void TestLocalisedWindows::mainWindowTranslated()
{
    QFETCH(QString, code);
    QFETCH(Qt::LayoutDirection, direction);
    startIn(code);
    // Expected texts are looked up in the .ts catalogue read from the source tree, apart from the
    // translator the program loaded, so an entry the running program does not show makes the
    // comparison fail.
    const Ts::Catalogue catalogue =
        Ts::readCatalogue(TestPaths::source(QStringLiteral("resources/translations/spinforge_%1.ts").arg(code)));
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    // Looks up the text the catalogue shows for an English source string in a context; the sources
    // keep their & mnemonic marks, as the menu titles in the main window tests do.
    const auto shown = [&catalogue](const char *context, const char *source) {
        return Ts::shownText(catalogue, QString::fromLatin1(context), QString::fromLatin1(source));
    };

    ObjectMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList menus;
    // Separators are skipped, so only the three menu titles are compared, in the order the bar
    // holds them.
    for (QAction *menu : window.menuBar()->actions()) {
        if (!menu->isSeparator())
            menus << menu->text();
    }
    QCOMPARE(menus, (QStringList{shown("ObjectMainWindow", "&File"), shown("ObjectMainWindow", "&Tools"),
                                 shown("ObjectMainWindow", "&Help")}));
    QCOMPARE(window.selectInputButton->text(), shown("ObjectMainWindow", "Select Input"));
    QCOMPARE(window.createAllButton->text(), shown("ObjectMainWindow", "Create All"));

    // Right to left mirrors the window: the File menu sits at the right.
    QCOMPARE(window.layoutDirection(), direction);
    QMenuBar *bar = window.menuBar();
    const QRect file = bar->actionGeometry(bar->actions().first());
    // With a bar 600 px wide, the File entry's centre must lie beyond x = 300 exactly when the row
    // is Arabic; comparing the two booleans covers both rows.
    QCOMPARE(file.center().x() > bar->width() / 2, direction == Qt::RightToLeft);
    // The button's top-left corner is mapped into window coordinates, since its own position is
    // relative to its parent widget; it too must fall in the right half only for Arabic.
    const QPoint input = window.selectInputButton->mapTo(&window, QPoint(0, 0));
    QCOMPARE(input.x() > window.width() / 2, direction == Qt::RightToLeft);
}

void TestLocalisedWindows::layoutsHold_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<WindowMaker>("make");

    // The windows to check, each a row name and a factory. The main-window row returns the window
    // itself, preferences take only a parent, and the skin editor is built with null arguments,
    // apart from the project.
    const QList<QPair<const char *, WindowMaker>> windows{
        {"main window", [](ObjectMainWindow &main) -> QWidget * { return &main; }},
        {"input", projectDialog<DialogObjectInput>()},
        {"light table", projectDialog<DialogObjectLightTable>()},
        {"viewing parameters", projectDialog<DialogObjectViewingParameter>()},
        {"user data", projectDialog<DialogObjectUserdata>()},
        {"image processing", projectDialog<DialogImageProcessing>()},
        {"hotspots", projectDialog<DialogObjectHotspot>()},
        {"preferences", [](ObjectMainWindow &main) -> QWidget * { return new DialogObjectSettings(&main); }},
        {"HTML5 output", outputDialog(0)},
        {"Flash output", outputDialog(1)},
        {"QuickTime VR output", outputDialog(2)},
        {"skin editor", [](ObjectMainWindow &) -> QWidget * { return new DialogSkin2(nullptr, nullptr); }},
    };
    // Every window is checked in every language: 3 codes times 12 windows give 36 rows, named like
    // "ru preferences".
    for (const char *code : {"de", "ru", "ar"}) {
        for (const auto &[name, make] : windows)
            QTest::addRow("%s %s", code, name) << QString::fromLatin1(code) << make;
    }
}

void TestLocalisedWindows::layoutsHold()
{
    QFETCH(QString, code);
    QFETCH(WindowMaker, make);
    startIn(code);
    // Writes a project with output settings so that the output dialogs have boxes to open;
    // openProjectFile returns 0 on success, as every test here expects.
    const QString path = AppFixture::writeProjectWithOutputs(m_dir.filePath(code));
    ObjectMainWindow main;
    QCOMPARE(main.openProjectFile(path, false), 0);
    QWidget *window = make(main);
    // The main-window row must not be deleted, since main lives on the stack; any other window is
    // owned here. owned is declared after main, so it is destroyed first, and a deleted child
    // leaves its parent's list, so main does not delete it again.
    std::unique_ptr<QWidget> owned(window == &main ? nullptr : window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Delivers the posted layout requests now, so the geometry measured below is the one the
    // layouts settle on after the window appeared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window->layoutDirection(), code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    // allLayoutFaults gives one line per fault in the window and its tab pages; the joined lines
    // become the failure message.
    const QStringList faults = LayoutFaults::allLayoutFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The check sees a clipped button, a clipped label and a widget pushed out of
// its window, and passes a label that wraps.
void TestLocalisedWindows::layoutFaultsSeen()
{
    // Builds a window with three known faults and one widget that must pass: a 40 px button too
    // narrow for its text, a wrapping label, a 10 x 10 label placed by hand on the second tab page
    // (not the one shown) and a check box set 20 px from the right edge of a 300 px window.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *narrow = new QPushButton(QStringLiteral("Einstellungen übernehmen"));
    narrow->setFixedWidth(40);
    layout->addWidget(narrow);
    auto *wrapped = new QLabel(QStringLiteral("Ein langer Satz, der umbrochen wird, wenn das Fenster schmal ist."));
    wrapped->setWordWrap(true);
    layout->addWidget(wrapped);
    auto *tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Allgemein"));
    auto *page = new QWidget;
    auto *clipped = new QLabel(QStringLiteral("Verzeichnisse"), page);
    clipped->resize(10, 10);
    tabs->addTab(page, QStringLiteral("Dateien"));
    layout->addWidget(tabs);
    auto *outside = new QCheckBox(QStringLiteral("Draußen"), &window);
    window.resize(300, 200);
    // The check box is in no layout, so this geometry stays: it starts at x = 280 and spans its
    // size hint, which reaches past 300 whenever the hint is wider than 20 px.
    outside->setGeometry(280, 10, outside->sizeHint().width(), outside->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList faults = LayoutFaults::allLayoutFaults(&window);
    // Exactly three faults, in the order button, check box, tab page, so the wrapped label is not
    // among them. A fault on a tab page is prefixed with that tab's title, and each line begins
    // with the class, the shown text and a size or position.
    QVERIFY2(faults.size() == 3, qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY2(faults.at(0).startsWith(QStringLiteral("QPushButton \"Einstellungen übernehmen\" is 40x")),
             qPrintable(faults.at(0)));
    QVERIFY2(faults.at(1).startsWith(QStringLiteral("QCheckBox \"Draußen\" at 280,10")), qPrintable(faults.at(1)));
    QVERIFY2(faults.at(2).startsWith(QStringLiteral("page \"Dateien\": QLabel \"Verzeichnisse\" is 10x10")),
             qPrintable(faults.at(2)));
}

void TestLocalisedWindows::templateOptionsTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("Arabic") << "ar";
}

// The options of every built-in page template are translated like the rest;
// the output settings dialogs show them so.
void TestLocalisedWindows::templateOptionsTranslated()
{
    QFETCH(QString, code);
    startIn(code);
    const Ts::Catalogue catalogue =
        Ts::readCatalogue(TestPaths::source(QStringLiteral("resources/translations/spinforge_%1.ts").arg(code)));
    const QString path = AppFixture::writeProjectWithOutputs(m_dir.filePath(code));
    ObjectMainWindow main;
    QCOMPARE(main.openProjectFile(path, false), 0);

    // untranslated gathers "file: text" for each row text the catalogue leaves unchanged;
    // shownByKind gathers, per template kind, the texts that the options of the kind's normal page
    // must show in its dialog.
    QStringList untranslated;
    QMap<QString, QStringList> shownByKind;
    // Only the .bwt files among the built-in files are loaded, each from the built-in directory;
    // each must load with 0 and gets a form built for the opened project.
    for (const QString &file : HtmlTemplate::builtinFiles()) {
        if (!file.endsWith(QLatin1String(".bwt")))
            continue;
        HtmlTemplate htmlTemplate;
        QCOMPARE(htmlTemplate.load(HtmlTemplate::builtinDirectory(QString()) + QLatin1Char('/') + file), 0);
        std::unique_ptr<HtmlTemplateForm> form(htmlTemplate.createForm(main.project, main.project->config, nullptr));
        // Both the label and the caption of every row are checked, and an empty one is skipped.
        for (const HtmlTemplateForm::Row &row : std::as_const(form->rows)) {
            for (const QString &text : {row.label, row.caption}) {
                const QString shown = Ts::shownText(catalogue, QStringLiteral("HtmlTemplateForm"), text);
                // A text the catalogue returns unchanged counts as untranslated. Otherwise, labels
                // from a kind's normal.bwt are gathered under the path's first folder, so
                // "html5/normal.bwt" goes under html5. Non-text rows get the catalogue's "%1:"
                // pattern around their translation: a label translated as "Tempo" would be
                // expected as "Tempo:".
                if (!text.isEmpty() && shown == text)
                    untranslated << file + QStringLiteral(": ") + text;
                else if (!text.isEmpty() && file.endsWith(QLatin1String("/normal.bwt")) && text == row.label)
                    // An option's label ends in a colon; a text row is shown as it is.
                    shownByKind[file.section(QLatin1Char('/'), 0, 0)]
                        << (row.kind == HtmlTemplateForm::Text
                                ? shown
                                : Ts::shownText(catalogue, QStringLiteral("HtmlTemplateForm"), QStringLiteral("%1:")).arg(shown));
            }
        }
    }
    // The failure names every untranslated text at once rather than only the first.
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));

    // Each kind's settings dialog shows its normal page's options translated.
    const QStringList kinds{QStringLiteral("html5"), QStringLiteral("flash"), QStringLiteral("qtvr")};
    // Box indexes 0, 1 and 2 line up with kinds; each dialog is built fresh and deleted at the end
    // of its iteration.
    for (int box = 0; box < kinds.size(); ++box) {
        std::unique_ptr<QWidget> dialog(outputDialog(box)(main));
        QStringList texts;
        // The texts are read from every widget inside the dialog's first template form widget, and
        // each option gathered for that kind must be among them.
        for (QWidget *widget : dialog->findChildren<HtmlTemplateFormWidget *>().value(0)->findChildren<QWidget *>())
            texts << LayoutFaults::shownText(widget);
        for (const QString &option : shownByKind.value(kinds.at(box)))
            QVERIFY2(texts.contains(option), qPrintable(kinds.at(box) + QStringLiteral(": ") + option));
    }
}

void TestLocalisedWindows::missingPicturesNamedInGridOrder_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Arabic") << "ar";
}

// A project whose pictures are gone opens with one message listing the
// first five in grid order, in every language, each path kept in its order
// inside the translated (also right-to-left) text.
void TestLocalisedWindows::missingPicturesNamedInGridOrder()
{
    QFETCH(QString, code);
    if (code == QLatin1String("en"))
        installTranslations(code, QStringLiteral(":/translations"));
    else
        startIn(code);
    const QString folder = m_dir.filePath(QStringLiteral("missing-") + code);
    // Writes a project of 8 columns with 8 x 6 pictures, then deletes all eight picture files,
    // pic_0.png to pic_7.png, so every one is missing when it opens.
    const QString path = AppFixture::writeProject(folder, QStringLiteral("gone"), 8, 8, 6);
    QStringList pictures;
    for (int column = 0; column < 8; ++column) {
        pictures << QDir(folder).filePath(QStringLiteral("pic_%1.png").arg(column));
        QVERIFY(QFile::remove(pictures.last()));
    }
    QStringList shown;
    // Warnings are captured instead of shown. The one message must be a heading line and five path
    // lines, so 8 missing pictures give 6 lines and the last three are left out.
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { shown << text; };
    ObjectMainWindow main;
    QCOMPARE(main.openProjectFile(path, false), 0);
    QCOMPARE(shown.size(), 1);
    QStringList lines = shown.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);
    lines.removeFirst();
    QStringList expected;
    for (int column = 0; column < 5; ++column)
        expected << QCoreApplication::translate("BwObjectImage", "Picture file '%1' not found.")
                        .arg(isolatedPath(pictures.at(column)));
    QCOMPARE(lines, expected);
}

void TestLocalisedWindows::malformedProjectReasonTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("English") << "en" << "Expected '>' or '/', but got '[a-zA-Z]'.";
    QTest::newRow("German") << "de" << "'>' oder '/' erwartet, jedoch '[a-zA-Z]' erhalten.";
    QTest::newRow("Arabic") << "ar"
                            << "\u062A\u0648\u0642\u0651\u0639\u062A\u064F '>' or '/'\u060C "
                               "\u0648\u0644\u0643\u0646\u0651\u064A \u0648\u062C\u062F\u062A\u064F \u2019[a-zA-Z]'.";
}

// A project file that is not well-formed is refused with the reader's reason
// in the toolkit's own translation, kept whole in its place in the sentence
// in either direction.
void TestLocalisedWindows::malformedProjectReasonTranslated()
{
    QFETCH(QString, code);
    QFETCH(QString, reason);
    if (code == QLatin1String("en"))
        installTranslations(code, QStringLiteral(":/translations"));
    else
        startIn(code);
    const QString path = m_dir.filePath(QStringLiteral("malformed-%1.sfgr").arg(code));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<spinforgeconfig>\n<object a='1'b='2'/></spinforgeconfig>");
    file.close();
    QStringList shown;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { shown << text; };
    ObjectMainWindow main;
    // Opening must fail with a non-zero result and a single captured warning.
    QVERIFY(main.openProjectFile(path, false) != 0);
    QCOMPARE(shown.size(), 1);
    // The expected start is built with the installed translator from the project's own context and
    // format, with the row's reason passed through firstStrongRun; whatever follows must begin on
    // a new line.
    const QString expected = QCoreApplication::translate("BwObjectProject", "Error: %1\nLine %2, Column %3")
                                 .arg(firstStrongRun(reason), QStringLiteral("2"), QStringLiteral("14"));
    QVERIFY2(shown.first().startsWith(expected + QLatin1Char('\n')), qPrintable(shown.first()));
}

void TestLocalisedWindows::hotspotKindsTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Chinese") << "zh_CN";
}

// The hotspot list names each hotspot's kind in the interface's language.
void TestLocalisedWindows::hotspotKindsTranslated()
{
    QFETCH(QString, code);
    startIn(code);
    const Ts::Catalogue catalogue =
        Ts::readCatalogue(TestPaths::source(QStringLiteral("resources/translations/spinforge_%1.ts").arg(code)));
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    // The project holds three hotspots: a point, a polygon and one with no type, which the list
    // must name as an area.
    const QString path = AppFixture::writeProject(
        m_dir.filePath(QStringLiteral("kinds-") + code), QStringLiteral("kinds"), 1, 8, 8,
        QStringLiteral("<hotspots><enabled>1</enabled><hotspot><type>point</type><id>P1</id></hotspot>"
                       "<hotspot><type>poly</type><id>Q1</id></hotspot><hotspot><id>3</id></hotspot></hotspots>"));
    ObjectMainWindow main;
    QCOMPARE(main.openProjectFile(path, false), 0);
    DialogObjectHotspot editor(main.project, &main);
    HotspotModel *model = editor.model();
    QCOMPARE(model->rowCount(), 3);
    QStringList kinds;
    // Column 0 of each row holds the kind's name; the expected names come from the catalogue's
    // HotspotModel context in the same order.
    for (int row = 0; row < 3; ++row)
        kinds << model->index(row, 0).data().toString();
    QStringList expected;
    for (const char *kind : {"Point", "Polygon", "Area"})
        expected << Ts::shownText(catalogue, QStringLiteral("HotspotModel"), QString::fromLatin1(kind));
    QCOMPARE(kinds, expected);
    // Fails the row if the English name is shown, even where the catalogue returned it unchanged
    // and the comparison above passed.
    QVERIFY(!kinds.contains(QStringLiteral("Point")));
}

void TestLocalisedWindows::skinSaveQuestionWhole_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    // Four answers in two languages give eight rows: Save closes and writes the file, Discard
    // closes without one, and Cancel and Escape keep the editor open with nothing written.
    for (const char *code : {"en", "ar"}) {
        QTest::addRow("%s Save", code) << QString::fromLatin1(code) << "Save" << true << true;
        QTest::addRow("%s Discard", code) << QString::fromLatin1(code) << "Discard" << true << false;
        QTest::addRow("%s Cancel", code) << QString::fromLatin1(code) << "Cancel" << false << false;
        QTest::addRow("%s Escape", code) << QString::fromLatin1(code) << "Escape" << false << false;
    }
}

// Closing the skin editor with unsaved changes asks first; the box shows
// its title and question whole and is answered by its buttons or Escape.
void TestLocalisedWindows::skinSaveQuestionWhole()
{
    QFETCH(QString, code);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    if (code == QLatin1String("en"))
        installTranslations(code, QStringLiteral(":/translations"));
    else
        startIn(code);
    // Each row saves to its own file, so a file left by another row cannot make saved true.
    const QString target = m_dir.filePath(QStringLiteral("asked-%1-%2.bwsk").arg(code, answer));
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return target; };
    // The question prompt is reset to that of a default-constructed AppPrompts, so the question
    // appears as a message box for ModalBoxReader to read and answer.
    appPrompts().question = AppPrompts().question;

    // The QPointer turns null once the editor has deleted itself after closing, which the closing
    // rows wait for.
    QPointer<DialogSkin2> editor = new DialogSkin2(nullptr, nullptr);
    editor->show();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // One command leaves the undo stack unclean, standing for an unsaved change in the skin.
    editor->undoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    QSignalSpy accepted(editor.data(), &QDialog::accepted);

    QString title, text;
    int width = 0, titleWidth = -1;
    // Runs when the message box appears: it records the title, shown text and width, and the title
    // width only for a TextMessageBox (otherwise titleWidth stays -1 and its check fails), then
    // answers with the row's button or Escape.
    const ModalBoxReader reader([&](QMessageBox *box) {
        title = box->windowTitle();
        text = ModalBoxReader::shownText(box);
        width = box->width();
        if (auto *textBox = qobject_cast<TextMessageBox *>(box))
            titleWidth = textBox->titleWidth();
        if (answer == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(answer == QLatin1String("Save") ? QMessageBox::Save
                        : answer == QLatin1String("Discard") ? QMessageBox::Discard
                                                              : QMessageBox::Cancel)
                ->click();
    });
    // Escape on the editor starts its closing, which raises the question; QTRY keeps the event
    // loop running until the box has been answered.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(reader.answered());

    QCOMPARE(title, QCoreApplication::translate("DialogSkin2", "Skin Editor: Unsaved changes"));
    QVERIFY(title != QLatin1String("Skin Editor: Unsaved changes") || code == QLatin1String("en"));
    QCOMPARE(text, QCoreApplication::translate("DialogSkin2", "Save changes in the skin?"));
    // The box must be at least as wide as its title needs, so the title is not cut: a 300 px box
    // with a 320 px title fails with "300 of 320 px".
    QVERIFY(titleWidth > 0);
    QVERIFY2(width >= titleWidth, qPrintable(QStringLiteral("%1 of %2 px").arg(width).arg(titleWidth)));
    QCOMPARE(accepted.count(), closes ? 1 : 0);
    QCOMPARE(QFileInfo::exists(target), saved);
    // A closed editor deletes itself later, so QTRY waits for the pointer to clear. An editor left
    // open must still hold its change, and its stack is marked clean before deletion, so no
    // unsaved change is left.
    if (closes) {
        QTRY_VERIFY(editor.isNull());
    } else {
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->undoStack()->isClean());
        editor->undoStack()->setClean();
        delete editor.data();
    }
}

QTEST_MAIN(TestLocalisedWindows)
#include "tst_localisedwindows.moc"
