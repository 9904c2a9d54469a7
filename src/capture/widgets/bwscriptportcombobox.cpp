/*
 * Keeps a combo box of the computer's serial ports in step with the system. A two-second timer
 * compares the ordered device paths with those recorded at the last rebuild, and any difference,
 * even a reordering, rebuilds the list through bwOnGuiThread. The rebuild keeps the previously
 * selected path selected when it is still present.
 */
#include "capture/widgets/bwscriptportcombobox.h"

#include "capture/bwguithread.h"

#include <QComboBox>
#include <QDebug>
#include <QSerialPortInfo>
#include <QTimer>

namespace {

constexpr int PortPollMs = 2000;

QStringList currentLocations()
{
    QStringList locations;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        locations.append(port.systemLocation());
    return locations;
}

} // namespace

BwScriptPortComboBox::BwScriptPortComboBox(BwTurntableControl *host)
    : BwScriptComboBox(host), m_pollTimer(new QTimer(this))
{
    m_pollTimer->setInterval(PortPollMs);
    connect(m_pollTimer, &QTimer::timeout, this, &BwScriptPortComboBox::checkPorts);
    m_pollTimer->start();
    updatePortList();
}

QString BwScriptPortComboBox::portDisplayName(const QString &productName, const QString &location, bool withPort)
{
    QString name = productName.trimmed();
    // Without a product name the last path segment is used, e.g. "/dev/ttyACM0" gives "ttyACM0".
    if (name.isEmpty())
        name = location.section(QLatin1Char('/'), -1);
    return withPort ? name + QStringLiteral(" (") + location + QLatin1Char(')') : name;
}

// Empty, so scripts cannot add items; rebuildPortList fills the list with appendItem instead.
void BwScriptPortComboBox::addItem(const QString &, const QVariant &)
{
}

void BwScriptPortComboBox::checkPorts()
{
    if (currentLocations() != m_locations)
        updatePortList();
}

void BwScriptPortComboBox::updatePortList()
{
    bwOnGuiThread([this] { rebuildPortList(); });
}

void BwScriptPortComboBox::rebuildPortList()
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    const QVariant remembered = currentValue();
    // clear() and the first appended item each move the current index, so a script's onChange can
    // run during a rebuild.
    comboBox()->clear();
    m_locations.clear();

    QStringList names;
    for (const QSerialPortInfo &port : ports)
        names.append(portDisplayName(port.description(), port.systemLocation(), false));
    // removeDuplicates returns how many names it removed; when two ports share a name, every item
    // gets its device path in parentheses.
    const bool withPort = names.removeDuplicates() > 0;

    for (const QSerialPortInfo &port : ports) {
        // The first arg() fills %1 to %4 with the four strings; the next two fill %5 and %6 with
        // the numeric vendor and product identifiers.
        qDebug().noquote() << QStringLiteral("%1; %2; %3; %4; %5; %6")
                                  .arg(port.portName(), port.description(), port.manufacturer(),
                                       port.systemLocation())
                                  .arg(port.vendorIdentifier())
                                  .arg(port.productIdentifier());
        m_locations.append(port.systemLocation());
        appendItem(portDisplayName(port.description(), port.systemLocation(), withPort), port.systemLocation());
        if (port.systemLocation() == remembered.toString())
            comboBox()->setCurrentIndex(comboBox()->count() - 1);
    }
}
