#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

// The variable-length encoding of a 32-bit value (one to five bytes).
QByteArray baU30(unsigned int value);

struct FlashNameSpace
{
    quint32 kind = 0;
    quint32 name = 0;
};

struct FlashMultiName
{
    quint32 kind = 0;
    quint32 name = 0;
    quint32 nameSpace = 0;
    quint32 nameSpaceSet = 0;
};

struct FlashNameSpaceSet
{
    QVector<quint32> nameSpaces;
};

struct FlashMethodOptionDetail
{
    quint32 kind = 0;
    quint32 value = 0;
};

struct FlashMethod
{
    quint32 returnType = 0;
    QVector<quint32> paramTypes;
    quint32 name = 0;
    quint32 flags = 0;
    QVector<FlashMethodOptionDetail> options;
    QVector<quint32> paramNames;
};

struct FlashMetadataItem
{
    quint32 key = 0;
    quint32 value = 0;
};

struct FlashMetadata
{
    quint32 name = 0;
    QVector<FlashMetadataItem> items;
};

struct FlashTrait
{
    enum Kind { Slot = 0, Method = 1, Getter = 2, Setter = 3, Class = 4, Function = 5, Const = 6 };
    quint32 name = 0;
    quint32 kind = 0;
    quint32 attributes = 0;
    quint32 slotId = 0;
    quint32 typeName = 0;
    quint32 valueIndex = 0;
    quint32 valueKind = 0;
    quint32 classIndex = 0;
    quint32 functionIndex = 0;
    quint32 dispId = 0;
    quint32 methodIndex = 0;
    QVector<quint32> metadata;
};

struct FlashClass
{
    quint32 name = 0;
    quint32 superName = 0;
    quint32 flags = 0;
    quint32 protectedNs = 0;
    QVector<quint32> interfaces;
    quint32 instanceInit = 0;
    quint32 classInit = 0;
    QVector<FlashTrait> instanceTraits;
    QVector<FlashTrait> classTraits;
};

struct FlashScript
{
    quint32 init = 0;
    QVector<FlashTrait> traits;
};

struct FlashExeption
{
    quint32 from = 0;
    quint32 to = 0;
    quint32 target = 0;
    quint32 excType = 0;
    quint32 varName = 0;
};

struct FlashMethodBody
{
    quint32 method = 0;
    quint32 maxStack = 0;
    quint32 localCount = 0;
    quint32 initScopeDepth = 0;
    quint32 maxScopeDepth = 0;
    QByteArray code;
    QVector<FlashExeption> exceptions;
    QVector<FlashTrait> traits;
};

// The ActionScript 3 bytecode block of a SWF (the body of a DoABC tag) as
// pools and tables; read, patched and written back as version 46.16.
// Reading is bounded by the bytes present: a count that cannot fit in the
// rest of the block marks the block damaged (ok() false) and stops.
class FlashAbcFile
{
public:
    void read(const QByteArray &body);
    QByteArray write();
    bool ok() const { return !m_damaged; }

    // Low-level readers; bytes past the end read as 0.
    quint32 readUInt8(int pos) const;
    quint32 readUInt16(int pos) const;
    quint32 readUInt32(int pos) const;
    double readDouble(int pos) const;
    quint32 readU30(int pos, int &length) const;
    QByteArray readString(int pos, int &length) const;
    QByteArray readPString(int pos, int &length) const;
    quint32 readUInt8();
    quint32 readUInt16();
    quint32 readUInt32();
    double readDouble();
    quint32 readU30();
    QByteArray readString();
    QByteArray readPString();

    void writeUInt8(unsigned int value);
    void writeUInt16(unsigned int value);
    void writeUInt32(unsigned int value);
    void writeDouble(double value);
    void writeU30(unsigned int value);
    void writeString(const QByteArray &text);
    void writePString(const QByteArray &text);
    void writeTraits(const QVector<FlashTrait> &traits);

    // Lookups and appenders; -1 when nothing is found.
    int findQName(const QByteArray &name) const;
    int findNameSpace(int kind, const QByteArray &name) const;
    int findNameSpaceSet(int nameSpace) const;
    int findString(const QByteArray &text) const;
    int findAddString(const QByteArray &text);
    bool replaceString(const QByteArray &from, const QByteArray &to);
    int addPrivateNamespace();
    int addClassNameSpace(int name);
    int addQName(int name, bool isPrivate);
    int addMultiName(int name);

    // Patching: classes for pooled assets and new method code.
    int addEmptyMethod();
    void addClassInit(int method);
    void addInstanceInit(int method, int parameters);
    void addSInitMethod(int method, int multiName, int classIndex, int qName, const QStringList &chain);
    // False, with nothing changed, when a name it needs is missing.
    bool addResourceClass(const QByteArray &name, const QStringList &parameterTypes, const QStringList &chain);
    bool addBitmapClass(const QByteArray &name);
    bool addSoundClass(const QByteArray &name);
    bool addByteArrayClass(const QByteArray &name);
    // False when the class has no such instance method.
    bool replaceMethodCode(const QByteArray &className, const QByteArray &methodName, const QByteArray &code);
    // Index of the method body of an instance method of a class; -1 when none.
    int findMethodBody(const QByteArray &className, const QByteArray &methodName) const;

    int cursor = 0;
    quint32 flags = 0;
    QByteArray name;
    QByteArray buffer;
    QVector<quint32> uintPool;
    QVector<qint32> intPool;
    QVector<double> doublePool;
    QVector<QByteArray> stringPool;
    QVector<FlashNameSpace> nameSpacePool;
    QVector<FlashMultiName> multiNamePool;
    QVector<FlashNameSpaceSet> nameSpaceSetPool;
    QVector<FlashMethod> methods;
    QVector<FlashMetadata> metadata;
    QVector<FlashClass> classes;
    QVector<FlashScript> scripts;
    QVector<FlashMethodBody> methodBodies;

private:
    void parseConstPool();
    void parseMethodes();
    void parseMetadata();
    void parseClass();
    void parseScript();
    void parseMethodBody();
    QVector<FlashTrait> parseTraits();
    void writeConstPool();
    void writeMethodes();
    void writeMetadata();
    void writeClass();
    void writeScript();
    void writeMethodBody();
    // A count that the remaining bytes can hold (each entry takes at least
    // minimum bytes); 0 and the block marked damaged otherwise.
    quint32 readCount(int minimum = 1);
    int remaining() const;

    bool m_damaged = false;
};
