// Patch operations of FlashAbcFile: resource classes for pooled assets and
// new code for existing methods.
#include "publish/flash/flashabcfile.h"

namespace {

// Single-byte opcodes for the generated method bodies. The enum is char-based so each value
// appends as one byte, and 0xD0 is cast because it exceeds the signed char range.
enum Op : char {
    GetLocal0 = char(0xD0),
    PushScope = 0x30,
    PopScope = 0x1D,
    FindPropStrict = 0x5D,
    GetScopeObject = 0x65,
    GetLex = 0x60,
    NewClass = 0x58,
    InitProperty = 0x68,
    ConstructSuper = 0x49,
    ReturnVoid = 0x47
};

} // namespace

// Appends a default method with no parameters, return type and name 0, and no flags. The returned
// index is what bodies and classes refer to.
int FlashAbcFile::addEmptyMethod()
{
    methods.append(FlashMethod());
    return int(methods.size()) - 1;
}

void FlashAbcFile::addClassInit(int method)
{
    FlashMethodBody body;
    body.method = quint32(method);
    body.maxStack = 4;
    body.localCount = 1;
    body.initScopeDepth = 4;
    body.maxScopeDepth = 5;
    // Pushes the receiver as a scope and returns.
    body.code = QByteArray() + GetLocal0 + PushScope + ReturnVoid;
    methodBodies.append(body);
}

void FlashAbcFile::addInstanceInit(int method, int parameters)
{
    FlashMethodBody body;
    body.method = quint32(method);
    body.maxStack = quint32(parameters + 3);
    body.localCount = quint32(parameters + 1);
    body.initScopeDepth = 5;
    body.maxScopeDepth = 7;
    body.code = QByteArray() + GetLocal0 + PushScope;
    // Loads locals 0 to parameters with the one-byte forms 0xD0 + i, then calls the super
    // constructor with that many arguments. Example: parameters 2 gives D0 30 D0 D1 D2 49 02 47,
    // with maxStack 5 and localCount 3.
    for (int i = 0; i <= parameters; ++i)
        body.code += char(0xD0 + i);
    body.code += ConstructSuper;
    body.code += char(parameters);
    body.code += ReturnVoid;
    methodBodies.append(body);
}

void FlashAbcFile::addSInitMethod(int method, int multiName, int classIndex, int qName, const QStringList &chain)
{
    FlashMethodBody body;
    body.method = quint32(method);
    body.maxStack = 4;
    body.localCount = 1;
    body.initScopeDepth = 5;
    body.maxScopeDepth = quint32(chain.size() + 7);
    QByteArray &code = body.code;
    code += GetLocal0;
    code += PushScope;
    // addMultiName returns -1 when no matching namespace set exists. In that case the global scope
    // object is used instead of a property lookup.
    if (multiName > 0) {
        code += FindPropStrict;
        code += baU30(quint32(multiName));
    } else {
        code += GetScopeObject;
        code += char(0);
    }
    // Pushes each chain class as a scope in order, so the scope depth grows with chain.size(), as
    // maxScopeDepth allows.
    for (const QString &base : chain) {
        code += GetLex;
        code += baU30(quint32(findQName(base.toLatin1())));
        code += PushScope;
    }
    code += GetLex;
    // The last chain entry is the base class handed to NewClass; addResourceClass also uses it as
    // superName.
    code += baU30(chain.isEmpty() ? 0u : quint32(findQName(chain.last().toLatin1())));
    code += NewClass;
    code += baU30(quint32(classIndex));
    // Pops every scope pushed for the chain before the new class is stored under qName.
    for (int i = 0; i < chain.size(); ++i)
        code += PopScope;
    code += InitProperty;
    code += baU30(quint32(qName));
    code += ReturnVoid;
    methodBodies.append(body);
}

bool FlashAbcFile::addResourceClass(const QByteArray &className, const QStringList &parameterTypes,
                                    const QStringList &chain)
{
    // Refused before anything changes when a name would become an invalid index.
    if (chain.isEmpty() || findNameSpace(0x16, QByteArray()) < 0)
        return false;
    // Every parameter type and chain name must already be a QName, so no findQName call below can
    // yield -1.
    for (const QString &type : parameterTypes + chain) {
        if (findQName(type.toLatin1()) < 0)
            return false;
    }
    const int s = findAddString(className);
    const int q = addQName(s, false);
    // May be -1; addSInitMethod then falls back to the scope object.
    const int mn = addMultiName(s);
    const int si = addEmptyMethod();
    const int ci = addEmptyMethod();
    // The index the instance init will take once it is appended next.
    const int ii = int(methods.size());
    FlashMethod init;
    for (const QString &type : parameterTypes)
        init.paramTypes.append(quint32(findQName(type.toLatin1())));
    methods.append(init);

    FlashClass cls;
    cls.name = quint32(q);
    cls.superName = quint32(findQName(chain.last().toLatin1()));
    // Flag 0x08 makes writeClass emit protectedNs, which is set to a new namespace named after the
    // class.
    cls.flags = 0x08;
    cls.protectedNs = quint32(addClassNameSpace(s));
    cls.instanceInit = quint32(ii);
    cls.classInit = quint32(ci);
    // The position the new class will take; the script trait and NewClass both use it.
    const int t = int(classes.size());
    classes.append(cls);

    FlashScript script;
    script.init = quint32(si);
    FlashTrait trait;
    trait.name = quint32(q);
    trait.kind = FlashTrait::Class;
    trait.classIndex = quint32(t);
    script.traits.append(trait);
    scripts.append(script);

    // Adds one body for each of the three new methods.
    addSInitMethod(si, mn, t, q, chain);
    addClassInit(ci);
    addInstanceInit(ii, int(parameterTypes.size()));
    return true;
}

bool FlashAbcFile::addBitmapClass(const QByteArray &className)
{
    // Bitmap assets take two Number parameters and extend BitmapData; the chain lists the
    // ancestors from Object down.
    return addResourceClass(className, {QStringLiteral("Number"), QStringLiteral("Number")},
                            {QStringLiteral("Object"), QStringLiteral("BitmapData")});
}

bool FlashAbcFile::addSoundClass(const QByteArray &className)
{
    return addResourceClass(className, {},
                            {QStringLiteral("Object"), QStringLiteral("EventDispatcher"), QStringLiteral("Sound")});
}

bool FlashAbcFile::addByteArrayClass(const QByteArray &className)
{
    return addResourceClass(className, {},
                            {QStringLiteral("Object"), QStringLiteral("ByteArray"), QStringLiteral("ByteArrayAsset")});
}

int FlashAbcFile::findMethodBody(const QByteArray &className, const QByteArray &methodName) const
{
    const int c = findQName(className);
    const int m = findQName(methodName);
    if (c < 0 || m < 0)
        return -1;
    int target = -1;
    for (const FlashClass &cls : classes) {
        if (cls.name != quint32(c))
            continue;
        for (const FlashTrait &trait : cls.instanceTraits) {
            // Only Method traits among the instance traits count, and the last match across all
            // classes of that name wins.
            if (trait.name == quint32(m) && trait.kind == FlashTrait::Method)
                target = int(trait.methodIndex);
        }
    }
    if (target < 0)
        return -1;
    // Returns the first body bound to that method index.
    for (int i = 0; i < methodBodies.size(); ++i) {
        if (methodBodies[i].method == quint32(target))
            return i;
    }
    return -1;
}

bool FlashAbcFile::replaceMethodCode(const QByteArray &className, const QByteArray &methodName,
                                     const QByteArray &code)
{
    const int body = findMethodBody(className, methodName);
    if (body < 0)
        return false;
    // Only the bytes change; the stack, local and scope limits and the exception entries stay as
    // they were.
    methodBodies[body].code = code;
    return true;
}
