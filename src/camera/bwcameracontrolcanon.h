/*
 * Declares the Canon driver, which implements the generic camera interface on top of a BwEdsSdk
 * handle and a camera reference, both given at construction. Setting objects register under their
 * property id in a map, and the property getters hand them out as generic camera properties. SDK
 * events come in through the three eds*Event entry points. pollEvents is a slot, so a timer or a
 * signal can drive it.
 */
#pragma once

#include "camera/bwcameracontrol.h"
#include "camera/bwedssdk.h"

#include <QMap>

class BwCanonCameraProperty;

// Driver for Canon cameras through the Canon camera layer (BwEdsSdk).
class BwCameraControlCanon : public BwCameraControl
{
    Q_OBJECT

public:
    BwCameraControlCanon(BwEdsSdk *sdk, BwEdsRef camera);
    ~BwCameraControlCanon() override;

    BwEdsSdk *sdk() const { return m_sdk; }
    BwEdsRef cameraRef() const { return m_camera; }

    int takeImage() override;
    QByteArray getImage(quint64 handle) override;
    using BwCameraControl::getImage;
    QString getImageName(quint64 handle) override;
    QString getProtocol() override;
    int openSession() override;
    int closeSession() override;
    bool inLiveView() override;
    bool hasLiveView() override;
    void startLiveView() override;
    void stopLiveView() override;
    bool requestLiveViewImage() override;
    void getDeviceInfo() override;
    void autoFocus() override;
    void keepAlive() override;
    void manualFocus(bool far, unsigned int steps) override;
    bool isBusy() override;
    bool setSaveToRam(bool toRam) override;
    BwCameraProperty *battery() override;
    BwCameraProperty *aperature() override;
    BwCameraProperty *shutter() override;
    BwCameraProperty *iso() override;
    BwCameraProperty *programMode() override;
    BwCameraProperty *whiteBalance() override;
    BwCameraProperty *imageFormat() override;

    // Entry points for the SDK's event callbacks: object events carry a reference, property events
    // carry a property id and a parameter, and state events carry a parameter.
    void edsEvent(quint32 event, BwEdsRef ref);
    void edsPropertyEvent(quint32 event, quint32 propertyId, quint32 parameter);
    void edsStateEvent(quint32 event, quint32 parameter);
    static QString edsErrorText(quint32 code);
    void logError(quint32 code);
    // Settings register themselves here when they are created.
    void registerSetting(quint32 propertyId, BwCanonCameraProperty *setting);
    // Drive parameter of the live-view lens drive for a step count.
    static qint32 lensDriveParameter(bool far, unsigned int steps);

public slots:
    void pollEvents() override;

private:
    void deleteSettings();
    bool readEvfOutput(quint32 *value);
    BwCameraProperty *setting(quint32 id) const;

    BwEdsSdk *m_sdk;
    BwEdsRef m_camera;
    qint32 m_keepAliveCountdown = 1;
    QMap<quint32, BwCanonCameraProperty *> m_settings;
};
