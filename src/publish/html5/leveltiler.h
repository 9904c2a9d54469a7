#pragma once

#include <QChar>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class BwImage;
class BwSafeFolder;
class QThreadPool;

// A tile of a level that goes into the player file instead of a file.
struct EmbeddedTile
{
    QSharedPointer<BwImage> tile;
    int x = 0;
    int y = 0;
    QString prefix;
    int level = 0;
};

// Cuts level pictures into square tiles and writes each as a file named by
// the tile pattern, or keeps it for embedding. Touches no project state, so
// worker threads may run it.
class LevelTiler
{
public:
    // Folder that a relative pattern is taken from.
    QString folder;
    // File-name pattern with its placeholders (see expandTilePattern); the
    // placeholders are filled before the name is made absolute.
    QString pattern;
    int tileSize = 512;
    // Pixels of border on each side: 0 or 1.
    int overlap = 1;
    int quality = 90;
    // Every pixel of the pictures tiled is known to be opaque: their rows
    // need no look at alpha before encoding.
    bool opaque = false;

    // Tiles one level picture. variables carries c, r and l; x and y are set here.
    void tileLevel(BwImage *picture, QMap<QChar, int> variables, bool embed, const QString &embedPrefix, int level);
    // Tiles the tile rows firstRow .. lastRow of a level `height` pixels high
    // from a band of it whose first row is the level's row `top`; the band
    // must hold bandTop(firstRow) .. bandBottom(lastRow, height) - 1.
    void tileRows(BwImage *picture, int top, int height, int firstRow, int lastRow, QMap<QChar, int> variables,
                  bool embed, const QString &embedPrefix, int level);
    // The level rows that tile row `row` reads, its border included.
    int bandTop(int row) const;
    int bandBottom(int row, int height) const;

    // The absolute file name of one tile.
    QString tileFileName(const QMap<QChar, int> &variables) const;

    // Writes a tile's encoded bytes, making its folder first; false, with
    // the reason in *error, when they are empty or cannot be written.
    bool write(const QByteArray &data, const QString &name, QString *error) const;

    // Whether tiles of this pattern are encoded in memory before they are
    // written (JPEG and PNG), and so can be held.
    bool encodesInMemory() const;
    // With `hold`, tiles encoded in memory are kept in `held` instead of
    // written, until writeHeld() writes them (or the caller drops them).
    bool hold = false;
    struct HeldTile
    {
        QString name;
        QByteArray data;
    };
    QVector<HeldTile> held;
    // Writes the held tiles, naming each in `written` or its reason in
    // `errors` in the order they were held; a run of them at a time on the
    // idle threads of `helpers` (null: all on this thread).
    void writeHeld(QThreadPool *helpers = nullptr);

    QStringList written;
    QStringList errors;
    QVector<EmbeddedTile> embedded;

private:
    // Writes a tile of a format not encoded in memory through the picture's
    // own save; false, with the reason in *error, when it cannot be written.
    bool save(BwImage *tile, const QString &name, QString *error) const;
    // Writes (or holds) a tile's encoded bytes and notes the outcome.
    void store(const QByteArray &data, const QString &name);
    void noteWritten(const QString &name, bool saved, const QString &reason);

    // The folder the last file went to, made and open (shared by copies).
    mutable QString openFolderName;
    mutable std::shared_ptr<const BwSafeFolder> openFolder;
};
