#pragma once

#include "camera/bwcameracontrol.h"
#include "camera/bwptpcodes.h"

#include <QList>
#include <QMap>

class BwPtpCommand;
class BwPtpCameraProperty;

// Camera driver for the Picture Transfer Protocol with the Canon and Nikon
// vendor operations. Every transaction goes through the two ptpCommand
// operations, which a transport subclass supplies; without one every
// transaction answers 0.
class BwPtpCameraControl : public BwCameraControl
{
    Q_OBJECT

public:
    BwPtpCameraControl();
    ~BwPtpCameraControl() override;

    void downloadImageRaw(quint64 handle) override;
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
    void getDeviceProperties() override;
    void autoFocus() override;
    void manualFocus(bool direction, unsigned int amount) override;
    bool isBusy() override;
    bool saveToRam() override;
    bool setSaveToRam(bool toRam) override;
    BwCameraProperty *battery() override;
    BwCameraProperty *aperature() override;
    BwCameraProperty *shutter() override;
    BwCameraProperty *iso() override;
    BwCameraProperty *programMode() override;
    BwCameraProperty *whiteBalance() override;
    BwCameraProperty *orientation() override;
    BwCameraProperty *focalLength() override;
    BwCameraProperty *exposureIndicate() override;
    BwCameraProperty *imageFormat() override;
    BwCameraProperty *compression() override;

    // Synchronous transaction; returns the response code (0: no response).
    virtual int ptpCommand(quint16 operation, const QList<quint32> &parameters, const QByteArray &dataOut,
                           QList<quint32> *responseParameters, QByteArray *dataIn, int expectedSize);
    // Submits a command object; -1 for an asynchronous command that a
    // transport answers later, else the response code.
    virtual int ptpCommand(BwPtpCommand *command);

    // Called by the transport for every event the camera sends.
    void ptpEvent(quint16 code, quint32 parameter);

    int vendor() const { return m_vendor; }
    bool allSettingsReadOnly() const { return m_allReadOnly; }
    QList<quint16> supportedOperations() const { return m_operations; }
    QList<quint16> supportedEvents() const { return m_events; }
    QList<quint16> captureFormats() const { return m_captureFormats; }
    QList<quint16> imageFormats() const { return m_imageFormats; }
    BwPtpCameraProperty *property(quint16 code) const { return m_properties.value(code); }

    quint8 getPtpParameter8(quint16 code);
    quint16 getPtpParameter16(quint16 code);
    quint32 getPtpParameter32(quint16 code);
    int setPtpParameter8(quint16 code, quint8 value);
    int setPtpParameter16(quint16 code, quint16 value);
    int setPtpParameter32(quint16 code, quint32 value);
    bool testPtpProperty(quint16 code);
    quint32 getPtpCanonProp32(quint32 code);
    int setPtpCanonProp32(quint32 code, quint32 value);

    quint32 getPtpObjectSize(quint32 handle);
    // Reasons text of a Nikon live-view prohibition mask.
    static QString liveViewProhibitionText(quint32 mask);
    // The JPEG inside a Nikon live-view reply (empty when too short).
    static QByteArray liveViewFrame(const QByteArray &reply);

public slots:
    void pollEvents() override;

protected:
    void getDeviceInfoRecord(bool buildSettings);
    void deleteSettings();
    // Settings of earlier tables stay alive for widgets still bound to them.
    void retireSettings();
    int setPtpParameter(quint16 code, const QByteArray &value);
    QByteArray getPtpParameter(quint16 code, int size);

    int m_vendor = Ptp::Generic;
    bool m_inLiveView = false;
    bool m_allReadOnly = false;
    QList<quint16> m_operations;
    QList<quint16> m_imageFormats;
    QList<quint16> m_captureFormats;
    QMap<quint16, BwPtpCameraProperty *> m_properties;
    QList<quint16> m_events;
    QList<BwPtpCameraProperty *> m_retired;
};
