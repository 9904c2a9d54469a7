#include "flashfixture.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/flash/objectskintextparser.h"

#include <QtTest>

class TestObjectSkinTextParser : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("arithmetic") << "1 + 2" << "3";
        QTest::newRow("user data") << "userdata.title + '!'" << "Vase!";
        QTest::newRow("configuration") << "config.userdata.title" << "Vase";
        QTest::newRow("output") << "output.windowWidth" << "40";
        QTest::newRow("movie beside the page") << "outputfile" << "movie.swf";
        QTest::newRow("alert opens nothing") << "alert('x')" << "0";
        QTest::newRow("values cannot be changed") << "output.windowWidth = 5; output.windowWidth" << "40";
    }

    void evaluate()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 1, 1, 40, 30, 9);
        project->config->userdata->setTitle(QStringLiteral("Vase"));
        auto *item = FlashFixture::flashItem(project.get());
        ObjectSkinTextParser parser(project.get(), item);
        QCOMPARE(parser.parseText(text), result);
        QCOMPARE(item->windowWidth(), 40);
    }

    void scriptErrorGivesItsText()
    {
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 1, 1, 40, 30, 9);
        ObjectSkinTextParser parser(project.get(), FlashFixture::flashItem(project.get()));
        QVERIFY(parser.parseText(QStringLiteral("1 +")).contains(QStringLiteral("Error")));
    }
};

QTEST_MAIN(TestObjectSkinTextParser)
#include "tst_objectskintextparser.moc"
