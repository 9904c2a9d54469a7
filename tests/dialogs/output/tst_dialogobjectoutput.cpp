/*
 * Tests the behaviour the output dialog base shares, through its HTML subclass: the default file
 * suffix, the window size tied to the picture aspect, how a skin path is stored, the entries of
 * the skin combo, and the external skin editor. init installs a skin editor hook. Its open
 * callback creates an editor dialog and records it in m_editors, and its currentFile callback
 * reads that editor's file field back. cleanup installs an empty hook. Each test builds a project
 * from XML with outputProject and then a dialog for the project's first output item.
 */
#include "dialogs/output/dialogobjectoutput.h"

#include "dialogs/output/dialogobjectoutputhtml.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "outputdialogtestsupport.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "skin/skin.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

class TestDialogObjectOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outputFileGetsDefaultSuffix_data();
    void outputFileGetsDefaultSuffix();
    void windowSizeFollowsPictureAspect();
    void storedValuesLoadWithoutCoupling();
    void storedSkinName_data();
    void storedSkinName();
    void skinListShowsProjectThenDefaultSkins();
    void editButtonNeedsSkinEditor();
    void skinEditorOpensNamedSkinOrEmptyCanvas();
    void closedSkinEditorHandsOverItsFile();
    void okWaitsForSkinEditorAnswer();

private:
    // The dialog is created with no parent, so each caller owns it, through a unique_ptr or
    // through a QPointer with delete-on-close.
    static DialogObjectOutputHtml *dialogFor(BwObjectProject &project)
    {
        return new DialogObjectOutputHtml(nullptr, &project, firstItem(project));
    }

    // This is recreated in init, so every test starts with its own empty temporary folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the editors the hook opened during the current test, in opening order, and is cleared
    // in init. These pointers are not owned here, since each editor is parented to the dialog that
    // asked for it.
    QList<FakeSkinEditor *> m_editors;
};

void TestDialogObjectOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_editors.clear();
    SkinEditorHook hook;
    hook.open = [this](QWidget *parent, const QString &file, const QSize &size) {
        auto *editor = new FakeSkinEditor(parent);
        editor->file = file;
        editor->windowSize = size;
        m_editors << editor;
        return editor;
    };
    hook.currentFile = [](QDialog *editor) { return static_cast<FakeSkinEditor *>(editor)->file; };
    // The hook is set on DialogObjectOutput, not on an instance, so it has to be in place before a
    // dialog is built. editButtonNeedsSkinEditor relies on this order.
    DialogObjectOutput::setSkinEditorHook(hook);
}

void TestDialogObjectOutput::cleanup()
{
    DialogObjectOutput::setSkinEditorHook(SkinEditorHook());
}

void TestDialogObjectOutput::outputFileGetsDefaultSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The suffix "xml" is added only when the name has none. A trailing dot counts as a suffix, a
    // dot in the folder part alone does not, and an empty name stays empty.
    QTest::newRow("no suffix") << "page" << "page.xml";
    QTest::newRow("trailing dot") << "page." << "page.";
    QTest::newRow("own suffix") << "page.htm" << "page.htm";
    QTest::newRow("dot in folder only") << "dir.old/page" << "dir.old/page.xml";
    QTest::newRow("empty") << "" << "";
}

void TestDialogObjectOutput::outputFileGetsDefaultSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto project = outputProject("<htmlcss/>");
    std::unique_ptr<DialogObjectOutputHtml> dialog(dialogFor(*project));
    BwFileLineEdit *edit = fileEdit(dialog.get(), QStringLiteral("Output File"));
    QVERIFY(edit);
    // Separators are converted both ways, so the "dir.old/page" row compares the same on every
    // platform.
    edit->setText(QDir::toNativeSeparators(typed));
    // Emitting editingFinished by hand runs the suffix handling without needing keyboard focus.
    emit edit->editingFinished();
    QCOMPARE(QDir::fromNativeSeparators(edit->text()), shown);
}

void TestDialogObjectOutput::windowSizeFollowsPictureAspect()
{
    // A 1000 x 500 crop makes the picture 2:1.
    auto project = outputProject("<htmlcss/>", 1000, 500);
    std::unique_ptr<DialogObjectOutputHtml> dialog(dialogFor(*project));
    auto *width = withToolTip<QSpinBox>(dialog.get(), QStringLiteral("Window Width"));
    auto *height = withToolTip<QSpinBox>(dialog.get(), QStringLiteral("Window Height"));
    auto *aspect = withText<QCheckBox>(dialog.get(), QStringLiteral("Keep aspect ratio"));
    QVERIFY(width && height && aspect);
    aspect->setChecked(true);
    // With the aspect kept, width 600 gives height 300, and height 301 gives width 602. Once the
    // box is unchecked, a width change leaves the height alone.
    width->setValue(600);
    QCOMPARE(height->value(), 300);
    height->setValue(301);
    QCOMPARE(width->value(), 602);
    aspect->setChecked(false);
    width->setValue(100);
    QCOMPARE(height->value(), 301);
}

void TestDialogObjectOutput::storedValuesLoadWithoutCoupling()
{
    // The stored 700 x 100 is not 2:1, yet both values load unchanged, so loading does not run the
    // aspect coupling.
    auto project = outputProject("<htmlcss><windowwidth>700</windowwidth><windowheight>100</windowheight></htmlcss>",
                                 1000, 500);
    std::unique_ptr<DialogObjectOutputHtml> dialog(dialogFor(*project));
    QCOMPARE(withToolTip<QSpinBox>(dialog.get(), QStringLiteral("Window Width"))->value(), 700);
    QCOMPARE(withToolTip<QSpinBox>(dialog.get(), QStringLiteral("Window Height"))->value(), 100);
}

void TestDialogObjectOutput::storedSkinName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    // A path inside the default skin folder keeps only its file name, and a path below the project
    // folder gets the "$d" prefix. Every other path stays absolute, including one where the
    // project folder sits mid-path and one where "proj" is only a name prefix of "project2".
    QTest::newRow("default folder") << "/skins/y.bwsk" << "y.bwsk";
    QTest::newRow("below project") << "/work/proj/s/z.bwsk" << "$d/s/z.bwsk";
    QTest::newRow("elsewhere") << "/other/a.bwsk" << "/other/a.bwsk";
    // Only a leading project folder counts.
    QTest::newRow("project folder inside") << "/mnt/work/proj/b.bwsk" << "/mnt/work/proj/b.bwsk";
    QTest::newRow("folder name prefix") << "/work/project2/c.bwsk" << "/work/project2/c.bwsk";
}

void TestDialogObjectOutput::storedSkinName()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    QCOMPARE(QDir::fromNativeSeparators(DialogObjectOutput::storedSkinName(path, QStringLiteral("/skins"),
                                                                           QStringLiteral("/work/proj"))),
             stored);
}

void TestDialogObjectOutput::skinListShowsProjectThenDefaultSkins()
{
    // Each temporary QFile is opened for writing and closed when destroyed, which leaves an empty
    // file there just so it gets listed.
    QFile(m_dir->filePath(QStringLiteral("x.bwsk"))).open(QIODevice::WriteOnly);
    const QString skinFolder = Skin::defaultSkinDirectory().absolutePath();
    QFile(skinFolder + QStringLiteral("/y.bwsk")).open(QIODevice::WriteOnly);
    auto project = outputProject("<htmlcss><skinfile>$d/x.bwsk</skinfile></htmlcss>", 0, 0, 1, m_dir->path());
    std::unique_ptr<DialogObjectOutputHtml> dialog(dialogFor(*project));
    QComboBox *skins = comboWith(dialog.get(), QStringLiteral("y.bwsk"));
    QVERIFY(skins);
    QStringList entries;
    for (int i = 0; i < skins->count(); ++i)
        entries << QDir::fromNativeSeparators(skins->itemText(i));
    // Expected order is an empty entry, then the project folder's skins, then the default folder's
    // skins. The stored skin is the one selected.
    QCOMPARE(entries, QStringList({QString(), QStringLiteral("$d/x.bwsk"), QStringLiteral("y.bwsk")}));
    QCOMPARE(QDir::fromNativeSeparators(skins->currentText()), QStringLiteral("$d/x.bwsk"));
    // The file created in the default skin folder is removed again, since that folder is outside
    // the temporary directory.
    QFile::remove(skinFolder + QStringLiteral("/y.bwsk"));
}

void TestDialogObjectOutput::editButtonNeedsSkinEditor()
{
    auto project = outputProject("<htmlcss/>");
    // The empty hook is installed before the first dialog is built. init() then reinstalls the
    // recording hook before the second one.
    DialogObjectOutput::setSkinEditorHook(SkinEditorHook());
    std::unique_ptr<DialogObjectOutputHtml> without(dialogFor(*project));
    QVERIFY(!withText<QToolButton>(without.get(), QStringLiteral("Edit..."))->isEnabled());
    init();
    std::unique_ptr<DialogObjectOutputHtml> with(dialogFor(*project));
    QVERIFY(withText<QToolButton>(with.get(), QStringLiteral("Edit..."))->isEnabled());
}

void TestDialogObjectOutput::skinEditorOpensNamedSkinOrEmptyCanvas()
{
    const QString skin = Skin::defaultSkinDirectory().absoluteFilePath(QStringLiteral("y.bwsk"));
    QFile(skin).open(QIODevice::WriteOnly);
    // The stored name "y" has no suffix, yet the editor is expected to open the full path of
    // y.bwsk in the default folder.
    auto project = outputProject("<htmlcss><skinfile>y</skinfile></htmlcss>");
    std::unique_ptr<DialogObjectOutputHtml> dialog(dialogFor(*project));
    auto *edit = withText<QToolButton>(dialog.get(), QStringLiteral("Edit..."));
    edit->click();
    // The second click, while the first editor is still open, must not open another editor.
    edit->click();
    QCOMPARE(m_editors.size(), 1);
    QCOMPARE(m_editors[0]->file, skin);
    m_editors[0]->close();
    // Processes pending deferred deletions for the closed editor before the test goes on.
    QCoreApplication::sendPostedEvents(m_editors[0], QEvent::DeferredDelete);
    QFile::remove(skin);

    // A name that matches no file opens the editor with no file, sized to the dialog's 320 x 200
    // window.
    comboWith(dialog.get(), QString())->setEditText(QStringLiteral("missing"));
    withToolTip<QSpinBox>(dialog.get(), QStringLiteral("Window Width"))->setValue(320);
    withToolTip<QSpinBox>(dialog.get(), QStringLiteral("Window Height"))->setValue(200);
    edit->click();
    QCOMPARE(m_editors.size(), 2);
    QVERIFY(m_editors[1]->file.isEmpty());
    QCOMPARE(m_editors[1]->windowSize, QSize(320, 200));
}

void TestDialogObjectOutput::closedSkinEditorHandsOverItsFile()
{
    auto project = outputProject("<htmlcss><skinfile>old.bwsk</skinfile></htmlcss>", 0, 0, 1, m_dir->path());
    std::unique_ptr<DialogObjectOutputHtml> dialog(dialogFor(*project));
    withText<QToolButton>(dialog.get(), QStringLiteral("Edit..."))->click();
    QCOMPARE(m_editors.size(), 1);
    const QString saved = m_dir->filePath(QStringLiteral("new.bwsk"));
    QFile(saved).open(QIODevice::WriteOnly);
    // The editor's file is switched to a new one in the project folder. On close the dialog adopts
    // it, shown as "$d/new.bwsk".
    m_editors[0]->file = saved;
    m_editors[0]->close();
    QCoreApplication::sendPostedEvents(m_editors[0], QEvent::DeferredDelete);
    QComboBox *skins = comboWith(dialog.get(), QStringLiteral("$d/new.bwsk"));
    QVERIFY(skins);
    QCOMPARE(QDir::fromNativeSeparators(skins->currentText()), QStringLiteral("$d/new.bwsk"));

    // An editor that holds no file (a skin it could not read, or a new one
    // never saved) leaves the box as it was.
    withText<QToolButton>(dialog.get(), QStringLiteral("Edit..."))->click();
    // skins still points at the same combo box, which the dialog keeps.
    m_editors.last()->file.clear();
    m_editors.last()->close();
    QCOMPARE(QDir::fromNativeSeparators(skins->currentText()), QStringLiteral("$d/new.bwsk"));
}

void TestDialogObjectOutput::okWaitsForSkinEditorAnswer()
{
    auto project = outputProject("<htmlcss><skinfile>old.bwsk</skinfile></htmlcss>");
    auto *item = qobject_cast<SfgConfigObjectOutputHtmlCss *>(firstItem(*project));
    // A QPointer is used because the dialog deletes itself on close, after which the pointer reads
    // null.
    QPointer<DialogObjectOutputHtml> dialog(dialogFor(*project));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    withText<QToolButton>(dialog, QStringLiteral("Edit..."))->click();
    // With refuse set the editor ignores close events. Its file lies outside both skin folders, so
    // it is expected to be stored as an absolute path.
    m_editors[0]->refuse = true;
    m_editors[0]->file = QStringLiteral("/elsewhere/edited.bwsk");
    const QString before = project->saveConfigToString();

    // Accepting while the editor refuses to close leaves the dialog visible and the saved config
    // byte for byte unchanged.
    dialog->accept();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(project->saveConfigToString(), before);
    // A window close is refused the same way.
    QVERIFY(!dialog->close());

    m_editors[0]->refuse = false;
    dialog->accept();
    // QTRY_VERIFY spins the event loop until the deferred deletion of the dialog has run.
    QTRY_VERIFY(!dialog);
    // Once the editor has closed, its file reached the item before the dialog went away.
    QCOMPARE(item->skinFile(), QStringLiteral("/elsewhere/edited.bwsk"));
}

QTEST_MAIN(TestDialogObjectOutput)
#include "tst_dialogobjectoutput.moc"
