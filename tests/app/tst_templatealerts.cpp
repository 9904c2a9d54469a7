/*
 * Checks that a template script's alert() call shows an information box through the replaceable
 * appPrompts().message hook. installTemplateAlerts connects the alerts to that hook and
 * installAlert gives the script engine its alert function. The test swaps the hook for a recorder,
 * runs a one-line script and restores the default prompts at the end.
 */
#include "foundation/widgets/appprompts.h"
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
        // The recorder keeps only Information boxes, written as "title|text". It returns Ok at
        // once, so no real dialog waits for input.
        appPrompts().message = [&shown](QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            if (icon == QMessageBox::Information)
                shown << title + QLatin1Char('|') + text;
            return QMessageBox::Ok;
        };
        installTemplateAlerts(false);
        TemplateScript::Engine engine;
        TemplateScript::installAlert(&engine);
        const TemplateScript::Outcome outcome = engine.run(QStringLiteral("alert('Hello ' + 1)"), QString());
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        // The run's result text is "0". The box text shows the concatenated argument, "Hello 1".
        QCOMPARE(outcome.text, QStringLiteral("0"));
        QCOMPARE(shown, QStringList{QStringLiteral("HTML|Hello 1")});
        // Restoring a default AppPrompts drops the recorder, which holds a reference to the local
        // list, before that list goes out of scope.
        appPrompts() = AppPrompts();
    }
};

QTEST_MAIN(TestTemplateAlerts)
#include "tst_templatealerts.moc"
