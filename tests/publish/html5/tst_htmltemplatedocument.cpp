/*
 * Unit tests for HtmlTemplateDocument, the object an export script works with as `document`. The
 * pure encoders are checked on a document built directly. Script behaviour goes through run(),
 * which evaluates a script for a page at /tmp/site/page.html and then inspects the page text, file
 * list and package settings the script left. Refused scripts are expected to throw a BwException,
 * whose message run() hands back, so a null result marks the refusal.
 */
#include "foundation/bwexception.h"
#include "foundation/bwproject.h"
#include "publish/html5/htmltemplate.h"
#include "publish/html5/htmltemplatedocument.h"

#include <QJSEngine>
#include <QTest>

#include <memory>

class TestHtmlTemplateDocument : public QObject
{
    Q_OBJECT

    BwProject project;

    // Runs script as an export script; the document, or null with the error in message.
    std::unique_ptr<HtmlTemplateDocument> run(const QString &script, QString *message = nullptr)
    {
        // A fresh template per call keeps one script's state from reaching the next; only the
        // project member is shared by all tests.
        HtmlTemplate htmlTemplate;
        htmlTemplate.exportScript = script;
        try {
            // The unique_ptr takes ownership of the document eval returns; exceptions other than
            // BwException are not caught here.
            return std::unique_ptr<HtmlTemplateDocument>(
                htmlTemplate.eval({}, &project, nullptr, nullptr, QStringLiteral("/tmp/site/page.html")));
        } catch (const BwException &e) {
            if (message)
                *message = e.message();
            return nullptr;
        }
    }

private slots:
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("onlyUC");
        QTest::addColumn<QString>("expected");
        // Full mode escapes all five markup characters, including the apostrophe as &apos;.
        QTest::newRow("markup") << "<a href=\"x\">Tom & Jerry's</a>" << false
                                << "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&apos;s&lt;/a&gt;";
        // Characters above 127 become decimal references in both modes, so é becomes &#233;.
        QTest::newRow("above 127") << "<b>é</b>" << false << "&lt;b&gt;&#233;&lt;/b&gt;";
        // With onlyUC set, markup stays as it is and only the non-ASCII character is encoded.
        QTest::newRow("only above 127") << "<b>é</b>" << true << "<b>&#233;</b>";
        // The character is encoded per UTF-16 unit: its two surrogates, 55357 and 56832, each get
        // their own reference.
        QTest::newRow("outside the basic plane") << QString::fromUtf8("\xF0\x9F\x98\x80") << true << "&#55357;&#56832;";
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(bool, onlyUC);
        QFETCH(QString, expected);
        HtmlTemplateDocument document(&project, QString());
        QCOMPARE(document.encode(text, onlyUC), expected);
    }

    void encodeUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latin1");
        QTest::addColumn<QString>("utf8");
        // The Latin-1 form writes hex digits in lower case and the UTF-8 form in upper case; slash
        // and dot pass unchanged in both.
        QTest::newRow("space and colon") << "a b:c/d.e" << "a%20b%3ac/d.e" << "a%20b%3Ac/d.e";
        // é is the single byte E9 in Latin-1 but the two bytes C3 A9 in UTF-8.
        QTest::newRow("latin-1 letter") << "é" << "%e9" << "%C3%A9";
        // The Latin-1 form keeps ( ) ! * while the UTF-8 form escapes them; both keep - and _.
        QTest::newRow("kept") << "(x)!*-_" << "(x)!*-_" << "%28x%29%21%2A-_";
    }

    void encodeUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, latin1);
        QFETCH(QString, utf8);
        HtmlTemplateDocument document(&project, QString());
        QCOMPARE(document.encodeUrl(text), latin1);
        QCOMPARE(document.encodeUrlUtf8(text), utf8);
    }

    // A text put into a page's script string can neither end the string nor the script.
    void scriptString()
    {
        HtmlTemplateDocument document(&project, QString());
        // The input packs every hazard at once: both quotes, a closing script tag, a comment
        // opener, a backslash, a newline and a non-ASCII letter.
        const QString encoded = document.encodeScriptString(QStringLiteral("a\"b'c</script><!--\\\nü"));
        for (const char *forbidden : {"\"", "'", "</", "<!--", "\n"})
            QVERIFY2(!encoded.contains(QLatin1String(forbidden)), forbidden);
        // Evaluating the result inside double quotes must give back the input exactly, so the
        // escaping loses nothing.
        QJSEngine engine;
        QCOMPARE(engine.evaluate(QStringLiteral("\"") + encoded + QStringLiteral("\"")).toString(),
                 QStringLiteral("a\"b'c</script><!--\\\nü"));
    }

    void writing()
    {
        // Traced: write(12) gives 12 and writeln('') a newline; writeEncoded with true keeps < and
        // > but makes é &#233;; writelnEncoded without the flag turns & into &amp; and adds a
        // newline.
        auto document = run(QStringLiteral("document.write(12); document.writeln(''); document.writeEncoded('<é>', true);"
                                           "document.writelnEncoded('&');"));
        QVERIFY(document);
        QCOMPARE(document->pageText, QStringLiteral("12\n<&#233;>&amp;\n"));
    }

    void files()
    {
        // Without a destination, a copy is named after the source's last part, so x.js. Of the two
        // entries named same, removefile takes away the created one and leaves the copy of a.txt.
        // zipoutput with an empty name still turns packaging on.
        auto document = run(QStringLiteral(
            "document.addfile('../common/x.js');"
            "document.addfile('a.txt', 'same');"
            "document.createfile('same', 'Grüße');"
            "document.removefile('same');"
            "document.zipoutput('');"));
        QVERIFY(document);
        QCOMPARE(document->files.size(), 2);
        QCOMPARE(document->files.at(0).dst, QStringLiteral("x.js"));
        QCOMPARE(document->files.at(1).src, QStringLiteral("a.txt"));
        QVERIFY(document->zipOutput);
        QVERIFY(document->documentName.isEmpty());
    }

    // A template can't fill the disk with files: a loop stops at the bound.
    void fileBounds_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");
        QTest::newRow("made in a loop") << "for (var i = 0;; ++i) document.createfile('f' + i, 'x');"
                                        << "The template would make more than 1000 files.";
        QTest::newRow("copied in a loop") << "for (var i = 0;; ++i) document.addfile('a.css', 'c' + i);"
                                          << "The template would add more than 65534 files.";
        // Exactly 1000 created files still pass.
        QTest::newRow("made up to the bound") << "for (var i = 0; i < 1000; ++i) document.createfile('f' + i, 'x');" << "";
        // The bound counts files present, not calls: each creation is removed again, so at most
        // one file exists at a time.
        QTest::newRow("removed files leave room")
            << "for (var i = 0; i < 2000; ++i) { document.createfile('f', 'x'); document.removefile('f'); }" << "";
    }

    void fileBounds()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        QString error;
        const bool ran = bool(run(script, &error));
        // An empty message marks a row that must succeed; contains("") always holds, so the second
        // check matters only for failing rows.
        QCOMPARE(ran, message.isEmpty());
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void createdFilesAreUtf8()
    {
        auto document = run(QStringLiteral("document.createfile('a.txt', 'Grüße');"));
        QVERIFY(document);
        QCOMPARE(document->files.at(0).data, QStringLiteral("Grüße").toUtf8());
    }

    // Destinations stay inside the page's folder.
    void unsafeDestination_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("parent") << "document.createfile('../x.txt', '')";
        QTest::newRow("absolute") << "document.addfile('a.txt', '/etc/x')";
        QTest::newRow("nested parent") << "document.addfile('a.txt', 'a/../../x')";
        QTest::newRow("package member") << "document.zipoutput('../info.txt')";
        QTest::newRow("two levels up") << "document.createfile('../../x', '')";
        QTest::newRow("back inside, then out") << "document.createfile('a/../b/../../x', '')";
        QTest::newRow("the folder itself") << "document.createfile('a/..', '')";
        // The C++ literal yields doubled backslashes in the script source, so the script passes
        // a\..\..\x, and backslashes must count as separators.
        QTest::newRow("backslashes") << "document.createfile('a\\\\..\\\\..\\\\x', '')";
        QTest::newRow("drive letter") << "document.createfile('C:/x', '')";
        QTest::newRow("preview picture") << "document.addPreviewImage('../p.jpg', 8, 8)";
    }

    void unsafeDestination()
    {
        QFETCH(QString, call);
        QString message;
        // The call sits on the script's second line, after another statement; the message must end
        // with that line's text.
        QVERIFY(!run(QStringLiteral("var a = 1;\n") + call + QStringLiteral(";\n"), &message));
        QVERIFY2(message.contains(QStringLiteral("leaves the output folder")), qPrintable(message));
        QVERIFY(message.endsWith(call + QLatin1Char(';')));
    }

    // A name whose parent steps stay inside the folder stands for the name
    // they lead to, also for packages, whose members must be plain names.
    void destinationsInside_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::newRow("written beside the page") << "document.addfile('a.js', 'output/../a.js')" << "a.js";
        QTest::newRow("into a folder") << "document.createfile('output/../images/c.png', '')" << "images/c.png";
        QTest::newRow("current folder steps") << "document.createfile('./a//b/./c.txt', '')" << "a/b/c.txt";
        // The package's document name is cleaned the same way, to info.txt; this is checked below
        // only when zipOutput is set.
        QTest::newRow("package member") << "document.zipoutput('x/../info.txt'); document.createfile('a/../b.txt', '')"
                                        << "b.txt";
    }

    void destinationsInside()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QString message;
        auto document = run(call + QLatin1Char(';'), &message);
        QVERIFY2(document, qPrintable(message));
        QCOMPARE(document->files.size(), 1);
        QCOMPARE(document->files.at(0).dst, name);
        if (document->zipOutput)
            QCOMPARE(document->documentName, QStringLiteral("info.txt"));
    }

    void outputFilenames()
    {
        HtmlTemplateDocument document(&project, QStringLiteral("/tmp/site/page.html"));
        QCOMPARE(document.expandOutputFilename(QStringLiteral("a/b.xml")), QStringLiteral("/tmp/site/a/b.xml"));
        QCOMPARE(document.relativeOutputFilename(QStringLiteral("/tmp/site/a/b.xml")), QStringLiteral("a/b.xml"));
        // A name that is already relative is also cleaned, dropping ./ and the doubled slash.
        QCOMPARE(document.relativeOutputFilename(QStringLiteral("./a//b.xml")), QStringLiteral("a/b.xml"));
    }
};

QTEST_MAIN(TestHtmlTemplateDocument)
#include "tst_htmltemplatedocument.moc"
