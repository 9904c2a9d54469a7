/*
 * Runs short script texts through ObjectSkinTextParser against a one-picture fixture project and
 * checks the value each text becomes. initTestCase sets the script time limit and memory budget
 * once, before any parser exists, so every case runs under those limits. Each case builds its own
 * project in a temporary folder, so a title set for one row never reaches another. The runaway
 * rows check that a time-limit stop is recorded in the parser's failures and then answers later
 * texts too, while a refused allocation stays an ordinary script error.
 */
#include "flashfixture.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/flash/objectskintextparser.h"
#include "publish/html5/templatescript.h"

#include <QTest>

class TestObjectSkinTextParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both limits are static and set before the first parse; the runaway rows depend on them
        // to stop at all, and the huge-text row's 1e9 characters are meant to exceed the 16 MB
        // budget.
        TemplateScript::setTimeLimit(500);
        BwScriptWatchdog::setMemoryBudget(16 * 1024 * 1024);
    }

    void evaluate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("arithmetic") << "1 + 2" << "3";
        QTest::newRow("user data") << "userdata.title + '!'" << "Vase!";
        QTest::newRow("configuration") << "config.userdata.title" << "Vase";
        // The 40 is the width passed to makeProject in evaluate, read back through the output
        // object.
        QTest::newRow("output") << "output.windowWidth" << "40";
        QTest::newRow("movie beside the page") << "outputfile" << "movie.swf";
        QTest::newRow("alert opens nothing") << "alert('x')" << "0";
        // Assigning to output.windowWidth must neither change what the script reads back nor, as
        // evaluate checks after the parse, the item itself.
        QTest::newRow("values cannot be changed") << "output.windowWidth = 5; output.windowWidth" << "40";
    }

    void evaluate()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QTemporaryDir dir;
        // The 40 here is what the output rows expect for output.windowWidth.
        auto project = FlashFixture::makeProject(dir.path(), 1, 1, 40, 30, 9);
        project->config->userdata->setTitle(QStringLiteral("Vase"));
        auto *item = FlashFixture::flashItem(project.get());
        ObjectSkinTextParser parser(project.get(), item);
        QCOMPARE(parser.parseText(text), result);
        // Confirms that the assignment row left the item's own width at 40, not only the script's
        // view of it.
        QCOMPARE(item->windowWidth(), 40);
        QVERIFY(parser.failures.isEmpty());
    }

    void scriptErrorGivesItsText()
    {
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 1, 1, 40, 30, 9);
        ObjectSkinTextParser parser(project.get(), FlashFixture::flashItem(project.get()));
        QVERIFY(parser.parseText(QStringLiteral("1 +")).contains(QStringLiteral("Error")));
    }

    // Runaway texts end with the limit's message, which all texts of one
    // export share.
    void runawayTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("value whose text never ends") << "({ toString: function () { for (;;) {} } })" << "longer than";
        QTest::newRow("thrown proxy") << "throw new Proxy({}, { get: function () { for (;;) {} } })" << "longer than";
        QTest::newRow("huge text") << "'x'.padStart(1e9)" << "MB of memory";
    }

    void runawayTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 1, 1, 40, 30, 9);
        ObjectSkinTextParser parser(project.get(), FlashFixture::flashItem(project.get()));
        const QString value = parser.parseText(text);
        QVERIFY2(value.contains(result), qPrintable(value.left(200)));
        // Only a limit's stop fails the export; a refused allocation is an
        // error the script could have caught.
        QCOMPARE(parser.failures.size(), result == QLatin1String("longer than") ? 1 : 0);
        // After a time-limit stop, even a trivial text gives the limit's message, the shared
        // message the comment above the rows describes.
        if (result == QLatin1String("longer than"))
            QVERIFY(parser.parseText(QStringLiteral("'late'")).contains(result));
    }
};

QTEST_MAIN(TestObjectSkinTextParser)
#include "tst_objectskintextparser.moc"
