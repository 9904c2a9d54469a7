/*
 * Tests installTranslations, which takes a language code and a catalogue folder and returns
 * whether a catalogue loaded. It also sets currentLanguage and the application's layout direction.
 * The toolkit-text rows show that the toolkit's own strings are translated from outside the
 * embedded folder. A settings key can override the language folder that getLangPath reports. The
 * last tests format log lines with messageLogLine and check that the messageOutputFile handler
 * appends to "spinforge.log" in the current folder.
 */
#include "app/batch/messagelog.h"
#include "foundation/bwtexthelpers.h"
#include "app/batch/translations.h"
#include "foundation/bwuserfolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Choosing the interface language and writing the log.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void install_data();
    void install();
    void toolkitCatalogue_data();
    void toolkitCatalogue();
    void settingNamesFolder();
    void logLine_data();
    void logLine();
    void logFileAppends();
};

void TestTranslations::install_data()
{
    // "loaded" is the expected return value, "file" is the expected translation of "File" in the
    // "Main" context, and "direction" is the application-wide layout direction afterwards.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // Each row replaces the catalogues of the row before.
    QTest::newRow("english has no catalogue") << "en" << false << "en" << "File" << Qt::LeftToRight;
    // "de_DE" loads and is kept whole as currentLanguage, while "File" becomes the German "Datei".
    QTest::newRow("country falls back to language") << "de_DE" << true << "de_DE" << "Datei" << Qt::LeftToRight;
    // Persian switches the whole application to right to left.
    QTest::newRow("right to left") << "fa" << true << "fa" << "پرونده" << Qt::RightToLeft;
    // After the Persian row, Chinese must set the direction back. Installing a language therefore
    // sets the direction every time, not only for right-to-left languages.
    QTest::newRow("back to left to right") << "zh_CN" << true << "zh_CN" << "文件" << Qt::LeftToRight;
}

void TestTranslations::install()
{
    QFETCH(QString, code);
    // QTEST compares the returned value with the row's "loaded" column.
    QTEST(installTranslations(code, QStringLiteral(":/translations")), "loaded");
    QTEST(currentLanguage, "language");
    QTEST(QCoreApplication::translate("Main", "File"), "file");
    QTEST(QGuiApplication::layoutDirection(), "direction");
}

void TestTranslations::toolkitCatalogue_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("translated");
    // The system has the toolkit's catalogues of all but Greek and Portuguese.
    for (const char *code : {"ar", "de", "es", "fa", "fr", "it", "nl", "pl", "pt_BR", "ru", "sv", "uk", "zh_CN",
                             "zh_TW"})
        QTest::newRow(code) << QString::fromLatin1(code) << true;
    // Greek and Portuguese have no toolkit catalogue, so the toolkit's texts stay in English even
    // though the call still succeeds.
    QTest::newRow("el") << "el" << false;
    QTest::newRow("pt") << "pt" << false;
    // A country code without a toolkit catalogue of its own still gets translated toolkit texts.
    QTest::newRow("de_AT finds de") << "de_AT" << true;
}

// The toolkit's own texts (file dialogs, standard buttons) follow the
// interface language, with no toolkit catalogue in the embedded folder.
void TestTranslations::toolkitCatalogue()
{
    QFETCH(QString, code);
    // The embedded folder has no toolkit catalogue, so any translated toolkit string must come
    // from somewhere else.
    QVERIFY(!QFile::exists(QStringLiteral(":/translations/qt_de.qm")));
    // The call must succeed for every row, including el and pt, because the program's own
    // catalogue loads even when the toolkit's catalogue is missing.
    QVERIFY(installTranslations(code, QStringLiteral(":/translations")));
    const QString newFolder = QCoreApplication::translate("QFileDialog", "Create New Folder");
    // A text counts as translated when it differs from the English source string.
    QTEST(newFolder != QLatin1String("Create New Folder"), "translated");
}

void TestTranslations::settingNamesFolder()
{
    // A value stored under general/languagepath is returned as it is. Once the key is removed,
    // getLangPath falls back to ":/translations".
    QSettings().setValue(QStringLiteral("general/languagepath"), QStringLiteral("/somewhere/else"));
    QCOMPARE(getLangPath(), QStringLiteral("/somewhere/else"));
    QSettings().remove(QStringLiteral("general/languagepath"));
    QCOMPARE(getLangPath(), QStringLiteral(":/translations"));
}

void TestTranslations::logLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    // Each message type gets its own word prefix, and every line ends in a newline.
    QTest::newRow("debug") << int(QtDebugMsg) << "x" << "Debug: x\n";
    QTest::newRow("warning") << int(QtWarningMsg) << "x" << "Warning: x\n";
    QTest::newRow("critical") << int(QtCriticalMsg) << "x" << "Critical: x\n";
    QTest::newRow("fatal") << int(QtFatalMsg) << "x" << "Fatal: x\n";
    // The log is plain text: the isolates around a path are left out.
    QTest::newRow("isolated path") << int(QtWarningMsg) << QStringLiteral("Can't read '%1'.").arg(isolatedPath("/a b/c"))
                                   << "Warning: Can't read '/a b/c'.\n";
}

void TestTranslations::logLine()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QTEST(messageLogLine(QtMsgType(type), message), "line");
}

void TestTranslations::logFileAppends()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The handler writes "spinforge.log" relative to the current folder, so the test works inside
    // a temporary folder and moves back at the end.
    QVERIFY(QDir::setCurrent(dir.path()));
    {
        // This earlier line has to survive the handler, which shows that the handler appends
        // rather than truncates.
        QFile file(QStringLiteral("spinforge.log"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier\n");
    }
    // The previous handler is kept and put back, so later test output does not go into the log
    // file.
    const QtMessageHandler before = qInstallMessageHandler(messageOutputFile);
    qWarning("x");
    qCritical("y");
    qInstallMessageHandler(before);
    QFile file(QStringLiteral("spinforge.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier\nWarning: x\nCritical: y\n"));
    // The old current folder is restored before the temporary folder is deleted when the function
    // returns.
    QDir::setCurrent(previous);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
