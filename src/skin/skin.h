#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QVector>


class BwProgress;
class SkinElement;
class SkinSound;
class SkinTextParser;
class ZipFile;

// A player skin: the layout window it is designed for, margins and grid, a
// tree of elements under one root, and its sounds. Stored in ".bwsk" skin
// files: a ZIP archive of the media and "skin.xml".
class Skin
{
public:
    Skin();
    virtual ~Skin();
    Skin(const Skin &) = delete;
    Skin &operator=(const Skin &) = delete;

    // 0 written, 1 when the file could not be written whole (the old file
    // is then kept and errorString() tells why).
    virtual int save(const QString &fileName);
    // The skin file's bytes as save() writes them; empty, with
    // errorString() set, when they cannot be made.
    QByteArray archive();
    // 0 read, -2 when the file holds no readable skin.xml; the skin keeps
    // its previous contents then. Members larger than MaxMemberSize are
    // skipped, and unpacking stops at MaxUnpackedSize in all. A skin read
    // with a member skipped or a picture that cannot be decoded is still
    // 0, with errorString() and unreadParts() telling what was left out.
    // The caller shows errorString() to the user.
    virtual int load(const QString &fileName);
    static constexpr quint32 MaxMemberSize = 64u << 20;
    static constexpr quint64 MaxUnpackedSize = 256u << 20;

    // The skin.xml text; media and sounds go into zip.
    QByteArray xmlString(ZipFile *zip);
    // Rebuilds the skin from a skin.xml text with media from zip; 0 or -2.
    int loadXml(const QByteArray &data, ZipFile *zip);

    // Gives every element below the root a unique script identifier.
    void assignUid();

    void clear();
    int count() const;

    void setWindowSize(int w, int h) { width = w; height = h; }
    void setWindowWidth(int w) { width = w; }
    void setWindowHeight(int h) { height = h; }
    int windowWidth() const { return width; }
    int windowHeight() const { return height; }

    // Text of the last load or save error; empty after a clean one.
    QString errorString() const { return m_error; }
    // What the last load() that read the skin could not take: pictures
    // that cannot be decoded, members the archive skipped. Empty after a
    // whole read.
    QStringList unreadParts() const { return m_unreadParts; }
    // Receives load errors through reportError; not owned, may be null.
    void setProgress(BwProgress *progress) { m_progress = progress; }
    // A medium of the file being read that is there but cannot be used;
    // told by load() with the archive's own problems.
    void addMediaProblem(const QString &message) { m_mediaProblems.append(message); }

    static QDir defaultSkinDirectory();
    static QDir defaultControllerDirectory();

    int width = 640;
    int height = 480;
    int marginleft = 0;
    int margintop = 0;
    int marginright = 0;
    int marginbottom = 0;
    QString fileName;
    int grid = 1;
    int version = 1;            // format version of the file last read
    SkinElement *root = nullptr;
    SkinTextParser *parser = nullptr;
    QVector<SkinSound *> sounds;

private:
    void reportError(const QString &message);

    QString m_error;
    QStringList m_mediaProblems;
    QStringList m_unreadParts;
    BwProgress *m_progress = nullptr;
};

// A uid candidate from a text: blanks become "_", only 0-9, a-z and "_"
// are kept, no leading digit, no "__", never empty.
QString generateUid(const QString &text);
