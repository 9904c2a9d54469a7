/*
 * Builds, reads and serialises trees of QuickTime atoms. Each atom keeps its own bytes, header
 * included. Typed reads and writes address big-endian fields by offset: reads past the end give
 * zeros, and writes past it grow the bytes with zeros. A container stores only its header bytes
 * plus a child list, and serialise() rebuilds its size (and, for QT atoms, its child count) from
 * the children. parseClassic() and parseQt() build trees from raw bytes within depth and atom
 * limits. Parents own their children and delete them in the destructor.
 */
#include "quicktime/qtatom.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// Nesting deeper than this is no movie we write or read.
constexpr int MaxDepth = 32;
// Atoms one parse keeps at most: far more than any movie header holds, and
// few enough that a header of empty atoms costs megabytes, not gigabytes.
constexpr int MaxAtoms = 1 << 17;

} // namespace

// Reads exactly four bytes and looks for no terminator, so the text must hold at least four
// characters.
quint32 str2qType(const char *text)
{
    return quint32(quint8(text[0])) << 24 | quint32(quint8(text[1])) << 16 | quint32(quint8(text[2])) << 8
           | quint8(text[3]);
}

// The three letters fill the low 24 bits under the 0xA9 top byte: "nam" gives 0xA96E616D.
quint32 udta2qType(const char *text)
{
    return 0xA9000000u | quint32(quint8(text[0])) << 16 | quint32(quint8(text[1])) << 8 | quint8(text[2]);
}

QByteArray qType2Str(quint32 type)
{
    // The inverse of str2qType: 0x6D6F6F76 written big-endian gives "moov".
    QByteArray bytes(4, '\0');
    qToBigEndian(type, bytes.data());
    return bytes;
}

// A parser may still force m_container on. The size field stays 0 until serialise() writes it.
QTAtom::QTAtom(quint32 type, Form form, int length)
    : m_type(type)
    , m_form(form)
    , m_container(form == QtAtom ? isQtContainer(type) : isClassicContainer(type))
{
    // Even a length of 0 leaves room for the whole header, so the type write and the atom ID read
    // always land inside the data.
    m_data.fill('\0', qMax(length, headerSize()));
    writeUInt32(4, type);
}

QTAtom::~QTAtom()
{
    qDeleteAll(m_children);
}

// Classic types whose payload is only child atoms: parseClassic descends into them and serialise
// rebuilds them from their children.
bool QTAtom::isClassicContainer(quint32 type)
{
    for (const char *name : {"moov", "trak", "mdia", "minf", "stbl", "tref", "edts", "gmhd", "dinf", "udta"}) {
        if (type == str2qType(name))
            return true;
    }
    return false;
}

// QT-atom types treated as containers even before any child count is read.
bool QTAtom::isQtContainer(quint32 type)
{
    for (const char *name : {"sean", "hspa", "hots", "imgp", "vrnp", "vrni"}) {
        if (type == str2qType(name))
            return true;
    }
    return false;
}

QTAtom *QTAtom::create(quint32 type, Form form)
{
    return new QTAtom(type, form);
}

quint8 QTAtom::readUInt8(int pos) const
{
    // Any out-of-range position, negative ones included, reads as 0, so a truncated atom yields
    // zeros instead of an error.
    return pos >= 0 && pos < m_data.size() ? quint8(m_data.at(pos)) : 0;
}

quint16 QTAtom::readUInt16(int pos) const
{
    // Wider reads are built from bounds-checked bytes: bytes 12 34 at pos give 0x1234, and a value
    // cut off by the end is padded with zero bytes.
    return quint16(readUInt8(pos) << 8 | readUInt8(pos + 1));
}

quint32 QTAtom::readUInt24(int pos) const
{
    return quint32(readUInt8(pos)) << 16 | quint32(readUInt16(pos + 1));
}

quint32 QTAtom::readUInt32(int pos) const
{
    return quint32(readUInt16(pos)) << 16 | readUInt16(pos + 2);
}

quint64 QTAtom::readUInt64(int pos) const
{
    return quint64(readUInt32(pos)) << 32 | readUInt32(pos + 4);
}

float QTAtom::readFloat(int pos) const
{
    // The big-endian bit pattern is reinterpreted as an IEEE float through memcpy, which avoids
    // aliasing the integer.
    const quint32 bits = readUInt32(pos);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double QTAtom::readFixed(int pos) const
{
    // A signed 16.16 value: 0x00018000 gives 1.5 and 0xFFFF0000 gives -1.0.
    return qint32(readUInt32(pos)) / 65536.0;
}

QByteArray QTAtom::readBytes(int pos, int count) const
{
    if (pos < 0 || count <= 0 || pos >= m_data.size())
        return QByteArray();
    // mid() clips the count, so a count reaching past the end returns only the bytes that exist.
    return m_data.mid(pos, count);
}

QByteArray QTAtom::readPString(int pos) const
{
    // A length byte followed by that many bytes; a length beyond the data returns only what is
    // there.
    return readBytes(pos + 1, readUInt8(pos));
}

void QTAtom::writeBytes(int pos, const QByteArray &bytes)
{
    if (pos < 0)
        return;
    // A position beyond the end also zero-fills the gap before pos, so the bytes stay contiguous.
    if (m_data.size() < pos + bytes.size())
        m_data.append(QByteArray(pos + bytes.size() - m_data.size(), '\0'));
    std::memcpy(m_data.data() + pos, bytes.constData(), size_t(bytes.size()));
}

void QTAtom::writeUInt8(int pos, quint8 value)
{
    writeBytes(pos, QByteArray(1, char(value)));
}

void QTAtom::writeUInt16(int pos, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    writeBytes(pos, QByteArray(bytes, 2));
}

void QTAtom::writeUInt24(int pos, quint32 value)
{
    // High byte first, then the low 16 bits, which keeps the field big-endian.
    writeUInt8(pos, quint8(value >> 16));
    writeUInt16(pos + 1, quint16(value));
}

void QTAtom::writeUInt32(int pos, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    writeBytes(pos, QByteArray(bytes, 4));
}

void QTAtom::writeUInt64(int pos, quint64 value)
{
    char bytes[8];
    qToBigEndian(value, bytes);
    writeBytes(pos, QByteArray(bytes, 8));
}

void QTAtom::writeFloat(int pos, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeUInt32(pos, bits);
}

void QTAtom::writeFixed(int pos, double value)
{
    // Signed values and sizes up to 65535 fill the 32 bits; beyond them the field keeps its limit.
    const double scaled = std::isnan(value) ? 0.0 : qBound(-2147483648.0, value * 65536.0, 4294967295.0);
    // Going through qint64 makes negatives wrap to two's complement: -1.0 scales to -65536 and is
    // stored as 0xFFFF0000, while 1.5 is stored as 0x00018000.
    writeUInt32(pos, quint32(qint64(scaled)));
}

void QTAtom::writePString(int pos, const QByteArray &bytes)
{
    // The length byte can count at most 255 bytes, so any longer text is cut before it is written.
    const QByteArray text = bytes.left(255);
    writeUInt8(pos, quint8(text.size()));
    writeBytes(pos + 1, text);
}

QTAtom *QTAtom::findAtom(quint32 type, bool recursive)
{
    // Only a classic atom can match itself; a QT atom is searched through its children alone.
    if (m_type == type && m_form == Classic)
        return this;
    for (QTAtom *child : std::as_const(m_children)) {
        if (child->m_type == type)
            return child;
        // The search descends into a child before it moves to the next sibling, so a match deep
        // inside an earlier child beats a later sibling.
        if (recursive && child->m_container) {
            if (QTAtom *found = child->findAtom(type, true))
                return found;
        }
    }
    return nullptr;
}

QTAtom *QTAtom::findAtomId(quint32 type, quint32 id) const
{
    for (QTAtom *child : m_children) {
        if (child->m_type == type && child->atomId() == id)
            return child;
    }
    return nullptr;
}

QTAtom *QTAtom::addChild(QTAtom *child)
{
    return insertChild(int(m_children.size()), child);
}

QTAtom *QTAtom::insertChild(int index, QTAtom *child)
{
    // The child keeps no link to any earlier parent; the caller must not leave it in another list.
    child->m_parent = this;
    // IDs are given only to QT atoms that still have ID 0. If siblings of the same type hold IDs 1
    // and 4, the new one gets 5; classic atoms keep their bytes.
    if (child->m_form == QtAtom && child->atomId() == 0) {
        quint32 largest = 0;
        for (const QTAtom *sibling : std::as_const(m_children)) {
            if (sibling->m_type == child->m_type)
                largest = qMax(largest, sibling->atomId());
        }
        child->setAtomId(largest + 1);
    }
    m_children.insert(index, child);
    return child;
}

void QTAtom::removeChild(QTAtom *child)
{
    // A pointer that is not a direct child is neither removed nor deleted.
    if (m_children.removeOne(child))
        delete child;
}

int QTAtom::atomLevel() const
{
    int level = 0;
    // A root counts 0 and each parent link adds 1; parseClassic compares this against MaxDepth.
    for (const QTAtom *atom = m_parent; atom; atom = atom->m_parent)
        ++level;
    return level;
}

QByteArray QTAtom::serialise() const
{
    QByteArray bytes;
    if (m_container) {
        // Only the stored header bytes are kept, then each child's rebuilt bytes follow, so any
        // payload the container held is dropped.
        bytes = m_data.left(headerSize());
        for (const QTAtom *child : m_children)
            bytes += child->serialise();
    } else {
        bytes = m_data;
    }
    // A scratch atom patches size and type into the built bytes, so this atom's own bytes stay
    // untouched. For example, a classic container with two 16-byte children gets size 8 + 32 = 40.
    QTAtom header(m_type, m_form);
    header.m_data = bytes;
    header.writeUInt32(0, quint32(bytes.size()));
    header.writeUInt32(4, m_type);
    if (m_form == QtAtom && m_container)
        header.writeUInt16(14, quint16(m_children.size()));
    return header.m_data;
}

bool QTAtom::parseClassic(const QByteArray &data, qint64 start, qint64 end, QTAtom *parent)
{
    // Each public call starts a fresh budget, which the recursion then shares across the whole
    // tree.
    int budget = MaxAtoms;
    return parseClassic(data, start, end, parent, &budget);
}

bool QTAtom::parseClassic(const QByteArray &data, qint64 start, qint64 end, QTAtom *parent, int *budget)
{
    qint64 pos = start;
    end = qMin<qint64>(end, data.size());
    // Depth is checked only when at least one atom header fits, so an empty container sitting at
    // the limit still parses.
    if (pos + 8 <= end && parent->atomLevel() > MaxDepth)
        return false;
    while (pos + 8 <= end) {
        quint64 size = qFromBigEndian<quint32>(data.constData() + pos);
        const quint32 type = qFromBigEndian<quint32>(data.constData() + pos + 4);
        int header = 8;
        // A size of 1 means a 64-bit size follows the type; a size of 0 means the atom runs to the
        // end of the range.
        if (size == 1) {
            if (pos + 16 > end)
                return false;
            size = qFromBigEndian<quint64>(data.constData() + pos + 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(end - pos);
        }
        // An atom that cannot advance or claims more than what holds it stops the reader.
        if (size < quint64(header) || size > quint64(end - pos))
            return false;
        // Padding atoms are stepped over and not kept, so they disappear when the tree is
        // serialised.
        if (type != str2qType("skip") && type != str2qType("wide") && type != str2qType("free")) {
            if (--*budget < 0)
                return false;
            auto *atom = create(type, Classic);
            // The atom is attached before its children are parsed, so a later failure leaves a
            // partial tree under parent.
            parent->addChild(atom);
            if (atom->m_container) {
                // A container keeps only its header; its children are parsed from the bytes after
                // it.
                atom->m_data = data.mid(int(pos), header);
                if (header == 16) {
                    // Rebuilt with a 32-bit size on serialise.
                    atom->m_data = atom->m_data.left(8);
                }
                if (!parseClassic(data, pos + header, pos + qint64(size), atom, budget))
                    return false;
            } else {
                // Data atoms keep their complete bytes, header included, so field offsets count
                // from the atom's start.
                atom->m_data = data.mid(int(pos), int(size));
            }
        }
        pos += qint64(size);
    }
    return true;
}

std::unique_ptr<QTAtom> QTAtom::parseQt(const QByteArray &data, int start, int end, int depth)
{
    end = qMin(end, int(data.size()));
    // The 20-byte header must fit inside the range before any field is read.
    if (depth > MaxDepth || start < 0 || start + 20 > end)
        return nullptr;
    const quint32 size = qFromBigEndian<quint32>(data.constData() + start);
    const quint32 type = qFromBigEndian<quint32>(data.constData() + start + 4);
    if (size < 20 || size > quint32(end - start))
        return nullptr;
    std::unique_ptr<QTAtom> atom(create(type, QtAtom));
    const int childCount = qFromBigEndian<quint16>(data.constData() + start + 14);
    // A type missing from the container list becomes a container anyway when it declares children.
    if (atom->m_container || childCount > 0) {
        atom->m_container = true;
        atom->m_data = data.mid(start, 20);
        int pos = start + 20;
        // Parsing stops at the declared count or at the parent's end, so fewer children than
        // declared are accepted.
        for (int i = 0; i < childCount && pos < start + int(size); ++i) {
            std::unique_ptr<QTAtom> child = parseQt(data, pos, start + int(size), depth + 1);
            if (!child)
                return nullptr;
            // Advances by the size field of the child just parsed, which was checked to be at
            // least 20 and inside the parent.
            pos += int(child->m_data.size() >= 20 ? qFromBigEndian<quint32>(data.constData() + pos) : 20);
            // Appended directly rather than through addChild, so each atom ID is kept as read,
            // even 0.
            atom->m_children.append(child.get());
            child.release()->m_parent = atom.get();
        }
    } else {
        atom->m_data = data.mid(start, int(size));
    }
    return atom;
}
