/*
 * Tests HtmlTemplate, which turns template source into scripts and runs them. prepareSrc, or load
 * for a file, splits the source into two scripts. In the export script, literal text becomes
 * document.write and document.writeln calls and <?bws ?> blocks are pasted in; the form script is
 * made from <?bwf ?> blocks. eval runs the export script against the project, its config, the HTML
 * output item and a map of form values, and returns an HtmlTemplateDocument with the page text and
 * files; createForm runs the form script. Runaway scripts are stopped by time, memory, page size,
 * file count and picture size limits that throw BwException.
 */
#include "foundation/bwexception.h"
#include "project/sfgconfigobjectuserdata.h"
#include "publish/html5/htmltemplate.h"
#include "publish/html5/htmltemplatedocument.h"
#include "publish/html5/htmltemplateform.h"
#include "publish/html5/templatescript.h"
#include "publishfixture.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace PublishFixture;

class TestHtmlTemplate : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Made once in initTestCase and shared by every test; limitsNameTheirText and scriptObjects
    // set back the description and window width they change.
    std::unique_ptr<BwObjectProject> project;

    // The caller owns the returned document, hence the unique_ptr or delete at each call; every
    // page is written as out/movie.html in the temporary directory.
    HtmlTemplateDocument *evalSource(const QString &source, const QMap<QString, QVariant> &values = {})
    {
        HtmlTemplate htmlTemplate;
        htmlTemplate.prepareSrc(source);
        return htmlTemplate.eval(values, project.get(), project->config, htmlItem(project.get()),
                                 dir.filePath(QStringLiteral("out/movie.html")));
    }

private slots:
    void initTestCase()
    {
        // These names choose where QSettings stores values and where defaultDirectory looks, which
        // defaultDirectory() checks by the ending of the path.
        QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
        QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
        project = makeProject(dir.path(), 2, 1, 40, 30);
        QVERIFY(project);
        // Short limits, so that the runaway scripts below end soon.
        TemplateScript::setTimeLimit(1000);
        BwScriptWatchdog::setMemoryBudget(16 * 1024 * 1024);
    }

    void prepareSrc_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("exportScript");
        QTest::addColumn<QString>("formScript");
        // An empty line writes nothing: the blank middle line of the source produces no call.
        QTest::newRow("no blocks") << "<p>\n\n</p>" << "document.writeln(\"<p>\");\ndocument.writeln(\"</p>\");" << "";
        // Text before a block on the same line uses write, with no line end. The block's code
        // keeps its own spaces on a line of its own. The last text piece gets writeln even though
        // the source ends without a newline.
        QTest::newRow("text, block, text")
            << "a <?bws x(); ?> b" << "document.write(\"a \");\n x(); \ndocument.writeln(\" b\");" << "";
        QTest::newRow("only a block") << "<?bws x(); ?>" << " x(); " << "";
        // Form blocks go only to formScript, and the line end after the block does not become an
        // empty line on the page.
        QTest::newRow("form block") << "<?bwf form.addLine(); ?>\nx" << "document.writeln(\"x\");" << " form.addLine(); ";
        QTest::newRow("block over lines") << "<?bws if (a) {\nb();\n} ?>" << " if (a) {\nb();\n} " << "";
        // Blocks opened with tags other than <?bws and <?bwf are dropped together with their
        // contents.
        QTest::newRow("ignored blocks") << "<?bwS x(); ?><?bw y(); ?>z" << "document.writeln(\"z\");" << "";
        // Backslash, double quote and single quote in text are escaped for the script's string
        // literal.
        QTest::newRow("escaped text") << "a\\b\"c'd" << "document.writeln(\"a\\\\b\\\"c\\'d\");" << "";
        // A block with no closing tag runs to the end of the source.
        QTest::newRow("unclosed block") << "<?bws x();\ny();" << " x();\ny();" << "";
    }

    void prepareSrc()
    {
        QFETCH(QString, source);
        QFETCH(QString, exportScript);
        QFETCH(QString, formScript);
        HtmlTemplate htmlTemplate;
        htmlTemplate.prepareSrc(source);
        QCOMPARE(htmlTemplate.exportScript, exportScript);
        QCOMPARE(htmlTemplate.formScript, formScript);
    }

    // A file with CRLF line ends is expected to give the same export script as the same text with
    // LF.
    void crLfReadsAsLf()
    {
        const QString file = dir.filePath(QStringLiteral("crlf.bwt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<p>\r\n<?bws x(); ?>\r\n</p>\r\n");
        out.close();
        HtmlTemplate a;
        QCOMPARE(a.load(file), 0);
        HtmlTemplate b;
        b.prepareSrc(QStringLiteral("<p>\n<?bws x(); ?>\n</p>\n"));
        QCOMPARE(a.exportScript, b.exportScript);
        // load returns 0 on success and 1 for a missing file.
        QCOMPARE(HtmlTemplate().load(dir.filePath(QStringLiteral("missing.bwt"))), 1);
    }

    void literalTextReachesThePageUnchanged()
    {
        std::unique_ptr<HtmlTemplateDocument> document(evalSource(QStringLiteral("a\\b\"c'd\n<?bws var x = 1; ?>\ne")));
        // The escaping round-trips, the block's line adds nothing to the page, and the final e
        // gains a line end.
        QCOMPARE(document->pageText, QStringLiteral("a\\b\"c'd\ne\n"));
    }

    // Errors name the script line; a script that runs too long is stopped.
    void errors_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("form");
        QTest::addColumn<QString>("expected");
        QTest::newRow("export") << "<p>\n<?bws var a = 1;\nmissing(); ?>" << false
                                << "Template script:\nException: ReferenceError: missing is not defined\nin line\nmissing(); ";
        QTest::newRow("form, last line") << "<?bwf form.addLine();\nform.nothing(); ?>" << true
                                         << "Template form:\nException: TypeError: Property 'nothing' of object "
                                            "HtmlTemplateForm(0x";
        QTest::newRow("thrown text") << "<?bws var a;\nthrow 'plain text'; ?>" << false
                                     << "Template script:\nException: plain text\nin line\nthrow 'plain text'; ";
        QTest::newRow("endless") << "<?bws while (true) {} ?>" << false << "longer than";
        // Turning a thrown value into text also runs script code, so it falls under the time limit
        // too.
        QTest::newRow("thrown value whose text never ends")
            << "<?bws throw { toString: function () { for (;;) {} } }; ?>" << false << "longer than";
        QTest::newRow("thrown proxy") << "<?bws throw new Proxy({}, { get: function () { for (;;) {} } }); ?>" << false
                                      << "longer than";
        QTest::newRow("form throws an endless value") << "<?bwf throw { toString: function () { for (;;) {} } }; ?>" << true
                                                      << "longer than";
        // A single allocation beyond the 16 MB budget is stopped, as well as steady growth.
        QTest::newRow("huge text at once") << "<?bws var s = 'x'.repeat(1e9); ?>" << false << "MB of memory";
        QTest::newRow("memory growing in a loop")
            << "<?bws var a = []; for (var i = 0; i < 300; ++i) a.push('x'.repeat(1e6) + i); ?>" << false << "MB of memory";
        // Page size, file count and preview picture size each have their own limit and message.
        QTest::newRow("page written in a loop") << "<?bws for (;;) document.write('x'.repeat(1e5)); ?>" << false
                                                << "would be larger than 8 MB";
        QTest::newRow("files made in a loop") << "<?bws for (var i = 0;; ++i) document.createfile('f' + i + '.txt', 'x'); ?>"
                                              << false << "would make more than 1000 files";
        QTest::newRow("huge preview picture") << "<?bws document.addPreviewImage('p.png', 30000, 30000); ?>" << false
                                              << "30000 x 30000 pixels is too large";
    }

    void errors()
    {
        QFETCH(QString, source);
        QFETCH(bool, form);
        QFETCH(QString, expected);
        // Rows that expect another stop than the time limit get a long one,
        // so a busy machine can't make time run out first.
        TemplateScript::setTimeLimit(expected.contains(QLatin1String("longer than")) ? 1000 : 60000);
        HtmlTemplate htmlTemplate;
        htmlTemplate.prepareSrc(source);
        try {
            if (form)
                delete htmlTemplate.createForm(project.get(), nullptr, htmlItem(project.get()));
            else
                delete htmlTemplate.eval({}, project.get(), project->config, htmlItem(project.get()), dir.filePath("p.html"));
            QFAIL("no exception");
        } catch (const BwException &e) {
            QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
            // For the form row, the reported line must be the block's last line, the one that
            // failed.
            if (form && expected.contains(QLatin1String("nothing")))
                QVERIFY(e.message().endsWith(QStringLiteral("\nin line\nform.nothing(); ")));
        }
    }

    // A run given much text may use time and memory in proportion to it;
    // a limit that still stops it names the largest text it was given.
    void limitsNameTheirText_data()
    {
        QTest::addColumn<bool>("longDescription");
        QTest::addColumn<bool>("longValue");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        const QString description = QStringLiteral("The script was given 1.0 million characters of text, 1.0 million of them in "
                                                   "config.userdata.description.");
        // With a million characters given, the limits seen here grow: time from 1 to 2 seconds,
        // memory to 38 MB and page size to 19 MB, and each message names where the text came from.
        QTest::newRow("time, a value") << false << true << "for (;;) {}"
                                       << "The script ran longer than 2 seconds. The script was given 1.0 million characters "
                                          "of text, 1.0 million of them in formvalue[\"big\"].";
        QTest::newRow("memory, the description")
            << true << false << "var a = []; for (;;) a.push((config.userdata.description + a.length).toLowerCase());"
            << "The script needs more than 38 MB of memory. " + description;
        QTest::newRow("page, the description") << true << false
                                               << "for (;;) document.write(config.userdata.description);"
                                               << "The page and its files would be larger than 19 MB. " + description;
        QTest::newRow("short texts, the usual limits") << false << false << "for (;;) {}"
                                                       << "The script ran longer than 1 seconds.";
    }

    void limitsNameTheirText()
    {
        QFETCH(bool, longDescription);
        QFETCH(bool, longValue);
        QFETCH(QString, script);
        QFETCH(QString, expected);
        TemplateScript::setTimeLimit(1000);
        const QString text(1000000, QLatin1Char('x'));
        // Only rows that ask for it get the long description; it is cleared right after the run,
        // before any check can end the test, so later tests see an empty description.
        project->config->userdata->setDescription(longDescription ? text : QString());
        QMap<QString, QVariant> values;
        if (longValue)
            values.insert(QStringLiteral("big"), text);
        QString message;
        try {
            delete evalSource(QStringLiteral("<?bws %1 ?>").arg(script), values);
        } catch (const BwException &e) {
            message = e.message();
        }
        project->config->userdata->setDescription(QString());
        QVERIFY2(message.contains(expected), qPrintable(message));
        // Without long text, the message must not mention given text at all.
        if (!longDescription && !longValue)
            QVERIFY2(!message.contains(QLatin1String("given")), qPrintable(message));
    }

    // What scripts see of the project and the values.
    void scriptObjects()
    {
        project->config->userdata->setTitle(QStringLiteral("Vase"));
        // The values mix a string list, a byte array, a number and a string, to show how each kind
        // reaches scripts through formvalue.
        QMap<QString, QVariant> values{{QStringLiteral("_bw_filelist"), QStringList{"a.jpg", "b.jpg"}},
                                       {QStringLiteral("_bw_skin"), QByteArray("<skin/>")},
                                       {QStringLiteral("_bw_margin_left"), 5},
                                       {QStringLiteral("flag"), QStringLiteral("true")}};
        std::unique_ptr<HtmlTemplateDocument> document(evalSource(
            QStringLiteral("<?bws var n = 0; for (var k in formvalue['_bw_filelist']) n++;\n"
                           "document.write([config.userdata.title, output.windowWidth, n, formvalue['_bw_skin'].toString(),\n"
                           " formvalue['_bw_margin_left'] + 1, formvalue.flag, outputfile, outputbase].join('|'));\n"
                           "output.windowWidth = 800; output.madeUp = 3; ?>"),
            values));
        // The default window width is 640, the list counts as two keys, the byte array reads back
        // as text, and the margin stays a number, so 5 + 1 is 6; outputfile is object.xml and
        // outputbase is '.'.
        QCOMPARE(document->pageText, QStringLiteral("Vase|640|2|<skin/>|6|true|object.xml|."));
        // Scripts can write output.windowWidth through to the item, and an unknown property such
        // as madeUp raises no error; the width is then set back for the other tests.
        QCOMPARE(htmlItem(project.get())->windowWidth(), 800);
        htmlItem(project.get())->setWindowWidth(640);
    }

    void defaultDirectory()
    {
        QSettings settings;
        // With no setting, the template directory lies under the per-user organisation and
        // application path and is expected to exist.
        const QDir data = HtmlTemplate::defaultDirectory(QStringLiteral("html5"));
        QVERIFY(data.exists());
        QVERIFY(data.absolutePath().endsWith(QStringLiteral("Verhoek/Wheelcraft/HtmlTemplates/html5")));

        settings.setValue(QStringLiteral("general/html/dir"), dir.path());
        QDir().mkpath(dir.filePath(QStringLiteral("qtvr")));
        // Once general/html/dir is set, a kind whose subdirectory exists gets that subdirectory,
        // and flash, with none made here, gets the base directory itself.
        QCOMPARE(HtmlTemplate::defaultDirectory(QStringLiteral("flash")).absolutePath(), QDir(dir.path()).absolutePath());
        QCOMPARE(HtmlTemplate::defaultDirectory(QStringLiteral("qtvr")).absolutePath(), QDir(dir.filePath("qtvr")).absolutePath());
        // QSettings values persist beyond the test, so the setting is removed.
        settings.remove(QStringLiteral("general/html/dir"));
    }

    // Every built-in template runs in batch, with no option values, and
    // writes valid UTF-8.
    void builtins_data()
    {
        // firstOption is the id of the form's first row, left empty where it is not checked;
        // marker is text the page must contain.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("firstOption");
        QTest::addColumn<QString>("marker");
        QTest::newRow("html5 page") << "html5/normal.bwt" << "textcolor" << "readConfigUrl(\"object.xml\")";
        QTest::newRow("package") << "html5/bwpkg.bwt" << "" << "Brambleworks Package";
        QTest::newRow("flash page") << "flash/normal.bwt" << "textcolor" << "swfobject.embedSWF(\"object.xml\"";
        QTest::newRow("flash fullscreen") << "flash/fullscreen.bwt" << "textcolor" << "\"100%\", \"95%\"";
        QTest::newRow("qtvr page") << "qtvr/normal.bwt" << "textcolor" << "vlq_EmbedQuicktime(\"object.xml\", 640, 496";
    }

    // The pages that embed Flash bring the installer movie they name.
    void flashPagesBringTheInstaller_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("option");
        // The html5 page embeds Flash only with the swfgeneric option set to true.
        QTest::newRow("html5 page, Flash fallback") << "html5/normal.bwt" << "swfgeneric";
        QTest::newRow("flash page") << "flash/normal.bwt" << "";
        QTest::newRow("flash fullscreen") << "flash/fullscreen.bwt" << "";
    }

    void flashPagesBringTheInstaller()
    {
        QFETCH(QString, file);
        QFETCH(QString, option);
        HtmlTemplate htmlTemplate;
        const QString path = HtmlTemplate::builtinDirectory(QString()) + QLatin1Char('/') + file;
        QCOMPARE(htmlTemplate.load(path), 0);
        QMap<QString, QVariant> values;
        if (!option.isEmpty())
            values.insert(option, QStringLiteral("true"));
        std::unique_ptr<HtmlTemplateDocument> document(
            htmlTemplate.eval(values, project.get(), project->config, htmlItem(project.get()), dir.filePath("out/movie.html")));
        QVERIFY(document->pageText.contains(QStringLiteral("\"expressInstall.swf\"")));
        // The installer must be among the files the document copies, under the name the page uses.
        const auto installer = std::find_if(document->files.cbegin(), document->files.cend(), [](const HtmlTemplateFile &f) {
            return f.dst == QLatin1String("expressInstall.swf");
        });
        QVERIFY(installer != document->files.cend());
        // src is relative to the template's own directory; FWS is the signature of an uncompressed
        // SWF file.
        QFile movie(QDir::cleanPath(QFileInfo(path).absolutePath() + QLatin1Char('/') + installer->src));
        QVERIFY(movie.open(QIODevice::ReadOnly));
        QVERIFY(movie.read(3) == "FWS");
    }

    void builtins()
    {
        QFETCH(QString, file);
        QFETCH(QString, firstOption);
        QFETCH(QString, marker);
        QVERIFY(HtmlTemplate::builtinFiles().contains(file));
        HtmlTemplate htmlTemplate;
        QCOMPARE(htmlTemplate.load(HtmlTemplate::builtinDirectory(QString()) + QLatin1Char('/') + file), 0);
        // A title with non-ASCII letters and markup checks that the pages escape <i> and encode
        // the rest as valid UTF-8.
        project->config->userdata->setTitle(QStringLiteral("Grüße <i>"));
        std::unique_ptr<HtmlTemplateForm> form(htmlTemplate.createForm(project.get(), project->config, htmlItem(project.get())));
        if (!firstOption.isEmpty())
            QCOMPARE(form->rows.first().id, firstOption);
        QVERIFY(!form->outputFormats.isEmpty());
        // The values are the form's stored defaults, as a batch run without user input would use.
        std::unique_ptr<HtmlTemplateDocument> document(htmlTemplate.eval(
            form->storedFormValues(), project.get(), project->config, htmlItem(project.get()), dir.filePath("out/movie.html")));
        QVERIFY2(document->pageText.contains(marker), qPrintable(document->pageText));
        QVERIFY(!document->pageText.contains(QStringLiteral("<i>")));
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString roundTrip = decoder(document->pageText.toUtf8());
        QVERIFY(!decoder.hasError());
    }
};

QTEST_MAIN(TestHtmlTemplate)
#include "tst_htmltemplate.moc"
