#pragma once

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QObject>
#include <QString>

#include "foundation/bwxmldocument.h"

class BwProgress;

// Base of projects: owns the XML document, knows the project file and a base
// folder, and turns stored file names into usable paths and back.
class BwProject : public QObject
{
    Q_OBJECT

public:
    explicit BwProject(QObject *parent = nullptr);
    ~BwProject() override;

    // Stored relative to the project file's folder where that is safe.
    virtual void setBasePath(const QString &path);
    virtual QString basePath(bool absolute);
    virtual int load(const QString &fileName, BwProgress *progress);
    virtual int save(const QString &fileName, BwProgress *progress);
    // Replaces $n, $p, $d, $f (only with a project name) and $t.
    virtual QString expandVariables(const QString &text);
    virtual QString expandFilename(const QString &name, bool expand);
    virtual QString projectName(bool);
    // The form in which a file name is stored in the document.
    virtual QString getRelativeFilename(const QString &fileName);
    virtual void resetModified();
    virtual bool isModified();
    // Counts the project as modified until the next save or load, for changes
    // the document doesn't show (pictures replaced under their names).
    void markModified() { m_marked = true; }
    virtual bool isEmpty();
    virtual QImage getPreviewImage(int width, int height);

    // "Verhoek/Autobackup" below the application data folder, created on the way.
    static QDir autoBackupDir();

    QDomDocument document;
    // Base folder in its stored form (see setBasePath).
    QString storedBasePath;
    // Full path of the project file; empty for an untitled project.
    QString fileName;
    // Value of the $t variable.
    QDateTime timeStamp;
    // Folder from which pictures were last added.
    QString lastPath;

private:
    // Digest of the text form at the last save or load; empty before either.
    QByteArray m_savedDigest;
    // Spares reading long texts again at each check.
    XmlDigestMemo m_digestMemo;
    bool m_marked = false;
};
