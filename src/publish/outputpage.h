#pragma once

#include "publish/html5/htmltemplate.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class BwObjectProject;
class BwProgress;
class HtmlTemplateDocument;
class SfgConfigObjectOutputItem;

// The page of an output item, made from its page template of a kind
// ("html5", "flash", "qtvr") in three steps, so that a broken template stops
// the export before its writer has written anything:
// - prepare(), before the writer: reads the template, runs its form and a
//   trial of its export script on the writer's entries left empty;
// - make(), once the writer is done but before its last file: runs the
//   script on the writer's values and checks every file it takes, in memory;
// - write(): the page's files, then the page, or one package.
// Each returns 0 or a BwObjectExport code; failures go to progress (may be
// null) as well. An item without a page does nothing at all.
class OutputPage
{
    Q_DECLARE_TR_FUNCTIONS(BwObjectExport)

public:
    OutputPage(BwObjectProject *project, SfgConfigObjectOutputItem *item, const QString &kind);
    ~OutputPage();

    bool enabled() const;
    // trialValues: the entries the writer will add, with empty values.
    int prepare(const QMap<QString, QVariant> &trialValues, BwProgress *progress);
    // pending: files the writer has still to write (a file the page takes
    // from there need not be there yet).
    int make(QMap<QString, QVariant> values, BwProgress *progress, const QStringList &pending = QStringList());
    int write(BwProgress *progress);

    // The page template of kind the item names: from the template folder,
    // else the built-in one; *folder gets the folder its relative sources
    // are taken from.
    static QString templatePath(SfgConfigObjectOutputItem *item, const QString &kind, QString *folder);
    // Reports message to progress and returns code.
    static int fail(BwProgress *progress, const QString &message, int code);

private:
    // Runs the export script into document; checks the files it takes.
    int run(QMap<QString, QVariant> values, bool trial, BwProgress *progress, const QStringList &pending);
    // The file to take for a page's file with src, or empty when the
    // template may not take it.
    QString source(const QString &src) const;

    BwObjectProject *project;
    SfgConfigObjectOutputItem *item;
    QString kind;
    HtmlTemplate htmlTemplate;
    QString sourceFolder;
    QString page;
    // Option values as stored, the form's defaults filled in.
    QMap<QString, QVariant> stored;
    // Where the template may take files from (links resolved).
    QStringList allowedFolders;
    QStringList allowedFiles;
    std::unique_ptr<HtmlTemplateDocument> document;
    // The file each of the document's files is copied from; empty for one
    // made from data.
    QStringList sources;
};
