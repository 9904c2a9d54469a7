#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryFile>
#include <QVector>

#include <memory>

class FlashFile;

// One pooled asset: a picture, sound, data block or picture alias.
struct FlashAsset
{
    enum Kind { Jpeg = 1, Bmp32 = 2, JpegAlpha = 3, Mp3 = 4, ByteArray = 5, Alias = 6 };

    QImage image;
    QString name;
    QByteArray aliasOf;
    QByteArray className;
    int quality = 90;
    int kind = 0;
    int frame = 0;
    bool external = false;
    int characterId = 0;
    QByteArray data;
    // Where the define body (without its character id) lies in the pool's
    // spool file; -1 when it is not spooled.
    qint64 spoolAt = -1;
    qint64 spoolSize = 0;
};

// What an ActionScript 3 movie carries besides its player code. Either
// generated into a movie (a class, a define tag and a lookup entry per asset,
// spread over frames) or, in external mode, written as files.
class FlashAssets
{
public:
    // The frame value of aliases.
    static constexpr int aliasFrame = 100000;

    FlashAssets() = default;
    ~FlashAssets();
    FlashAssets(const FlashAssets &) = delete;
    FlashAssets &operator=(const FlashAssets &) = delete;

    FlashAsset *addJpeg(const QImage &image, const QString &name, int quality, int frame);
    FlashAsset *addRawJpeg(const QByteArray &jpeg, const QString &name, int frame);
    FlashAsset *addBmp32(const QImage &image, const QString &name, int frame);
    FlashAsset *addRawBmp32(const QByteArray &body, const QString &name, int frame);
    FlashAsset *addJpegAlpha(const QImage &image, const QString &name, int quality, int frame);
    FlashAsset *addMp3Data(const QByteArray &mp3, const QString &name, int frame);
    FlashAsset *addMp3(const QString &path, const QString &name, int frame);
    FlashAsset *addByteArrayData(const QByteArray &bytes, const QString &name, int frame);
    FlashAsset *addByteArrayFile(const QString &path, const QString &name, int frame);
    FlashAsset *addImageAlias(const QString &name, const QByteArray &target);
    // A picture of the kind (Jpeg, Bmp32, JpegAlpha) whose define body is
    // spooled later.
    FlashAsset *addSpooled(int kind, const QString &name, int frame);
    // Takes the record; refuses (deletes it, returns null) a name already pooled.
    FlashAsset *addAsset(FlashAsset *asset);
    FlashAsset *find(const QString &name) const;

    void binImages(int n);
    // Classes, lookup code, define tags and frames into an opened movie. False,
    // with the movie unchanged and the reason in error, when its bytecode block
    // is missing or damaged or lacks a name the generated code needs. The
    // define tags make their bodies from the pool's assets when the movie is
    // written: write it while the pool lives.
    bool generateCode(FlashFile *movie, QString *error = nullptr);
    // False when an image could not be written; written (when given) gets
    // the path of every file that was. An empty picture writes no file.
    bool writeExternalImages(const QDir &folder, QStringList *written = nullptr) const;

    static bool imagePoolFrameSort(const FlashAsset *a, const FlashAsset *b);
    // The define body of a picture of the kind, without its character id:
    // a JPEG or lossless picture, or a JPEG with its alpha channel.
    static QByteArray pictureBody(int kind, const QImage &image, int quality);

    // Pictures can wait on disk for the movie to be written: a hidden file
    // in `folder` (made if missing) holds their bodies until the pool ends.
    // False when it cannot be made.
    bool openSpool(const QString &folder);
    // Appends the asset's define body to the spool; false when it cannot be
    // written. The body comes back when the movie is written; a body that
    // cannot be read back fails the write.
    bool spool(FlashAsset *asset, const QByteArray &body);
    QString spoolName() const;
    // The file and the system's reason when the spool could not be made or
    // written.
    QString spoolError() const { return m_spoolError; }

    bool external = false;
    QVector<FlashAsset *> assets;

private:
    FlashAsset *make(int kind, const QString &name, int frame);
    void sortByFrame();
    // The body of an asset's define tag; null when its spooled body cannot be read.
    QByteArray defineBody(const FlashAsset *asset) const;

    std::unique_ptr<QTemporaryFile> spoolFile;
    QString m_spoolError;
};
