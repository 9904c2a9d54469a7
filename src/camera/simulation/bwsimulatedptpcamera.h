#pragma once

#include "camera/bwptpcodes.h"
#include "camera/bwptplink.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QQueue>
#include <QString>
#include <QVariant>

#include <memory>

// A PTP camera in memory: device info, property descriptions and values, an
// object store, live-view frames, events, and scripted failures and delays.
// Shared between a test (which scripts it) and a link's worker thread
// (which asks it), so every call locks.
class BwSimulatedPtpCamera
{
public:
    struct Property
    {
        quint16 type = 0x0004;
        bool writable = true;
        quint8 form = 0; // 0 none, 1 range, 2 enumeration
        QVariant factoryDefault;
        QVariant value;
        QList<QVariant> values;
        QVariant minimum, maximum, step;
    };

    struct Object
    {
        QString name;
        quint16 format = 0x3801;
        QByteArray data;
    };

    // A camera of the vendor with a typical set of settings and one picture
    // ready for the next capture.
    static std::shared_ptr<BwSimulatedPtpCamera> create(Ptp::Vendor vendor);

    void setIdentity(const QString &manufacturer, const QString &model, const QString &version,
                     const QString &serial);
    void setOperations(const QList<quint16> &operations);
    void setEvents(const QList<quint16> &events);
    void setCaptureFormats(const QList<quint16> &formats);
    // Replaces the DeviceInfo reply with raw bytes (malformed data tests).
    void setRawDeviceInfo(const QByteArray &bytes);
    void setProperty(quint16 code, const Property &property, bool listed = true);
    // Changes a value as the camera would and announces it.
    void changePropertyValue(quint16 code, const QVariant &value);
    QVariant propertyValue(quint16 code) const;
    quint32 addObject(const Object &object, bool announce);
    Object object(quint32 handle) const;
    int objectCount() const;
    // The picture each capture stores.
    void setCaptureObject(const Object &object);
    void setLiveViewFrame(const QByteArray &jpeg, int headerSize = 384);
    void queueEvent(quint16 code, quint32 parameter);

    // The operation answers `response` the next `times` times (-1: always).
    void failOperation(quint16 operation, quint16 response, int times = -1);
    // The operation's reply takes this long (milliseconds).
    void delayOperation(quint16 operation, int milliseconds);
    // The device disappears; with a delay, after that many milliseconds of
    // the next transaction of `operation` (mid-transfer).
    void unplug();
    void unplugDuring(quint16 operation);
    bool gone() const;
    bool sessionOpen() const;
    // Operation codes received, in order.
    QList<quint16> receivedOperations() const;
    QList<BwPtpTransaction> receivedTransactions() const;
    void clearReceived();

    // Device side, called by links.
    BwPtpReply handle(const BwPtpTransaction &transaction);
    int delayFor(quint16 operation) const;
    bool unplugsDuring(quint16 operation) const;
    bool takeEvent(BwPtpEvent *event);

private:
    QByteArray deviceInfo() const;
    QByteArray propertyDescription(quint16 code) const;
    QByteArray objectInfo(quint32 handle) const;
    QByteArray nikonEvents();
    quint32 storeCapture(quint16 announceEvent, bool viaInterrupt);
    BwPtpReply answer(const BwPtpTransaction &transaction);

    mutable QMutex m_mutex;
    QString m_manufacturer, m_model, m_version, m_serial;
    QList<quint16> m_operations, m_events, m_captureFormats;
    QByteArray m_rawDeviceInfo;
    QMap<quint16, Property> m_properties;
    QList<quint16> m_listedProperties;
    QMap<quint32, Object> m_objects;
    quint32 m_nextHandle = 0x10001;
    Object m_captureObject;
    QByteArray m_liveViewFrame;
    int m_liveViewHeader = 384;
    QQueue<BwPtpEvent> m_interruptEvents;
    QList<QPair<quint16, quint32>> m_nikonEvents;
    QHash<quint16, QPair<quint16, int>> m_failures;
    QHash<quint16, int> m_delays;
    quint16 m_unplugDuring = 0;
    bool m_gone = false;
    bool m_session = false;
    bool m_liveView = false;
    QList<BwPtpTransaction> m_received;
};

// Link straight to a simulated camera, without USB framing.
class BwSimulatedPtpLink : public BwPtpLink
{
public:
    explicit BwSimulatedPtpLink(std::shared_ptr<BwSimulatedPtpCamera> camera);

    bool open() override;
    void close() override;
    BwPtpReply transact(const BwPtpTransaction &transaction) override;
    bool readEvent(BwPtpEvent *event, int timeoutMs) override;
    bool gone() const override;

private:
    std::shared_ptr<BwSimulatedPtpCamera> m_camera;
};
