/*
 * Declares the PTP-backed setting, the command type that carries its transactions, and one
 * subclass per property kind. Each subclass only overrides how values are shown as text, given
 * icons, turned into numbers or sorted, and inherits the base constructor unchanged.
 */
#pragma once

#include "camera/bwcameraproperty.h"
#include "camera/bwptpcommand.h"

#include <QPointer>

class BwPtpCameraControl;

// A camera setting backed by one PTP device property. Description, value
// and writes travel as asynchronous commands; the value changes only when
// the camera reports it.
class BwPtpCameraProperty : public BwCameraProperty
{
    Q_OBJECT

public:
    BwPtpCameraProperty(BwPtpCameraControl *camera, quint16 code);

    // Returns true once a write is queued and false while setInternalValue is emitting; the
    // camera's reply to the write does not change the value.
    bool setValue(const QVariant &value) override;
    QVariant value() override;

    quint16 propertyCode() const { return m_code; }
    quint16 dataType() const { return m_dataType; }
    quint8 formFlag() const { return m_formFlag; }
    QVariant factoryDefault() const { return m_factoryDefault; }
    QVariant step() const { return m_step; }
    // Changes the flag without emitting changedEnum.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    void setInternalValue(const QVariant &value);
    void updateEnumFromReply(const QByteArray &reply);

public slots:
    void update() override;
    void changeIndex(int index) override;
    virtual void updateValue();

protected:
    // The same object as the base class camera, kept with its PTP type for command calls and the
    // shared setting guard.
    BwPtpCameraControl *m_ptpCamera;
    quint16 m_code;
    // Stays 0 until the first description arrives, so value reads before that expect 0 bytes and
    // decode to invalid.
    quint16 m_dataType = 0;
    // 1 for a range and 2 for an enumeration, taken from the last description.
    quint8 m_formFlag = 0;
    QVariant m_factoryDefault;
    // The current value carried in the description; it is stored, but value() reports m_value.
    QVariant m_describedValue;
    QVariant m_step;
    // Changed only through setInternalValue, fed by value replies.
    QVariant m_value;
};

// One transaction of a setting; releases itself after its reply.
class BwPtpPropertyCommand : public BwPtpCommand
{
    Q_OBJECT

public:
    BwPtpPropertyCommand(BwPtpCameraProperty *property, quint16 operation, const QByteArray &dataOut,
                         qint32 expectedSize);
    ~BwPtpPropertyCommand() override;

    void replyReady() override;

    // Becomes null if the property is destroyed before the reply, which replyReady checks.
    QPointer<BwPtpCameraProperty> property;
    // The requested value of a write; replyReady does not read it.
    QVariant value;
};

class BwPtpCameraPropertyAperature : public BwPtpCameraProperty
{
    Q_OBJECT
public:
    using BwPtpCameraProperty::BwPtpCameraProperty;
    QString valueAsStr(const QVariant &value) override;
    bool sorted() override { return true; }
};

class BwPtpCameraPropertyShutter : public BwPtpCameraProperty
{
    Q_OBJECT
public:
    using BwPtpCameraProperty::BwPtpCameraProperty;
    QString valueAsStr(const QVariant &value) override;
    bool sorted() override { return true; }
};

class BwPtpCameraPropertyExposureIndicate : public BwPtpCameraProperty
{
    Q_OBJECT
public:
    using BwPtpCameraProperty::BwPtpCameraProperty;
    QString valueAsStr(const QVariant &value) override;
    double valueAsFloat(const QVariant &value) override;
};

class BwPtpCameraPropertyWhiteBalance : public BwPtpCameraProperty
{
    Q_OBJECT
public:
    using BwPtpCameraProperty::BwPtpCameraProperty;
    QString valueAsStr(const QVariant &value) override;
    QIcon getIcon(const QVariant &value) override;
};

class BwPtpCameraPropertyProgramMode : public BwPtpCameraProperty
{
    Q_OBJECT
public:
    using BwPtpCameraProperty::BwPtpCameraProperty;
    QString valueAsStr(const QVariant &value) override;
    QIcon getIcon(const QVariant &value) override;
};

class BwPtpCameraPropertyCompression : public BwPtpCameraProperty
{
    Q_OBJECT
public:
    using BwPtpCameraProperty::BwPtpCameraProperty;
    QString valueAsStr(const QVariant &value) override;
};

class BwPtpCameraPropertyFocalLength : public BwPtpCameraProperty
{
    Q_OBJECT
public:
    using BwPtpCameraProperty::BwPtpCameraProperty;
    QString valueAsStr(const QVariant &value) override;
};

class BwPtpCameraPropertyBattery : public BwPtpCameraProperty
{
    Q_OBJECT
public:
    using BwPtpCameraProperty::BwPtpCameraProperty;
    QString valueAsStr(const QVariant &value) override;
};
