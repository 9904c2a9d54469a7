#include "app/appprompt.h"
#include "app/templatealerts.h"
#include "publish/html5/templatescript.h"

#include <QApplication>
#include <QTest>

// A template's alert() reaches the person: as a box titled "HTML" with windows.
class TestTemplateAlerts : public QObject
{
    Q_OBJECT

private slots:
    void alertShowsBox()
    {
        QStringList shown;
        appPrompts().information = [&shown](QWidget *, const QString &title, const QString &text) {
            shown << title + QLatin1Char('|') + text;
        };
        installTemplateAlerts(false);
        TemplateScript::Engine engine;
        TemplateScript::installAlert(&engine);
        const TemplateScript::Outcome outcome = engine.run(QStringLiteral("alert('Hello ' + 1)"), QString());
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(outcome.text, QStringLiteral("0"));
        QCOMPARE(shown, QStringList{QStringLiteral("HTML|Hello 1")});
        appPrompts() = AppPrompts();
    }
};

QTEST_MAIN(TestTemplateAlerts)
#include "tst_templatealerts.moc"
