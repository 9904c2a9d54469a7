/*
 * Declares the Canon setting class and one subclass for each setting kind it shows: battery,
 * aperture, shutter, ISO, program mode, white balance and image format. The base class keeps the
 * camera and the property id. Every subclass inherits the base constructor, so each one registers
 * under its id in the same way. Each subclass overrides only how a code becomes display text.
 * Program mode and white balance also supply icons. Aperture and shutter report themselves as
 * sorted, and shutter as descending. Shutter alone narrows setValue.
 */
#pragma once

#include "camera/bwcameraproperty.h"

class BwCameraControlCanon;

// A Canon camera setting, read and written through the Canon camera layer
// by its property id. The value is never cached.
class BwCanonCameraProperty : public BwCameraProperty
{
    Q_OBJECT

public:
    // Registers itself in the camera's settings under the id.
    BwCanonCameraProperty(BwCameraControlCanon *camera, quint32 propertyId);

    bool setValue(const QVariant &value) override;
    QVariant value() override;
    QString valueAsStr(const QVariant &value) override;
    quint32 propertyId() const { return m_id; }

public slots:
    void update() override;
    void changeIndex(int index) override;

protected:
    BwCameraControlCanon *m_canon;
    // The Canon property id that every read and write of this setting passes to the camera layer;
    // it is fixed at construction.
    quint32 m_id;
};

class BwCanonCameraPropertyBattery : public BwCanonCameraProperty
{
    Q_OBJECT
public:
    using BwCanonCameraProperty::BwCanonCameraProperty;
    QString valueAsStr(const QVariant &value) override;
};

class BwCanonCameraPropertyAperature : public BwCanonCameraProperty
{
    Q_OBJECT
public:
    using BwCanonCameraProperty::BwCanonCameraProperty;
    QString valueAsStr(const QVariant &value) override;
    bool sorted() override { return true; }
};

class BwCanonCameraPropertyShutter : public BwCanonCameraProperty
{
    Q_OBJECT
public:
    using BwCanonCameraProperty::BwCanonCameraProperty;
    // Refuses "-", "Bulb" and every code up to 15.
    bool setValue(const QVariant &value) override;
    QString valueAsStr(const QVariant &value) override;
    bool sorted() override { return true; }
    // Only the shutter answers true here; all the other Canon settings keep the base answer.
    bool sortDecending() override { return true; }
};

class BwCanonCameraPropertyIso : public BwCanonCameraProperty
{
    Q_OBJECT
public:
    using BwCanonCameraProperty::BwCanonCameraProperty;
    QString valueAsStr(const QVariant &value) override;
};

class BwCanonCameraPropertyProgramMode : public BwCanonCameraProperty
{
    Q_OBJECT
public:
    using BwCanonCameraProperty::BwCanonCameraProperty;
    QString valueAsStr(const QVariant &value) override;
    QIcon getIcon(const QVariant &value) override;
};

class BwCanonCameraPropertyWB : public BwCanonCameraProperty
{
    Q_OBJECT
public:
    using BwCanonCameraProperty::BwCanonCameraProperty;
    QString valueAsStr(const QVariant &value) override;
    QIcon getIcon(const QVariant &value) override;
};

class BwCanonCameraPropertyImageFormat : public BwCanonCameraProperty
{
    Q_OBJECT
public:
    using BwCanonCameraProperty::BwCanonCameraProperty;
    QString valueAsStr(const QVariant &value) override;
};
