/*
 * Tests the live skin preview from end to end: the HTML page it generates, the rule for which
 * navigations are handed to the desktop, and a real web view that loads a skin, follows edits and
 * reacts to clicks and keys. Most tests build a Skin in memory, open a SkinPreview on it and wait
 * for its pageLoaded signal. They then read the rendered text back through JavaScript with the
 * evaluate and showsText helpers. Edits reach the page through updatePreviewFiles, either called
 * directly or driven by the editor window's property panel and undo stack. Some tests change
 * global state: PATH, the application-wide prompt hooks and DialogSkin2's static factories.
 */
#include "skineditor/preview/bwwebpage.h"
#include "skineditor/preview/previewpage.h"
#include "skineditor/preview/skinpreview.h"

#include "foundation/widgets/appprompts.h"
#include "skin/skin.h"
#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementtext.h"
#include "skineditor/panels/skinproperties.h"
#include "skineditor/skinmodel2.h"
#include "skineditor/window/dialogskin2.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUndoStack>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

namespace {

// Runs a script in the preview's page and waits for its result.
QVariant evaluate(QWebEngineView *view, const QString &script)
{
    // runJavaScript answers asynchronously, so the callback sets done and qWaitFor keeps the event
    // loop running for up to 10 seconds.
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}

// Reads the visible text of the div the generated page creates with id container.
const QString bodyText = QStringLiteral("document.getElementById('container').innerText");

// Waits until the page's text contains wanted; says what it showed instead when it never does.
bool showsText(QWebEngineView *view, const QString &wanted)
{
    QString seen;
    // Each poll runs the script again and keeps its last answer in seen, so the warning can report
    // what was actually shown. A single poll can itself wait up to 10 seconds inside the 30-second
    // limit.
    if (QTest::qWaitFor([&] { return (seen = evaluate(view, bodyText).toString()).contains(wanted); }, 30000))
        return true;
    qWarning("the preview shows \"%s\", not \"%s\"", qPrintable(seen), qPrintable(wanted));
    return false;
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the test of the
// same name.
class TestSkinPreview : public QObject
{
    Q_OBJECT

private slots:
    void pageRunsPlayerAndSkinAtWindowSize();
    void desktopNavigation_data();
    void desktopNavigation();
    void linkWithoutBrowserIsTold_data();
    void linkWithoutBrowserIsTold();
    void showsSkinAndFollowsEdits();
    void editsWithinOneTickMakeOneGeneration();
    void folderIsPrivateAndRemoved();
    void followsEditsInTheEditorWindow();
    void escapeInThePageClosesIt();
};

void TestSkinPreview::pageRunsPlayerAndSkinAtWindowSize()
{
    // Both paths contain a space, so the checks below also prove that it is written as %20. They
    // also prove that the skin script URL is the skin folder URL with skin.js appended.
    const QString html = previewPageHtml(QUrl::fromLocalFile(QStringLiteral("/tmp/p x/player.js")),
                                         QUrl::fromLocalFile(QStringLiteral("/tmp/p x/3/")), 800, 600);
    const int player = html.indexOf(QStringLiteral("src=\"file:///tmp/p%20x/player.js\""));
    const int skin = html.indexOf(QStringLiteral("src=\"file:///tmp/p%20x/3/skin.js\""));
    const int container = html.indexOf(QStringLiteral("<div id=\"container\" style=\"width:800px;height:600px;\">"));
    const int start = html.indexOf(QStringLiteral("object=new spinforgePlayer(\"container\");"
                                                  "skin=new spinforgeSkin(object, \"file:///tmp/p%20x/3/\");"
                                                  "object.readConfigString(\"<vrobject></vrobject>\");"));
    // indexOf returns -1 when a piece is missing, so this check and each later greater-than check
    // also prove presence. Together they fix the order: player script, skin script, an 800 by 600
    // container, then the start-up code that uses all three.
    QVERIFY(player > 0);
    QVERIFY(skin > player);
    QVERIFY(container > skin);
    QVERIFY(start > container);
}

void TestSkinPreview::desktopNavigation_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("desktop");

    // Only link clicks on web or mail addresses go to the desktop. File and javascript links stay
    // in the page, as does the same https address when it arrives as a redirect, is typed or comes
    // from a form.
    const int click = QWebEnginePage::NavigationTypeLinkClicked;
    QTest::newRow("https link") << "https://example.org/a" << click << true;
    // The upper-case scheme checks that the scheme is matched without regard to case.
    QTest::newRow("http link") << "HTTP://example.org/" << click << true;
    QTest::newRow("mail link") << "mailto:someone@example.org" << click << true;
    QTest::newRow("file link") << "file:///etc/passwd" << click << false;
    QTest::newRow("script link") << "javascript:alert(1)" << click << false;
    QTest::newRow("page script navigation") << "https://example.org/" << int(QWebEnginePage::NavigationTypeRedirect)
                                            << false;
    QTest::newRow("typed") << "https://example.org/" << int(QWebEnginePage::NavigationTypeTyped) << false;
    QTest::newRow("form") << "https://example.org/" << int(QWebEnginePage::NavigationTypeFormSubmitted) << false;
}

void TestSkinPreview::desktopNavigation()
{
    QFETCH(QString, url);
    QFETCH(int, type);
    QFETCH(bool, desktop);
    // The navigation type travels through the data column as an int and is cast back here.
    QCOMPARE(BwWebPage::opensOnDesktop(QUrl(url), QWebEnginePage::NavigationType(type)), desktop);
}

void TestSkinPreview::linkWithoutBrowserIsTold_data()
{
    QTest::addColumn<QString>("window");
    // The empty value and _blank cover both the same-window and the new-window branch of the
    // goto-URL action.
    QTest::newRow("in the page's own window") << QString();
    QTest::newRow("in a new window") << QStringLiteral("_blank");
}

// A click on a skin element whose action opens an address, on a desktop
// whose handler finds no browser: the user is told.
void TestSkinPreview::linkWithoutBrowserIsTold()
{
    QFETCH(QString, window);
    QTemporaryDir bin;
    QFile handler(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(handler.open(QIODevice::WriteOnly));
    // The fake handler prints the usual no-method error to stderr and exits with status 3. It is
    // executable by its owner only.
    handler.write("#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
    handler.close();
    QVERIFY(handler.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // Prepending the folder makes this xdg-open the first one found on PATH.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    QStringList warnings;
    // Records each warning as title/text instead of showing a dialog.
    appPrompts().warning = [&](QWidget *, const QString &title, const QString &text) {
        warnings << title + QLatin1Char('/') + text;
    };
    // Puts back PATH and the default prompts even when a check returns early.
    auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        appPrompts() = AppPrompts();
    });

    Skin skin;
    skin.setWindowSize(320, 200);
    auto *link = new SkinElementText(&skin);
    link->id = QStringLiteral("link");
    link->text = QStringLiteral("Visit the shop");
    link->width = 120;
    link->height = 30;
    auto *action = new SkinElementAction(link);
    action->source = ActionSourceClick;
    action->type = ActionGotoUrl;
    action->actionValue = QStringLiteral("https://shop.example.org/teapot");
    action->actionValue2 = window;
    link->actions << action;
    skin.root->addElement(link);

    SkinPreview preview(QStringLiteral("shop.bwsk"), &skin, nullptr);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QSignalSpy loaded(&preview, &SkinPreview::pageLoaded);
    // On timeout the failure message is the preview's own problem text.
    QVERIFY2(loaded.wait(30000), qPrintable(preview.problem()));
    QVERIFY(showsText(preview.webView(), QStringLiteral("Visit the shop")));
    // Finds the element whose bwId is link and returns the centre of its box in page coordinates,
    // which the click below uses directly.
    const QVariantList box = evaluate(preview.webView(),
                                      QStringLiteral("(() => { const r = [...document.querySelectorAll('.bwskin')]"
                                                     ".find((e) => e.bwId === 'link').getBoundingClientRect();"
                                                     " return [r.left + r.width / 2, r.top + r.height / 2]; })()"))
                                 .toList();
    QCOMPARE(box.size(), 2);
    // The focus proxy is the widget that actually receives input for the web view, so the click is
    // sent to it.
    QWidget *surface = preview.webView()->focusProxy();
    QVERIFY(surface);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(box.at(0).toInt(), box.at(1).toInt()));

    // Exactly one warning is expected. Its title is Web Browser and its text carries both the
    // address and the handler's error output.
    QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 20000);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Web Browser/")), qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(QStringLiteral("https://shop.example.org/teapot")), qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(QStringLiteral("no method available")), qPrintable(warnings.first()));
    // The preview still shows the skin.
    QVERIFY(showsText(preview.webView(), QStringLiteral("Visit the shop")));
}

void TestSkinPreview::showsSkinAndFollowsEdits()
{
    Skin skin;
    skin.setWindowSize(320, 200);
    auto *text = new SkinElementText(&skin);
    text->id = QStringLiteral("greeting");
    text->text = QStringLiteral("Hello preview");
    skin.root->addElement(text);

    SkinPreview preview(QStringLiteral("demo.bwsk"), &skin, nullptr);
    preview.show();
    QSignalSpy loaded(&preview, &SkinPreview::pageLoaded);
    QVERIFY2(loaded.wait(30000), qPrintable(preview.problem()));
    // The first argument of pageLoaded is the success flag.
    QCOMPARE(loaded.last().at(0).toBool(), true);
    QVERIFY(preview.problem().isEmpty());

    QVERIFY(showsText(preview.webView(), QStringLiteral("Hello preview")));
    QCOMPARE(evaluate(preview.webView(), QStringLiteral("document.getElementById('container').style.width")).toString(),
             QStringLiteral("320px"));

    // Changing the element does nothing by itself; updatePreviewFiles pushes the edit. The check
    // at 207 proves the old text was replaced, not added to.
    text->text = QStringLiteral("Changed text");
    preview.updatePreviewFiles();
    QVERIFY(showsText(preview.webView(), QStringLiteral("Changed text")));
    QVERIFY(!evaluate(preview.webView(), bodyText).toString().contains("Hello preview"));
}

void TestSkinPreview::editsWithinOneTickMakeOneGeneration()
{
    Skin skin;
    SkinPreview preview(QString(), &skin, nullptr);
    // Building the preview asks for files once. Ten calls in a row must then produce only one more
    // request and one more load.
    QSignalSpy requests(&preview, &SkinPreview::signalUpdateFiles);
    QSignalSpy loaded(&preview, &SkinPreview::pageLoaded);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(requests.count(), 1);

    for (int i = 0; i < 10; ++i)
        preview.updatePreviewFiles();
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 2, 30000);
    // Two more ticks of the preview's clock ask for nothing more.
    QSignalSpy ticks(preview.findChild<QTimer *>(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 30000);
    QCOMPARE(requests.count(), 2);
    QCOMPARE(loaded.count(), 2);
}

void TestSkinPreview::folderIsPrivateAndRemoved()
{
    Skin skin;
    QPointer<SkinPreview> preview = new SkinPreview(QString(), &skin, nullptr);
    const QString folder = preview->previewFolder();
    // The folder must start with the preview prefix and give no read or write access to others and
    // no read access to the group.
    QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("bwsw_skinpreview_")));
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
             QFileDevice::Permissions());
    QSignalSpy loaded(preview.data(), &SkinPreview::pageLoaded);
    QVERIFY(loaded.wait(30000));
    // The first generation is written to the subfolder 1.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/1/skin.js")));

    preview->close();
    // Closing deletes the preview, which clears the QPointer; deleting it must remove the folder.
    QVERIFY(QTest::qWaitFor([&] { return preview.isNull(); }, 5000));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestSkinPreview::followsEditsInTheEditorWindow()
{
    // These factories are static, so the setting stays for the later tests.
    DialogSkin2::setPropertyPanelFactory(&SkinProperties::create);
    DialogSkin2::setLivePreviewFactory(&SkinPreview::create);
    auto *window = new DialogSkin2(nullptr, nullptr);
    // Keeps the window alive after closing, because the test deletes it itself at the end.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    SkinModel2 *model = window->model();
    auto *text = new SkinElementText(model);
    text->id = QStringLiteral("caption");
    text->text = QStringLiteral("Before the edit");
    model->root->addElement(text);
    window->show();

    window->slotLivePreview();
    auto *preview = window->findChild<SkinPreview *>();
    QVERIFY(preview);
    // A second call must reuse the open preview, not add another.
    window->slotLivePreview();
    QCOMPARE(window->findChildren<SkinPreview *>().size(), 1);
    QSignalSpy loaded(preview, &SkinPreview::pageLoaded);
    QVERIFY(loaded.wait(30000));
    QVERIFY(showsText(preview->webView(), QStringLiteral("Before the edit")));

    // The edit goes through the property panel and the window's undo stack.
    model->selectElement(text);
    // Selecting and activating the element fills the property panel with its fields, including the
    // QTextEdit named text.
    model->setActiveElement(text);
    auto *box = window->propertyPanel()->findChild<QTextEdit *>(QStringLiteral("text"));
    QVERIFY(box);
    // The panel writes the edit through one undo command, and the preview must follow without the
    // test calling updatePreviewFiles.
    box->setPlainText(QStringLiteral("After the edit"));
    QCOMPARE(text->text, QStringLiteral("After the edit"));
    QCOMPARE(window->undoStack()->count(), 1);
    QVERIFY(showsText(preview->webView(), QStringLiteral("After the edit")));

    // Undo restores the old text, and the preview follows again.
    window->undoStack()->undo();
    QVERIFY(showsText(preview->webView(), QStringLiteral("Before the edit")));
    // When the variable is set, its value is used as a path prefix for two screenshots.
    if (qEnvironmentVariableIsSet("SKINPREVIEW_SCREENSHOT")) {
        preview->grab().save(qEnvironmentVariable("SKINPREVIEW_SCREENSHOT") + QStringLiteral("-preview.png"));
        window->grab().save(qEnvironmentVariable("SKINPREVIEW_SCREENSHOT") + QStringLiteral("-editor.png"));
    }
    // Marks the undo stack clean before the window is destroyed.
    window->undoStack()->setClean();
    delete window;
}

// Escape pressed while the page has the keyboard closes the preview, as it
// closes the program's other windows.
void TestSkinPreview::escapeInThePageClosesIt()
{
    DialogSkin2::setLivePreviewFactory(&SkinPreview::create);
    DialogSkin2 window(nullptr, nullptr);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.slotLivePreview();
    QPointer<SkinPreview> preview = window.findChild<SkinPreview *>();
    QVERIFY(preview);
    QSignalSpy loaded(preview.data(), &SkinPreview::pageLoaded);
    QVERIFY(loaded.wait(30000));
    preview->activateWindow();
    preview->webView()->setFocus();
    // Keys go to the focus proxy when there is one, because that widget holds the keyboard.
    QWidget *page = preview->webView()->focusProxy() ? preview->webView()->focusProxy() : preview->webView();
    QTRY_VERIFY(page->hasFocus());
    QTest::keyClick(page, Qt::Key_Escape);
    // The preview counts as closed whether it was deleted or only hidden.
    QTRY_VERIFY(!preview || !preview->isVisible());
    window.undoStack()->setClean();
}

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestSkinPreview)
#include "tst_skinpreview.moc"
