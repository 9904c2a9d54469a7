#include "appfixture.h"

#include "app/objectmainwindow.h"
#include "capture/widgets/bwcaptureowner.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "dialogs/project/dialogobjectlighttable.h"
#include "hotspots/dialogobjecthotspot.h"
#include "imageprocessing/dialogimageprocessing.h"
#include "project/bwobjectproject.h"
#include "skin/skinconfigmaps.h"
#include "skineditor/window/dialogskin2.h"
#include "webserver/widgets/bwwebserverdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QMultiHash>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Owner : BwCaptureOwner
{
    BwObjectProject *captureProject() override { return project; }
    bool checkModifiedSave() override { return true; }
    QString defaultProjectFilename() override { return QString(); }
    void clearNewProjectFlag() override {}
    void updateLabels() override {}
    void resetOutputBoxes() override {}
    BwObjectProject *project = nullptr;
};

// "Select&All..." reads "select all".
QString plain(QString text)
{
    text.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
    return text.simplified().toLower();
}

// The words an action bound to a standard key must use: its enum name split
// at capitals ("SelectAll" is "select all"), with the few names that read
// differently in a menu.
QStringList meaningWords(QKeySequence::StandardKey key)
{
    switch (key) {
    case QKeySequence::HelpContents:
        return {QStringLiteral("help")};
    case QKeySequence::Delete:
        return {QStringLiteral("delete"), QStringLiteral("remove")};
    default:
        break;
    }
    const QString name = QString::fromLatin1(QMetaEnum::fromType<QKeySequence::StandardKey>().valueToKey(key));
    QString words = name;
    words.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1 \\2"));
    return {words.toLower()};
}

// Every standard key binding of this platform with the standard keys it stands for.
QMultiHash<QKeySequence, QKeySequence::StandardKey> standardBindings()
{
    QMultiHash<QKeySequence, QKeySequence::StandardKey> bindings;
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const auto key = QKeySequence::StandardKey(keys.value(i));
        if (key == QKeySequence::UnknownKey)
            continue;
        for (const QKeySequence &sequence : QKeySequence::keyBindings(key))
            bindings.insert(sequence, key);
    }
    return bindings;
}

// Problems of one window: a standard key used for something else, or one key
// on two actions.
QStringList shortcutProblems(QWidget *window)
{
    const QMultiHash<QKeySequence, QKeySequence::StandardKey> standard = standardBindings();
    QStringList problems;
    const auto check = [&](const QKeySequence &sequence, const QString &what) {
        const QList<QKeySequence::StandardKey> meanings = standard.values(sequence);
        if (meanings.isEmpty())
            return;
        for (QKeySequence::StandardKey meaning : meanings) {
            for (const QString &word : meaningWords(meaning)) {
                if (plain(what).contains(word))
                    return;
            }
        }
        problems << QStringLiteral("%1 on \"%2\"").arg(sequence.toString(), what);
    };
    QHash<QKeySequence, QString> taken;
    for (QAction *action : window->findChildren<QAction *>()) {
        const QString what = action->text().isEmpty() ? action->toolTip() : action->text();
        QList<QKeySequence> own;
        for (const QKeySequence &sequence : action->shortcuts()) {
            check(sequence, what);
            // Qt finds the key twice and, as with two actions, runs neither.
            if (own.contains(sequence))
                problems << QStringLiteral("%1 twice on \"%2\"").arg(sequence.toString(), what);
            own << sequence;
            if (taken.contains(sequence) && taken.value(sequence) != what)
                problems << QStringLiteral("%1 on \"%2\" and \"%3\"").arg(sequence.toString(), taken.value(sequence), what);
            taken.insert(sequence, what);
        }
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->shortcut().isEmpty())
            check(button->shortcut(), button->text().isEmpty() ? button->toolTip() : button->text());
    }
    return problems;
}

// The access key of a menu entry's text, in lower case; empty when it has none.
QString accessKey(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QString();
}

// The window of that name, for the project of main (main itself for "main window").
std::unique_ptr<QWidget> makeWindow(const QString &window, ObjectMainWindow &main)
{
    BwObjectProject *project = main.project;
    if (window == QLatin1String("image processing"))
        return std::make_unique<DialogImageProcessing>(project, nullptr);
    if (window == QLatin1String("skin editor"))
        return std::make_unique<DialogSkin2>(nullptr, nullptr);
    if (window == QLatin1String("hotspots"))
        return std::make_unique<DialogObjectHotspot>(project, nullptr);
    if (window == QLatin1String("light table"))
        return std::make_unique<DialogObjectLightTable>(project, nullptr);
    if (window == QLatin1String("capture")) {
        auto owner = std::make_unique<Owner>();
        owner->project = project;
        return std::make_unique<DlgObjectControl>(std::move(owner));
    }
    if (window == QLatin1String("web server"))
        return std::make_unique<BwWebServerDialog>(nullptr);
    return nullptr;
}

const char *const windowNames[] = {"main window", "image processing", "skin editor", "hotspots", "light table",
                                   "capture", "web server"};

} // namespace

// Standard keys keep their standard meaning in every window, and no key
// stands for two things (or twice for one) in one window.
class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppFixture::initTestCase();
        initConfigMaps();
    }
    void init() { AppFixture::init(); }
    void standardKeysKeepTheirMeaning_data();
    void standardKeysKeepTheirMeaning();
    void accessKeysUnique_data();
    void accessKeysUnique();
    void cleanupTestCase() { installTranslations(QStringLiteral("en"), QStringLiteral(":/translations")); }
};

void TestShortcuts::standardKeysKeepTheirMeaning_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : windowNames)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestShortcuts::standardKeysKeepTheirMeaning()
{
    QFETCH(QString, window);
    ObjectMainWindow main;
    const std::unique_ptr<QWidget> other = makeWindow(window, main);
    const QStringList problems = shortcutProblems(other ? other.get() : &main);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestShortcuts::accessKeysUnique_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("window");
    for (const char *code : {"en", "ar", "de", "el", "es", "fa", "fr", "it", "nl", "pl", "pt", "pt_BR", "ru", "sv",
                             "uk", "zh_CN", "zh_TW"}) {
        for (const char *name : windowNames)
            QTest::addRow("%s %s", code, name) << QString::fromLatin1(code) << QString::fromLatin1(name);
    }
}

// In every language, no two entries of one menu (or of the menu bar) share
// an access key: Alt and the key would reach only the first of them.
void TestShortcuts::accessKeysUnique()
{
    QFETCH(QString, code);
    QFETCH(QString, window);
    QCOMPARE(AppFixture::startIn(code), code != QLatin1String("en"));
    ObjectMainWindow main;
    const std::unique_ptr<QWidget> other = makeWindow(window, main);
    QWidget *shown = other ? other.get() : &main;
    QStringList problems;
    QList<QPair<QString, QList<QAction *>>> menus;
    for (QMenuBar *bar : shown->findChildren<QMenuBar *>())
        menus.append({QStringLiteral("menu bar"), bar->actions()});
    for (QMenu *menu : shown->findChildren<QMenu *>())
        menus.append({menu->title(), menu->actions()});
    for (const auto &[title, actions] : std::as_const(menus)) {
        QMultiMap<QString, QString> byKey;
        for (QAction *action : actions) {
            const QString key = accessKey(action->text());
            if (!key.isEmpty())
                byKey.insert(key, action->text());
        }
        for (const QString &key : byKey.uniqueKeys()) {
            if (byKey.count(key) > 1)
                problems << QStringLiteral("\"%1\": %2").arg(title, byKey.values(key).join(QStringLiteral(", ")));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
