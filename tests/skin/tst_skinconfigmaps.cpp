/*
 * Checks the keyword tables that turn skin config words into element, action, source and modifier
 * enum values and back. initConfigMaps fills the tables before any test runs. configValue reads a
 * keyword and returns the caller's fallback when the keyword is unknown. configKeyword writes a
 * value as the first keyword stored for it, or as its default when the value has none. The tests
 * cover table sizes, full text-to-value-to-text round trips, and the stored order when one value
 * has two keywords.
 */
#include "skin/skinconfigmaps.h"

#include <QTest>

class TestSkinConfigMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigMaps(); }
    void sizes();
    void lookups_data();
    void lookups();
    void toggleKeywordsOrder();
};

void TestSkinConfigMaps::sizes()
{
    // Sizes count entries, not distinct values: the action table's 73 include both keywords stored
    // under ActionToggleFullscreen.
    QCOMPARE(elementTypeMap.size(), 13);
    QCOMPARE(actionTypeMap.size(), 73);
    QCOMPARE(actionSourceMap.size(), 19);
    QCOMPARE(modifierTypeMap.size(), 6);
    QCOMPARE(modifierSourceMap.size(), 11);
    // No keyword under two values.
    QSet<QString> words;
    for (const QString &word : actionTypeMap)
        words.insert(word);
    QCOMPARE(words.size(), 73);
    // A second initConfigMaps call must leave the tables as they were; if it appended again, the
    // action count would climb past 73.
    initConfigMaps();
    QCOMPARE(actionTypeMap.size(), 73);
}

// table, keyword read, value it reads as, keyword that value writes
void TestSkinConfigMaps::lookups_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("toogle fullscreen") << "action" << "tooglefullscreen" << 12 << "tooglefullscreen";
    // Both spellings read as 12, but 12 writes back as the first keyword stored for it, so text
    // loaded as 'togglefullscreen' is saved as 'tooglefullscreen'.
    QTest::newRow("toggle fullscreen") << "action" << "togglefullscreen" << 12 << "tooglefullscreen";
    // These toggle actions accept the 'toggle' spelling only as input; 17, 25 and 41 are written
    // in the 'toogle' form.
    QTest::newRow("toggle position") << "action" << "toggleposition" << 17 << "toogleposition";
    QTest::newRow("toggle autorotate") << "action" << "toggleautorotate" << 25 << "toogleautorotate";
    QTest::newRow("toggle visible") << "action" << "togglevisible" << 41 << "tooglevisible";
    QTest::newRow("play is 34") << "action" << "play" << 34 << "play";
    // Rotation stores only the 'toggle' spelling, so 'toogglerotation' below is unknown, reads as
    // the fallback 0 and writes as 'none'.
    QTest::newRow("toggle rotation single") << "action" << "togglerotation" << 22 << "togglerotation";
    QTest::newRow("toogle rotation unknown") << "action" << "toogglerotation" << 0 << "none";
    QTest::newRow("legacy rotatepan") << "action" << "rotatepan" << 1000 << "rotatepan";
    QTest::newRow("legacy moveyfov") << "action" << "moveyfov" << 1014 << "moveyfov";
    // Source keywords match exactly: 'maouseup' is the stored word, while 'mouseup', 'Click',
    // 'click ' with a trailing blank and the empty string all fall back to 0.
    QTest::newRow("maouseup") << "source" << "maouseup" << 7 << "maouseup";
    QTest::newRow("mouseup unknown") << "source" << "mouseup" << 0 << "none";
    QTest::newRow("Click case") << "source" << "Click" << 0 << "none";
    QTest::newRow("click blank") << "source" << "click " << 0 << "none";
    QTest::newRow("empty source") << "source" << "" << 0 << "none";
    QTest::newRow("click") << "source" << "click" << 3 << "click";
    QTest::newRow("deactivate") << "source" << "deactivate" << 18 << "deactivate";
    // In the modifier tables 'none' reads as 0 yet 0 writes an empty keyword, so these rows expect
    // 0 to come from the fallback with no keyword stored for it.
    QTest::newRow("modifier none") << "modtype" << "none" << 0 << "";
    QTest::newRow("modifier movey") << "modtype" << "movey" << 6 << "movey";
    QTest::newRow("modsource none") << "modsource" << "none" << 0 << "";
    QTest::newRow("modsource loading") << "modsource" << "loading" << 11 << "loading";
    QTest::newRow("resizeable") << "element" << "resizeable" << 2 << "resizeable";
    QTest::newRow("resizable unknown") << "element" << "resizable" << 0 << "none";
    QTest::newRow("mark") << "element" << "mark" << 12 << "mark";
}

void TestSkinConfigMaps::lookups()
{
    QFETCH(QString, table);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, written);

    // Starting at -1 means a branch that never assigned would show up in the first compare.
    int read = -1;
    QString keyword;
    if (table == QLatin1String("action")) {
        read = configValue(actionTypeMap, text, ActionNone);
        // The value read is cast back to the enum and written again, so each row checks text to
        // value to text.
        keyword = configKeyword(actionTypeMap, SkinElementActionType(read));
    } else if (table == QLatin1String("source")) {
        read = configValue(actionSourceMap, text, ActionSourceNone);
        keyword = configKeyword(actionSourceMap, SkinElementActionSource(read));
    } else if (table == QLatin1String("modtype")) {
        read = configValue(modifierTypeMap, text, ModifierNone);
        keyword = configKeyword(modifierTypeMap, SkinElementModifierType(read));
    } else if (table == QLatin1String("modsource")) {
        read = configValue(modifierSourceMap, text, ModifierSourceNone);
        keyword = configKeyword(modifierSourceMap, SkinElementModifierSource(read));
    } else {
        // Any table name not matched above uses the element table, which the 'element' rows rely
        // on.
        read = configValue(elementTypeMap, text, ElementTypeNone);
        keyword = configKeyword(elementTypeMap, SkinElementType(read));
    }
    QCOMPARE(read, value);
    QCOMPARE(keyword, written);
}

void TestSkinConfigMaps::toggleKeywordsOrder()
{
    QStringList twelve;
    // Walking the multimap and keeping only ActionToggleFullscreen entries collects its keywords
    // in stored order; the first one must be the keyword that configKeyword writes.
    for (auto it = actionTypeMap.constBegin(); it != actionTypeMap.constEnd(); ++it) {
        if (it.key() == ActionToggleFullscreen)
            twelve << it.value();
    }
    QCOMPARE(twelve, (QStringList{"tooglefullscreen", "togglefullscreen"}));
    // 54 has no keyword, so configKeyword gives its default empty string; for 999 it returns the
    // fallback passed in.
    QCOMPARE(configKeyword(actionTypeMap, SkinElementActionType(54)), QString());
    QCOMPARE(configKeyword(actionTypeMap, SkinElementActionType(999), QStringLiteral("none")),
             QStringLiteral("none"));
    QCOMPARE(actionTypeMap.firstKey(), ActionNone);
    QCOMPARE(actionTypeMap.lastKey(), ActionMoveYFov);
}

QTEST_GUILESS_MAIN(TestSkinConfigMaps)
#include "tst_skinconfigmaps.moc"
