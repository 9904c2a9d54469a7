#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QVariant>

class BwCameraControl;

// One setting of one camera: current value, allowed values or range, texts
// and icons of values. Drivers subclass it to read and write the camera;
// widgets follow it through the change signals.
class BwCameraProperty : public QObject
{
    Q_OBJECT

public:
    explicit BwCameraProperty(BwCameraControl *camera);

    BwCameraControl *camera() const { return m_camera; }

    virtual bool setValue(const QVariant &value);
    virtual QVariant value();
    virtual int valueIndex();
    virtual QString strValue();
    virtual QString valueAsStr(const QVariant &value);
    virtual double valueAsFloat(const QVariant &value);
    virtual QIcon getIcon(const QVariant &value);
    virtual bool isValid(const QVariant &value);
    virtual void update();
    virtual bool isReadOnly();
    virtual bool sorted();
    virtual bool sortDecending();

    QList<QVariant> allowedValues() const { return m_enum; }
    int allowedCount() const { return int(m_enum.size()); }
    QVariant rangeMinimum() const { return m_rangeMin; }
    QVariant rangeMaximum() const { return m_rangeMax; }

public slots:
    virtual void changeIndex(int index);
    // Emits the change signals when value() moved since the last call.
    virtual bool checkChanges();

signals:
    void changedIndex(int ind);
    void changedText(const QString &text);
    void changedValue(const QVariant &v);
    void changedEnum();

protected:
    // Sorts a freshly read list of allowed values by sorted()/sortDecending().
    void sortEnum(QList<QVariant> &list);

    bool m_readOnly = true;
    bool m_internalChange = false;
    BwCameraControl *m_camera;
    QVariant m_lastValue;
    QList<QVariant> m_enum;
    QVariant m_rangeMin;
    QVariant m_rangeMax;
};
