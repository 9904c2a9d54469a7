/*
 * Tests how skin file names are resolved against the skin directory stored in QSettings, and how
 * the skin editor is opened for an output. Each test points "general/skin/dir" at a fresh
 * temporary directory. For an absent or unreadable file, opening for an output gives a visible
 * dialog holding an empty skin at the player's size, with no file name. An existing saved file is
 * loaded unmodified, and an unreadable one also raises one critical message titled "Skin".
 */
#include "foundation/widgets/appprompts.h"
#include "skineditor/skinmodel2.h"
#include "skineditor/window/dialogskin2.h"
#include "skineditor/window/skineditor2.h"
#include "skineditor/window/skineditoropener.h"
#include "skin/skinconfigmaps.h"
#include "skin/skinelementrectangle.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QTest>

class TestSkinEditorOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigMaps(); }
    void resolveSkinFileName_data();
    void resolveSkinFileName();
    void outputEditorShowsSkinOrPlayerSize();
};

void TestSkinEditorOpener::resolveSkinFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolved");
    // A relative name is put under the skin directory and gets ".bwsk" only when it has no suffix.
    // An absolute one is not moved but still gains ".bwsk".
    QTest::newRow("relative without suffix") << "mine" << "SKINS/mine.bwsk";
    QTest::newRow("relative with suffix") << "sub/mine.zip" << "SKINS/sub/mine.zip";
    QTest::newRow("absolute") << "/data/skin" << "/data/skin.bwsk";
}

void TestSkinEditorOpener::resolveSkinFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, resolved);
    QTemporaryDir skins;
    QSettings().setValue("general/skin/dir", skins.path());
    // "SKINS" in the expected value stands for the temporary directory's path.
    QCOMPARE(::resolveSkinFileName(name), resolved.replace("SKINS", skins.path()));
}

void TestSkinEditorOpener::outputEditorShowsSkinOrPlayerSize()
{
    QTemporaryDir skins;
    QSettings().setValue("general/skin/dir", skins.path());
    {
        SkinModel2 skin;
        auto *e = new SkinElementRectangle(&skin);
        e->id = "saved";
        skin.root->addElement(e);
        // A result of 0 is taken as a successful save. The scope then ends, so the model is gone
        // before the editor reads the file.
        QCOMPARE(skin.save(skins.filePath("there.bwsk")), 0);
    }
    QWidget output;
    QPointer<DialogSkin2> missing = openSkinEditorForOutput(&output, "absent", 800, 600);
    QVERIFY(missing->isVisible());
    QCOMPARE(missing->canvas()->size(), QSize(800, 600));
    QVERIFY(missing->model()->root->children.isEmpty());
    QVERIFY(missing->fileName().isEmpty());

    QPointer<DialogSkin2> existing = openSkinEditorForOutput(&output, "there", 800, 600);
    QCOMPARE(existing->fileName(), skins.filePath("there.bwsk"));
    QCOMPARE(existing->model()->root->children.value(0)->id, QString("saved"));
    QVERIFY(!existing->isModified());
    existing->accept();
    // QTRY_VERIFY keeps processing events until the guarded pointer clears, so the deferred
    // deletion after accept can happen.
    QTRY_VERIFY(existing.isNull());
    // Nothing shown deletes this dialog, so it is removed by hand.
    delete missing.data();

    // A skin that cannot be read is said so, in a box titled "Skin", and the
    // editor starts a new skin at the player's size.
    QFile damaged(skins.filePath("damaged.bwsk"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a skin file");
    damaged.close();
    QStringList shown;
    appPrompts().message = [&shown](QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        // Only the text before the first colon is kept, so the check does not depend on the
        // details that follow it.
        shown << QStringLiteral("%1|%2|%3").arg(int(icon)).arg(title, text.section(QLatin1Char(':'), 0, 0));
        return QMessageBox::Ok;
    };
    QPointer<DialogSkin2> unreadable = openSkinEditorForOutput(&output, "damaged", 800, 600);
    // The default prompts are restored before any check can fail and leave the test, since the
    // replacement captures the local list by reference.
    appPrompts() = AppPrompts();
    QCOMPARE(shown, QStringList{QStringLiteral("%1|Skin|Error").arg(int(QMessageBox::Critical))});
    QVERIFY(unreadable->isVisible());
    QCOMPARE(unreadable->canvas()->size(), QSize(800, 600));
    QVERIFY(unreadable->fileName().isEmpty());
    delete unreadable.data();
}

QTEST_MAIN(TestSkinEditorOpener)
#include "tst_skineditoropener.moc"
