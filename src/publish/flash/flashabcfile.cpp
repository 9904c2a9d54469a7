/*
 * Converts an ActionScript bytecode block between raw bytes and the pools and tables held in
 * FlashAbcFile, and adds lookup and append helpers for patching them. read() loads the bytes into
 * buffer, and a shared cursor then walks them through the cursor-based readers in a fixed section
 * order: constant pools, methods, metadata, classes, scripts and method bodies. write() clears
 * buffer and emits the same sections in the same order, so each parse and write pair must consume
 * and produce fields identically. Pools keep index 0 as a placeholder that is neither read nor
 * written. The find and add helpers return pool indexes, which other tables store as plain
 * numbers.
 */
#include "publish/flash/flashabcfile.h"

#include <QDebug>

#include <cstring>

namespace {

// Multiname kind bytes. parseConstPool and writeConstPool choose the operand layout from these.
// findQName and addQName use only QName, never QNameA.
enum MultiNameKind {
    QName = 0x07, QNameA = 0x0D, RTQName = 0x0F, RTQNameA = 0x10, Multiname = 0x09, MultinameA = 0x0E,
    MultinameL = 0x1B, MultinameLA = 0x1C, TypeName = 0x1D
};

// Namespace kind that addQName and addMultiName look up with an empty name.
constexpr quint32 PackageNamespace = 0x16;

} // namespace

// Emits seven bits per byte, least significant first, and sets the high bit while more bits
// remain. Example: 300 (0x12C) gives 0xAC then 0x02, and 0 gives the single byte 0x00. Five groups
// cover 35 bits, so any 32-bit value ends by the fifth byte.
QByteArray baU30(unsigned int value)
{
    QByteArray out;
    for (int i = 0; i < 5; ++i) {
        quint8 byte = value & 0x7F;
        value >>= 7;
        if (value)
            byte |= 0x80;
        out.append(char(byte));
        if (!(byte & 0x80))
            break;
    }
    return out;
}

// Readers

quint32 FlashAbcFile::readUInt8(int pos) const
{
    // Out-of-range positions, negative ones included, read as 0. Readers built on this therefore
    // return zeros past the end instead of indexing outside buffer.
    return pos >= 0 && pos < buffer.size() ? quint8(buffer[pos]) : 0;
}

quint32 FlashAbcFile::readUInt16(int pos) const
{
    // Little-endian: the byte at pos is the low byte.
    return readUInt8(pos) | (readUInt8(pos + 1) << 8);
}

quint32 FlashAbcFile::readUInt32(int pos) const
{
    return readUInt16(pos) | (readUInt16(pos + 2) << 16);
}

double FlashAbcFile::readDouble(int pos) const
{
    // Assembles eight little-endian bytes and copies the bit pattern into a double, the inverse of
    // writeDouble.
    const quint64 bits = quint64(readUInt32(pos)) | (quint64(readUInt32(pos + 4)) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

quint32 FlashAbcFile::readU30(int pos, int &length) const
{
    quint32 value = 0;
    length = 0;
    for (int i = 0; i < 5; ++i) {
        const quint32 byte = readUInt8(pos + i);
        // Each byte adds its low seven bits at the next 7-bit offset, and a byte without the high
        // bit ends the value. Example: 0xAC 0x02 gives 0x2C | (2 << 7) = 300 with length 2. Past
        // the end a zero byte ends the loop, and bits of a fifth byte beyond bit 31 are shifted
        // out.
        value |= (byte & 0x7F) << (7 * i);
        ++length;
        if (!(byte & 0x80))
            break;
    }
    return value;
}

QByteArray FlashAbcFile::readString(int pos, int &length) const
{
    if (pos < 0 || pos >= buffer.size()) {
        // Out of range, this returns an empty string that still counts as one byte, so the cursor
        // keeps moving.
        length = 1;
        return QByteArray();
    }
    int zero = buffer.indexOf('\0', pos);
    // With no terminator, the string runs to the end and length counts one byte past it. read()
    // then finds the cursor beyond buffer and marks the block damaged.
    if (zero < 0)
        zero = int(buffer.size());
    length = zero - pos + 1;
    return buffer.mid(pos, zero - pos);
}

QByteArray FlashAbcFile::readPString(int pos, int &length) const
{
    int head = 0;
    const quint32 size = readU30(pos, head);
    const qint64 start = qint64(pos) + head;
    const qint64 available = qMax<qint64>(0, buffer.size() - start);
    // length is the prefix plus the claimed size, capped at INT_MAX / 2 so that adding it to an
    // int cursor cannot overflow. The returned bytes are clipped to what is actually present.
    // Example: bytes 03 a b c give head 1, length 4 and the text abc.
    length = int(qMin<qint64>(qint64(head) + size, qint64(INT_MAX) / 2));
    return buffer.mid(start, qMin<qint64>(size, available));
}

// The cursor versions read at cursor and advance it by the bytes consumed, even past the end of
// buffer.
quint32 FlashAbcFile::readUInt8() { return readUInt8(cursor++); }

quint32 FlashAbcFile::readUInt16()
{
    const quint32 value = readUInt16(cursor);
    cursor += 2;
    return value;
}

quint32 FlashAbcFile::readUInt32()
{
    const quint32 value = readUInt32(cursor);
    cursor += 4;
    return value;
}

double FlashAbcFile::readDouble()
{
    const double value = readDouble(cursor);
    cursor += 8;
    return value;
}

quint32 FlashAbcFile::readU30()
{
    int length = 0;
    const quint32 value = readU30(cursor, length);
    cursor += length;
    return value;
}

QByteArray FlashAbcFile::readString()
{
    int length = 0;
    const QByteArray text = readString(cursor, length);
    cursor += length;
    return text;
}

QByteArray FlashAbcFile::readPString()
{
    int length = 0;
    const QByteArray text = readPString(cursor, length);
    // A claimed size longer than the bytes left damages the block. The cursor is then clamped to
    // one past the end, which is enough for later checks to see it beyond buffer.
    if (qint64(cursor) + length > buffer.size())
        m_damaged = true;
    cursor = int(qMin<qint64>(qint64(cursor) + length, buffer.size() + 1));
    return text;
}

int FlashAbcFile::remaining() const
{
    // Zero once the cursor is at or beyond the end.
    return qMax(0, int(buffer.size()) - cursor);
}

quint32 FlashAbcFile::readCount(int minimum)
{
    const quint32 count = readU30();
    // The 64-bit product cannot overflow for any U30 count. One extra entry of slack is allowed
    // because pool counts include an index 0 that is not read from the bytes. Example: with 10
    // bytes left and minimum 1, a count of 11 passes and 12 fails. Once the block is damaged,
    // every later count returns 0, so all remaining loops do nothing.
    if (m_damaged || qint64(count) * minimum > qint64(remaining()) + minimum) {
        m_damaged = true;
        return 0;
    }
    return count;
}

// Writers

void FlashAbcFile::writeUInt8(unsigned int value) { buffer.append(char(value & 0xFF)); }

// Writers append to buffer in little-endian order, mirroring the readers.
void FlashAbcFile::writeUInt16(unsigned int value)
{
    writeUInt8(value);
    writeUInt8(value >> 8);
}

void FlashAbcFile::writeUInt32(unsigned int value)
{
    writeUInt16(value);
    writeUInt16(value >> 16);
}

// Writes the IEEE bit pattern low word first, so readDouble restores the exact value.
void FlashAbcFile::writeDouble(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeUInt32(quint32(bits));
    writeUInt32(quint32(bits >> 32));
}

void FlashAbcFile::writeU30(unsigned int value) { buffer.append(baU30(value)); }

void FlashAbcFile::writeString(const QByteArray &text)
{
    buffer.append(text);
    buffer.append('\0');
}

void FlashAbcFile::writePString(const QByteArray &text)
{
    // Writes a U30 length prefix, then the raw bytes with no terminator.
    writeU30(quint32(text.size()));
    buffer.append(text);
}

// Whole block

void FlashAbcFile::read(const QByteArray &body)
{
    buffer = body;
    cursor = 0;
    // Pools and tables are appended to, not cleared, so reading expects a fresh object. A body
    // under eight bytes is damaged from the start, which makes every count 0 and leaves all tables
    // empty.
    m_damaged = body.size() < 8;
    // The flags word and the null-terminated name come first; write() emits both back unchanged.
    flags = readUInt32();
    name = readString();
    // Two 16-bit version fields are skipped here; write() always emits 16 and 46 in their place.
    readUInt16();
    readUInt16();
    parseConstPool();
    parseMethodes();
    parseMetadata();
    parseClass();
    parseScript();
    parseMethodBody();
    // A string or pstring read past the end leaves the cursor beyond buffer, and that is caught
    // here.
    if (cursor > buffer.size())
        m_damaged = true;
}

QByteArray FlashAbcFile::write()
{
    // Clearing buffer discards the bytes that were read; after this call buffer holds the output.
    buffer.clear();
    cursor = 0;
    writeUInt32(flags);
    writeString(name);
    writeUInt16(16);
    writeUInt16(46);
    writeConstPool();
    writeMethodes();
    writeMetadata();
    writeClass();
    writeScript();
    writeMethodBody();
    return buffer;
}

void FlashAbcFile::parseConstPool()
{
    // Each pool: a count n, entry 0 a placeholder, entries 1..n-1 read.
    quint32 count = readCount();
    // A count of 0 leaves the pool empty with no placeholder, and a count of n gives n entries
    // with index 0 defaulted. writeConstPool writes size() back, so both cases round-trip. Int
    // values are U30s cast to qint32, so bit 31 set comes out negative, and writeU30 casts back to
    // the same bits.
    for (quint32 i = 0; i < count && !m_damaged; ++i)
        intPool.append(i ? qint32(readU30()) : 0);
    count = readCount();
    for (quint32 i = 0; i < count && !m_damaged; ++i)
        uintPool.append(i ? readU30() : 0);
    // Each double takes eight bytes, hence the larger minimum.
    count = readCount(8);
    for (quint32 i = 0; i < count && !m_damaged; ++i)
        doublePool.append(i ? readDouble() : 0.0);
    count = readCount();
    for (quint32 i = 0; i < count && !m_damaged; ++i)
        stringPool.append(i ? readPString() : QByteArray());
    // A namespace is a kind byte plus at least one U30 byte.
    count = readCount(2);
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashNameSpace ns;
        if (i) {
            ns.kind = readUInt8();
            ns.name = readU30();
        }
        nameSpacePool.append(ns);
    }
    count = readCount();
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashNameSpaceSet set;
        if (i) {
            // Set members carry their own count and have no placeholder entry.
            const quint32 members = readCount();
            for (quint32 j = 0; j < members && !m_damaged; ++j)
                set.nameSpaces.append(readU30());
        }
        nameSpaceSetPool.append(set);
    }
    count = readCount();
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashMultiName mn;
        if (i) {
            mn.kind = readUInt8();
            // The kind selects which index fields follow; any field a kind lacks stays 0.
            switch (mn.kind) {
            case QName:
            case QNameA:
                mn.nameSpace = readU30();
                mn.name = readU30();
                break;
            case Multiname:
            case MultinameA:
                mn.name = readU30();
                mn.nameSpaceSet = readU30();
                break;
            case RTQName:
            case RTQNameA:
                mn.name = readU30();
                break;
            case MultinameL:
            case MultinameLA:
                mn.nameSpaceSet = readU30();
                break;
            case TypeName:
                mn.name = readU30();
                mn.nameSpace = readU30();
                mn.nameSpaceSet = readU30();
                break;
            // An unknown kind reads no operands, so the cursor resumes right after the kind byte.
            default:
                qDebug() << "Unknown kind " << mn.kind;
                break;
            }
        }
        multiNamePool.append(mn);
    }
}

void FlashAbcFile::writeConstPool()
{
    // Each pool writes its size, including the placeholder, and then its entries from index 1.
    writeU30(quint32(intPool.size()));
    for (int i = 1; i < intPool.size(); ++i)
        writeU30(quint32(intPool[i]));
    writeU30(quint32(uintPool.size()));
    for (int i = 1; i < uintPool.size(); ++i)
        writeU30(uintPool[i]);
    writeU30(quint32(doublePool.size()));
    for (int i = 1; i < doublePool.size(); ++i)
        writeDouble(doublePool[i]);
    writeU30(quint32(stringPool.size()));
    for (int i = 1; i < stringPool.size(); ++i)
        writePString(stringPool[i]);
    writeU30(quint32(nameSpacePool.size()));
    for (int i = 1; i < nameSpacePool.size(); ++i) {
        writeUInt8(nameSpacePool[i].kind);
        writeU30(nameSpacePool[i].name);
    }
    writeU30(quint32(nameSpaceSetPool.size()));
    for (int i = 1; i < nameSpaceSetPool.size(); ++i) {
        writeU30(quint32(nameSpaceSetPool[i].nameSpaces.size()));
        for (quint32 ns : nameSpaceSetPool[i].nameSpaces)
            writeU30(ns);
    }
    writeU30(quint32(multiNamePool.size()));
    for (int i = 1; i < multiNamePool.size(); ++i) {
        const FlashMultiName &mn = multiNamePool[i];
        writeUInt8(mn.kind);
        switch (mn.kind) {
        case QName:
        case QNameA:
            writeU30(mn.nameSpace);
            writeU30(mn.name);
            break;
        case Multiname:
        case MultinameA:
            writeU30(mn.name);
            writeU30(mn.nameSpaceSet);
            break;
        case RTQName:
        case RTQNameA:
            writeU30(mn.name);
            break;
        case MultinameL:
        case MultinameLA:
            writeU30(mn.nameSpaceSet);
            break;
        case TypeName:
            writeU30(mn.name);
            writeU30(mn.nameSpace);
            writeU30(mn.nameSpaceSet);
            break;
        // An unknown kind writes only its kind byte, matching what parseConstPool consumed.
        default:
            qDebug() << "UNKNOWN KIND " << mn.kind;
            break;
        }
    }
}

void FlashAbcFile::parseMethodes()
{
    // Each method needs at least four bytes: parameter count, return type, name and flags.
    const quint32 count = readCount(4);
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashMethod method;
        const quint32 params = readCount();
        method.returnType = readU30();
        for (quint32 p = 0; p < params && !m_damaged; ++p)
            method.paramTypes.append(readU30());
        method.name = readU30();
        method.flags = readUInt8();
        // Flag bit 0x08 gates the option list of value and kind pairs.
        if (method.flags & 0x08) {
            const quint32 options = readCount(2);
            for (quint32 o = 0; o < options && !m_damaged; ++o) {
                FlashMethodOptionDetail option;
                option.value = readU30();
                option.kind = readUInt8();
                method.options.append(option);
            }
        }
        // Flag bit 0x80 gates one name index per parameter. No separate count is stored; the
        // parameter count is reused.
        if (method.flags & 0x80) {
            for (quint32 p = 0; p < params && !m_damaged; ++p)
                method.paramNames.append(readU30());
        }
        methods.append(method);
    }
}

void FlashAbcFile::writeMethodes()
{
    writeU30(quint32(methods.size()));
    for (const FlashMethod &method : methods) {
        writeU30(quint32(method.paramTypes.size()));
        writeU30(method.returnType);
        for (quint32 type : method.paramTypes)
            writeU30(type);
        writeU30(method.name);
        quint32 methodFlags = method.flags;
        // The flag bits are forced on when the lists are non-empty. A bit left set with an empty
        // list writes an option count of 0, or a name of 0 for every parameter.
        if (!method.options.isEmpty())
            methodFlags |= 0x08;
        if (!method.paramNames.isEmpty())
            methodFlags |= 0x80;
        writeUInt8(methodFlags);
        if (methodFlags & 0x08) {
            writeU30(quint32(method.options.size()));
            for (const FlashMethodOptionDetail &option : method.options) {
                writeU30(option.value);
                writeUInt8(option.kind);
            }
        }
        if (methodFlags & 0x80) {
            // Names are written for exactly paramTypes.size() parameters, padded with 0 and with
            // extras dropped, because the reader takes the count from the parameter list.
            for (int p = 0; p < method.paramTypes.size(); ++p)
                writeU30(p < method.paramNames.size() ? method.paramNames[p] : 0);
        }
    }
}

void FlashAbcFile::parseMetadata()
{
    const quint32 count = readCount(2);
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashMetadata entry;
        entry.name = readU30();
        // Keys and values are stored as two separate runs: all keys first, then all values.
        const quint32 items = readCount(2);
        for (quint32 j = 0; j < items && !m_damaged; ++j)
            entry.items.append({readU30(), 0});
        // Bounded by the items actually appended, so a read that stopped early fills values only
        // for the keys it got.
        for (quint32 j = 0; j < quint32(entry.items.size()) && !m_damaged; ++j)
            entry.items[j].value = readU30();
        metadata.append(entry);
    }
}

void FlashAbcFile::writeMetadata()
{
    writeU30(quint32(metadata.size()));
    for (const FlashMetadata &entry : metadata) {
        writeU30(entry.name);
        writeU30(quint32(entry.items.size()));
        for (const FlashMetadataItem &item : entry.items)
            writeU30(item.key);
        for (const FlashMetadataItem &item : entry.items)
            writeU30(item.value);
    }
}

QVector<FlashTrait> FlashAbcFile::parseTraits()
{
    QVector<FlashTrait> traits;
    const quint32 count = readCount(2);
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashTrait trait;
        trait.name = readU30();
        const quint32 kind = readUInt8();
        // The kind byte packs the trait kind in the low nibble and the attributes in the high
        // nibble. Example: 0x41 gives kind 1 (Method) and attributes 4, so a metadata list
        // follows.
        trait.kind = kind & 0x0F;
        trait.attributes = kind >> 4;
        switch (trait.kind) {
        case FlashTrait::Slot:
        case FlashTrait::Const:
            trait.slotId = readU30();
            trait.typeName = readU30();
            trait.valueIndex = readU30();
            // The value kind byte is present only when a value index is set.
            if (trait.valueIndex)
                trait.valueKind = readUInt8();
            break;
        case FlashTrait::Method:
        case FlashTrait::Getter:
        case FlashTrait::Setter:
            trait.dispId = readU30();
            trait.methodIndex = readU30();
            break;
        case FlashTrait::Class:
            trait.slotId = readU30();
            trait.classIndex = readU30();
            break;
        case FlashTrait::Function:
            trait.slotId = readU30();
            trait.functionIndex = readU30();
            break;
        // Kinds 7 to 15 carry no payload here, so only the name, the kind byte and any metadata
        // are read.
        default:
            break;
        }
        // Attribute bit 0x4 gates the metadata index list.
        if (trait.attributes & 0x4) {
            const quint32 entries = readCount();
            for (quint32 m = 0; m < entries && !m_damaged; ++m)
                trait.metadata.append(readU30());
        }
        traits.append(trait);
    }
    return traits;
}

void FlashAbcFile::writeTraits(const QVector<FlashTrait> &traits)
{
    writeU30(quint32(traits.size()));
    for (const FlashTrait &trait : traits) {
        writeU30(trait.name);
        // Repacks kind and attributes into one byte; any bits above four are masked off.
        writeUInt8(((trait.attributes & 0xF) << 4) | (trait.kind & 0xF));
        switch (trait.kind) {
        case FlashTrait::Slot:
        case FlashTrait::Const:
            writeU30(trait.slotId);
            writeU30(trait.typeName);
            writeU30(trait.valueIndex);
            if (trait.valueIndex)
                writeUInt8(trait.valueKind);
            break;
        case FlashTrait::Method:
        case FlashTrait::Getter:
        case FlashTrait::Setter:
            writeU30(trait.dispId);
            writeU30(trait.methodIndex);
            break;
        case FlashTrait::Class:
            writeU30(trait.slotId);
            writeU30(trait.classIndex);
            break;
        case FlashTrait::Function:
            writeU30(trait.slotId);
            writeU30(trait.functionIndex);
            break;
        default:
            break;
        }
        if (trait.attributes & 0x4) {
            writeU30(quint32(trait.metadata.size()));
            for (quint32 m : trait.metadata)
                writeU30(m);
        }
    }
}

void FlashAbcFile::parseClass()
{
    // Classes are stored in two passes: first the instance part of every class, then the class
    // part of each class in the same order.
    const quint32 count = readCount(8);
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashClass cls;
        cls.name = readU30();
        cls.superName = readU30();
        cls.flags = readUInt8();
        // Flag bit 0x08 gates the protected namespace index.
        if (cls.flags & 0x08)
            cls.protectedNs = readU30();
        const quint32 interfaces = readCount();
        for (quint32 j = 0; j < interfaces && !m_damaged; ++j)
            cls.interfaces.append(readU30());
        cls.instanceInit = readU30();
        cls.instanceTraits = parseTraits();
        classes.append(cls);
    }
    // The second pass fills classInit and classTraits of the classes created above, matched by
    // position.
    for (quint32 i = 0; i < quint32(classes.size()) && !m_damaged; ++i) {
        classes[i].classInit = readU30();
        classes[i].classTraits = parseTraits();
    }
}

void FlashAbcFile::writeClass()
{
    writeU30(quint32(classes.size()));
    for (const FlashClass &cls : classes) {
        writeU30(cls.name);
        writeU30(cls.superName);
        writeUInt8(cls.flags);
        if (cls.flags & 0x08)
            writeU30(cls.protectedNs);
        writeU30(quint32(cls.interfaces.size()));
        for (quint32 j : cls.interfaces)
            writeU30(j);
        writeU30(cls.instanceInit);
        writeTraits(cls.instanceTraits);
    }
    // Same two-pass order as parseClass; interleaving the passes would misalign the reader.
    for (const FlashClass &cls : classes) {
        writeU30(cls.classInit);
        writeTraits(cls.classTraits);
    }
}

void FlashAbcFile::parseScript()
{
    // Each script is an init method index followed by its traits.
    const quint32 count = readCount(2);
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashScript script;
        script.init = readU30();
        script.traits = parseTraits();
        scripts.append(script);
    }
}

void FlashAbcFile::writeScript()
{
    writeU30(quint32(scripts.size()));
    for (const FlashScript &script : scripts) {
        writeU30(script.init);
        writeTraits(script.traits);
    }
}

void FlashAbcFile::parseMethodBody()
{
    const quint32 count = readCount(8);
    for (quint32 i = 0; i < count && !m_damaged; ++i) {
        FlashMethodBody body;
        body.method = readU30();
        body.maxStack = readU30();
        body.localCount = readU30();
        body.initScopeDepth = readU30();
        body.maxScopeDepth = readU30();
        // The bytecode is length-prefixed and kept as raw bytes; nothing inside it is parsed.
        body.code = readPString();
        // Each exception entry is five U30s, so at least five bytes.
        const quint32 exceptions = readCount(5);
        for (quint32 e = 0; e < exceptions && !m_damaged; ++e) {
            FlashExeption ex;
            ex.from = readU30();
            ex.to = readU30();
            ex.target = readU30();
            ex.excType = readU30();
            ex.varName = readU30();
            body.exceptions.append(ex);
        }
        body.traits = parseTraits();
        methodBodies.append(body);
    }
}

void FlashAbcFile::writeMethodBody()
{
    writeU30(quint32(methodBodies.size()));
    for (const FlashMethodBody &body : methodBodies) {
        writeU30(body.method);
        writeU30(body.maxStack);
        writeU30(body.localCount);
        writeU30(body.initScopeDepth);
        writeU30(body.maxScopeDepth);
        writePString(body.code);
        writeU30(quint32(body.exceptions.size()));
        for (const FlashExeption &ex : body.exceptions) {
            writeU30(ex.from);
            writeU30(ex.to);
            writeU30(ex.target);
            writeU30(ex.excType);
            writeU30(ex.varName);
        }
        writeTraits(body.traits);
    }
}

// Lookups and appenders

int FlashAbcFile::findString(const QByteArray &text) const
{
    // Index 0 is skipped, so the placeholder never matches; the first equal entry wins.
    for (int i = 1; i < stringPool.size(); ++i) {
        if (stringPool[i] == text)
            return i;
    }
    return -1;
}

int FlashAbcFile::findQName(const QByteArray &qname) const
{
    const int s = findString(qname);
    if (s < 0)
        return -1;
    int found = -1;
    // Only plain QName entries count, whatever their namespace, and the last match wins. Example:
    // if entries 3 and 9 are both QNames of the string, 9 is returned.
    for (int i = 1; i < multiNamePool.size(); ++i) {
        if (multiNamePool[i].kind == QName && multiNamePool[i].name == quint32(s))
            found = i;
    }
    return found;
}

int FlashAbcFile::findNameSpace(int kind, const QByteArray &nsName) const
{
    // A missing non-empty name fails at once. An empty name may still match entries whose name
    // index is 0.
    const int s = findString(nsName);
    if (s < 0 && !nsName.isEmpty())
        return -1;
    for (int i = 1; i < nameSpacePool.size(); ++i) {
        if (nameSpacePool[i].kind != quint32(kind))
            continue;
        // The empty name is written either as the empty string or as index 0.
        if ((s >= 0 && nameSpacePool[i].name == quint32(s)) || (nsName.isEmpty() && nameSpacePool[i].name == 0))
            return i;
    }
    return -1;
}

int FlashAbcFile::findNameSpaceSet(int nameSpace) const
{
    // Only a set whose single member is that namespace matches. The placeholder set at 0 has no
    // members, so it never matches.
    for (int i = 0; i < nameSpaceSetPool.size(); ++i) {
        const QVector<quint32> &members = nameSpaceSetPool[i].nameSpaces;
        if (members.size() == 1 && members[0] == quint32(nameSpace))
            return i;
    }
    return -1;
}

int FlashAbcFile::findAddString(const QByteArray &text)
{
    // The search starts at index 0, so text equal to the placeholder entry returns 0 instead of
    // adding a new entry.
    for (int i = 0; i < stringPool.size(); ++i) {
        if (stringPool[i] == text)
            return i;
    }
    // On an empty pool the placeholder is added first, so the new text lands at index 1 or above.
    if (stringPool.isEmpty())
        stringPool.append(QByteArray());
    stringPool.append(text);
    return int(stringPool.size()) - 1;
}

bool FlashAbcFile::replaceString(const QByteArray &from, const QByteArray &to)
{
    // Only the first equal entry changes, index 0 included. Every name that refers to that index
    // then sees the new text.
    for (QByteArray &entry : stringPool) {
        if (entry == from) {
            entry = to;
            return true;
        }
    }
    return false;
}

int FlashAbcFile::addPrivateNamespace()
{
    if (nameSpacePool.isEmpty())
        nameSpacePool.append(FlashNameSpace());
    // Always appends a new namespace of kind 0x05 with name index 0, never reusing an existing
    // one.
    nameSpacePool.append({0x05, 0});
    return int(nameSpacePool.size()) - 1;
}

int FlashAbcFile::addClassNameSpace(int nsName)
{
    if (nameSpacePool.isEmpty())
        nameSpacePool.append(FlashNameSpace());
    // Appends a kind 0x18 namespace naming string index nsName, again without reusing an existing
    // one.
    nameSpacePool.append({0x18, quint32(nsName)});
    return int(nameSpacePool.size()) - 1;
}

int FlashAbcFile::addQName(int qname, bool isPrivate)
{
    // Non-private names reuse the package namespace with an empty name; addResourceClass checks
    // that it exists before calling this.
    const int ns = isPrivate ? addPrivateNamespace() : findNameSpace(PackageNamespace, QByteArray());
    if (multiNamePool.isEmpty())
        multiNamePool.append(FlashMultiName());
    // Aggregate order is kind, name, nameSpace, nameSpaceSet.
    multiNamePool.append({QName, quint32(qname), quint32(ns), 0});
    return int(multiNamePool.size()) - 1;
}

int FlashAbcFile::addMultiName(int mname)
{
    const int ns = findNameSpace(PackageNamespace, QByteArray());
    // Needs a namespace set that holds only the package namespace. Without one, nothing is
    // appended and -1 is returned.
    const int set = ns < 0 ? -1 : findNameSpaceSet(ns);
    if (set < 0)
        return -1;
    if (multiNamePool.isEmpty())
        multiNamePool.append(FlashMultiName());
    multiNamePool.append({Multiname, quint32(mname), 0, quint32(set)});
    return int(multiNamePool.size()) - 1;
}
