#include "appfixture.h"

#include "app/dialogobjectconvert.h"
#include "app/objectmainwindow.h"
#include "app/objectoutputgroupbox.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjecthotspotitem.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputitem.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjectuserdata.h"
#include "webserver/bwhttpserver.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The widgets of a layout item, in order.
QWidgetList widgetsOf(QLayoutItem *item)
{
    if (!item)
        return {};
    if (QWidget *widget = item->widget())
        return {widget};
    QWidgetList widgets;
    if (QLayout *layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i)
            widgets += widgetsOf(layout->itemAt(i));
    }
    return widgets;
}

bool takesTyping(QWidget *widget)
{
    return qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QLineEdit *>(widget)
        || qobject_cast<QComboBox *>(widget);
}

// What a user finds beside a label: the first field that takes typing in the
// rest of the label's grid row or box (else the next widget there); with step
// -1 the widget just before the label.
QWidget *besideIn(QLayout *layout, QWidget *label, int step)
{
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(label);
    if (index >= 0) {
        QWidgetList after;
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            if (step < 0)
                return widgetsOf(grid->itemAtPosition(row, column - 1)).value(0);
            for (int c = column + columnSpan; c < grid->columnCount(); ++c) {
                if (grid->itemAtPosition(row, c) != grid->itemAtPosition(row, c - 1))
                    after += widgetsOf(grid->itemAtPosition(row, c));
            }
        } else {
            if (step < 0)
                return widgetsOf(layout->itemAt(index - 1)).value(0);
            for (int i = index + 1; i < layout->count(); ++i)
                after += widgetsOf(layout->itemAt(i));
        }
        for (QWidget *widget : after) {
            if (takesTyping(widget))
                return widget;
        }
        return after.value(0);
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *found = besideIn(layout->itemAt(i)->layout(), label, step))
            return found;
    }
    return nullptr;
}

QWidget *fieldBeside(QWidget *window, const QString &labelText, int step = 1)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text() != labelText || !label->isVisibleTo(window))
            continue;
        for (QWidget *parent = label->parentWidget(); parent; parent = parent->parentWidget()) {
            if (QWidget *field = besideIn(parent->layout(), label, step))
                return field;
            if (parent == window)
                break;
        }
    }
    return nullptr;
}

QAbstractButton *buttonNamed(QWidget *window, const QString &text)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text().remove(QLatin1Char('&')) == text && button->isVisibleTo(window))
            return button;
    }
    return nullptr;
}

// Clicks a menu bar entry and then the item in the menu it opens.
void clickMenuItem(QMainWindow *window, QAction *action)
{
    QMenuBar *bar = window->menuBar();
    for (QAction *entry : bar->actions()) {
        QMenu *menu = entry->menu();
        if (!menu || !menu->actions().contains(action))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
    }
    QFAIL("the action is in no menu");
}

// Selects what the field shows and types the text over it.
void typeInto(QWidget *field, const QString &text)
{
    field->setFocus(Qt::MouseFocusReason);
    if (auto *combo = qobject_cast<QComboBox *>(field)) {
        // A list is typed into by the first letters of an entry.
        QTest::keyClicks(combo, text);
        return;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    QTest::keyClicks(field, text);
}

// Where the window's keys go.
QWidget *focused(QWidget *window)
{
    return window->focusWidget() ? window->focusWidget() : window;
}

enum class Closing { OkCancel, CloseOnly };

// One dialog as a user meets it: how it is opened, the field typed into and
// where the project (or the settings) keeps that value.
struct Scenario
{
    const char *name;
    const char *windowClass;
    std::function<void(ObjectMainWindow &)> open;
    // What the user does first to reach the field; may be empty.
    std::function<void(QWidget *)> prepare;
    const char *label;
    const char *typed;
    // What the project then holds.
    const char *kept;
    std::function<QString(ObjectMainWindow &)> stored;
    Closing closing;
    // Edits take effect at once, so closing keeps them whichever way.
    bool live;
    // Closing it without OK asks about the edits; Enter does not close it.
    bool asks = false;
};

ObjectOutputGroupBox *outputBox(ObjectMainWindow &window, const char *type)
{
    for (ObjectOutputGroupBox *box : window.outputBoxList()) {
        if (box->outputItem() && box->outputItem()->inherits(type))
            return box;
    }
    return nullptr;
}

QString outputFile(ObjectMainWindow &window, const char *type)
{
    ObjectOutputGroupBox *box = outputBox(window, type);
    return box ? box->outputItem()->filename() : QString();
}

void click(QWidget *button)
{
    if (!button) {
        QTest::qFail("nothing to click", __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickTab(QWidget *window, const char *title)
{
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i).remove(QLatin1Char('&')) == QLatin1String(title))
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        }
    }
}

// Clicks into the window's view of the given class, which takes the keys then.
void clickView(QWidget *window, const char *className)
{
    for (QWidget *view : window->findChildren<QWidget *>()) {
        if (view->inherits(className) && view->isVisible()) {
            QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
            view->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
    QTest::qFail("no view to click", __FILE__, __LINE__);
}

void clickListEntry(QWidget *window, const char *text)
{
    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        const QList<QListWidgetItem *> items = list->findItems(QLatin1String(text), Qt::MatchContains);
        if (!items.isEmpty())
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    }
}

QString number(double value)
{
    return QString::number(value);
}

// Where the converter is to write: beside the project.
QString convertedFolder(QWidget *converter)
{
    const BwObjectProject *project = qobject_cast<DialogObjectConvert *>(converter)->project;
    return QFileInfo(project->fileName).path() + QStringLiteral("/converted");
}

const QList<Scenario> &scenarios()
{
    static const QList<Scenario> list = {
        {"input", "DialogObjectInput", [](ObjectMainWindow &w) { click(w.selectInputButton); }, {}, "Type:", "Image",
         "sequence",
         [](ObjectMainWindow &w) { return w.project->config->input->readValueString("type", QString()); },
         Closing::OkCancel, false},
        {"convert", "DialogObjectConvert", [](ObjectMainWindow &w) { click(w.convertButton); },
         [](QWidget *d) { typeInto(fieldBeside(d, QStringLiteral("Image Directory:")), convertedFolder(d)); },
         "Pattern:", "'frame_' + column + '.png'", "frame_0.png",
         [](ObjectMainWindow &w) {
             return QFileInfo::exists(QFileInfo(w.project->fileName).path() + QStringLiteral("/converted/frame_0.png"))
                 ? QStringLiteral("frame_0.png")
                 : QString();
         },
         Closing::OkCancel, false},
        {"light table", "DialogObjectLightTable", [](ObjectMainWindow &w) { click(w.lightTableButton); }, {}, "Columns:",
         "5", "5", [](ObjectMainWindow &w) { return number(w.project->config->input->columns()); },
         Closing::OkCancel, false},
        {"user data", "DialogObjectUserdata", [](ObjectMainWindow &w) { click(w.userdataButton); }, {}, "Title:", "Teapot",
         "Teapot", [](ObjectMainWindow &w) { return w.project->config->userdata->title(); }, Closing::OkCancel, false},
        {"viewing parameters", "DialogObjectViewingParameter",
         [](ObjectMainWindow &w) { click(w.viewingParameterButton); }, {}, "Column:", "2", "2",
         [](ObjectMainWindow &w) { return number(w.project->config->control->startColumn()); }, Closing::OkCancel,
         false},
        {"viewing parameters preview", "DialogObjectViewingParameter",
         [](ObjectMainWindow &w) { click(w.viewingParameterButton); },
         [](QWidget *d) { clickView(d, "BwObjectPreview"); }, nullptr, nullptr, nullptr,
         [](ObjectMainWindow &) { return QString(); }, Closing::OkCancel, false},
        {"hotspot editor", "DialogObjectHotspot", [](ObjectMainWindow &w) { click(w.hotspotButton); },
         [](QWidget *d) { clickListEntry(d, "Lid"); }, "Title:",
         "Spout", "Spout", [](ObjectMainWindow &w) { return w.project->config->hotspots->items.value(0)->title(); },
         Closing::OkCancel, false, true},
        {"hotspot editor view", "DialogObjectHotspot", [](ObjectMainWindow &w) { click(w.hotspotButton); },
         [](QWidget *d) { clickView(d, "HotspotImageWidget"); }, nullptr, nullptr, nullptr,
         [](ObjectMainWindow &) { return QString(); }, Closing::OkCancel, false, true},
        {"hotspot editor area painter", "DialogObjectHotspot", [](ObjectMainWindow &w) { click(w.hotspotButton); },
         [](QWidget *d) {
             clickTab(d, "Area Hotspots");
             click(buttonNamed(d, QStringLiteral("Enable")));
             clickView(d, "HotspotPainter");
         },
         nullptr, nullptr, nullptr, [](ObjectMainWindow &) { return QString(); }, Closing::OkCancel, false, true},
        {"image processing view", "DialogImageProcessing", [](ObjectMainWindow &w) { click(w.processImagesButton); },
         [](QWidget *d) { clickView(d, "ImageWidget"); }, nullptr, nullptr, nullptr,
         [](ObjectMainWindow &) { return QString(); }, Closing::CloseOnly, false},
        {"image processing", "DialogImageProcessing", [](ObjectMainWindow &w) { click(w.processImagesButton); },
         [](QWidget *d) {
             click(fieldBeside(d, QStringLiteral("Sharpen"), -1));
             click(buttonNamed(d, QStringLiteral("Enable")));
         },
         "Amount:", "80", "80",
         [](ObjectMainWindow &w) { return number(w.project->config->imageProcessing->sharpen->amount()); },
         Closing::CloseOnly, true},
        {"HTML5 output", "DialogObjectOutputHtml",
         [](ObjectMainWindow &w) { click(outputBox(w, "SfgConfigObjectOutputHtmlCss")->parameterButton); }, {},
         "Output File:", "page.xml", "page.xml",
         [](ObjectMainWindow &w) { return outputFile(w, "SfgConfigObjectOutputHtmlCss"); }, Closing::OkCancel, false},
        {"Flash output", "DialogObjectOutputFlash",
         [](ObjectMainWindow &w) { click(outputBox(w, "SfgConfigObjectOutputFlash")->parameterButton); }, {},
         "Output File:", "movie.swf", "movie.swf",
         [](ObjectMainWindow &w) { return outputFile(w, "SfgConfigObjectOutputFlash"); }, Closing::OkCancel, false},
        {"QuickTime VR output", "DialogObjectOutputQtvr",
         [](ObjectMainWindow &w) { click(outputBox(w, "SfgConfigObjectOutputQtvr")->parameterButton); }, {},
         "Output File:", "movie.mov", "movie.mov",
         [](ObjectMainWindow &w) { return outputFile(w, "SfgConfigObjectOutputQtvr"); }, Closing::OkCancel, false},
        {"preferences", "DialogObjectSettings", [](ObjectMainWindow &w) { clickMenuItem(&w, w.settingsAct); },
         [](QWidget *d) { clickTab(d, "Files"); }, "File Suffix:", "_web", "_web",
         [](ObjectMainWindow &) { return QSettings().value(QStringLiteral("general/outputsuffix")).toString(); },
         Closing::OkCancel, false},
        {"about", "DlgObjectAbout", [](ObjectMainWindow &w) { clickMenuItem(&w, w.aboutAct); }, {}, nullptr, nullptr,
         nullptr, [](ObjectMainWindow &) { return QString(); }, Closing::CloseOnly, false},
        {"skin editor", "DialogSkin2", [](ObjectMainWindow &w) { clickMenuItem(&w, w.skinEditorAct); }, {}, nullptr,
         nullptr, nullptr, [](ObjectMainWindow &) { return QString(); }, Closing::CloseOnly, false},
        {"web server", "BwWebServerDialog", [](ObjectMainWindow &w) { clickMenuItem(&w, w.webServerAct); }, {},
         "Speed Limit:", "20", "20",
         [](ObjectMainWindow &) { return QSettings().value(QStringLiteral("webserver/speedlimit")).toString(); },
         Closing::CloseOnly, true},
        {"capture window", "DlgObjectControl", [](ObjectMainWindow &w) { click(w.captureInputButton); }, {}, nullptr,
         nullptr, nullptr, [](ObjectMainWindow &) { return QString(); }, Closing::CloseOnly, false},
        {"capture window preview", "DlgObjectControl", [](ObjectMainWindow &w) { click(w.captureInputButton); },
         [](QWidget *d) { clickView(d, "BwCameraPreview"); }, nullptr, nullptr, nullptr,
         [](ObjectMainWindow &) { return QString(); }, Closing::CloseOnly, false},
    };
    return list;
}

const Scenario *scenario(const QString &name)
{
    for (const Scenario &entry : scenarios()) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

QWidget *visibleWindowOf(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    }
    return nullptr;
}

// The shown window of the class once it takes input: not behind another
// modal window, and active (the window manager gives a new window the
// focus); null until then.
QWidget *readyWindowOf(const char *className)
{
    QWidget *found = visibleWindowOf(className);
    if (!found || (QApplication::activeModalWidget() && QApplication::activeModalWidget() != found))
        return nullptr;
    if (!found->isActiveWindow()) {
        found->activateWindow();
        return nullptr;
    }
    return found;
}

// Closes the window the way a user does: "OK" (its Close button where it
// has no OK), "Cancel", "Escape", "Enter" or "window close".
void closeAs(QWidget *window, const QString &way, Closing closing)
{
    if (way == QLatin1String("OK") || way == QLatin1String("Cancel")) {
        const QString name = way == QLatin1String("OK") && closing == Closing::CloseOnly ? QStringLiteral("Close") : way;
        if (QAbstractButton *button = buttonNamed(window, name))
            QTest::mouseClick(button, Qt::LeftButton);
    } else if (way == QLatin1String("Escape")) {
        QTest::keyClick(focused(window), Qt::Key_Escape);
    } else if (way == QLatin1String("Enter")) {
        QTest::keyClick(focused(window), Qt::Key_Return);
    } else {
        window->close();
    }
}

} // namespace

// Every dialog of the main window opened by its button or menu item, typed
// into and closed each way a user closes it, all through the event loop.
class TestDialogScenarios : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::initTestCase(); }
    void init();
    void cleanup();
    void openTypeClose_data();
    void openTypeClose();
    void closeWindowWithEditorsOpen();
    void closedUntouchedLeavesProject_data();
    void closedUntouchedLeavesProject();
    void webServerEnterKeepsClients_data();
    void webServerEnterKeepsClients();
    void lightTableCancelAfterOtherWindows_data();
    void lightTableCancelAfterOtherWindows();
    void userDataKeptWhole_data();
    void userDataKeptWhole();
    void descriptionEditedWhole();

private:
    // A main window showing a project of three (or `columns`) real pictures
    // with a point hotspot, one output of each kind and the extra XML.
    ObjectMainWindow *openProjectWindow(const QString &name, int columns = 3, const QString &extraXml = QString());

    QTemporaryDir m_dir;
};

void TestDialogScenarios::init()
{
    AppFixture::init();
    // Questions on the way (keep this view as the start view?) are answered No.
    appPrompts().message = [](QWidget *, QMessageBox::Icon, const QString &, const QString &,
                              QMessageBox::StandardButtons buttons, QMessageBox::StandardButton fallback) {
        return buttons & QMessageBox::No ? QMessageBox::No : fallback;
    };
}

// A test that failed half-way leaves its windows open: its main windows go
// (with the editors they own) and every other window is hidden, so that the
// next test finds only its own. Windows the program keeps for good (the web
// server's) are only hidden.
void TestDialogScenarios::cleanup()
{
    QList<QPointer<ObjectMainWindow>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<ObjectMainWindow *>(window))
            windows << main;
    }
    for (const QPointer<ObjectMainWindow> &window : windows)
        delete window.data();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            window->hide();
    }
}

ObjectMainWindow *TestDialogScenarios::openProjectWindow(const QString &name, int columns, const QString &extraXml)
{
    const QString folder = m_dir.filePath(name);
    const QString path = AppFixture::writeProject(
        folder, QStringLiteral("teapot"), columns, 64, 48,
        QStringLiteral("<hotspots><hotspot><type>point</type><id>1</id><title>Lid</title>"
                       "<pointitem><xpos>5</xpos><ypos>6</ypos></pointitem></hotspot></hotspots>"
                       "<output><htmlcss><filename>out/$n.xml</filename></htmlcss>"
                       "<flash><filename>out/$n.swf</filename></flash>"
                       "<qtvr><filename>out/$n.mov</filename></qtvr></output>")
            + extraXml);
    // The same pictures under the default sequence pattern's names.
    for (int column = 0; column < 3; ++column) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(200, 80 * column, 40));
        if (!picture.save(QStringLiteral("%1/image_0_%2.jpg").arg(folder).arg(column)))
            return nullptr;
    }
    auto *window = new ObjectMainWindow;
    if (window->openProjectFile(path, false) != 0) {
        delete window;
        return nullptr;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        delete window;
        return nullptr;
    }
    return window;
}

void TestDialogScenarios::openTypeClose_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("way");

    for (const Scenario &entry : scenarios()) {
        QStringList ways{QStringLiteral("OK"), QStringLiteral("Escape"), QStringLiteral("Enter"),
                         QStringLiteral("window close")};
        if (entry.closing == Closing::OkCancel)
            ways << QStringLiteral("Cancel");
        for (const QString &way : ways)
            QTest::addRow("%s, %s", entry.name, qPrintable(way)) << QString::fromLatin1(entry.name) << way;
    }
}

void TestDialogScenarios::openTypeClose()
{
    QFETCH(QString, dialog);
    QFETCH(QString, way);
    const Scenario *entry = scenario(dialog);
    QVERIFY(entry);

    QPointer<ObjectMainWindow> window = openProjectWindow(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(window);
    const QString before = entry->stored(*window);
    // An editor that asks about its edits keeps them when Enter was meant
    // (Enter leaves it open; Escape then asks) and drops them otherwise.
    int questions = 0;
    if (entry->asks) {
        appPrompts().question = [&](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) {
            ++questions;
            return way == QLatin1String("Enter") ? QMessageBox::Save : QMessageBox::Discard;
        };
    }

    // The dialog is handled once it shows, also when it runs modally.
    QPointer<QWidget> shown;
    bool typed = false;
    QString problem;
    QTimer handler;
    handler.setInterval(10);
    connect(&handler, &QTimer::timeout, this, [&] {
        QWidget *found = readyWindowOf(entry->windowClass);
        if (!found)
            return;
        handler.stop();
        shown = found;
        if (entry->prepare)
            entry->prepare(found);
        if (entry->label) {
            QWidget *field = fieldBeside(found, QString::fromLatin1(entry->label));
            if (!field) {
                problem = QStringLiteral("no field beside ") + QLatin1String(entry->label);
                typed = true;
                found->close();
                return;
            }
            typeInto(field, QString::fromLatin1(entry->typed));
        }
        typed = true;
        closeAs(found, way, entry->closing);
    });
    handler.start();
    entry->open(*window);
    QTRY_VERIFY(typed);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const bool accepting = way == QLatin1String("OK") || way == QLatin1String("Enter");
    if (way == QLatin1String("Enter") && (entry->closing == Closing::CloseOnly || entry->asks) && shown
        && shown->isVisible()) {
        // A window whose Close button is not the default one, and an editor,
        // stay; Escape closes them.
        QTest::keyClick(focused(shown), Qt::Key_Escape);
    }
    QTRY_VERIFY(!shown || !shown->isVisible());
    // Typed edits are asked about unless OK took them.
    if (entry->asks && entry->typed)
        QCOMPARE(questions, way == QLatin1String("OK") ? 0 : 1);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    const QString expected = entry->typed && (accepting || entry->live) ? QString::fromLatin1(entry->kept) : before;
    QTRY_COMPARE(entry->stored(*window), expected);

    delete window;
}

// File > Close with every project editor open: the editors go with the
// window, which runs nothing of theirs while it is being destroyed. Left
// untouched, they make nothing to ask about.
void TestDialogScenarios::closeWindowWithEditorsOpen()
{
    int questions = 0;
    appPrompts().question = [&](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        ++questions;
        return QMessageBox::Discard;
    };
    QPointer<ObjectMainWindow> window = openProjectWindow(QStringLiteral("closing"));
    QVERIFY(window);
    QList<QPointer<QWidget>> editors;
    for (QPushButton *button : {window->selectInputButton, window->lightTableButton, window->processImagesButton,
                                window->hotspotButton, window->viewingParameterButton, window->userdataButton}) {
        const QWidgetList before = QApplication::topLevelWidgets();
        click(button);
        // The editor is the window the click showed (which window has the
        // focus is up to a busy machine's window system).
        QPointer<QWidget> editor;
        QTRY_VERIFY([&] {
            for (QWidget *shown : QApplication::topLevelWidgets()) {
                if (shown->isVisible() && !before.contains(shown))
                    editor = shown;
            }
            return editor;
        }());
        editors << editor;
    }
    // The editors with a picture view have shown one.
    QTRY_VERIFY(window->project->config->imageProcessing->crop->width() > 0);
    clickMenuItem(window, window->closeAct);
    QTRY_VERIFY(!window);
    for (const QPointer<QWidget> &editor : editors)
        QTRY_VERIFY(!editor);
    QCOMPARE(questions, 0);
}

namespace {

// The editors that set a crop without a size to their first picture.
bool cropSetWhileShown(const QString &dialog)
{
    return dialog.startsWith(QLatin1String("hotspot editor")) || dialog.startsWith(QLatin1String("image processing"));
}

} // namespace

void TestDialogScenarios::closedUntouchedLeavesProject_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("way");
    QStringList classes;
    for (const Scenario &entry : scenarios()) {
        const QString windowClass = QString::fromLatin1(entry.windowClass);
        // The windows of the project, each once.
        if (classes.contains(windowClass) || windowClass == QLatin1String("DialogSkin2")
            || windowClass == QLatin1String("BwWebServerDialog") || windowClass == QLatin1String("DlgObjectControl")
            || windowClass == QLatin1String("DlgObjectAbout") || windowClass == QLatin1String("DialogObjectSettings"))
            continue;
        classes << windowClass;
        for (const char *way : {entry.closing == Closing::OkCancel ? "Cancel" : "OK", "Escape", "window close"})
            QTest::addRow("%s, %s", entry.name, way) << QString::fromLatin1(entry.name) << QString::fromLatin1(way);
    }
}

// A window of the project opened and closed without an edit (Cancel or its
// Close button, Escape, the window's close) leaves the project as it was:
// the same document, not modified, and the main window closes without
// asking.
void TestDialogScenarios::closedUntouchedLeavesProject()
{
    QFETCH(QString, dialog);
    QFETCH(QString, way);
    const Scenario *entry = scenario(dialog);
    QVERIFY(entry);
    QPointer<ObjectMainWindow> window = openProjectWindow(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(window);
    const QString before = window->project->saveConfigToString();
    QVERIFY(!window->project->isModified());

    QPointer<QWidget> shown;
    bool handled = false;
    QTimer handler;
    handler.setInterval(10);
    connect(&handler, &QTimer::timeout, this, [&] {
        QWidget *found = readyWindowOf(entry->windowClass);
        // The editors with a picture view close once it shows a picture.
        if (!found || (cropSetWhileShown(dialog) && window->project->config->imageProcessing->crop->width() <= 0))
            return;
        handler.stop();
        shown = found;
        handled = true;
        closeAs(found, way, entry->closing);
    });
    handler.start();
    entry->open(*window);
    QTRY_VERIFY(handled);
    QTRY_VERIFY(!shown || !shown->isVisible());

    QCOMPARE(window->project->saveConfigToString(), before);
    QVERIFY(!window->project->isModified());
    QVERIFY(!window->isWindowModified());
    clickMenuItem(window, window->closeAct);
    QTRY_VERIFY(!window);
}

void TestDialogScenarios::webServerEnterKeepsClients_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("window just opened") << "";
    QTest::newRow("speed limit typed") << "Speed Limit:";
    QTest::newRow("log clicked") << "log";
}

// Enter in the web server window restarts nothing: the server and the
// clients connected to it stay. Escape then closes the window, and the
// server goes on serving.
void TestDialogScenarios::webServerEnterKeepsClients()
{
    QFETCH(QString, before);
    QPointer<ObjectMainWindow> window = openProjectWindow(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(window);
    clickMenuItem(window, window->webServerAct);
    QPointer<QWidget> shown;
    QTRY_VERIFY((shown = visibleWindowOf("BwWebServerDialog")));
    shown->activateWindow();
    QTRY_VERIFY(shown->isActiveWindow());
    BwHttpServer *server = dlgWebserver->server();
    QVERIFY(server->isListening());
    // The client waits as long as the test needs.
    server->setIdleTimeout(600000);
    QSignalSpy serverGone(server, &QObject::destroyed);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, dlgWebserver->port());
    QVERIFY(client.waitForConnected(20000));

    if (before == QLatin1String("log"))
        clickView(shown, "QPlainTextEdit");
    else if (!before.isEmpty())
        typeInto(fieldBeside(shown, before), QStringLiteral("20"));
    QTest::keyClick(focused(shown), Qt::Key_Return);
    QTest::keyClick(focused(shown), Qt::Key_Enter, Qt::KeypadModifier);

    QVERIFY(shown->isVisible());
    QCOMPARE(serverGone.size(), 0);
    QCOMPARE(dlgWebserver->server(), server);
    QVERIFY(!shown->findChild<QPlainTextEdit *>()->toPlainText().contains(QStringLiteral("Restarting Server")));

    QTest::keyClick(focused(shown), Qt::Key_Escape);
    QTRY_VERIFY(!shown->isVisible());

    // The client connected before is answered.
    client.write("GET / HTTP/1.0\r\n\r\n");
    QByteArray answer;
    // The server ends the answer by closing the connection.
    while (client.waitForReadyRead(20000))
        answer += client.readAll();
    answer += client.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.left(200).constData());

    delete window;
}

void TestDialogScenarios::lightTableCancelAfterOtherWindows_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("way");
    QTest::newRow("nothing between, Cancel") << "" << "Cancel";
    QTest::newRow("user data between, Cancel") << "user data" << "Cancel";
    QTest::newRow("image processing between, Escape") << "image processing" << "Escape";
    QTest::newRow("viewing parameters between, window close") << "viewing parameters" << "window close";
}

// Columns 36 -> 5 in the light table sends 31 pictures to the spare table;
// another window opened and closed in between makes the main window ask
// whether the project is modified. Cancel still brings back all 36.
void TestDialogScenarios::lightTableCancelAfterOtherWindows()
{
    QFETCH(QString, between);
    QFETCH(QString, way);
    QPointer<ObjectMainWindow> window = openProjectWindow(QString::fromLatin1(QTest::currentDataTag()), 36);
    QVERIFY(window);
    BwObjectProject *project = window->project;
    QCOMPARE(project->columns, 36);

    click(window->lightTableButton);
    QPointer<QWidget> lightTable;
    QTRY_VERIFY((lightTable = visibleWindowOf("DialogObjectLightTable")));
    typeInto(fieldBeside(lightTable, QStringLiteral("Columns:")), QStringLiteral("5"));
    click(buttonNamed(lightTable, QStringLiteral("Update")));
    QCOMPARE(project->columns, 5);

    if (!between.isEmpty()) {
        const Scenario *entry = scenario(between);
        QVERIFY(entry);
        QPointer<QWidget> other;
        entry->open(*window);
        QTRY_VERIFY((other = visibleWindowOf(entry->windowClass)));
        // Closed without a change of its own, so the project ends unmodified.
        QAbstractButton *close = buttonNamed(other, QStringLiteral("Cancel"));
        click(close ? close : buttonNamed(other, QStringLiteral("Close")));
        QTRY_VERIFY(!other);
        // The main window has looked at the project since: the grid of the
        // moment is in the configuration.
        QTRY_COMPARE(project->config->input->columns(), 5);
    }

    lightTable->activateWindow();
    QTRY_VERIFY(lightTable->isActiveWindow());
    if (way == QLatin1String("Cancel"))
        click(buttonNamed(lightTable, QStringLiteral("Cancel")));
    else if (way == QLatin1String("Escape"))
        QTest::keyClick(focused(lightTable), Qt::Key_Escape);
    else
        lightTable->close();
    QTRY_VERIFY(!lightTable);

    QCOMPARE(project->columns, 36);
    QCOMPARE(project->config->input->columns(), 36);
    for (int column = 0; column < 36; ++column)
        QCOMPARE(QFileInfo(project->image(column, 0, 0, 0)->fileName).fileName(),
                 QStringLiteral("pic_%1.png").arg(column));
    QVERIFY(!project->isModified());
    QVERIFY(!window->isWindowModified());
    delete window;
}

namespace {

const char *const userDataElements[] = {"title", "description", "author", "datetime",
                                        "copyright", "source", "information", "comment"};

// The project file's user data: each element's text is the kind's text
// with the element's name in it.
QString userDataXml(const QString &kind)
{
    QString xml;
    for (const char *element : userDataElements) {
        const QString value = kind.arg(QLatin1String(element));
        xml += QStringLiteral("<%1>%2</%1>")
                   .arg(QLatin1String(element), value.toHtmlEscaped().replace(QLatin1Char('\r'), QLatin1String("&#xd;")));
    }
    return QStringLiteral("<userdata>") + xml + QStringLiteral("</userdata>");
}

// Runs the User Data dialog opened by its button, handled once it shows.
void runUserDataDialog(ObjectMainWindow *window, const std::function<void(QWidget *)> &handle)
{
    QPointer<QWidget> shown;
    bool handled = false;
    QTimer handler;
    handler.setInterval(10);
    QObject::connect(&handler, &QTimer::timeout, [&] {
        if (QWidget *found = readyWindowOf("DialogObjectUserdata")) {
            handler.stop();
            shown = found;
            handled = true;
            handle(found);
        }
    });
    handler.start();
    click(window->userdataButton);
    // The dialog goes once closed.
    if (!QTest::qWaitFor([&] { return handled && !shown; }))
        QTest::qFail("the dialog did not close", __FILE__, __LINE__);
}

} // namespace

void TestDialogScenarios::userDataKeptWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("way");
    const QList<std::pair<const char *, QString>> kinds = {
        {"long", QStringLiteral("%1 ") + QStringLiteral("word ").repeated(8400)},
        {"line breaks", QStringLiteral("%1\nsecond line\r\nthird\rfourth\n\n")},
        {"markup", QStringLiteral("<b>%1</b> &amp; & \"quoted\" 'single' <!-- no comment --> ]]> <br/>")},
        {"spaces and tabs", QStringLiteral("  %1 padded\t  ")},
        {"other breaks and spaces", QStringLiteral("%1\u00a0b\u2028c\u2029d\te")},
    };
    for (const auto &[name, kind] : kinds) {
        for (const char *way : {"OK", "Enter", "Cancel", "Escape"})
            QTest::addRow("%s, %s", name, way) << kind << QString::fromLatin1(way);
    }
}

// The User Data dialog closed without an edit, also with OK or Enter, gives
// every text back as it was: the project stays as it was and unmodified.
void TestDialogScenarios::userDataKeptWhole()
{
    QFETCH(QString, kind);
    QFETCH(QString, way);
    QPointer<ObjectMainWindow> window =
        openProjectWindow(QString::fromLatin1(QTest::currentDataTag()), 3, userDataXml(kind));
    QVERIFY(window);
    SfgConfigObjectUserdata *userdata = window->project->config->userdata;
    for (const char *element : userDataElements)
        QCOMPARE(userdata->readValueString(element, QString()), kind.arg(QLatin1String(element)));
    const QString before = window->project->saveConfigToString();
    QVERIFY(!window->project->isModified());

    runUserDataDialog(window, [&](QWidget *dialog) { closeAs(dialog, way, Closing::OkCancel); });

    QCOMPARE(window->project->saveConfigToString(), before);
    QVERIFY(!window->project->isModified());
    QVERIFY(!window->isWindowModified());
    delete window;
}

// A description of many lines reads whole in the dialog; typed at its end,
// it keeps every line and character before, and OK stores it.
void TestDialogScenarios::descriptionEditedWhole()
{
    const QString description = QStringLiteral("Line %1: the <b>rim</b> & \"foot\",\u00a0seen\u2028from the side.\n")
                                    .repeated(700)
                                    .arg(QStringLiteral("of the vase"));
    QPointer<ObjectMainWindow> window = openProjectWindow(
        QStringLiteral("edited"), 3,
        QStringLiteral("<userdata><title>Vase</title><description>%1</description></userdata>")
            .arg(description.toHtmlEscaped()));
    QVERIFY(window);
    QCOMPARE(window->project->config->userdata->description(), description);

    QString shown;
    runUserDataDialog(window, [&](QWidget *dialog) {
        QWidget *field = fieldBeside(dialog, QStringLiteral("Description:"));
        if (!field)
            return;
        shown = field->property(field->inherits("QLineEdit") ? "text" : "plainText").toString();
        QTest::mouseClick(field, Qt::LeftButton);
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral(" More"));
        // Enter in the description starts a new line.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("<i>end</i>"));
        click(buttonNamed(dialog, QStringLiteral("OK")));
    });
    // Line separators and no-break spaces show as the editor shows them.
    QCOMPARE(shown.size(), description.size());
    QCOMPARE(window->project->config->userdata->description(), description + QStringLiteral(" More\n<i>end</i>"));
    QCOMPARE(window->project->config->userdata->title(), QStringLiteral("Vase"));
    QVERIFY(window->isWindowModified());
    delete window;
}

QTEST_MAIN(TestDialogScenarios)
#include "tst_dialogscenarios.moc"
