/*
 * Opens DialogObjectSettings against a QSettings store that is cleared before every slot, and
 * checks what it shows and what updateUIToData, accept, reject and the reset button write back.
 * Widgets are found by object name or, for check boxes, by their visible text through check, so
 * these tests depend on those labels. The tests read the texts collected in FakePrompts to count
 * prompts such as the restart notice. Stored keys are compared as a sorted list, so the exact set
 * of written keys is part of what is tested.
 */
#include "dialogs/project/dialogobjectsettings.h"

#include "dialogtestsupport.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "skin/skin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

namespace {

// Returns the first check box whose text equals text, or nullptr; callers dereference the result
// directly, so the label must exist.
QCheckBox *check(QDialog &dialog, const QString &text)
{
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// The list is sorted so the comparison does not depend on the order in which QSettings lists its
// keys.
QStringList storedKeys()
{
    QStringList keys = QSettings().allKeys();
    keys.sort();
    return keys;
}

} // namespace

class TestDialogObjectSettings : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void defaultsOfAnEmptyStore();
    void okWritesEveryKeyButLanguageAndUnchangedFolders();
    void languageChangeAsksForARestart();
    void languagesByOwnName();
    void changedFolderIsStored();
    void resetWarningsActsAtOnce();
};

void TestDialogObjectSettings::defaultsOfAnEmptyStore()
{
    DialogObjectSettings dialog;
    QComboBox *language = dialog.findChild<QComboBox *>("language");
    // With nothing stored, the current item is the system default, and item 1 carries the code
    // "en".
    QCOMPARE(language->currentText(), QStringLiteral("System Default"));
    QCOMPARE(language->itemData(1).toString(), QStringLiteral("en"));
    const QStringList on = {"Confirm overwrite", "Create after setting parameters", "Check for updates every 7 days",
                            "Hide file toolbar", "Quit with last window closed", "Use integrated web server",
                            "Only local host"};
    const QStringList off = {"Save TIFF files compressed", "Include beta versions",
                             "Show debug messages in log window", "Remember open properties panels"};
    for (const QString &text : on)
        QVERIFY2(check(dialog, text)->isChecked(), qPrintable(text));
    for (const QString &text : off)
        QVERIFY2(!check(dialog, text)->isChecked(), qPrintable(text));
    QVERIFY(check(dialog, QStringLiteral("Include beta versions"))->isEnabled());
    QCOMPARE(dialog.findChild<QComboBox *>("filter")->currentText(), QStringLiteral("Mitchell"));
    QSpinBox *port = dialog.findChild<QSpinBox *>("port");
    // An empty store shows the port as "auto" instead of a number, and the arrows step by 100.
    QCOMPARE(port->text(), QStringLiteral("auto"));
    QCOMPARE(port->singleStep(), 100);
    QCOMPARE(dialog.findChild<QSpinBox *>("previewSize")->value(), 256);
    QCOMPARE(dialog.findChild<QLineEdit *>("outputFolder")->text(), QStringLiteral("output"));
    QCOMPARE(dialog.findChild<QLineEdit *>("outputSuffix")->text(), QStringLiteral("_out"));
    // The first folder field is the skin folder, which defaults to Skin::defaultSkinDirectory().
    QCOMPARE(dialog.findChildren<BwFileLineEdit *>()[0]->text(), Skin::defaultSkinDirectory().absolutePath());

    // Unchecking the update check disables the beta choice at once.
    check(dialog, QStringLiteral("Check for updates every 7 days"))->setChecked(false);
    QVERIFY(!check(dialog, QStringLiteral("Include beta versions"))->isEnabled());
}

void TestDialogObjectSettings::okWritesEveryKeyButLanguageAndUnchangedFolders()
{
    FakePrompts prompts;
    DialogObjectSettings dialog;
    check(dialog, QStringLiteral("Check for updates every 7 days"))->setChecked(false);
    // A disabled check box can still be set from code, and its state is stored even with the
    // update check off.
    check(dialog, QStringLiteral("Include beta versions"))->setChecked(true);
    check(dialog, QStringLiteral("Quit with last window closed"))->setChecked(false);
    dialog.findChild<QSpinBox *>("port")->setValue(8123);
    // updateUIToData writes the store without closing the dialog; an unchanged language must not
    // prompt.
    dialog.updateUIToData();
    QCOMPARE(prompts.texts.size(), 0);
    // Exactly these 16 keys are written: general/language and the folder keys are absent because
    // neither was changed.
    QCOMPARE(storedKeys(), QStringList({"capture/showdebuglog", "general/compresstiff", "general/outputfolder",
                                        "general/outputsuffix", "general/previewsize", "general/quitlastwindow",
                                        "image/filter", "output/confirmoverwrite", "output/immediatecreate",
                                        "skineditor/rememberpropertiesopen", "toolbar/hidefiles",
                                        "versioncheck/enabled", "versioncheck/enabledbeta", "webserver/enabled",
                                        "webserver/localonly", "webserver/port"}));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("versioncheck/enabledbeta")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("webserver/port")).toInt(), 8123);
    QCOMPARE(settings.value(QStringLiteral("general/quitlastwindow")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("image/filter")).toInt(), 12);
}

// Each catalogue names its language in that language; the list is in the
// order of those names, English among them.
void TestDialogObjectSettings::languagesByOwnName()
{
    // Points the catalogue search at the resource folder before the dialog reads it.
    QSettings().setValue(QStringLiteral("general/languagepath"), QStringLiteral(":/languages"));
    DialogObjectSettings dialog;
    QComboBox *language = dialog.findChild<QComboBox *>("language");
    QStringList items;
    QStringList codes;
    for (int i = 0; i < language->count(); ++i) {
        items << language->itemText(i);
        codes << language->itemData(i).toString();
    }
    // Each name is followed by U+202D (left-to-right override), so the bracketed code keeps its
    // order after right-to-left names such as the Arabic one; sv has no name of its own and shows
    // only its code, at the end.
    const QStringList expected{QStringLiteral("System Default"),
                               QStringLiteral("Deutsch \u202D(de)"),
                               QStringLiteral("English \u202D(en)"),
                               QStringLiteral("Português (Brasil) \u202D(pt_BR)"),
                               QStringLiteral("Ελληνικά \u202D(el)"),
                               QStringLiteral("العربية \u202D(ar)"),
                               QStringLiteral("\u202D(sv)")};
    QCOMPARE(items, expected);
    // The item data is the language code, which is empty for the system default.
    QCOMPARE(codes, (QStringList{QString(), "de", "en", "pt_BR", "el", "ar", "sv"}));
}

void TestDialogObjectSettings::languageChangeAsksForARestart()
{
    FakePrompts prompts;
    {
        DialogObjectSettings dialog;
        // Index 1 is English, so the store gets "en" and the user is told to restart.
        dialog.findChild<QComboBox *>("language")->setCurrentIndex(1);
        dialog.updateUIToData();
    }
    QCOMPARE(prompts.texts, QStringList{"You need to restart the application to enable the selected language."});
    QCOMPARE(QSettings().value(QStringLiteral("general/language")).toString(), QStringLiteral("en"));
    DialogObjectSettings again;
    // Reopening selects the stored language, and saving it again adds no second prompt.
    QCOMPARE(again.findChild<QComboBox *>("language")->currentIndex(), 1);
    again.updateUIToData();
    QCOMPARE(prompts.texts.size(), 1);

    // A stored language without a catalogue falls back to the system default.
    QSettings().setValue(QStringLiteral("general/language"), QStringLiteral("xx"));
    DialogObjectSettings unknown;
    QCOMPARE(unknown.findChild<QComboBox *>("language")->currentIndex(), 0);
    // Saving moves the value from "xx" to the empty default, which counts as a change and prompts
    // once more.
    unknown.updateUIToData();
    QCOMPARE(prompts.texts.size(), 2);
    QCOMPARE(QSettings().value(QStringLiteral("general/language")).toString(), QString());
}

void TestDialogObjectSettings::changedFolderIsStored()
{
    DialogObjectSettings dialog;
    const QList<BwFileLineEdit *> folders = dialog.findChildren<BwFileLineEdit *>();
    // There are four folder fields with the skin folder first; index 2 is the HTML template folder
    // and index 3 the turntable folder.
    QCOMPARE(folders.size(), 4);
    folders[2]->setText(QStringLiteral("/my/templates"));
    // A cleared field is still stored, as an empty string, while the untouched skin folder writes
    // no key.
    folders[3]->clear();
    dialog.updateUIToData();
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("general/html/dir")).toString(), QStringLiteral("/my/templates"));
    QVERIFY(settings.contains(QStringLiteral("general/turntable/dir")));
    QCOMPARE(settings.value(QStringLiteral("general/turntable/dir")).toString(), QString());
    QVERIFY(!settings.contains(QStringLiteral("general/skin/dir")));
}

void TestDialogObjectSettings::resetWarningsActsAtOnce()
{
    QSettings().setValue(QStringLiteral("ignoremessage/abc"), true);
    QSettings().setValue(QStringLiteral("webserver/port"), 80);
    DialogObjectSettings dialog;
    // Reset warnings takes effect on click: a later reject does not bring back the removed
    // ignoremessage keys, and it leaves the other stored values as they were.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Reset warnings"))
            button->click();
    }
    dialog.reject();
    QVERIFY(!QSettings().contains(QStringLiteral("ignoremessage/abc")));
    QCOMPARE(QSettings().value(QStringLiteral("webserver/port")).toInt(), 80);
}

QTEST_MAIN(TestDialogObjectSettings)
#include "tst_dialogobjectsettings.moc"
