#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

class BwProject;

// One extra file of a page: copied from src, or made from data when src is empty.
struct HtmlTemplateFile
{
    QString src;
    // Relative to the page's folder; the member name in a package.
    QString dst;
    QByteArray data;
    bool process = false;
};

// The script object `document` of a template's export run: collects the
// page text, the extra files and the package switch, and encodes text for
// pages and addresses. Destination names must stay inside the page's folder;
// the page and the files made from data together stay within half the
// run's memory budget; the files a page brings stay within the bounds below.
class HtmlTemplateDocument : public QObject
{
    Q_OBJECT

public:
    HtmlTemplateDocument(BwProject *project, const QString &pagePath, QObject *parent = nullptr);

    Q_INVOKABLE void write(const QString &val);
    Q_INVOKABLE void writeln(const QString &val);
    Q_INVOKABLE void writeEncoded(const QString &val, bool onlyUC = false);
    Q_INVOKABLE void writelnEncoded(const QString &val, bool onlyUC = false);
    Q_INVOKABLE QString encode(const QString &s, bool onlyUC = false) const;
    Q_INVOKABLE QString encodeUrl(const QString &s) const;
    Q_INVOKABLE QString encodeUrlUtf8(const QString &s) const;
    // Text for the inside of a script string literal in a page.
    Q_INVOKABLE QString encodeScriptString(const QString &s) const;
    Q_INVOKABLE QString removeTags(const QString &s) const;
    Q_INVOKABLE QString expandVariables(const QString &fn) const;
    Q_INVOKABLE QString expandFilename(const QString &fn) const;
    Q_INVOKABLE QString relativeFilename(const QString &fn) const;
    Q_INVOKABLE QString expandOutputFilename(const QString &fn) const;
    Q_INVOKABLE QString relativeOutputFilename(const QString &fn) const;
    Q_INVOKABLE void addfile(const QString &src, const QString &dst = QString(), bool process = false);
    Q_INVOKABLE void removefile(const QString &fn);
    Q_INVOKABLE void createfile(const QString &dst, const QString &content);
    Q_INVOKABLE void createutf8file(const QString &dst, const QString &content);
    Q_INVOKABLE void addPreviewImage(const QString &dst, int w, int h, int q = 90);
    Q_INVOKABLE void zipoutput(const QString &documentName);
    Q_INVOKABLE void alert(const QString &text);

    // Longest side of a preview picture.
    static constexpr int maxPreviewSide = 8192;
    // Files the script may make itself (createfile, preview pictures), and
    // files and bytes a page may bring in all, copies included: as much as
    // one package file holds.
    static constexpr int maxMadeFiles = 1000;
    static constexpr int maxFiles = 65534;
    static constexpr qint64 maxBytes = 0xFFFFFFFFLL;

    // A relative "/"-separated name with its "." and ".." steps resolved
    // ("a/../b" is "b"); empty for one that leaves its folder.
    static QString safeDestination(const QString &name);

    // A run that only checks the script: alert() shows nothing and preview
    // pictures are listed without their pixels.
    bool trial = false;
    // The memory the run may use, half of it for the page and the files
    // made from data, and what names the text it was raised for.
    qint64 memoryBudget = 0;
    QString limitNote;
    QVector<HtmlTemplateFile> files;
    QString pageText;
    bool zipOutput = false;
    QString documentName;
    QString pagePath;

private:
    // The destination as safeDestination gives it; raises a script error
    // for one outside the page's folder.
    QString checkDestination(const QString &dst);
    // Counts bytes the document will hold; raises a script error and
    // answers false when they would exceed its share of the budget.
    bool reserve(qint64 bytes);
    // Appends file, or raises a script error when that goes past the file bounds.
    void addFile(const HtmlTemplateFile &file);

    BwProject *project;
    qint64 m_bytes = 0;
    int m_madeFiles = 0;
};
