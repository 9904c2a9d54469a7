#include "foundation/bwreleasingreader.h"

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Memory is given back in steps of this many bytes at least.
constexpr qint64 releaseStep = 1 << 20;

} // namespace

BwReleasingReader::BwReleasingReader(QByteArray bytes, QObject *parent)
    : QIODevice(parent), m_bytes(std::move(bytes))
{
    // Bytes shared with someone else, or not owned at all, are kept.
    if (!m_bytes.isDetached())
        m_kept = m_bytes.size();
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 BwReleasingReader::size() const
{
    return m_bytes.size();
}

qint64 BwReleasingReader::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, m_bytes.size() - pos());
    if (count <= 0)
        return 0;
    std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
    release(pos() + count);
    return count;
}

qint64 BwReleasingReader::writeData(const char *, qint64)
{
    return -1;
}

// Gives back the whole pages of the bytes before end.
void BwReleasingReader::release(qint64 end)
{
#ifdef Q_OS_LINUX
    if (end - m_kept < releaseStep && end < m_bytes.size())
        return;
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr base = quintptr(m_bytes.constData());
    const quintptr first = (base + quintptr(m_kept) + page - 1) & ~(page - 1);
    const quintptr last = (base + quintptr(end)) & ~(page - 1);
    if (last > first) {
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
        m_kept = qint64(last - base);
    }
#else
    Q_UNUSED(end);
#endif
}
