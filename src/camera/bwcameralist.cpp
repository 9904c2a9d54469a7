/*
 * Keeps the process-wide lists of known and shown camera drivers and recomputes on refresh which
 * ones are shown. Each change to either list emits listUpdated, so one refresh can emit it several
 * times. refresh runs the PTP and Canon list updates, then hides drivers through the filters
 * below. Hidden drivers stay known and can be shown again with showAgain.
 */
#include "camera/bwcameralist.h"

#include "camera/bwcameracontrol.h"
#include "camera/bwptpdevicebrowser.h"

#include <QCoreApplication>
#include <QSettings>

BwCameraList cameraList;

BwCameraList::BwCameraList() = default;

void BwCameraList::append(BwCameraControl *camera)
{
    m_all.append(camera);
    m_visible.append(camera);
    emit listUpdated();
}

void BwCameraList::remove(BwCameraControl *camera)
{
    m_all.removeOne(camera);
    m_visible.removeOne(camera);
    emit listUpdated();
}

void BwCameraList::removeList(BwCameraControl *camera)
{
    m_visible.removeOne(camera);
    emit listUpdated();
}

void BwCameraList::showAgain(BwCameraControl *camera)
{
    if (!m_all.contains(camera) || m_visible.contains(camera))
        return;
    m_visible.append(camera);
    emit listUpdated();
}

void BwCameraList::setDeviceBrowser(BwPtpDeviceBrowser *browser)
{
    m_browser = browser;
    m_browserMade = true;
}

void BwCameraList::updateIccCameraList()
{
    // Runs only once: after a browser has been set or created, a null or destroyed browser is not
    // replaced, so no scan starts.
    if (!m_browserMade) {
        m_browserMade = true;
        // Owned by the application, so its drivers and threads end before it.
        m_browser = BwPtpDeviceBrowser::createDefault(QCoreApplication::instance());
    }
    if (m_browser)
        m_browser->start();
}

void BwCameraList::refresh()
{
    updateIccCameraList();
    updateCanonCameraList();

    auto isCanon = [](BwCameraControl *c) { return c->inherits("BwCameraControlCanon"); };
    auto isPtp = [](BwCameraControl *c) { return c->inherits("BwPtpCameraControl"); };

    const QList<BwCameraControl *> all = m_all;
    // When no PTP driver is known at all, every visible Canon driver is hidden.
    if (std::none_of(all.begin(), all.end(), isPtp))
        for (BwCameraControl *camera : QList<BwCameraControl *>(m_visible))
            if (isCanon(camera))
                removeList(camera);

    if (!QSettings().value(QStringLiteral("capture/showdebuglog"), false).toBool()) {
        // Unless the debug log setting is on, any PTP driver whose model equals a visible Canon
        // driver's model is hidden. Looping over copies keeps removeList from changing the list
        // being walked.
        for (BwCameraControl *canon : QList<BwCameraControl *>(m_visible)) {
            if (!isCanon(canon))
                continue;
            for (BwCameraControl *ptp : QList<BwCameraControl *>(m_visible))
                if (isPtp(ptp) && m_visible.contains(ptp) && ptp->getModel() == canon->getModel())
                    removeList(ptp);
        }
    }

    for (BwCameraControl *camera : QList<BwCameraControl *>(m_visible)) {
        const QString model = camera->getModel();
        // Hides PTP drivers whose model is a three-character drive path such as "E:\".
        if (isPtp(camera) && model.size() == 3 && model.endsWith(QLatin1String(":\\")))
            removeList(camera);
    }

    qDebug("******** new camera list *********");
    for (BwCameraControl *camera : std::as_const(m_visible))
        qDebug("%s", qPrintable(QStringLiteral("\"%1\", \"%2\" : \"%3\", #\"%4\"")
                                    .arg(camera->getModel(), camera->getManufacture(), camera->getProtocol(),
                                         camera->getDeviceSerial())));
}
