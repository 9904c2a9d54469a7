#include "app/messagelog.h"
#include "app/translations.h"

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
    void settingNamesFolder();
    void logLine_data();
    void logLine();
    void logFileAppends();
};

void TestTranslations::install_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // Rows build on each other: catalogues stay installed.
    QTest::newRow("english has no catalogue") << "en" << false << "en" << "File" << Qt::LeftToRight;
    QTest::newRow("country falls back to language") << "de_DE" << true << "de_DE" << "Datei" << Qt::LeftToRight;
    QTest::newRow("right to left") << "fa" << true << "fa" << "پرونده" << Qt::RightToLeft;
    QTest::newRow("back to left to right") << "zh_CN" << true << "zh_CN" << "文件" << Qt::LeftToRight;
}

void TestTranslations::install()
{
    QFETCH(QString, code);
    QTEST(installTranslations(code, QStringLiteral(":/translations")), "loaded");
    QTEST(currentLanguage, "language");
    QTEST(QCoreApplication::translate("Main", "File"), "file");
    QTEST(QGuiApplication::layoutDirection(), "direction");
}

void TestTranslations::settingNamesFolder()
{
    QSettings().setValue(QStringLiteral("general/languagepath"), QStringLiteral("/somewhere/else"));
    QCOMPARE(getLangPath(), QStringLiteral("/somewhere/else"));
    QSettings().remove(QStringLiteral("general/languagepath"));
    QCOMPARE(getLangPath(), QStringLiteral(":/translations"));
}

void TestTranslations::logLine_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("line");
    QTest::newRow("debug") << int(QtDebugMsg) << "Debug: x\n";
    QTest::newRow("warning") << int(QtWarningMsg) << "Warning: x\n";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical: x\n";
    QTest::newRow("fatal") << int(QtFatalMsg) << "Fatal: x\n";
}

void TestTranslations::logLine()
{
    QFETCH(int, type);
    QTEST(messageLogLine(QtMsgType(type), QStringLiteral("x")), "line");
}

void TestTranslations::logFileAppends()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    {
        QFile file(QStringLiteral("spinforge.log"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier\n");
    }
    const QtMessageHandler before = qInstallMessageHandler(messageOutputFile);
    qWarning("x");
    qCritical("y");
    qInstallMessageHandler(before);
    QFile file(QStringLiteral("spinforge.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier\nWarning: x\nCritical: y\n"));
    QDir::setCurrent(previous);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
