/*
 * Presents one member of an in-memory archive as a read-only QIODevice that unpacks on demand.
 * Stored members are copied straight out of the archive bytes. Deflated members keep one zlib
 * stream alive between reads. m_produced counts the bytes delivered so far and serves as the
 * position. Reading forward continues the stream, while seeking backward restarts it from the
 * member's first byte and unpacks again up to the target.
 */
#include "foundation/zipmemberdevice.h"

#include <cstring>

ZipMemberDevice::ZipMemberDevice(const QByteArray &archive, qint64 offset, quint32 packedSize,
                                 quint32 size, quint16 method, QObject *parent)
    : QIODevice(parent), m_archive(archive), m_offset(offset), m_packedSize(packedSize),
      m_size(size), m_method(method)
{
}

ZipMemberDevice::~ZipMemberDevice()
{
    endInflate();
}

bool ZipMemberDevice::open(OpenMode mode)
{
    // Refuses writing, data outside the archive, unknown methods and stored members whose two
    // sizes differ, then prepares the stream.
    if ((mode & WriteOnly) || m_offset < 0 || m_offset + qint64(m_packedSize) > m_archive.size()
        || (m_method != 0 && m_method != 8) || (m_method == 0 && m_packedSize != m_size)
        || !restart())
        return false;
    // Unbuffered keeps QIODevice from reading ahead, so its position stays equal to m_produced.
    return QIODevice::open(mode | Unbuffered);
}

void ZipMemberDevice::close()
{
    endInflate();
    QIODevice::close();
}

bool ZipMemberDevice::seek(qint64 pos)
{
    if (pos < 0 || pos > m_size || !QIODevice::seek(pos))
        return false;
    // Going back means restarting from zero. Example: at 50000, seeking to 10000 restarts and
    // unpacks 10000 bytes through the scratch buffer, 16384 at a time.
    if (pos < m_produced && !restart())
        return false;
    char scratch[16384];
    while (m_produced < pos) {
        if (unpack(scratch, qMin<qint64>(sizeof scratch, pos - m_produced)) <= 0)
            return false;
    }
    return true;
}

qint64 ZipMemberDevice::readData(char *data, qint64 maxSize)
{
    // Never asks for more than remains of the declared size; at the end it returns 0 for end of
    // data.
    const qint64 count = qMin<qint64>(maxSize, m_size - m_produced);
    if (count <= 0)
        return m_produced >= m_size ? 0 : -1;
    return unpack(data, count);
}

qint64 ZipMemberDevice::writeData(const char *, qint64)
{
    return -1;
}

bool ZipMemberDevice::restart()
{
    endInflate();
    m_produced = 0;
    if (m_method != 8)
        return true;
    m_stream = {};
    if (inflateInit2(&m_stream, -MAX_WBITS) != Z_OK)
        return false;
    m_inflating = true;
    m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_archive.constData() + m_offset));
    m_stream.avail_in = uInt(m_packedSize);
    return true;
}

// Produces exactly count bytes at the current position, or -1.
qint64 ZipMemberDevice::unpack(char *data, qint64 count)
{
    if (m_method == 0) {
        std::memcpy(data, m_archive.constData() + m_offset + m_produced, size_t(count));
        m_produced += count;
        return count;
    }
    // After a failure the stream is ended, so reads fail until a seek or reopen restarts it.
    if (!m_inflating)
        return -1;
    m_stream.next_out = reinterpret_cast<Bytef *>(data);
    m_stream.avail_out = uInt(count);
    while (m_stream.avail_out > 0) {
        const uInt before = m_stream.avail_out;
        const int result = inflate(&m_stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END && m_stream.avail_out > 0)
            break;
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        // No progress with no input left means the data ran out before count bytes were produced.
        if (m_stream.avail_out == before && m_stream.avail_in == 0)
            break;
    }
    // Any shortfall fails the whole request, so a read never returns fewer bytes than were asked
    // for.
    if (m_stream.avail_out > 0) {
        setErrorString(tr("The packed data is damaged."));
        endInflate();
        return -1;
    }
    m_produced += count;
    return count;
}

void ZipMemberDevice::endInflate()
{
    if (m_inflating)
        inflateEnd(&m_stream);
    m_inflating = false;
}
