/*
 * Turns an HTML template with embedded "<?bw" blocks into two scripts and runs them in a
 * TemplateScript engine. The export script holds the literal HTML as document.write calls
 * interleaved with 's' blocks, and the form script holds the 'f' blocks. load fills both scripts,
 * so it must come before eval or createForm. The file also locates the user and built-in template
 * folders.
 */
#include "publish/html5/htmltemplate.h"

#include "foundation/bwconfignode.h"
#include "foundation/bwexception.h"
#include "foundation/bwproject.h"
#include "foundation/bwuserfolders.h"
#include "publish/html5/htmltemplatedocument.h"
#include "publish/html5/htmltemplateform.h"
#include "publish/html5/templatescript.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <memory>

QString escapeString(const QString &text)
{
    QString out = text;
    // Backslashes are escaped first, so the backslashes added for quotes are not doubled. For
    // example a"b becomes a\"b.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    out.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return out;
}

namespace {

// The limits of a run given values and the project's configuration, or the
// output's node when there is none.
TemplateScript::Limits runLimits(const QMap<QString, QVariant> &values, BwConfigNode *config, BwConfigNode *output)
{
    // Limits are read from config when one is given, otherwise from output; the label passed along
    // names the node that was used.
    return TemplateScript::limitsFor(values, config ? config : output,
                                     config ? QStringLiteral("config") : QStringLiteral("output"));
}

} // namespace

// Returns 1 when the file cannot be opened and 0 otherwise; templatePath is set either way.
// Removing '\r' lets CRLF files split cleanly on '\n'.
int HtmlTemplate::load(const QString &path)
{
    templatePath = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    QString source = QString::fromUtf8(file.readAll());
    source.remove(QLatin1Char('\r'));
    prepareSrc(source);
    return 0;
}

void HtmlTemplate::prepareSrc(const QString &source)
{
    // The block state persists across lines, so a block stays open over line breaks until "?>"
    // appears.
    enum Block { None, Form, Script, Ignored };
    QStringList exportLines;
    QStringList formLines;
    Block block = None;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        int pos = 0;
        while (true) {
            int contentStart = pos;
            if (block == None) {
                const int open = line.indexOf(QLatin1String("<?bw"), pos);
                if (open < 0) {
                    // Text after the last block on a line is written with writeln, which ends the
                    // line. A line that ends exactly at "?>" therefore emits no newline.
                    if (pos < line.size())
                        exportLines.append(QStringLiteral("document.writeln(\"%1\");").arg(escapeString(line.mid(pos))));
                    break;
                }
                if (open > pos)
                    exportLines.append(QStringLiteral("document.write(\"%1\");").arg(escapeString(line.mid(pos, open - pos))));
                // The character right after "<?bw" picks the block kind: 'f' is form, 's' is
                // script and anything else is ignored. Content starts after it, so "<?bws x=1 ?>"
                // yields " x=1 ".
                const QChar kind = open + 4 < line.size() ? line.at(open + 4) : QChar();
                block = kind == QLatin1Char('f') ? Form : kind == QLatin1Char('s') ? Script : Ignored;
                contentStart = open + 5;
            }
            const int close = line.indexOf(QLatin1String("?>"), contentStart);
            const QString content = close < 0 ? line.mid(contentStart) : line.mid(contentStart, close - contentStart);
            // Content of ignored blocks is dropped.
            if (!content.isEmpty()) {
                if (block == Form)
                    formLines.append(content);
                else if (block == Script)
                    exportLines.append(content);
            }
            if (close < 0)
                break;
            block = None;
            pos = close + 2;
        }
    }
    exportScript = exportLines.join(QLatin1Char('\n'));
    formScript = formLines.join(QLatin1Char('\n'));
}

HtmlTemplateDocument *HtmlTemplate::eval(const QMap<QString, QVariant> &values, BwProject *project,
                                         BwConfigNode *config, BwConfigNode *output, const QString &page, bool trial)
{
    // Each run uses a fresh engine. In a trial, alert is replaced by a function returning 0. On
    // script failure a BwException is thrown and the unique_ptr frees the document; on success
    // ownership passes to the caller.
    TemplateScript::Engine engine;
    const TemplateScript::Limits limits = runLimits(values, config, output);
    auto document = std::make_unique<HtmlTemplateDocument>(project, page);
    document->trial = trial;
    document->memoryBudget = limits.memoryBytes;
    document->limitNote = limits.note;
    QJSValue global = engine.globalObject();
    global.setProperty(QStringLiteral("document"), TemplateScript::wrapObject(&engine, document.get()));
    if (trial)
        global.setProperty(QStringLiteral("alert"), engine.evaluate(QStringLiteral("(function () { return 0; })")));
    else
        TemplateScript::installAlert(&engine);
    if (config)
        global.setProperty(QStringLiteral("config"), TemplateScript::wrapNode(&engine, config));
    if (output)
        global.setProperty(QStringLiteral("output"), TemplateScript::wrapNode(&engine, output));
    global.setProperty(QStringLiteral("formvalue"), TemplateScript::wrapValues(&engine, values));

    const QString outputFile = output ? project->expandFilename(output->readValueString("filename", QString()), true) : QString();
    // outputfile is relative to the page's folder. outputbase is its folder, or "." when the file
    // has none or there is no output.
    const QString relative = outputFile.isEmpty() ? QString() : QFileInfo(page).absoluteDir().relativeFilePath(outputFile);
    const QString base = QFileInfo(relative).path();
    global.setProperty(QStringLiteral("outputfile"), relative);
    global.setProperty(QStringLiteral("outputbase"), base.isEmpty() ? QStringLiteral(".") : base);

    const TemplateScript::Outcome outcome = engine.run(exportScript, QStringLiteral("Template script:"), limits);
    if (!outcome.ok)
        throw BwException(outcome.message);
    return document.release();
}

HtmlTemplateForm *HtmlTemplate::createForm(BwProject *project, BwConfigNode *config, BwConfigNode *output)
{
    TemplateScript::Engine engine;
    auto form = std::make_unique<HtmlTemplateForm>();
    form->project = project;
    QJSValue global = engine.globalObject();
    global.setProperty(QStringLiteral("form"), TemplateScript::wrapObject(&engine, form.get()));
    TemplateScript::installAlert(&engine);
    if (config)
        global.setProperty(QStringLiteral("config"), TemplateScript::wrapNode(&engine, config));
    if (output)
        global.setProperty(QStringLiteral("output"), TemplateScript::wrapNode(&engine, output));

    // The form script runs under limits derived from empty values.
    const TemplateScript::Outcome outcome =
        engine.run(formScript, QStringLiteral("Template form:"), runLimits({}, config, output));
    if (!outcome.ok)
        throw BwException(outcome.message);
    return form.release();
}

QDir HtmlTemplate::defaultDirectory(const QString &kind)
{
    QDir dir = htmlTemplateFolder();
    if (kind.isEmpty())
        return dir;
    // A kind's folder is made only in the built-in place; a folder of the user's is taken as it is.
    if (QSettings().value(QLatin1String(htmlTemplateFolderKey)).toString().isEmpty())
        dir.mkpath(kind);
    if (dir.exists(kind))
        dir.cd(kind);
    return dir;
}

QString HtmlTemplate::builtinDirectory(const QString &kind)
{
    const QString root = QStringLiteral(":/resources/templates");
    return kind.isEmpty() ? root : root + QLatin1Char('/') + kind;
}

QStringList HtmlTemplate::builtinFiles()
{
    const QDir root(builtinDirectory(QString()));
    QStringList files;
    // Lists resource files recursively, as paths relative to the root, sorted.
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(root.relativeFilePath(it.next()));
    files.sort();
    return files;
}
