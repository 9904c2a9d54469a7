/*
 * Builds ActionScript 2 action bytes that push constants, set variables and array members, and
 * call methods, by joining push records with single-byte actions. Every push goes through push(),
 * which frames one typed value as one record. Strings are cut at their first zero byte, and
 * pushWhole splits long ones so that none of the text is lost.
 */
#include "publish/flash/flashactions.h"

#include "publish/flash/flashbytes.h"

#include <cstring>

namespace {

constexpr char GetVariable = 0x1C;
constexpr char SetVariable = 0x1D;
constexpr char SetMember = 0x4F;
constexpr char CallMethod = 0x52;
constexpr char Pop = 0x17;
constexpr char StringAdd = 0x21;

// Record layout: the 0x96 byte, a 16-bit payload length, then the type byte and the value. A
// four-byte int gives a payload of 5.
QByteArray push(char type, const QByteArray &value)
{
    const QByteArray payload = QByteArray(1, type) + value;
    return QByteArray(1, char(0x96)) + fmUInt16(int(payload.size())) + payload;
}

// At most this many bytes fit in one record with the type and the zero byte.
constexpr qsizetype maxStringBytes = 65533;

QByteArray cString(const QByteArray &text)
{
    const int zero = text.indexOf('\0');
    // Keeps only the bytes before the first zero, at most 65533 of them, then adds the terminator.
    // Longer text is cut.
    return (zero >= 0 ? text.left(zero) : text).left(maxStringBytes) + '\0';
}

// Pushes the string whole: one record, or for a longer one pieces that
// StringAdd joins, each cut before a UTF-8 continuation byte.
QByteArray pushWhole(const QByteArray &text)
{
    const int zero = text.indexOf('\0');
    const QByteArrayView bytes = QByteArrayView(text).first(zero >= 0 ? zero : text.size());
    QByteArray records;
    qsizetype start = 0;
    // Empty text still yields one push holding only the terminator.
    do {
        qsizetype end = qMin(start + maxStringBytes, bytes.size());
        // Steps back over continuation bytes so that a multi-byte character stays in one piece,
        // but never below one byte per piece, so the loop always advances. Example: 70000 bytes
        // give pieces of 65533 and 4467 bytes and one StringAdd after the second push.
        while (end < bytes.size() && end > start + 1 && (uchar(bytes.at(end)) & 0xC0) == 0x80)
            --end;
        records += push(0, bytes.sliced(start, end - start).toByteArray() + '\0');
        if (start > 0)
            records += StringAdd;
        start = end;
    } while (start < bytes.size());
    return records;
}

} // namespace

QByteArray fmFloat(float value)
{
    quint32 bits;
    // The float's bit pattern, copied byte for byte, is written as a 32-bit value by fmUInt32.
    std::memcpy(&bits, &value, sizeof bits);
    return fmUInt32(bits);
}

QByteArray fmPushStr(const QByteArray &text)
{
    return push(0, cString(text));
}

QByteArray fmPushStr(const QString &text)
{
    return fmPushStr(text.toUtf8());
}

QByteArray fmPushInt(qint32 value)
{
    return push(7, fmUInt32(quint32(value)));
}

QByteArray fmPushFloat(float value)
{
    return push(1, fmFloat(value));
}

QByteArray fmPushBool(bool value)
{
    return push(5, QByteArray(1, value ? char(0xFF) : char(0)));
}

QByteArray fmSetVarInt(const QByteArray &name, qint32 value)
{
    return fmPushStr(name) + fmPushInt(value) + SetVariable;
}

QByteArray fmSetVarStr(const QByteArray &name, const QString &value)
{
    return fmSetVarStr(name, value.toUtf8());
}

QByteArray fmSetVarStr(const QByteArray &name, const QByteArray &value)
{
    return fmPushStr(name) + pushWhole(value) + SetVariable;
}

QByteArray fmSetVarBool(const QByteArray &name, bool value)
{
    return fmPushStr(name) + fmPushBool(value) + SetVariable;
}

QByteArray fmSetVarFloat(const QByteArray &name, float value)
{
    return fmPushStr(name) + fmPushFloat(value) + SetVariable;
}

QByteArray fmSetArrVarInt(const QByteArray &name, qint32 index, qint32 value)
{
    // GetVariable replaces the pushed name with the variable's value. The index and the value then
    // sit above it for SetMember.
    return fmPushStr(name) + GetVariable + fmPushInt(index) + fmPushInt(value) + SetMember;
}

QByteArray fmSetArrVarBool(const QByteArray &name, qint32 index, bool value)
{
    return fmPushStr(name) + GetVariable + fmPushInt(index) + fmPushBool(value) + SetMember;
}

QByteArray fmCallMethode(const QByteArray &object, const QByteArray &method, qint32 count)
{
    // Stack order at the call: the caller's values, then count, then the object fetched by name,
    // with the method name on top. Pop drops the returned value.
    return fmPushInt(count) + fmPushStr(object) + GetVariable + fmPushStr(method) + CallMethod + Pop;
}
