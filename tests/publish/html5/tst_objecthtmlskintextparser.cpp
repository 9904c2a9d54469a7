#include "publish/html5/objecthtmlskintextparser.h"
#include "publish/html5/templatescript.h"
#include "publishfixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PublishFixture;

// Skin texts of an HTML5 export: runaway texts end with the limit's message,
// and all texts of one export share one time limit.
class TestObjectHtmlSkinTextParser : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<BwObjectProject> project;

private slots:
    void initTestCase()
    {
        project = makeProject(dir.path(), 1, 1, 40, 30);
        QVERIFY(project);
        TemplateScript::setTimeLimit(500);
        BwScriptWatchdog::setMemoryBudget(16 * 1024 * 1024);
    }

    // A text a limit stopped is also a failure the export reports.
    void evaluate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("failure");
        QTest::newRow("expression") << "'w' + (1 + 1) + typeof output" << "w2object" << false;
        QTest::newRow("error object") << "missing" << "ReferenceError: missing is not defined" << false;
        QTest::newRow("endless") << "for (;;) {}" << "The script ran longer than" << true;
        QTest::newRow("value whose text never ends") << "({ toString: function () { for (;;) {} } })"
                                                     << "The script ran longer than" << true;
        QTest::newRow("thrown value whose text never ends") << "throw { toString: function () { for (;;) {} } }"
                                                            << "The script ran longer than" << true;
        // Refused before it runs: an error the script could catch, shown as its text.
        QTest::newRow("huge text") << "'x'.repeat(1e9)" << "MB of memory" << false;
    }

    void evaluate()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(bool, failure);
        ObjectHtmlSkinTextParser parser(project.get(), htmlItem(project.get()));
        const QString value = parser.parseText(text);
        QVERIFY2(value.contains(result), qPrintable(value.left(200)));
        QCOMPARE(parser.failures.size(), failure ? 1 : 0);
        if (failure)
            QVERIFY2(parser.failures.first().contains(result), qPrintable(parser.failures.first()));
    }

    void textsShareOneLimit()
    {
        ObjectHtmlSkinTextParser parser(project.get(), htmlItem(project.get()));
        QVERIFY(parser.parseText(QStringLiteral("for (;;) {}")).contains(QLatin1String("longer than")));
        const QString late = parser.parseText(QStringLiteral("'late'"));
        QVERIFY2(late.contains(QLatin1String("longer than")), qPrintable(late));
        // A parser of the next export starts afresh.
        ObjectHtmlSkinTextParser next(project.get(), htmlItem(project.get()));
        QCOMPARE(next.parseText(QStringLiteral("'next'")), QStringLiteral("next"));
    }
};

QTEST_MAIN(TestObjectHtmlSkinTextParser)
#include "tst_objecthtmlskintextparser.moc"
