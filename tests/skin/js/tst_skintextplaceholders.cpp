/*
 * Checks the placeholder expansion that turns skin text into script expressions.
 * fullEvaluationString and fullEvaluationHotspotString build a quoted, concatenated expression
 * from text. strToFloat and strToInt read a number back out of such an expression.
 * expandScriptCode replaces placeholders inside script code. Each test slot fetches one row at a
 * time from its _data companion, which QTest runs first, so a new case needs only a new row.
 */
#include "skin/js/skintextplaceholders.h"

#include <QTest>

class TestSkinTextPlaceholders : public QObject
{
    Q_OBJECT

private slots:
    void expressions_data();
    void expressions();
    void numbers_data();
    void numbers();
    void scriptCode_data();
    void scriptCode();
};

void TestSkinTextPlaceholders::expressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hotspotTemplate");
    QTest::addColumn<QString>("expected");

    // p is the expansion of $p, reused in the rows below; literal text comes out in double quotes,
    // joined to expressions with +.
    const QString p = QStringLiteral("(me.player.getPercentLoaded()*100.0).toFixed(0)");
    QTest::newRow("plain") << "Hello World" << false << "\"Hello World\"";
    QTest::newRow("empty") << "" << false << "\"\"";
    // A lone placeholder gives the bare expression, with no empty string literals around it.
    QTest::newRow("alone") << "$p" << false << p;
    QTest::newRow("inside") << "Loading $p%" << false << "\"Loading \"+" + p + "+\"%\"";
    // A literal slash comes out escaped as \/ even when it stands between two placeholders.
    QTest::newRow("slash between") << "$ap/$at" << false
                                   << "me.player.getPanN().toFixed(1)+\"\\/\"+me.player.getTilt().toFixed(1)";
    // The expected output is $p followed by a literal a, so no placeholder named $pa is matched.
    QTest::newRow("longer name first") << "$pa" << false << p + "+\"a\"";
    // B stays literal text after the expansion, so no placeholder spelled $tB is matched.
    QTest::newRow("case matters") << "$tB" << false << "(100000.0).toFixed(0)+\"B\"";
    // $la stays as written, dollar sign included, while $lat expands; a name that only starts a
    // longer name is not matched.
    QTest::newRow("whole names only") << "$la $lat" << false << "\"$la \"+me.player.userdata.latitude";
    QTest::newRow("escaped") << "a\"b\\c\nd\u00e9\u65e5</" << false << "\"a\\\"b\\\\c\\nd\\xe9\\u65e5<\\/\"";
    QTest::newRow("player hotspot") << "$hs" << false << "me.player.hotspot.title";
    // With hotspotTemplate set, hotspot placeholders read from me.hotspot instead of
    // me.player.hotspot, while other placeholders keep their player path.
    QTest::newRow("template hotspot") << "$hs $ut" << true << "me.hotspot.title+\" \"+me.player.userdata.title";
}

void TestSkinTextPlaceholders::expressions()
{
    QFETCH(QString, text);
    QFETCH(bool, hotspotTemplate);
    QFETCH(QString, expected);
    // hotspotTemplate picks which of the two expanders is checked against the same expected
    // column.
    QCOMPARE(hotspotTemplate ? fullEvaluationHotspotString(text) : fullEvaluationString(text), expected);
}

void TestSkinTextPlaceholders::numbers_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("asFloat");
    QTest::addColumn<int>("asInt");

    // Either decimal separator is accepted, but strToInt gives 0 for text with a fraction rather
    // than truncating 2.5 to 2.
    QTest::newRow("point") << "\"2.5\"" << 2.5 << 0;
    QTest::newRow("comma") << "\"2,5\"" << 2.5 << 0;
    QTest::newRow("integer") << "\"-12\"" << -12.0 << -12;
    QTest::newRow("unquoted") << "7" << 7.0 << 7;
    // An expression, non-numeric text and a lone quote all read as zero in both forms.
    QTest::newRow("placeholder") << "me.player.getPanN().toFixed(1)" << 0.0 << 0;
    QTest::newRow("text") << "\"x\"" << 0.0 << 0;
    QTest::newRow("lone quote") << "\"" << 0.0 << 0;
}

void TestSkinTextPlaceholders::numbers()
{
    QFETCH(QString, value);
    QFETCH(double, asFloat);
    QFETCH(int, asInt);
    QCOMPARE(strToFloat(value), asFloat);
    QCOMPARE(strToInt(value), asInt);
}

void TestSkinTextPlaceholders::scriptCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("hotspotTemplate");
    QTest::addColumn<QString>("expected");

    // In script code a quoted placeholder loses its quotes and becomes the bare expression, while
    // other quotes and slashes stay unchanged, unlike string expansion, which escapes slashes.
    QTest::newRow("quoted placeholder") << "alert('$p')" << false
                                        << "alert((me.player.getPercentLoaded()*100.0).toFixed(0))";
    QTest::newRow("bare placeholder") << "x=$ap/2" << false << "x=me.player.getPanN().toFixed(1)/2";
    QTest::newRow("quotes and slashes kept") << "a(\"b/c\")" << false << "a(\"b/c\")";
    QTest::newRow("template hotspot") << "open('$hu')" << true << "open(me.hotspot.url)";
}

void TestSkinTextPlaceholders::scriptCode()
{
    QFETCH(QString, code);
    QFETCH(bool, hotspotTemplate);
    QFETCH(QString, expected);
    QCOMPARE(expandScriptCode(code, hotspotTemplate), expected);
}

QTEST_GUILESS_MAIN(TestSkinTextPlaceholders)
#include "tst_skintextplaceholders.moc"
