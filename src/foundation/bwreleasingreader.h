#pragma once

#include <QByteArray>
#include <QIODevice>

// Reads bytes it owns once, front to back, and gives the memory of what has
// been read back to the system as it goes, so that a reader building
// something large from them never holds both whole. Behind the read
// position the bytes are gone: seeking back reads zeros.
class BwReleasingReader : public QIODevice
{
public:
    explicit BwReleasingReader(QByteArray bytes, QObject *parent = nullptr);

    qint64 size() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void release(qint64 end);

    QByteArray m_bytes;
    // Start of the bytes not yet given back.
    qint64 m_kept = 0;
};
