/*
 * Exercises the script engine that turns a sequence pattern into an image file name for one grid
 * slot. evalSequencePattern takes the pattern, the slot's column, row and state, a further index,
 * the grid's columns, rows, states and anims, and an optional config object whose user data become
 * variables. SequencePatternEngine does the same for many slots in turn and records when an
 * evaluation ran out of time, after which it returns the same error without running again. The
 * tests cover the fill helpers and grid variables, errors returned as text, isolation of each
 * evaluation from the others and from the host, and caps on memory, result length and processor
 * time.
 */
#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"

#include "foundation/bwscriptwatchdog.h"

#include <QSize>
#include <QTest>

#include <functional>

class TestSequencePatternEngine : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data();
    void patterns();
    void userdata();
    void failures_data();
    void failures();
    void nothingOutsideReachable_data();
    void nothingOutsideReachable();
    void evaluationsDoNotShareState();
    void everySlotGetsItsOwnValues_data();
    void everySlotGetsItsOwnValues();
    void leftoversOfOneSlotAreGone_data();
    void leftoversOfOneSlotAreGone();
    void builtinsStayClean_data();
    void builtinsStayClean();
    void hiddenStateStaysClean_data();
    void hiddenStateStaysClean();
    void memoryIsBounded_data();
    void memoryIsBounded();
    void runawayPatternIsStopped();
    void runawayConversionIsStopped_data();
    void runawayConversionIsStopped();
    void hugeResultIsRefused();
};

// Each row gives a pattern, the slot's column and row, and the exact name it must produce.
void TestSequencePatternEngine::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("result");

    // Numbers join into the text, so column 3, row 0 gives image_0_3.jpg; the parentheses change
    // nothing.
    QTest::newRow("default") << "'image_'+ (row) + '_' + (column) + '.jpg'" << 3 << 0 << "image_0_3.jpg";
    QTest::newRow("lfill") << "'img' + lfill(column, 3, '0') + '.jpg'" << 7 << 0 << "img007.jpg";
    QTest::newRow("lfill wider text") << "'img' + lfill(column, 3, '0') + '.jpg'" << 123 << 0 << "img123.jpg";
    // A fill text longer than one character can overshoot the width: two copies of '00' before '7'
    // give five characters for a width of four.
    QTest::newRow("fill overshoots") << "lfill(7, 4, '00')" << 0 << 0 << "00007";
    QTest::newRow("rfill") << "rfill('ab', 4, '-')" << 0 << 0 << "ab--";
    // Without a fill text the padding is blanks.
    QTest::newRow("blank fill") << "lfill(5, 4)" << 0 << 0 << "   5";
    // fill with only a value returns the value unpadded.
    QTest::newRow("fill without width") << "fill(5)" << 0 << 0 << "5";
    // An empty fill text also pads with blanks.
    QTest::newRow("empty fill") << "rfill('a', 3, '')" << 0 << 0 << "a  ";
    // The counts come from the fixed arguments in patterns(): 36 columns, 2 rows, 3 states and 4
    // anims.
    QTest::newRow("grid size") << "columns + 'x' + rows + 'x' + states + 'x' + anims" << 0 << 0 << "36x2x3x4";
    // All three fill functions declare three parameters.
    QTest::newRow("arity") << "[lfill.length, rfill.length, fill.length].join()" << 0 << 0 << "3,3,3";
    // A pattern may hold statements; the value of the last expression becomes the name.
    QTest::newRow("statements") << "var n = column * 10; 'p' + n" << 2 << 0 << "p20";
    // Neither the caller's pattern variable nor an arguments object is visible at the top level of
    // a pattern.
    QTest::newRow("nothing of the caller visible") << "typeof pattern + typeof arguments" << 0 << 0
                                                   << "undefinedundefined";
    // A huge width is cut to maxFillWidth, so the padded text's length equals that constant.
    QTest::newRow("absurd width is capped") << "lfill('', 1e9, 'x').length" << 0 << 0
                                             << QString::number(SequencePatternEngine::maxFillWidth);
}

void TestSequencePatternEngine::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, result);

    // Runs every row against a grid of 36 columns, 2 rows, 3 states and 4 anims, with no config
    // object.
    QCOMPARE(evalSequencePattern(pattern, column, row, 0, 0, 36, 2, 3, 4, nullptr), result);
}

void TestSequencePatternEngine::userdata()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray("<r><object><userdata><title>Cup</title></userdata></object></r>")));
    SfgConfigObject config(doc.documentElement().firstChild());
    const QString pattern = QStringLiteral("title + '_' + author + column + '.jpg'");
    // With a config object, its user data become variables: title reads Cup and the absent author
    // reads as empty text, giving Cup_4.jpg.
    QCOMPARE(evalSequencePattern(pattern, 4, 0, 0, 0, 12, 1, 1, 1, &config), QStringLiteral("Cup_4.jpg"));
    // Without a config object, title is not defined and the result is the ReferenceError text.
    QVERIFY(evalSequencePattern(pattern, 4, 0, 0, 0, 12, 1, 1, 1, nullptr).startsWith(QLatin1String("ReferenceError")));
}

void TestSequencePatternEngine::failures_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("start");

    QTest::newRow("syntax error") << "'a' +" << "SyntaxError";
    // A thrown Error gives its name and message, as "Error: bad".
    QTest::newRow("throws") << "throw new Error('bad')" << "Error: bad";
    QTest::newRow("undefined name") << "nothing + 1" << "ReferenceError";
}

void TestSequencePatternEngine::failures()
{
    QFETCH(QString, pattern);
    QFETCH(QString, start);

    // Errors never reach the caller as exceptions; they come back as the result text, which starts
    // with the error's name.
    const QString result = evalSequencePattern(pattern, 0, 0, 0, 0, 1, 1, 1, 1, nullptr);
    QVERIFY2(result.startsWith(start), qPrintable(result));
}

void TestSequencePatternEngine::nothingOutsideReachable_data()
{
    QTest::addColumn<QString>("name");

    for (const char *name : {"require", "XMLHttpRequest", "Qt", "console", "print", "gc", "process", "load",
                             "readFile", "importScripts"})
        QTest::newRow(name) << name;
}

void TestSequencePatternEngine::nothingOutsideReachable()
{
    QFETCH(QString, name);
    // typeof on an undeclared name gives "undefined" without throwing, so each listed global must
    // simply not exist.
    QCOMPARE(evalSequencePattern(QStringLiteral("typeof ") + name, 0, 0, 0, 0, 1, 1, 1, 1, nullptr),
             QStringLiteral("undefined"));
}

// One engine runs three patterns in turn, and none sees what the one before left. The second call
// still gives "undefined", so counter did not survive. In the third call seen is undefined and
// lfill still pads, so the null assignment was undone.
void TestSequencePatternEngine::evaluationsDoNotShareState()
{
    SequencePatternEngine engine;
    const QString pattern = QStringLiteral("var seen = typeof counter; counter = 1; lfill = null; seen");
    QCOMPARE(engine.evaluate(pattern, 0, 0, 0, 0, 2, 1, 1, 1, nullptr), QStringLiteral("undefined"));
    QCOMPARE(engine.evaluate(pattern, 1, 0, 0, 0, 2, 1, 1, 1, nullptr), QStringLiteral("undefined"));
    QCOMPARE(engine.evaluate(QStringLiteral("typeof seen + lfill(column, 2, 0)"), 1, 0, 0, 0, 2, 1, 1, 1, nullptr),
             QStringLiteral("undefined01"));
    // None of these short patterns may trip the time limit.
    QVERIFY(!engine.timedOut());
}

void TestSequencePatternEngine::everySlotGetsItsOwnValues_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");

    // Grid sizes run from a single slot to 36 by 18, including single-row and single-column grids.
    for (const QSize size : {QSize(1, 1), QSize(36, 1), QSize(1, 18), QSize(3, 2), QSize(12, 5), QSize(24, 12),
                             QSize(36, 18)})
        QTest::addRow("%dx%d", size.width(), size.height()) << size.width() << size.height();
}

// One engine names every slot of the grid, as loading a project does: each
// name must carry exactly that slot's coordinates.
void TestSequencePatternEngine::everySlotGetsItsOwnValues()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    const int states = 2;
    struct Case {
        const char *pattern;
        std::function<QString(int, int, int)> expected;
    };
    // Two-digit zero padding, the same as lfill(x, 2, '0') for values below 100.
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    // The last pattern also writes a global counter, which must not disturb any slot's own name.
    const Case cases[] = {
        {"'image_'+ (row) + '_' + (column) + '.jpg'",
         [](int c, int r, int) { return QStringLiteral("image_%1_%2.jpg").arg(r).arg(c); }},
        {"'r' + row + 'c' + column + 's' + state",
         [](int c, int r, int s) { return QStringLiteral("r%1c%2s%3").arg(r).arg(c).arg(s); }},
        {"'sample-' + lfill(row,2,'0') + '-' + lfill(column,2,'0') + '.jpg'",
         [&](int c, int r, int) { return QStringLiteral("sample-%1-%2.jpg").arg(two(r), two(c)); }},
        {"var n = row * columns + column; counter = n; 'n' + n + '_' + rows + 'x' + columns",
         [&](int c, int r, int) { return QStringLiteral("n%1_%2x%3").arg(r * columns + c).arg(rows).arg(columns); }},
    };
    // A fresh engine for each pattern is reused over every slot of every state, so anything one
    // slot leaves behind could show in the next name.
    for (const Case &c : cases) {
        SequencePatternEngine engine;
        QStringList wrong;
        // Slots are visited state by state, then row by row; a 3x2 grid with 2 states takes 12
        // evaluations.
        for (int state = 0; state < states; ++state)
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column) {
                    const QString name = engine.evaluate(QString::fromLatin1(c.pattern), column, row, state, 0,
                                                         columns, rows, states, 1, nullptr);
                    const QString expected = c.expected(column, row, state);
                    // Mismatches are collected rather than compared at once, so a failure reports
                    // how many slots went wrong and the first of them.
                    if (name != expected)
                        wrong << name + QStringLiteral(" instead of ") + expected;
                }
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::fromLatin1(c.pattern) + QStringLiteral(": ")
                                             + QString::number(wrong.size()) + QStringLiteral(" wrong, first ")
                                             + wrong.value(0)));
        QVERIFY(!engine.timedOut());
    }
}

void TestSequencePatternEngine::leftoversOfOneSlotAreGone_data()
{
    QTest::addColumn<QString>("pattern");

    // Each row tries to carry a count from one slot to the next by another route: an undeclared
    // global, a declared var, this, a registered symbol, a fresh symbol, and a property made with
    // defineProperty.
    QTest::newRow("undeclared name") << "counter = (typeof counter === 'number' ? counter : 0) + 1; 'img' + counter";
    QTest::newRow("declared name") << "var counter = (typeof counter === 'number' ? counter : 0) + 1; 'img' + counter";
    QTest::newRow("through this") << "this.counter = (this.counter || 0) + 1; 'img' + this.counter";
    QTest::newRow("symbol key") << "var key = Symbol.for('counter'); this[key] = (this[key] || 0) + 1; 'img' + this[key]";
    // Counts the own symbol keys before adding one, so a symbol left by an earlier slot would
    // raise the result above img1.
    QTest::newRow("new symbol") << "var own = Object.getOwnPropertySymbols(this).length; this[Symbol('x')] = 1;"
                                   " 'img' + (own + 1)";
    // If 'hidden' survived from the slot before, defining it again would add no name and the
    // result would be img0.
    QTest::newRow("hidden name") << "var own = Object.getOwnPropertyNames(this).length;"
                                    " Object.defineProperty(this, 'hidden', { value: 1, configurable: true });"
                                    " 'img' + (Object.getOwnPropertyNames(this).length - own)";
}

// A counter kept anywhere outside the slot's own evaluation must start again
// on every slot.
void TestSequencePatternEngine::leftoversOfOneSlotAreGone()
{
    QFETCH(QString, pattern);
    SequencePatternEngine engine;
    QStringList names;
    for (int column = 0; column < 4; ++column)
        names << engine.evaluate(pattern, column, 0, 0, 0, 4, 1, 1, 1, nullptr);
    // Four slots, each of which must count 1.
    QCOMPARE(names.join(QLatin1Char(' ')), QStringLiteral("img1 img1 img1 img1"));
}

void TestSequencePatternEngine::builtinsStayClean_data()
{
    QTest::addColumn<QString>("tamper");

    QTest::newRow("Math.floor") << "Math.floor = function () { return 99; }";
    QTest::newRow("Object.prototype") << "Object.prototype.toString = function () { return 'x'; }";
    QTest::newRow("Array.prototype") << "Array.prototype.join = function () { return 'x'; }";
    QTest::newRow("String.prototype") << "String.prototype.repeat = function () { return 'x'; }";
    QTest::newRow("global String") << "String = function () { return 'x'; }";
    QTest::newRow("delete Math") << "delete Math";
    // The probe reads column and ({}).column, so a surviving prototype member or global named
    // column would change its output.
    QTest::newRow("new prototype member") << "Object.prototype.column = 99";
    QTest::newRow("permanent global") << "Object.defineProperty(this, 'column', { value: 99 })";
    // A global object closed to new properties must not carry over to the next evaluation.
    QTest::newRow("closed global") << "Object.preventExtensions(this)";
    QTest::newRow("global prototype") << "Object.setPrototypeOf(this, { column: 99, lfill: null })";
}

void TestSequencePatternEngine::builtinsStayClean()
{
    QFETCH(QString, tamper);
    // Touches each target the tamper rows damage: Math.floor, Object and Array prototype methods,
    // String.prototype.repeat, the String global, Math itself, an inherited column and lfill.
    const QString probe = QStringLiteral(
        "[Math.floor(column + 0.5), ({}).toString(), [1, 2].join(), 'ab'.repeat(2), String(column),"
        " typeof Math, ({}).column, lfill(column, 2, '0')].join(' ')");
    SequencePatternEngine engine;
    const QString clean = engine.evaluate(probe, 3, 0, 0, 0, 4, 1, 1, 1, nullptr);
    // Worked result for column 3: floor(3.5) is 3, ({}).column is undefined and join turns it into
    // an empty field, hence the double space, and lfill(3, 2, '0') is 03.
    QCOMPARE(clean, QStringLiteral("3 [object Object] 1,2 abab 3 object  03"));
    // The tamper's own result is ignored; only its effect on the next evaluation counts, and the
    // trailing 'done' gives the script a plain string result.
    engine.evaluate(tamper + QStringLiteral("; 'done'"), 0, 0, 0, 0, 4, 1, 1, 1, nullptr);
    QCOMPARE(engine.evaluate(probe, 3, 0, 0, 0, 4, 1, 1, 1, nullptr), clean);
    QVERIFY(!engine.timedOut());
}

// State only a script reaches: prototypes behind iterators and generators,
// the match values of RegExp and the fill functions' own properties.
void TestSequencePatternEngine::hiddenStateStaysClean_data()
{
    QTest::addColumn<QString>("tamper");
    QTest::addColumn<QString>("probe");

    // Wraps an expression in Object.getPrototypeOf, so each row damages the prototype behind a
    // fresh iterator or generator function and the probe reads that same prototype back.
    const auto proto = [](const char *value) {
        return QStringLiteral("Object.getPrototypeOf(%1)").arg(QLatin1String(value));
    };
    for (const char *value : {"[][Symbol.iterator]()", "''[Symbol.iterator]()", "new Map()[Symbol.iterator]()",
                              "new Set()[Symbol.iterator]()", "function* () {}"}) {
        QTest::newRow(value) << proto(value) + QStringLiteral(".leak = 1") << QStringLiteral("typeof ") + proto(value) + QStringLiteral(".leak");
    }
    // Two steps up from an array iterator reaches the prototype all iterators share; its next must
    // not survive.
    QTest::newRow("iterator prototype") << proto(proto("[][Symbol.iterator]()").toLatin1()) + QStringLiteral(".next = 1")
                                        << QStringLiteral("typeof ") + proto(proto("[][Symbol.iterator]()").toLatin1()) + QStringLiteral(".next");
    // Two steps up from a generator object reaches the prototype shared by generators.
    QTest::newRow("generator prototype") << proto(proto("(function* () {})()").toLatin1()) + QStringLiteral(".leak = 1")
                                         << QStringLiteral("typeof ") + proto(proto("(function* () {})()").toLatin1()) + QStringLiteral(".leak");
    QTest::newRow("generator constructor") << proto("function* () {}") + QStringLiteral(".constructor.leak = 1")
                                           << QStringLiteral("typeof ") + proto("function* () {}") + QStringLiteral(".constructor.leak");
    // RegExp keeps the last match in static properties; a match made in one evaluation must not be
    // readable in the next.
    QTest::newRow("RegExp.$1") << "/(secret)/.exec('secret')" << "RegExp.$1 + RegExp.lastMatch + RegExp.input";
    QTest::newRow("RegExp.input") << "RegExp.input = 'secret'" << "RegExp.input + RegExp['$_']";
    QTest::newRow("fill function property") << "lfill.leak = 1; rfill.leak = 1" << "typeof lfill.leak + typeof rfill.leak";
    // new lfill() builds its object from the fill function's prototype, so a property added there
    // would show through.
    QTest::newRow("fill function prototype") << "lfill.prototype.leak = 1" << "typeof new lfill().leak";
}

void TestSequencePatternEngine::hiddenStateStaysClean()
{
    QFETCH(QString, tamper);
    QFETCH(QString, probe);
    SequencePatternEngine engine;
    // The probe runs before and after the tamper, with different columns, and both runs must give
    // the same text.
    const QString clean = engine.evaluate(probe, 0, 0, 0, 0, 2, 1, 1, 1, nullptr);
    engine.evaluate(tamper + QStringLiteral("; 'done'"), 0, 0, 0, 0, 2, 1, 1, 1, nullptr);
    QCOMPARE(engine.evaluate(probe, 1, 0, 0, 0, 2, 1, 1, 1, nullptr), clean);
    QVERIFY(!engine.timedOut());
}

void TestSequencePatternEngine::memoryIsBounded_data()
{
    QTest::addColumn<QString>("pattern");

    // A billion characters in one allocation.
    QTest::newRow("huge text at once") << "'x'.repeat(1e9)";
    QTest::newRow("huge buffer at once") << "new Float64Array(2e8).length";
    QTest::newRow("huge join") << "new Array(1e9).join('x')";
}

void TestSequencePatternEngine::memoryIsBounded()
{
    QFETCH(QString, pattern);
    const QString result = evalSequencePattern(pattern, 0, 0, 0, 0, 1, 1, 1, 1, nullptr);
    // Only the first 200 characters go into the failure message, in case the allocation did
    // succeed.
    QVERIFY2(result.startsWith(QLatin1String("RangeError")) && result.contains(QLatin1String("memory")), qPrintable(result.left(200)));
}

void TestSequencePatternEngine::runawayPatternIsStopped()
{
    SequencePatternEngine engine;
    // Measured in the thread's processor time, so the bound at the end doesn't depend on machine
    // load.
    const qint64 started = BwScriptWatchdog::threadTimeMs();
    const QString stopped = engine.evaluate(QStringLiteral("while (true) {}"), 0, 0, 0, 0, 1, 1, 1, 1, nullptr);
    QVERIFY(stopped.startsWith(QLatin1String("Error")));
    QVERIFY(engine.timedOut());
    // Later slots are not tried again.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(engine.evaluate(QStringLiteral("while (true) {}"), i, 0, 0, 0, 100, 1, 1, 1, nullptr), stopped);
    // Only the first ran its time out, on the processor's time it is given.
    QVERIFY(BwScriptWatchdog::threadTimeMs() - started < 10 * SequencePatternEngine::evaluationLimitMs);
}

void TestSequencePatternEngine::runawayConversionIsStopped_data()
{
    QTest::addColumn<QString>("pattern");

    // The endless loop sits in the conversion of the result to text, so converting must stay under
    // the time limit too.
    QTest::newRow("value") << "({ toString() { for (;;); } })";
    QTest::newRow("thrown value") << "throw { toString() { for (;;); } }";
    // With toString null, conversion falls through to valueOf.
    QTest::newRow("value of") << "({ toString: null, valueOf() { for (;;); } })";
}

void TestSequencePatternEngine::runawayConversionIsStopped()
{
    QFETCH(QString, pattern);
    SequencePatternEngine engine;
    QVERIFY(engine.evaluate(pattern, 0, 0, 0, 0, 1, 1, 1, 1, nullptr).startsWith(QLatin1String("Error")));
    QVERIFY(engine.timedOut());
}

void TestSequencePatternEngine::hugeResultIsRefused()
{
    SequencePatternEngine engine;
    const QString fits = engine.evaluate(QStringLiteral("'x'.repeat(4096)"), 0, 0, 0, 0, 1, 1, 1, 1, nullptr);
    // 4096 characters is exactly maxResultLength and still passes.
    QCOMPARE(fits.size(), SequencePatternEngine::maxResultLength);
    const QString longer = engine.evaluate(QStringLiteral("'x'.repeat(4097)"), 0, 0, 0, 0, 1, 1, 1, 1, nullptr);
    // One character more is refused with a short Error text, not a cut-down name.
    QVERIFY2(longer.startsWith(QLatin1String("Error")) && longer.size() < 100, qPrintable(longer.left(100)));
    // Unconvertible values give an error text, not a crash or a hang.
    const QString bare = engine.evaluate(QStringLiteral("Object.create(null)"), 0, 0, 0, 0, 1, 1, 1, 1, nullptr);
    // An object with no prototype has no toString or valueOf, so conversion fails with a
    // TypeError.
    QVERIFY2(bare.startsWith(QLatin1String("TypeError")), qPrintable(bare));
    QVERIFY(!engine.timedOut());

    // Building the text counts against the time limit too.
    for (int i = 0; i < 3; ++i) {
        // Every one of the three slots must give a short Error text rather than a name of 5e7
        // characters.
        const QString huge = engine.evaluate(QStringLiteral("'x'.repeat(5e7)"), i, 0, 0, 0, 3, 1, 1, 1, nullptr);
        QVERIFY2(huge.startsWith(QLatin1String("Error")) && huge.size() < 100, qPrintable(huge.left(100)));
    }
}

QTEST_GUILESS_MAIN(TestSequencePatternEngine)
#include "tst_sequencepatternengine.moc"
