#pragma once

#include <QByteArray>
#include <QIODevice>

#include <zlib.h>

// Reads one packed member of a ZIP archive held in memory, unpacking a
// chunk at a time, so that whoever streams a member never holds it whole.
// Seeking forward unpacks and drops the bytes passed; seeking backward
// starts over. A read fails when the packed data is damaged.
class ZipMemberDevice : public QIODevice
{
    Q_OBJECT

public:
    // The member's packed bytes are archive[offset, offset + packedSize);
    // method is 0 (stored) or 8 (deflated), size its unpacked size.
    ZipMemberDevice(const QByteArray &archive, qint64 offset, quint32 packedSize, quint32 size,
                    quint16 method, QObject *parent = nullptr);
    ~ZipMemberDevice() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool restart();
    qint64 unpack(char *data, qint64 count);
    void endInflate();

    QByteArray m_archive;
    qint64 m_offset;
    quint32 m_packedSize;
    quint32 m_size;
    quint16 m_method;
    z_stream m_stream = {};
    bool m_inflating = false;
    qint64 m_produced = 0;  // unpacked bytes handed out or skipped
};
