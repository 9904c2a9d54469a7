/*
 * Checks that DialogObjectUserdata shows a project's userdata fields, writes only what was edited
 * on accept and nothing on reject, sizes itself from its font, and wraps a long description only
 * at blanks. loadProject takes the grid XML and then the config XML, which is used here to seed a
 * userdata block. Results are read back both through the userdata accessors and through the saved
 * config text, so stray XML elements also fail a test.
 */
#include "dialogs/project/dialogobjectuserdata.h"

#include "dialogtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

class TestDialogObjectUserdata : public QObject
{
    Q_OBJECT

private slots:
    void emptyFieldsAddNoElements();
    void onlyTheEditedTextChanges_data();
    void onlyTheEditedTextChanges();
    void minimumWidthFollowsTheFont();
    void descriptionWrapsAtBlanksOnly();
};

void TestDialogObjectUserdata::emptyFieldsAddNoElements()
{
    BwObjectProject project;
    loadProject(project, "<columns>2</columns>");
    // The config text is captured before the dialog opens, to prove that accepting with empty
    // fields adds no elements.
    const QString before = project.saveConfigToString();
    DialogObjectUserdata dialog(&project, nullptr);
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        QVERIFY(edit->text().isEmpty());
    QVERIFY(dialog.findChild<QPlainTextEdit *>()->toPlainText().isEmpty());
    dialog.accept();
    QCOMPARE(project.saveConfigToString(), before);
    QVERIFY(!project.saveConfigToString().contains(QLatin1String("<title")));
}

void TestDialogObjectUserdata::onlyTheEditedTextChanges_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("comment");
    QTest::newRow("OK") << true << QStringLiteral("new");
    QTest::newRow("Cancel") << false << QStringLiteral("old");
}

void TestDialogObjectUserdata::onlyTheEditedTextChanges()
{
    QFETCH(bool, accept);
    QFETCH(QString, comment);
    BwObjectProject project;
    // The third argument seeds the config, not the grid.
    loadProject(project, "", "<userdata><title>T</title><author>A</author><comment>old</comment></userdata>");
    DialogObjectUserdata dialog(&project, nullptr);
    const QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>();
    // The description has an editor of several lines.
    QCOMPARE(edits.size(), 7);
    QCOMPARE(edits[0]->text(), QStringLiteral("T"));
    // The seventh line edit is the comment field; only it changes, and only when the dialog is
    // accepted.
    edits[6]->setText(QStringLiteral("new"));
    accept ? dialog.accept() : dialog.reject();
    SfgConfigObjectUserdata *userdata = project.config->userdata;
    QCOMPARE(userdata->comment(), comment);
    QCOMPARE(userdata->title(), QStringLiteral("T"));
    QCOMPARE(userdata->author(), QStringLiteral("A"));
    // Accepting must not add elements for fields that were left empty.
    QVERIFY(!project.saveConfigToString().contains(QLatin1String("<source")));
}

void TestDialogObjectUserdata::minimumWidthFollowsTheFont()
{
    BwObjectProject project;
    loadProject(project, "");
    DialogObjectUserdata dialog(&project, nullptr);
    // The expected width is twice the advance of a fixed 42-character sample, measured in the
    // first line edit's font.
    const QFontMetrics metrics(dialog.findChildren<QLineEdit *>().constFirst()->font());
    QCOMPARE(dialog.minimumWidth(),
             2 * metrics.horizontalAdvance(QStringLiteral("1234567890AbCdEfGhIJkLmNoPqWvXyZ1234567890")));
}

// Lines wrap at blanks; a run without blanks (pasted data) stays one line
// to scroll along: breaking it anywhere costs time that grows with the
// square of its length.
void TestDialogObjectUserdata::descriptionWrapsAtBlanksOnly()
{
    BwObjectProject project;
    loadProject(project, "", "<userdata><description></description></userdata>");
    // 200 repetitions of "a few words " make the first block, and 5000 x's with no blank make the
    // last.
    project.config->userdata->setDescription(QStringLiteral("a few words ").repeated(200) + QLatin1Char('\n')
                                             + QString(5000, QLatin1Char('x')));
    DialogObjectUserdata dialog(&project, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *editor = dialog.findChild<QPlainTextEdit *>();
    const QTextDocument *document = editor->document();
    // Layout runs through the event loop after show, so both line counts are polled with QTRY.
    QTRY_VERIFY(document->firstBlock().layout()->lineCount() > 1);
    QTRY_COMPARE(document->lastBlock().layout()->lineCount(), 1);
    // The unbroken run is wider than the view, so the horizontal scroll bar must have room to
    // move.
    QVERIFY(editor->horizontalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestDialogObjectUserdata)
#include "tst_dialogobjectuserdata.moc"
