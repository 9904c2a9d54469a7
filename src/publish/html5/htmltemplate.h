#pragma once

#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class BwConfigNode;
class BwProject;
class HtmlTemplateDocument;
class HtmlTemplateForm;

// An HTML template (".bwt"): HTML text with form blocks "<?bwf ... ?>" that
// declare the options and script blocks "<?bws ... ?>" that, together with
// the literal text, write the page. Each run has a script engine of its own.
class HtmlTemplate
{
public:
    // 0, or 1 when the file cannot be read (the scripts then stay as they were).
    int load(const QString &path);
    void prepareSrc(const QString &source);

    // Runs the export script; the caller owns the document. Throws
    // BwException with the script error and its line. A trial run shows no
    // alerts and makes no preview pictures (see HtmlTemplateDocument::trial).
    HtmlTemplateDocument *eval(const QMap<QString, QVariant> &values, BwProject *project, BwConfigNode *config,
                               BwConfigNode *output, const QString &page, bool trial = false);
    // Runs the form script; the caller owns the form. config may be null.
    // Throws BwException like eval().
    HtmlTemplateForm *createForm(BwProject *project, BwConfigNode *config, BwConfigNode *output);

    // Folder of the templates of a kind ("html5", "flash", "qtvr"); the
    // empty kind gives the template root.
    static QDir defaultDirectory(const QString &kind);
    // Folder of the templates built into the program.
    static QString builtinDirectory(const QString &kind);
    // Every file of the built-in templates, relative to builtinDirectory(""),
    // for copying them into the template root.
    static QStringList builtinFiles();

    QString exportScript;
    QString formScript;
    QString templatePath;
};

// Literal text for the inside of a double-quoted script string.
QString escapeString(const QString &text);
