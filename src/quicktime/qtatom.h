#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

// The type of an atom: four characters, big-endian ("moov" is 6D 6F 6F 76).
quint32 str2qType(const char *text);
// A user-data text type: 0xA9 and three letters ("aut" gives ©aut).
quint32 udta2qType(const char *text);
QByteArray qType2Str(quint32 type);

// One atom of a QuickTime movie, or a QT atom of a QuickTime VR sample. The
// atom keeps its bytes, header included; big-endian fields are read and
// written in place by their offset from the atom's start. A container keeps
// its children instead of its payload and rebuilds its bytes on serialise().
class QTAtom
{
public:
    // Classic atoms have an 8-byte header (size, type); QT atoms a 20-byte
    // one (size, type, atom ID, reserved, child count, reserved).
    enum Form { Classic, QtAtom };

    QTAtom(quint32 type, Form form = Classic, int length = 0);
    virtual ~QTAtom();
    QTAtom(const QTAtom &) = delete;
    QTAtom &operator=(const QTAtom &) = delete;

    quint32 type() const { return m_type; }
    Form form() const { return m_form; }
    int headerSize() const { return m_form == QtAtom ? 20 : 8; }
    bool isContainer() const { return m_container; }
    QTAtom *parent() const { return m_parent; }
    const QList<QTAtom *> &children() const { return m_children; }
    QByteArray &data() { return m_data; }
    const QByteArray &data() const { return m_data; }

    quint32 atomId() const { return readUInt32(8); }
    void setAtomId(quint32 id) { writeUInt32(8, id); }

    // Bytes past the end read as 0.
    quint8 readUInt8(int pos) const;
    quint16 readUInt16(int pos) const;
    quint32 readUInt24(int pos) const;
    quint32 readUInt32(int pos) const;
    quint64 readUInt64(int pos) const;
    float readFloat(int pos) const;
    double readFixed(int pos) const;
    QByteArray readBytes(int pos, int count) const;
    QByteArray readPString(int pos) const;
    // A write past the end grows the data with zeros.
    void writeUInt8(int pos, quint8 value);
    void writeUInt16(int pos, quint16 value);
    void writeUInt24(int pos, quint32 value);
    void writeUInt32(int pos, quint32 value);
    void writeUInt64(int pos, quint64 value);
    void writeFloat(int pos, float value);
    void writeFixed(int pos, double value);
    void writeBytes(int pos, const QByteArray &bytes);
    void writePString(int pos, const QByteArray &bytes);

    // The first atom of that type: this container itself, else its children
    // in order, each compared before the search descends into it.
    QTAtom *findAtom(quint32 type, bool recursive = true);
    // The first direct child of that type with that atom ID.
    QTAtom *findAtomId(quint32 type, quint32 id) const;
    // Takes ownership. A QT atom with ID 0 gets 1 + the largest ID of its type.
    QTAtom *addChild(QTAtom *child);
    QTAtom *insertChild(int index, QTAtom *child);
    // Removes and deletes a direct child.
    void removeChild(QTAtom *child);
    int atomLevel() const;

    // The atom's complete bytes, containers rebuilt from their children.
    QByteArray serialise() const;

    // Parses classic atoms from data[start, end); false when an atom cannot
    // advance, reaches past the end or there are too many atoms (what was
    // read before stays).
    static bool parseClassic(const QByteArray &data, qint64 start, qint64 end, QTAtom *parent);
    // Parses one QT atom (with its children) at data[start, end); null when
    // it is malformed.
    static std::unique_ptr<QTAtom> parseQt(const QByteArray &data, int start, int end, int depth = 0);
    // A new atom of the class the type calls for (container or data).
    static QTAtom *create(quint32 type, Form form);
    static bool isClassicContainer(quint32 type);
    static bool isQtContainer(quint32 type);

private:
    static bool parseClassic(const QByteArray &data, qint64 start, qint64 end, QTAtom *parent, int *budget);

    quint32 m_type;
    Form m_form;
    bool m_container;
    QTAtom *m_parent = nullptr;
    QByteArray m_data;
    QList<QTAtom *> m_children;
};
