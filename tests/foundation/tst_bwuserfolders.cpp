/*
 * Checks that turntableScriptFolder and htmlTemplateFolder fall back to a folder below the
 * application data directory, creating it, while their QSettings key is unset, and that they
 * return the path stored under the key as it is once it is set; each function is one table row.
 */
#include "foundation/bwsystemhelpers.h"
#include "foundation/bwuserfolders.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using FolderFunction = QDir (*)();
// Lets the function pointer type serve as a QTest column.
Q_DECLARE_METATYPE(FolderFunction)

class TestBwUserFolders : public QObject
{
    Q_OBJECT

private slots:
    void builtInUnlessTheSettingNamesOne_data();
    void builtInUnlessTheSettingNamesOne();
};

void TestBwUserFolders::builtInUnlessTheSettingNamesOne_data()
{
    QTest::addColumn<FolderFunction>("folder");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("builtIn");
    QTest::newRow("turntable scripts") << FolderFunction(&turntableScriptFolder) << QString::fromLatin1(turntableFolderKey)
                                       << QStringLiteral("Verhoek/Turntables");
    QTest::newRow("page templates") << FolderFunction(&htmlTemplateFolder) << QString::fromLatin1(htmlTemplateFolderKey)
                                    << QStringLiteral("Verhoek/Wheelcraft/HtmlTemplates");
}

// The built-in folder lies below the data folder and is made on the way; a
// folder the setting names is taken as it is, and nothing is made there.
void TestBwUserFolders::builtInUnlessTheSettingNamesOne()
{
    QFETCH(FolderFunction, folder);
    QFETCH(QString, key);
    QFETCH(QString, builtIn);
    // The key is removed first so that no stored value sends the call to a named folder.
    QSettings().remove(key);
    const QDir made = folder();
    QVERIFY(made.exists());
    QCOMPARE(made.absolutePath(), getAppDataDirectory().absoluteFilePath(builtIn));

    QTemporaryDir elsewhere;
    const QString mine = elsewhere.filePath(QStringLiteral("mine"));
    QSettings().setValue(key, mine);
    QCOMPARE(folder().path(), mine);
    QVERIFY(!QFileInfo::exists(mine));
    QSettings().remove(key);
    // rmpath removes the built-in folder and its emptied parents again, and fails if anything is
    // left in them.
    QVERIFY(getAppDataDirectory().rmpath(builtIn));
}

QTEST_GUILESS_MAIN(TestBwUserFolders)
#include "tst_bwuserfolders.moc"
