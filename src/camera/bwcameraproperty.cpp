/*
 * Gives camera settings their default behavior: read-only, value 0, no icon and no ordering, with
 * text and number forms taken straight from the QVariant. Subclasses override the readers and
 * writers. checkChanges turns a polled value into change signals, and sortEnum orders the allowed
 * values once a subclass turns sorting on.
 */
#include "camera/bwcameraproperty.h"

#include "camera/bwcameracontrol.h"

#include <algorithm>

BwCameraProperty::BwCameraProperty(BwCameraControl *camera) : m_camera(camera) {}

bool BwCameraProperty::setValue(const QVariant &) { return false; }

QVariant BwCameraProperty::value() { return QVariant(0); }

// Returns -1 when the current value is not among the allowed values.
int BwCameraProperty::valueIndex() { return m_enum.indexOf(value()); }

QString BwCameraProperty::strValue() { return valueAsStr(value()); }

QString BwCameraProperty::valueAsStr(const QVariant &value) { return value.toString(); }

double BwCameraProperty::valueAsFloat(const QVariant &value) { return value.toDouble(); }

QIcon BwCameraProperty::getIcon(const QVariant &) { return QIcon(); }

bool BwCameraProperty::isValid(const QVariant &) { return true; }

void BwCameraProperty::update() {}

bool BwCameraProperty::isReadOnly() { return m_readOnly; }

bool BwCameraProperty::sorted() { return false; }

bool BwCameraProperty::sortDecending() { return false; }

void BwCameraProperty::changeIndex(int) {}

bool BwCameraProperty::checkChanges()
{
    const QVariant v = value();
    // The first call emits for any valid value, because m_lastValue starts out invalid.
    if (v == m_lastValue)
        return false;
    m_lastValue = v;
    emit changedValue(v);
    emit changedText(valueAsStr(v));
    const int index = m_enum.indexOf(v);
    // The value and text signals have already gone out at this point; the result is true only when
    // the new value is also in the allowed list.
    if (index < 0)
        return false;
    emit changedIndex(index);
    return true;
}

void BwCameraProperty::sortEnum(QList<QVariant> &list)
{
    if (!sorted())
        return;
    if (sortDecending())
        std::sort(list.begin(), list.end(),
                  [](const QVariant &a, const QVariant &b) { return a.toDouble() > b.toDouble(); });
    else
        std::sort(list.begin(), list.end(),
                  [](const QVariant &a, const QVariant &b) { return a.toDouble() < b.toDouble(); });
}
