#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QIODevice;
struct z_stream_s;

// One SWF tag: its code and its body without the header.
struct FTag
{
    FTag() = default;
    FTag(int code, const QByteArray &data = QByteArray()) : code(code), data(data) {}

    int code = 0;
    QByteArray data;
    // Makes the body when it is needed, instead of data: for bodies that
    // should exist only while the tag is written. A null body means it could
    // not be made, and fails the write.
    std::function<QByteArray()> make;

    QByteArray body() const { return make ? make() : data; }
    // The header of a tag whose body has size bytes; bitmap tags 21 and 36
    // always get the long header.
    static QByteArray header(int code, qsizetype size);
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
    // Frames per second; a rate of 0 or less keeps the movie's own.
    void setFrameRate(int framesPerSecond);
    void setMetaData(const QString &text);
    void addFrame(int index);
    int findAbcFile() const;
    // Replaces the first equal string of the bytecode block; false when the
    // block is missing or damaged or the string is absent.
    bool replaceString9(const QByteArray &from, const QByteArray &to);
    int findAssetTag(const QByteArray &name) const;
    void addBmp(int index, int characterId, const QImage &image, const QByteArray &name, bool straight);
    void addJpeg(int index, int characterId, const QByteArray &jpeg, const QByteArray &name);
    // The tags addBmp() and addJpeg() insert: a picture and its export under a name.
    static FTag bmpTag(int characterId, const QImage &image, bool straight);
    static FTag jpegTag(int characterId, const QByteArray &jpeg);
    static FTag exportTag(int characterId, const QByteArray &name);

    static QByteArray getImageBmp(const QImage &image, bool straight);
    static QByteArray getImageAlpha(const QImage &image);

    // The whole file as saveFile() writes it.
    QByteArray toData(bool compress) const;
    // False, with the reason in *error, when the file cannot be written.
    // Written a tag at a time, so tags that make their bodies are held one
    // at a time.
    bool saveFile(const QString &path, bool compress, QString *error = nullptr) const;
    // The body's start: stage rectangle, frame rate and frame count.
    QByteArray bodyHeader() const;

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

// Writes a movie to a device a tag at a time: the file header first, its
// length patched in at the end, and a compressed body through one zlib
// stream (pictures and sounds stored in it as they are), so only the tag
// being written is held. Small compressed bodies
// are kept until the end, where, as a whole, they stay uncompressed unless
// that saves bytes. The device must be open for writing, seekable and at 0.
class FlashWriter
{
public:
    // Starts the movie with `movie`'s header values (frame count included).
    FlashWriter(QIODevice *device, const FlashFile &movie, bool compress);
    ~FlashWriter();
    FlashWriter(const FlashWriter &) = delete;
    FlashWriter &operator=(const FlashWriter &) = delete;

    // False once anything could not be written.
    bool write(const FTag &tag);
    // Ends the stream and writes the length; false when any write failed.
    bool finish();

    // Compressed bodies up to this size are kept until the end.
    static constexpr int keptBody = 1 << 20;

private:
    // `packed`: bytes that compress no further (stored in the stream).
    bool put(const QByteArray &bytes, bool packed = false);
    bool writeHeader(char signature);
    bool startDeflate();
    // Switches the stream's compression level between tags.
    bool setLevel(int wanted);
    bool deflateOut(const char *bytes, qint64 size, bool last);

    QIODevice *device;
    quint8 version;
    bool compress;
    bool ok = true;
    bool finished = false;
    quint64 length = 8;
    QByteArray kept;
    std::unique_ptr<z_stream_s> stream;
    int level = 0;
};
