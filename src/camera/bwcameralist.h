#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "camera/bwptpdevicebrowser.h"

class BwCameraControl;
class BwEdsSdk;

// The process-wide list of camera drivers: every driver known and the ones
// offered to the user. It owns no drivers.
class BwCameraList : public QObject
{
    Q_OBJECT

public:
    BwCameraList();

    QList<BwCameraControl *> allCameras() const { return m_all; }
    QList<BwCameraControl *> visibleCameras() const { return m_visible; }

    void append(BwCameraControl *camera);
    void remove(BwCameraControl *camera);
    // Hides the driver; it stays known.
    void removeList(BwCameraControl *camera);
    // Shows a known driver again (no-op when it is visible or unknown).
    void showAgain(BwCameraControl *camera);

    // The source of PTP devices; created on the first refresh when none was
    // set (USB). The list does not own it.
    void setDeviceBrowser(BwPtpDeviceBrowser *browser);
    BwPtpDeviceBrowser *deviceBrowser() const { return m_browser; }
    // The Canon camera layer the scan uses (null: no Canon scan); it is
    // started here. Canon drivers are never deleted, so it must outlive them.
    void setCanonSdk(BwEdsSdk *sdk);
    BwEdsSdk *canonSdk() const { return m_canonSdk; }

public slots:
    void refresh();

signals:
    void listUpdated();

private:
    void updateIccCameraList();
    void updateCanonCameraList();

    QList<BwCameraControl *> m_all;
    QList<BwCameraControl *> m_visible;
    QPointer<BwPtpDeviceBrowser> m_browser;
    bool m_browserMade = false;
    BwEdsSdk *m_canonSdk = nullptr;
};

extern BwCameraList cameraList;
