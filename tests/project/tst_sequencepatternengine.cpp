#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QElapsedTimer>
#include <QtTest>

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
    void runawayPatternIsStopped();
};

void TestSequencePatternEngine::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("result");

    QTest::newRow("default") << "'image_'+ (row) + '_' + (column) + '.jpg'" << 3 << 0 << "image_0_3.jpg";
    QTest::newRow("lfill") << "'img' + lfill(column, 3, '0') + '.jpg'" << 7 << 0 << "img007.jpg";
    QTest::newRow("lfill wider text") << "'img' + lfill(column, 3, '0') + '.jpg'" << 123 << 0 << "img123.jpg";
    QTest::newRow("fill overshoots") << "lfill(7, 4, '00')" << 0 << 0 << "00007";
    QTest::newRow("rfill") << "rfill('ab', 4, '-')" << 0 << 0 << "ab--";
    QTest::newRow("blank fill") << "lfill(5, 4)" << 0 << 0 << "   5";
    QTest::newRow("fill without width") << "fill(5)" << 0 << 0 << "5";
    QTest::newRow("empty fill") << "rfill('a', 3, '')" << 0 << 0 << "a  ";
    QTest::newRow("grid size") << "columns + 'x' + rows + 'x' + states + 'x' + anims" << 0 << 0 << "36x2x3x4";
    QTest::newRow("arity") << "[lfill.length, rfill.length, fill.length].join()" << 0 << 0 << "3,3,3";
    QTest::newRow("statements") << "var n = column * 10; 'p' + n" << 2 << 0 << "p20";
    QTest::newRow("nothing of the caller visible") << "typeof pattern + typeof arguments" << 0 << 0
                                                   << "undefinedundefined";
    QTest::newRow("absurd width is capped") << "lfill('', 1e9, 'x').length" << 0 << 0
                                             << QString::number(SequencePatternEngine::maxFillWidth);
}

void TestSequencePatternEngine::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, result);

    QCOMPARE(evalSequencePattern(pattern, column, row, 0, 0, 36, 2, 3, 4, nullptr), result);
}

void TestSequencePatternEngine::userdata()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray("<r><object><userdata><title>Cup</title></userdata></object></r>")));
    SfgConfigObject config(doc.documentElement().firstChild());
    const QString pattern = QStringLiteral("title + '_' + author + column + '.jpg'");
    QCOMPARE(evalSequencePattern(pattern, 4, 0, 0, 0, 12, 1, 1, 1, &config), QStringLiteral("Cup_4.jpg"));
    QVERIFY(evalSequencePattern(pattern, 4, 0, 0, 0, 12, 1, 1, 1, nullptr).startsWith(QLatin1String("ReferenceError")));
}

void TestSequencePatternEngine::failures_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("start");

    QTest::newRow("syntax error") << "'a' +" << "SyntaxError";
    QTest::newRow("throws") << "throw new Error('bad')" << "Error: bad";
    QTest::newRow("undefined name") << "nothing + 1" << "ReferenceError";
}

void TestSequencePatternEngine::failures()
{
    QFETCH(QString, pattern);
    QFETCH(QString, start);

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
    QCOMPARE(evalSequencePattern(QStringLiteral("typeof ") + name, 0, 0, 0, 0, 1, 1, 1, 1, nullptr),
             QStringLiteral("undefined"));
}

void TestSequencePatternEngine::evaluationsDoNotShareState()
{
    SequencePatternEngine engine;
    const QString pattern = QStringLiteral("var seen = typeof counter; counter = 1; lfill = null; seen");
    QCOMPARE(engine.evaluate(pattern, 0, 0, 0, 0, 2, 1, 1, 1, nullptr), QStringLiteral("undefined"));
    QCOMPARE(engine.evaluate(pattern, 1, 0, 0, 0, 2, 1, 1, 1, nullptr), QStringLiteral("undefined"));
    QCOMPARE(engine.evaluate(QStringLiteral("typeof seen + lfill(column, 2, 0)"), 1, 0, 0, 0, 2, 1, 1, 1, nullptr),
             QStringLiteral("undefined01"));
    QVERIFY(!engine.timedOut());
}

void TestSequencePatternEngine::runawayPatternIsStopped()
{
    SequencePatternEngine engine;
    QElapsedTimer clock;
    clock.start();
    const QString stopped = engine.evaluate(QStringLiteral("while (true) {}"), 0, 0, 0, 0, 1, 1, 1, 1, nullptr);
    QVERIFY(stopped.startsWith(QLatin1String("Error")));
    QVERIFY(engine.timedOut());
    // Later slots are not tried again.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(engine.evaluate(QStringLiteral("while (true) {}"), i, 0, 0, 0, 100, 1, 1, 1, nullptr), stopped);
    QVERIFY(clock.elapsed() < 10 * SequencePatternEngine::evaluationLimitMs);
}

QTEST_GUILESS_MAIN(TestSequencePatternEngine)
#include "tst_sequencepatternengine.moc"
