#pragma once

#include "capture/widgets/bwscriptwidgets.h"

#include <QStringList>

class QSerialPortInfo;
class QTimer;

// The serial-port chooser of a script panel: one item per serial port of
// the computer, its value the port's device path. The list is compared
// with the system's every two seconds and rebuilt when ports came or went.
// Scripts cannot add items.
class BwScriptPortComboBox : public BwScriptComboBox
{
    Q_OBJECT

public:
    explicit BwScriptPortComboBox(BwTurntableControl *host);

    // The product name, else the last part of the device path; with
    // withPort followed by the device path in parentheses.
    static QString portDisplayName(const QString &productName, const QString &location, bool withPort);

public slots:
    void updatePortList();
    void addItem(const QString &text, const QVariant &value) override;

private:
    void checkPorts();
    void rebuildPortList();

    QStringList m_locations;
    QTimer *m_pollTimer;
};
