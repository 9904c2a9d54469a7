#pragma once

#include <QByteArray>
#include <QString>

// Emitters of ActionScript 2 action records. Each returns complete records;
// the caller joins them and ends the block with a zero byte.

QByteArray fmFloat(float value);

QByteArray fmPushStr(const QByteArray &text);
// Strings are written as UTF-8 (SWF 6 and later).
QByteArray fmPushStr(const QString &text);
QByteArray fmPushInt(qint32 value);
QByteArray fmPushFloat(float value);
QByteArray fmPushBool(bool value);

QByteArray fmSetVarInt(const QByteArray &name, qint32 value);
// A value longer than one push record holds is pushed in pieces joined by
// StringAdd, so that the variable gets all of it.
QByteArray fmSetVarStr(const QByteArray &name, const QString &value);
QByteArray fmSetVarStr(const QByteArray &name, const QByteArray &value);
QByteArray fmSetVarBool(const QByteArray &name, bool value);
QByteArray fmSetVarFloat(const QByteArray &name, float value);
QByteArray fmSetArrVarInt(const QByteArray &name, qint32 index, qint32 value);
QByteArray fmSetArrVarBool(const QByteArray &name, qint32 index, bool value);
// Calls method on the object held in a variable with the count values pushed
// before, and drops the result.
QByteArray fmCallMethode(const QByteArray &object, const QByteArray &method, qint32 count);
