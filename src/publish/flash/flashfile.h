#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

// One SWF tag: its code and its body without the header.
struct FTag
{
    int code = 0;
    QByteArray data;

    // Header and body; bitmap tags 21 and 36 always get the long header.
    QByteArray asTagData() const;
};

// A SWF movie in memory: header values and the tag list. Tags are kept as
// bytes; only what the editing operations need is interpreted.
class FlashFile
{
public:
    // Tag codes this class and its users handle.
    enum TagCode {
        End = 0,
        ShowFrame = 1,
        DoAction = 12,
        DefineSound = 14,
        DefineBitsJPEG2 = 21,
        DefineBitsJPEG3 = 35,
        DefineBitsLossless2 = 36,
        ExportAssets = 56,
        FileAttributes = 69,
        SymbolClass = 76,
        Metadata = 77,
        DoABC = 82,
        DefineBinaryData = 87
    };
    // Largest movie body inflated or read.
    static constexpr qint64 maximumSize = 512LL * 1024 * 1024;

    bool openFile(const QString &path);
    void openData(const QByteArray &bytes);
    void decodeFile();
    FTag readTag();
    unsigned int readUInt16(int pos) const;
    unsigned int readUInt32(int pos) const;
    QByteArray readBits(int bitPos, int count) const;

    // Empty when the movie parsed cleanly, else why it did not.
    QString error() const { return m_error; }

    unsigned int fileAttributes() const;
    void setFileAttributes(unsigned int value);
    void setUseNetwork(bool on);
    void setMetaData(const QString &text);
    void addFrame(int index);
    int findAbcFile() const;
    // Replaces the first equal string of the bytecode block; false when the
    // block is missing or damaged or the string is absent.
    bool replaceString9(const QByteArray &from, const QByteArray &to);
    int findAssetTag(const QByteArray &name) const;
    void addBmp(int index, int characterId, const QImage &image, const QByteArray &name, bool straight);
    void addJpeg(int index, int characterId, const QByteArray &jpeg, const QByteArray &name);

    static QByteArray getImageBmp(const QImage &image, bool straight);
    static QByteArray getImageAlpha(const QImage &image);

    // The whole file as saveFile() writes it.
    QByteArray toData(bool compress) const;
    // False when the file cannot be written.
    bool saveFile(const QString &path, bool compress) const;

    QVector<FTag> tags;
    QMap<QByteArray, int> symbolClasses;
    QByteArray fileData;
    quint8 version = 0;
    quint32 fileLength = 0;
    int position = 0;
    int frameRate = 0;
    int frameCount = 0;
    int width = 0;
    int height = 0;

private:
    void insertExport(int index, int characterId, const QByteArray &name);
    QString m_error;
};
