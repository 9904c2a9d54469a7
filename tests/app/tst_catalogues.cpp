/*
 * Checks the Qt Linguist catalogues that Ts::readCatalogue reads. fault() judges a single message.
 * It reports vanished, obsolete or unfinished entries, a missing or empty translation, and a form
 * whose sorted placeholders differ from the source's. Plural forms that stand for a single count
 * may drop %n. The CurrentLanguage/LTR entry must translate to LTR or RTL. complete runs fault()
 * over every message of each shipped language. It also compares that entry with the language's
 * expected direction. helperTextsCatalogued scans the sources for files that translate through a
 * local tr() helper. faultsFound pins the wording of each fault on catalogues that hold one
 * message.
 */
#include "testpaths.h"
#include "tscatalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSet>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace {

using Ts::Catalogue;
using Ts::Message;

// The placeholders of a text, sorted: %1…%99, %L1…, %n and %Ln.
QStringList placeholders(const QString &text)
{
    // Matches %, an optional L, then 1 to 99 without a leading zero or n. In "100% of %1", "% o"
    // does not match, so only %1 is found.
    static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting makes the comparison ignore order. "%1 of %2" and "%2: %1" both give [%1, %2].
    std::sort(found.begin(), found.end());
    return found;
}

// The plural forms that stand for one count alone in a language, which may
// spell that count out instead of showing %n: Arabic's for 0, 1 and 2, and the
// singular of languages whose singular is for 1 only (French and Brazilian
// Portuguese use theirs for 0 and 1, Russian, Ukrainian for 21, 31…).
QList<int> singleCountForms(const QString &language)
{
    if (language == QLatin1String("ar"))
        return {0, 1, 2};
    static const QStringList singularForOne{QStringLiteral("de"), QStringLiteral("el"), QStringLiteral("es"),
                                            QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("pl"),
                                            QStringLiteral("pt"), QStringLiteral("sv")};
    // Any other language, such as fr, ru or zh_CN, gets an empty list, so every one of its plural
    // forms must show %n.
    return singularForOne.contains(language) ? QList<int>{0} : QList<int>{};
}

// What is wrong with one message of a catalogue of language, empty when nothing is.
QString fault(const Message &message, const QString &language)
{
    // The type is checked before the text, so a vanished or obsolete entry is reported even when
    // it still holds a translation.
    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
        return QStringLiteral("no longer in the program (%1)").arg(message.type);
    if (message.type == QLatin1String("unfinished"))
        return QStringLiteral("unfinished");
    if (message.forms.isEmpty())
        return QStringLiteral("no translation");
    const QStringList wanted = placeholders(message.source);
    // The index i is the plural form's position, which is what singleCountForms() lists.
    for (int i = 0; i < message.forms.size(); ++i) {
        const QString &form = message.forms.at(i);
        // An empty form stops the check before its placeholders are compared; numerus messages get
        // their own wording.
        if (form.isEmpty())
            return message.numerus ? QStringLiteral("an empty plural form") : QStringLiteral("empty translation");
        QStringList got = placeholders(form);
        // A single-count form may spell the count out. %n is added back only when the source has
        // it, and the rest must still match. German form 0 "eine Datei" gives [], which becomes
        // [%n] and passes. Russian form 0 "один файл" stays [] and fails.
        if (message.numerus && singleCountForms(language).contains(i) && !got.contains(QLatin1String("%n"))
            && wanted.contains(QLatin1String("%n"))) {
            got << QStringLiteral("%n");
            std::sort(got.begin(), got.end());
        }
        // An empty list joins to nothing, which is why such faults read "placeholders  instead of
        // %n" with two spaces.
        if (got != wanted)
            return QStringLiteral("placeholders %1 instead of %2 in \"%3\"")
                .arg(got.join(QLatin1Char(' ')), wanted.join(QLatin1Char(' ')), form);
    }
    // This is reached only when every form passed, so forms.first() exists and is non-empty.
    if (message.context == QLatin1String("CurrentLanguage") && message.source == QLatin1String("LTR")
        && message.forms.first() != QLatin1String("LTR") && message.forms.first() != QLatin1String("RTL"))
        return QStringLiteral("writing direction \"%1\" is neither LTR nor RTL").arg(message.forms.first());
    // An empty string means the message has no fault.
    return QString();
}

// A C string literal's text without its escapes.
QString unescaped(const QString &literal)
{
    QString text;
    for (int i = 0; i < literal.size(); ++i) {
        if (literal.at(i) == QLatin1Char('\\') && i + 1 < literal.size())
            text += literal.at(++i) == QLatin1Char('n') ? QLatin1Char('\n') : literal.at(i);
        else
            text += literal.at(i);
    }
    return text;
}

} // namespace

// Every shipped catalogue is complete, in step with the program and keeps
// the placeholders of each text.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void complete_data();
    void complete();
    void helperTextsCatalogued();
    void faultsFound_data();
    void faultsFound();
};

void TestCatalogues::complete_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("direction");
    const QStringList rightToLeft{QStringLiteral("ar"), QStringLiteral("fa")};
    // Sixteen languages; only ar and fa are expected to be right to left.
    for (const char *code : {"ar", "de", "el", "es", "fa", "fr", "it", "nl", "pl", "pt", "pt_BR", "ru", "sv", "uk",
                             "zh_CN", "zh_TW"}) {
        const QString language = QString::fromLatin1(code);
        QTest::newRow(code) << language
                            << (rightToLeft.contains(language) ? QStringLiteral("RTL") : QStringLiteral("LTR"));
    }
}

void TestCatalogues::complete()
{
    QFETCH(QString, code);
    QFETCH(QString, direction);
    // SPINFORGE_CATALOGUES names another folder of catalogues to check.
    const QString folder = qEnvironmentVariableIsSet("SPINFORGE_CATALOGUES")
                               ? qEnvironmentVariable("SPINFORGE_CATALOGUES")
                               : TestPaths::source(QStringLiteral("resources/translations"));
    const Catalogue catalogue = Ts::readCatalogue(folder + QStringLiteral("/spinforge_") + code + QStringLiteral(".ts"));
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    // The catalogue's language attribute must equal the code in its file name, pt_BR included.
    QCOMPARE(catalogue.language, code);
    // A nearly empty catalogue would pass the fault loop with nothing to check, so a minimum size
    // is required.
    QVERIFY(catalogue.messages.size() > 100);

    QStringList faults;
    QString writingDirection;
    for (const Message &message : catalogue.messages) {
        const QString wrong = fault(message, code);
        if (!wrong.isEmpty())
            faults << QStringLiteral("%1 / \"%2\": %3").arg(message.context, message.source, wrong);
        else if (message.context == QLatin1String("CurrentLanguage") && message.source == QLatin1String("LTR"))
            writingDirection = message.forms.first();
    }
    // At most 25 faults are listed, followed by an ellipsis, while the message still states the
    // full count.
    const int total = faults.size();
    if (total > 25)
        faults = faults.mid(0, 25) << QStringLiteral("…");
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 of %2 texts:\n").arg(total).arg(catalogue.messages.size())
                                          + faults.join(QLatin1Char('\n'))));
    QCOMPARE(writingDirection, direction);
}

// A source file that translates through its own free tr() helper names the
// helper's context only at run time, so the catalogue update cannot see its
// texts, or files them under the class the call sits in. Every such text must
// be in the catalogue under the helper's context, or it stays English.
void TestCatalogues::helperTextsCatalogued()
{
    // Only the German catalogue is checked for helper texts.
    const Catalogue catalogue =
        Ts::readCatalogue(TestPaths::source(QStringLiteral("resources/translations/spinforge_de.ts")));
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    QSet<QPair<QString, QString>> catalogued;
    for (const Message &message : catalogue.messages)
        catalogued.insert({message.context, message.source});

    // Captures the context string that the helper passes to QCoreApplication::translate. Only the
    // first such helper in a file is used.
    static const QRegularExpression helper(QStringLiteral(
        R"re(QString tr\(const char \*text[^)]*\)\s*\{\s*return QCoreApplication::translate\("([^"]+)")re"));
    // tr("…") with adjacent literals joined; another object's tr() is not the helper.
    static const QRegularExpression call(QStringLiteral(R"re((?<![\w:.>])tr\(((?:\s*"(?:[^"\\]|\\.)*")+))re"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList missing;
    int helpers = 0;
    QDirIterator files(TestPaths::source(QStringLiteral("src")), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch found = helper.match(code);
        if (!found.hasMatch())
            continue;
        ++helpers;
        const QString context = found.captured(1);
        // Calls are searched only from the end of the helper match onward, so the helper's own
        // head and anything above it are skipped.
        for (auto calls = call.globalMatch(code, found.capturedEnd()); calls.hasNext();) {
            QString text;
            for (auto pieces = piece.globalMatch(calls.next().captured(1)); pieces.hasNext();)
                text += unescaped(pieces.next().captured(1));
            if (!catalogued.contains({context, text}))
                missing << QStringLiteral("%1: %2 / \"%3\"").arg(QFileInfo(file).fileName(), context, text);
        }
    }
    // Finding no helper would mean the scan saw nothing, so the empty missing list would prove
    // nothing.
    QVERIFY(helpers > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

// Each kind of fault is seen and named.
void TestCatalogues::faultsFound_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fault");

    // Each row gives a language, one <message> element and the fault expected from fault(); an
    // empty fault means none.
    QTest::newRow("finished") << "de" << "<message><source>Open %1</source><translation>%1 öffnen</translation></message>"
                              << "";
    QTest::newRow("unfinished") << "de" << "<message><source>Open</source><translation type=\"unfinished\"></translation>"
                                   "</message>"
                                << "unfinished";
    QTest::newRow("vanished") << "de" << "<message><source>Open</source><translation type=\"vanished\">Öffnen</translation>"
                                 "</message>"
                              << "no longer in the program (vanished)";
    QTest::newRow("obsolete") << "de" << "<message><source>Open</source><translation type=\"obsolete\">Öffnen</translation>"
                                 "</message>"
                              << "no longer in the program (obsolete)";
    QTest::newRow("empty") << "de" << "<message><source>Open</source><translation></translation></message>"
                           << "empty translation";
    QTest::newRow("placeholder lost") << "de"
        << "<message><source>Open %1 of %2</source><translation>%1 öffnen</translation></message>"
        << "placeholders %1 instead of %1 %2 in \"%1 öffnen\"";
    QTest::newRow("localised number lost") << "de"
        << "<message><source>%L1 pictures</source><translation>%1 Bilder</translation></message>"
        << "placeholders %1 instead of %L1 in \"%1 Bilder\"";
    QTest::newRow("placeholders reordered") << "de"
        << "<message><source>%1 of %2</source><translation>%2: %1</translation></message>" << "";
    QTest::newRow("percent sign is no placeholder") << "de"
        << "<message><source>100% of %1</source><translation>%1 zu 100 %</translation></message>" << "";
    QTest::newRow("plural forms") << "de"
        << "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>%n Datei</numerusform>"
           "<numerusform>%n Dateien</numerusform></translation></message>"
        << "";
    QTest::newRow("empty plural form") << "de"
        << "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>%n Datei</numerusform>"
           "<numerusform></numerusform></translation></message>"
        << "an empty plural form";
    QTest::newRow("singular for one spelled out") << "de"
        << "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>eine Datei</numerusform>"
           "<numerusform>%n Dateien</numerusform></translation></message>"
        << "";
    // Form 1 is not a single-count form in German, so dropping %n there is a fault.
    QTest::newRow("plural without count") << "de"
        << "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>%n Datei</numerusform>"
           "<numerusform>Dateien</numerusform></translation></message>"
        << "placeholders  instead of %n in \"Dateien\"";
    QTest::newRow("singular for 1, 21, 31… without count") << "ru"
        << "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>один файл</numerusform>"
           "<numerusform>%n файла</numerusform><numerusform>%n файлов</numerusform></translation></message>"
        << "placeholders  instead of %n in \"один файл\"";
    // Arabic forms 0, 1 and 2 may spell the count out. Form 3 may not, as the next row shows.
    QTest::newRow("Arabic two spelled out") << "ar"
        << "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>لا ملفات</numerusform>"
           "<numerusform>ملف واحد</numerusform><numerusform>ملفان</numerusform><numerusform>%n ملفات</numerusform>"
           "<numerusform>%n ملفًا</numerusform><numerusform>%n ملف</numerusform></translation></message>"
        << "";
    QTest::newRow("Arabic few without count") << "ar"
        << "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>لا ملفات</numerusform>"
           "<numerusform>ملف واحد</numerusform><numerusform>ملفان</numerusform><numerusform>ملفات</numerusform>"
           "<numerusform>%n ملفًا</numerusform><numerusform>%n ملف</numerusform></translation></message>"
        << "placeholders  instead of %n in \"ملفات\"";
    // Every row sits in the CurrentLanguage context, so only a row whose source is LTR reaches the
    // direction check.
    QTest::newRow("writing direction translated") << "de"
        << "<message><source>LTR</source><translation>LiR</translation></message>"
        << "writing direction \"LiR\" is neither LTR nor RTL";
}

void TestCatalogues::faultsFound()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spinforge_%1.ts").arg(language));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is written as UTF-8 so the German, Russian and Arabic texts read back intact.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
                              "language=\"%1\">\n<context><name>CurrentLanguage</name>%2</context>\n</TS>\n")
                   .arg(language, message)
                   .toUtf8());
    // Closing flushes the file before readCatalogue opens it.
    file.close();
    const Catalogue catalogue = Ts::readCatalogue(path);
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
    QCOMPARE(catalogue.language, language);
    QCOMPARE(catalogue.messages.size(), 1);
    QTEST(fault(catalogue.messages.first(), language), "fault");
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
