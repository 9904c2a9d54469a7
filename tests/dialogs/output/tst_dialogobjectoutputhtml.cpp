/*
 * Tests the HTML family of output dialogs: levels rows in OutputLevelsPanel and when removing one
 * takes effect, the page file name kept in step with the output format and template, the layout of
 * the template option form, options set in the dialog appearing in the published page, and links
 * in form text reaching the app's URL opener. FakePrompts records question titles and gives a set
 * answer. appPrompts().openUrl is replaced to record links. Several tests write their own template
 * into the default html5 template folder.
 */
#include "dialogs/output/dialogobjectoutputhtml.h"

#include "publishfixture.h"
#include "dialogs/output/dialogobjectoutputflash.h"
#include "dialogs/output/dialogobjectoutputqtvr.h"
#include "dialogs/output/htmltemplateformwidget.h"
#include "dialogs/output/outputlevelspanel.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "outputdialogtestsupport.h"
#include "publish/bwobjectexport.h"
#include "publish/html5/htmltemplate.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestDialogObjectOutputHtml : public QObject
{
    Q_OBJECT

private slots:
    void automaticLevels_data();
    void automaticLevels();
    void levelsListWidestFirstAndAddHalfWidth();
    void removedLevelGoesOnlyOnOk_data();
    void removedLevelGoesOnlyOnOk();
    void pageNameFollowsFormat();
    void templateFormShowsDeclaredOptions_data();
    void templateFormShowsDeclaredOptions();
    void optionSetInDialogReachesPublishedPage();
    void linkInTemplateTextOpensInBrowser_data();
    void linkInTemplateTextOpensInBrowser();

private:
    static QComboBox *templateBox(QWidget *dialog)
    {
        return comboWith(dialog, QStringLiteral("normal.bwt"));
    }
};

void TestDialogObjectOutputHtml::automaticLevels_data()
{
    QTest::addColumn<int>("pictureWidth");
    // answer is the button FakePrompts returns to the "Add Levels" question.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QList<int>>("widths");
    // From a 2000 px picture the rows halve to 1000 and 500. A 200 px picture gives one row, and
    // answering No adds no rows.
    QTest::newRow("2000 px") << 2000 << QMessageBox::Yes << QList<int>{2000, 1000, 500};
    QTest::newRow("200 px") << 200 << QMessageBox::Yes << QList<int>{200};
    QTest::newRow("declined") << 2000 << QMessageBox::No << QList<int>{};
}

void TestDialogObjectOutputHtml::automaticLevels()
{
    QFETCH(int, pictureWidth);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QList<int>, widths);
    FakePrompts prompts;
    prompts.answer = answer;
    auto project = outputProject("<htmlcss/>", pictureWidth, 100);
    DialogObjectOutputHtml dialog(nullptr, project.get(), firstItem(*project));
    OutputLevelsPanel *levels = dialog.levels();
    // Checking Enabled while no levels exist asks the question exactly once.
    levels->enabledBox->setChecked(true);
    QCOMPARE(prompts.titles, QStringList{QStringLiteral("Add Levels")});
    QList<int> shown;
    for (const LevelControls &row : std::as_const(levels->rows))
        shown << row.width->value();
    QCOMPARE(shown, widths);
    // Only the last row, the narrowest one, is marked to load at start.
    for (int i = 0; i < levels->rows.size(); ++i)
        QCOMPARE(levels->rows[i].loadStart->isChecked(), i == levels->rows.size() - 1);
    // The rows reach the item's levelTiles only when the dialog is accepted.
    dialog.accept();
    QCOMPARE(firstItem(*project)->levelTiles.size(), widths.size());
}

void TestDialogObjectOutputHtml::levelsListWidestFirstAndAddHalfWidth()
{
    FakePrompts prompts;
    // The levels are stored narrowest first, but the panel lists them widest first. "Add" appends
    // half the last row's width, here 500 to 250.
    auto project = outputProject("<htmlcss><leveltileenabled>1</leveltileenabled><leveltile><width>500</width>"
                                 "</leveltile><leveltile><width>2001</width></leveltile></htmlcss>");
    DialogObjectOutputHtml dialog(nullptr, project.get(), firstItem(*project));
    OutputLevelsPanel *levels = dialog.levels();
    QCOMPARE(levels->rows.size(), 2);
    QCOMPARE(levels->rows[0].width->value(), 2001);
    QCOMPARE(levels->rows[1].width->value(), 500);
    withText<QPushButton>(&dialog, QStringLiteral("Add"))->click();
    QCOMPARE(levels->rows.last().width->value(), 250);
    // Levels exist: checking "Enabled" again asks nothing.
    levels->enabledBox->setChecked(false);
    levels->enabledBox->setChecked(true);
    QVERIFY(prompts.titles.isEmpty());
}

void TestDialogObjectOutputHtml::removedLevelGoesOnlyOnOk_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("left");
    QTest::newRow("HTML5 OK") << false << true << 1;
    QTest::newRow("HTML5 Cancel") << false << false << 2;
    QTest::newRow("Flash OK") << true << true << 1;
    QTest::newRow("Flash Cancel") << true << false << 2;
}

void TestDialogObjectOutputHtml::removedLevelGoesOnlyOnOk()
{
    QFETCH(bool, flash);
    QFETCH(bool, ok);
    QFETCH(int, left);
    const QByteArray levels = "<leveltileenabled>1</leveltileenabled><leveltile><width>1000</width></leveltile><leveltile><width>500</width></leveltile>";
    // The same levels XML goes under either element, so both dialog classes are checked on the
    // same panel behaviour.
    auto project = outputProject(flash ? "<flash>" + levels + "</flash>" : "<htmlcss>" + levels + "</htmlcss>");
    std::unique_ptr<DialogObjectOutput> dialog;
    if (flash)
        dialog.reset(new DialogObjectOutputFlash(nullptr, project.get(), firstItem(*project)));
    else
        dialog.reset(new DialogObjectOutputHtml(nullptr, project.get(), firstItem(*project)));
    // Removing a row takes it out of the panel at once, but the item and the saved config keep
    // both rows until OK. So OK leaves 1 and Cancel leaves 2.
    dialog->levels()->rows.first().remove->click();
    QCOMPARE(dialog->levels()->rows.size(), 1);
    ok ? dialog->accept() : dialog->reject();
    QCOMPARE(firstItem(*project)->levelTiles.size(), left);
    QCOMPARE(project->saveConfigToString().count(QLatin1String("<leveltile>")), left);
}

void TestDialogObjectOutputHtml::pageNameFollowsFormat()
{
    // The stored name "index.htm" selects the format whose data is "htm".
    auto project = outputProject("<htmlcss><html><filename>index.htm</filename></html></htmlcss>");
    DialogObjectOutputHtml dialog(nullptr, project.get(), firstItem(*project));
    BwFileLineEdit *page = fileEdit(&dialog, QStringLiteral("Template Output File"));
    QComboBox *formats = comboWith(&dialog, QChar(0x202D) + QStringLiteral("HTML (.html)"));
    QVERIFY(page && formats);
    QCOMPARE(page->text(), QStringLiteral("index.htm"));
    QCOMPARE(formats->currentData().toString(), QStringLiteral("htm"));

    QComboBox *templates = templateBox(&dialog);
    // Switching templates rewrites the suffix to the new template's format, giving "index.bwpkg"
    // for bwpkg.bwt and "index.html" for normal.bwt.
    templates->setCurrentIndex(templates->findText(QStringLiteral("bwpkg.bwt")));
    QCOMPARE(page->text(), QStringLiteral("index.bwpkg"));
    templates->setCurrentIndex(templates->findText(QStringLiteral("normal.bwt")));
    QCOMPARE(page->text(), QStringLiteral("index.html"));

    page->setText(QStringLiteral("page.HTML"));
    emit page->editingFinished();
    // A typed suffix in any letter case selects its format. An unknown one like "xyz" clears the
    // selection and leaves the text as typed.
    QCOMPARE(formats->currentData().toString(), QStringLiteral("html"));
    page->setText(QStringLiteral("page.xyz"));
    emit page->editingFinished();
    QCOMPARE(formats->currentIndex(), -1);
    QCOMPARE(page->text(), QStringLiteral("page.xyz"));
    // Choosing a format adds its suffix. The dot in "my.site" is in the folder part, so it does
    // not count as a suffix.
    page->setText(QStringLiteral("my.site/page"));
    formats->setCurrentIndex(0);
    QCOMPARE(QDir::fromNativeSeparators(page->text()), QStringLiteral("my.site/page.html"));
    // An empty name stays empty.
    page->clear();
    formats->setCurrentIndex(1);
    QVERIFY(page->text().isEmpty());
}

void TestDialogObjectOutputHtml::templateFormShowsDeclaredOptions_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("option");
    // Each row gives the item element, the template to pick, and a text the form must show, either
    // as a text row or as an option label.
    QTest::newRow("HTML5 page") << QByteArray("<htmlcss/>") << "normal.bwt" << "Embedded XML";
    // Only a text row.
    QTest::newRow("HTML5 package") << QByteArray("<htmlcss/>") << "bwpkg.bwt" << "<b>Brambleworks Package</b>";
    QTest::newRow("Flash page") << QByteArray("<flash/>") << "normal.bwt" << "Background Color";
    QTest::newRow("Flash fullscreen") << QByteArray("<flash/>") << "fullscreen.bwt" << "Background Color";
    QTest::newRow("QuickTime page") << QByteArray("<qtvr/>") << "normal.bwt" << "Show QuickTime Controller";
    QTest::newRow("user template") << QByteArray("<htmlcss/>") << "mine.bwt" << "Greeting";
}

void TestDialogObjectOutputHtml::templateFormShowsDeclaredOptions()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, name);
    QFETCH(QString, option);
    QFile mine(HtmlTemplate::defaultDirectory(QStringLiteral("html5")).absoluteFilePath(QStringLiteral("mine.bwt")));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    // The bwf part declares a line edit option and an output format. The bws part writes the
    // option's value into the page.
    mine.write("<?bwf form.addLineEdit(\"greeting\", \"Greeting\", 0, \"hi\");"
               " form.addOutputFormat(\"HTML (.html)\", \"html\"); ?>\n"
               "<p><?bws document.write(formvalue[\"greeting\"]); ?></p>\n");
    mine.close();
    auto project = outputProject(item);
    // The dialog class is chosen by the item element the row names.
    std::unique_ptr<DialogObjectOutput> dialog(
        item.startsWith("<flash") ? static_cast<DialogObjectOutput *>(new DialogObjectOutputFlash(nullptr, project.get(), firstItem(*project)))
        : item.startsWith("<qtvr") ? static_cast<DialogObjectOutput *>(new DialogObjectOutputQtvr(nullptr, project.get(), firstItem(*project)))
                                   : new DialogObjectOutputHtml(nullptr, project.get(), firstItem(*project)));
    QComboBox *templates = templateBox(dialog.get());
    QVERIFY(templates->findText(name) >= 0);
    templates->setCurrentIndex(templates->findText(name));
    auto *form = dialog->findChild<HtmlTemplateFormWidget *>();
    QVERIFY(form);
    // A text row spans both columns; an option is a label ending in ":"
    // for the widget beside it.
    const auto *grid = qobject_cast<QGridLayout *>(form->layout());
    QLabel *text = withText<QLabel>(form, option);
    // The text is looked up first as a full row, then as an option label with a trailing colon.
    QLabel *label = text ? text : withText<QLabel>(form, option + QLatin1Char(':'));
    QVERIFY(label);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(column, 0);
    QCOMPARE(columnSpan, text ? 2 : 1);
    if (!text)
        QCOMPARE(grid->itemAtPosition(row, 1)->widget(), label->buddy());
    // Check boxes carry no text of their own.
    for (QCheckBox *check : form->findChildren<QCheckBox *>())
        QCOMPARE(check->text(), QString());
}

void TestDialogObjectOutputHtml::optionSetInDialogReachesPublishedPage()
{
    QTemporaryDir dir;
    QFile mine(HtmlTemplate::defaultDirectory(QStringLiteral("html5")).absoluteFilePath(QStringLiteral("mine.bwt")));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("<?bwf form.addLineEdit(\"greeting\", \"Greeting\", 0, \"hi\"); ?>"
               "<p><?bws document.write(formvalue[\"greeting\"]); ?></p>\n");
    mine.close();
    auto project = PublishFixture::makeProject(dir.path(), 2, 1, 64, 48);
    SfgConfigObjectOutputHtmlCss *item = PublishFixture::htmlItem(project.get());

    // A built-in template: a colour and a check box.
    {
        DialogObjectOutputHtml dialog(nullptr, project.get(), item);
        auto *form = dialog.findChild<HtmlTemplateFormWidget *>();
        // The second colour button of the form is used as the background. Its change signal is
        // emitted by hand after setColor, so the form records the colour.
        BwColorButton *background = form->findChildren<BwColorButton *>().value(1);
        background->setColor(QColor(0x12, 0x34, 0x56), false);
        emit background->signalColorChanged(QColor(0x12, 0x34, 0x56));
        auto *fullscreen = qobject_cast<QCheckBox *>(withText<QLabel>(form, QStringLiteral("Fullscreen:"))->buddy());
        QVERIFY(fullscreen);
        fullscreen->setChecked(true);
        dialog.accept();
    }
    // An export result of 0 is expected, and the page is then read from out/movie.html in the
    // project folder.
    QCOMPARE(BwObjectExport::exportHtmlCssFile(project.get(), item, nullptr), 0);
    QFile page(dir.filePath(QStringLiteral("out/movie.html")));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    // The chosen colour appears in hex, and the checked Fullscreen box shows up as "overflow:
    // hidden".
    QVERIFY(text.contains("background-color: #123456"));
    QVERIFY(text.contains("overflow: hidden"));
    page.close();

    // A template of the user's folder.
    {
        DialogObjectOutputHtml dialog(nullptr, project.get(), item);
        QComboBox *templates = templateBox(&dialog);
        templates->setCurrentIndex(templates->findText(QStringLiteral("mine.bwt")));
        // The form of mine.bwt has one line edit, the "greeting" option.
        dialog.findChild<HtmlTemplateFormWidget *>()->findChild<QLineEdit *>()->setText(QStringLiteral("Hello dialog"));
        dialog.accept();
    }
    QCOMPARE(BwObjectExport::exportHtmlCssFile(project.get(), item, nullptr), 0);
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The page is reopened at the same path to read the second export.
    QVERIFY(page.readAll().contains("<p>Hello dialog</p>"));
}

void TestDialogObjectOutputHtml::linkInTemplateTextOpensInBrowser_data()
{
    QTest::addColumn<QString>("label");
    // The rows name the link word in the text row, in the line edit's label, and in the check
    // box's label.
    QTest::newRow("text row") << "Help";
    QTest::newRow("option label") << "Sound";
    QTest::newRow("check box label") << "Tick";
}

// A click on a link of a template's text row or option label opens the
// address in the browser.
void TestDialogObjectOutputHtml::linkInTemplateTextOpensInBrowser()
{
    QFETCH(QString, label);
    QFile mine(HtmlTemplate::defaultDirectory(QStringLiteral("html5")).absoluteFilePath(QStringLiteral("links.bwt")));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("<?bwf form.addText(\"<a href='https://help.test/Help'>Help</a> on the options\");"
               " form.addLineEdit(\"sound\", \"<a href='https://help.test/Sound'>Sound</a>\");"
               " form.addCheckBox(\"tick\", \"<a href='https://help.test/Tick'>Tick</a> the <i>box</i>\"); ?><p></p>\n");
    mine.close();
    QList<QUrl> opened;
    // Opened URLs are recorded instead of going to the browser. The last line restores the
    // prompts.
    appPrompts().openUrl = [&](const QUrl &url) { opened << url; };
    auto project = outputProject("<htmlcss/>");
    DialogObjectOutputHtml dialog(nullptr, project.get(), firstItem(*project));
    QComboBox *templates = templateBox(&dialog);
    templates->setCurrentIndex(templates->findText(QStringLiteral("links.bwt")));
    // The form sits on the page template's tab.
    auto *form = dialog.findChild<HtmlTemplateFormWidget *>();
    auto *tabs = dialog.findChild<QTabWidget *>();
    // The form is only visible when its tab is current, so the tab that holds it is selected.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(form))
            tabs->setCurrentIndex(i);
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel *link = nullptr;
    for (QLabel *candidate : form->findChildren<QLabel *>()) {
        // The label is picked by its link address ending in "/" followed by the row's word and a
        // quote.
        if (candidate->text().contains(QStringLiteral("/") + label + QStringLiteral("'")))
            link = candidate;
    }
    QVERIFY(link);
    QTRY_VERIFY(link->isVisible());
    // The link is the label's first word.
    const QPoint onLink(link->fontMetrics().horizontalAdvance(label) / 2 + link->contentsRect().left(),
                        link->contentsRect().top() + link->fontMetrics().height() / 2);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, onLink);
    QTRY_COMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://help.test/") + label)});
    // The global prompts are reset so later tests do not call this test's recorder.
    appPrompts() = AppPrompts();
}

QTEST_MAIN(TestDialogObjectOutputHtml)
#include "tst_dialogobjectoutputhtml.moc"
