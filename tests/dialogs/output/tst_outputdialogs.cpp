/*
 * Runs two data-driven slots over the same six output rows from addOutputs, each an output item as
 * XML with the expected window title and template page. The first slot opens the dialog from
 * createOutputDialog and checks what it shows. It compares saveConfigToString before and after
 * opening, then pushes every spin box and check box, clicks Add where it exists, rejects and
 * compares again. The second slot captures stored values, changes only the window width, accepts
 * and checks the width, level count, option values and QuickTime-only values.
 */
#include "dialogs/output/outputdialogs.h"

#include "dialogs/output/dialogobjectoutput.h"
#include "dialogs/output/outputlevelspanel.h"
#include "outputdialogtestsupport.h"
#include "project/sfgconfigobjectoutputhtml.h"
#include "project/sfgconfigobjectoutputqtvr.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Every kind of output: the dialog shows the stored values, Cancel after
// edits leaves the project file as it was, OK writes the edits and keeps
// what the dialog does not know.
class TestOutputDialogs : public QObject
{
    Q_OBJECT

private slots:
    void showsStoredValuesAndCancelChangesNothing_data() { addOutputs(); }
    void showsStoredValuesAndCancelChangesNothing();
    void okWritesEditsAndKeepsUnknownValues_data() { addOutputs(); }
    void okWritesEditsAndKeepsUnknownValues();

private:
    // Shared by both _data slots, so each test covers the same rows.
    static void addOutputs();
};

void TestOutputDialogs::addOutputs()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page");
    // The values map holds an id gone next to bgcolor; after OK every stored id must read back
    // with its old text.
    QTest::newRow("HTML5") << QByteArray("<htmlcss><filename>out/a.xml</filename><windowwidth>720</windowwidth>"
                                         "<html><filename>out/page.htm</filename>"
                                         "<values><value id=\"bgcolor\">#123456</value><value id=\"gone\">x</value>"
                                         "</values></html></htmlcss>")
                           << "HTML5 Output" << "out/page.htm";
    // Three level tiles in no width order, one with loadstart; OK must keep the count at three,
    // and Cancel must drop the level the Add button adds.
    QTest::newRow("HTML5 with levels")
        << QByteArray("<htmlcss><filename>out/a.xml</filename><windowwidth>720</windowwidth>"
                      "<leveltileenabled>1</leveltileenabled><leveltile><width>500</width></leveltile>"
                      "<leveltile><width>2000</width><loadstart>1</loadstart></leveltile>"
                      "<leveltile><width>1000</width></leveltile><html><filename>out/p.html</filename></html></htmlcss>")
        << "HTML5 Output" << "out/p.html";
    QTest::newRow("package") << QByteArray("<htmlcss><filename>out/a.xml</filename><windowwidth>720</windowwidth>"
                                           "<html><template>bwpkg.bwt</template><filename>out/p.bwpkg</filename></html>"
                                           "</htmlcss>")
                             << "HTML5 Output" << "out/p.bwpkg";
    QTest::newRow("Flash 9") << QByteArray("<flash><version>9</version><filename>out/a.swf</filename>"
                                           "<windowwidth>720</windowwidth><leveltile><width>800</width></leveltile>"
                                           "<html><filename>out/f.html</filename></html></flash>")
                             << "Flash Output" << "out/f.html";
    // This Flash row has no html element, and the page field must show the literal $n.html, as in
    // the QuickTime row.
    QTest::newRow("Flash 8") << QByteArray("<flash><version>8</version><filename>out/a.swf</filename>"
                                           "<windowwidth>720</windowwidth><loading><enabled>1</enabled></loading></flash>")
                             << "Flash Output" << "$n.html";
    // The mousedownstate 7 and the template gone.bwt are checked by the QuickTime branch at the
    // end of the second slot.
    QTest::newRow("QuickTime VR") << QByteArray("<qtvr><filename>out/a.mov</filename><windowwidth>720</windowwidth>"
                                                "<autoplay>rotateonce</autoplay><mousedownstate>7</mousedownstate>"
                                                "<html><template>gone.bwt</template></html></qtvr>")
                                  << "QuickTime Output" << "$n.html";
}

void TestOutputDialogs::showsStoredValuesAndCancelChangesNothing()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, title);
    QFETCH(QString, page);
    FakePrompts prompts;
    prompts.answer = QMessageBox::Yes;
    auto project = outputProject(item, 1000, 500);
    // The snapshot is compared twice: right after opening and after Cancel.
    const QString before = project->saveConfigToString();
    QPointer<DialogObjectOutput> dialog = createOutputDialog(nullptr, project.get(), firstItem(*project));
    QVERIFY(dialog);
    // With WA_DeleteOnClose the rejected dialog deletes itself through a deferred delete, which
    // turns the QPointer null; QTRY_VERIFY at the end spins the event loop until that happens.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(withToolTip<QSpinBox>(dialog, QStringLiteral("Window Width"))->value(), 720);
    // Row labels read alike in every output dialog.
    QVERIFY(withText<QLabel>(dialog, QStringLiteral("Image Quality:")));
    QVERIFY(fileEdit(dialog, QStringLiteral("Output File"))->text().startsWith(QStringLiteral("out")));
    // Opening never rewrites the stored page name.
    QCOMPARE(QDir::fromNativeSeparators(fileEdit(dialog, QStringLiteral("Template Output File"))->text()), page);
    QCOMPARE(project->saveConfigToString(), before);

    // Edits of every kind, levels added, then Cancel.
    for (QSpinBox *spin : dialog->findChildren<QSpinBox *>())
        spin->setValue(spin->value() == spin->maximum() ? spin->minimum() : spin->value() + 1);
    for (QCheckBox *check : dialog->findChildren<QCheckBox *>())
        check->toggle();
    // withText returns null in dialogs without an Add button, so the click happens only where
    // levels can be added.
    if (QPushButton *add = withText<QPushButton>(dialog, QStringLiteral("Add")))
        add->click();
    dialog->reject();
    QTRY_VERIFY(!dialog);
    QCOMPARE(project->saveConfigToString(), before);
}

void TestOutputDialogs::okWritesEditsAndKeepsUnknownValues()
{
    QFETCH(QByteArray, item);
    auto project = outputProject(item, 1000, 500);
    SfgConfigObjectOutputItem *output = firstItem(*project);
    // These are read before the dialog opens, so the values after OK are compared against the
    // stored ones.
    const QMap<QString, QVariant> storedOptions = output->html->readValueMap("values");
    const QString storedAutoPlay = output->readValueString("autoplay", QString());
    const int levels = output->levelTiles.size();
    // No WA_DeleteOnClose here; the unique_ptr deletes the dialog at the end of the slot.
    std::unique_ptr<DialogObjectOutput> dialog(createOutputDialog(nullptr, project.get(), output));
    withToolTip<QSpinBox>(dialog.get(), QStringLiteral("Window Width"))->setValue(333);
    dialog->accept();

    QCOMPARE(output->readValueInteger("windowwidth", 0), 333);
    // Only the QuickTime row stores autoplay; for the others the read gives an empty string and
    // the autoplay check is skipped.
    QCOMPARE(output->levelTiles.size(), levels);
    // Values without an entry in the dialog stay as they were.
    if (!storedAutoPlay.isEmpty())
        QCOMPARE(output->readValueString("autoplay", QString()), storedAutoPlay);
    const QMap<QString, QVariant> options = output->html->readValueMap("values");
    for (auto it = storedOptions.cbegin(); it != storedOptions.cend(); ++it)
        QCOMPARE(options.value(it.key()).toString(), it.value().toString());
    // The cast gives null for the HTML5 and Flash rows, so these checks run for the QuickTime row
    // alone.
    if (auto *qtvr = qobject_cast<SfgConfigObjectOutputQtvr *>(output)) {
        QCOMPARE(qtvr->mouseDownState(), 7);
        QCOMPARE(qtvr->html->htmlTemplate(), QStringLiteral("gone.bwt"));
    }
}

QTEST_MAIN(TestOutputDialogs)
#include "tst_outputdialogs.moc"
