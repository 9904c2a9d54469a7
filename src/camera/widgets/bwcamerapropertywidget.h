#pragma once

#include "camera/bwcameracontrol.h"
#include "camera/bwcameraproperty.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <utility>

class QComboBox;
class QHBoxLayout;
class QLabel;

// Fills the box with the setting's allowed values (text, value as item
// data) and selects the current one; the camera's setting-change guard is
// raised meanwhile so the refill never writes to the camera.
void bwSetupCombobox(BwCameraProperty *property, QComboBox *box);

// One camera setting in a row: the value text and, when editable and the
// setting may change, a chooser. Follows the setting through its signals;
// the user's choice goes back through its changeIndex slot. The binding is
// dropped when the setting or its camera goes away or another is bound.
class BwCameraPropertyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BwCameraPropertyWidget(bool editable, QWidget *parent = nullptr);

    virtual void connectCameraProperty(BwCameraProperty *property, BwCameraControl *camera);

    BwCameraProperty *property() const { return m_property; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QComboBox *comboBox() const { return m_comboBox; }

public slots:
    virtual void setupWidget();
    virtual void updateWidget(const QVariant &value);

protected:
    // The text shown when there is no chooser.
    QString fallbackText() const;
    // Drops every connection to the bound setting and camera.
    void unbind();
    void track(const QMetaObject::Connection &connection) { m_connections.append(connection); }
    QList<QMetaObject::Connection> takeConnections() { return std::exchange(m_connections, {}); }

    bool m_editable;
    QHBoxLayout *m_layout;
    QLabel *m_valueLabel;
    QComboBox *m_comboBox = nullptr;
    QPointer<BwCameraProperty> m_property;
    QPointer<BwCameraControl> m_camera;
    QString m_unavailableText;

private:
    void watchCamera();

    QList<QMetaObject::Connection> m_connections;
};
