/*
 * Declares the in-memory Canon layer and the hooks a test uses: direct access to each camera's
 * state, scripted errors per call name, the log of sent commands, and a count of unreleased lists,
 * streams and live-view references.
 */
#pragma once

#include "camera/bwedssdk.h"

#include <QHash>
#include <QMap>
#include <QString>

// The Canon camera layer in memory: cameras that can be connected and
// disconnected, their properties and descriptions, pictures they take, a
// live-view frame, event callbacks delivered from the event loop, and
// scripted errors of any call.
class BwSimulatedEdsSdk : public BwEdsSdk
{
public:
    // The full state of one simulated camera. Tests change it through camera(), and the layer's
    // calls read and update it.
    struct Camera
    {
        QByteArray description = "Canon Model 50";
        QByteArray serial = "0420101234";
        // A disconnected camera stays stored but is left out of new camera lists and fails every
        // usable() check.
        bool connected = true;
        // Values of the properties that can be read or written. A property missing here answers
        // PropertiesUnavailable.
        QMap<quint32, quint32> values;
        // The allowed values returned by getPropertyDesc, per property.
        QMap<quint32, QList<qint32>> elements;
        QByteArray pictureName = "IMG_0001.JPG";
        QByteArray picture;
        QByteArray liveViewFrame;
        BwEdsObjectEventHandler objectHandler = nullptr;
        BwEdsPropertyEventHandler propertyHandler = nullptr;
        BwEdsStateEventHandler stateHandler = nullptr;
        // A single context shared by the object, property and state handlers. Whichever handler
        // was set last decides what all three receive.
        void *context = nullptr;
        // Set by openSession and cleared by closeSession. The other calls here do not require an
        // open session.
        bool sessionOpen = false;
    };

    // Adds a camera with the usual settings; returns its reference.
    BwEdsRef addCamera(const QByteArray &description = "Canon Model 50");
    // Uses QMap's operator[], so an unknown reference inserts a default Camera. That camera counts
    // as connected but has no values.
    Camera &camera(BwEdsRef ref) { return m_cameras[ref]; }
    // The named call answers `error` from now on (Ok to stop).
    void failCall(const QString &call, quint32 error);
    // Sends a property event as the camera would.
    void emitPropertyEvent(BwEdsRef camera, quint32 event, quint32 propertyId);
    QList<QPair<quint32, qint32>> sentCommands() const { return m_commands; }
    // Counts only what release() can free, so zero after a test means every list, stream and
    // live-view reference was released. Items are not counted.
    int liveObjects() const { return m_streams.size() + m_evfImages.size() + m_lists.size(); }

    quint32 initializeSdk() override;
    quint32 getCameraList(BwEdsRef *list) override;
    quint32 getChildCount(BwEdsRef list, qint32 *count) override;
    quint32 getChildAtIndex(BwEdsRef list, qint32 index, BwEdsRef *child) override;
    quint32 release(BwEdsRef ref) override;
    quint32 openSession(BwEdsRef camera) override;
    quint32 closeSession(BwEdsRef camera) override;
    quint32 setObjectEventHandler(BwEdsRef camera, quint32 event, BwEdsObjectEventHandler handler,
                                  void *context) override;
    quint32 setPropertyEventHandler(BwEdsRef camera, quint32 event, BwEdsPropertyEventHandler handler,
                                    void *context) override;
    quint32 setCameraStateEventHandler(BwEdsRef camera, quint32 event, BwEdsStateEventHandler handler,
                                       void *context) override;
    quint32 getDeviceInfo(BwEdsRef camera, DeviceInfo *info) override;
    quint32 getPropertyData(BwEdsRef ref, quint32 propertyId, qint32 parameter, quint32 size, void *data) override;
    quint32 setPropertyData(BwEdsRef ref, quint32 propertyId, qint32 parameter, quint32 size,
                            const void *data) override;
    quint32 getPropertyDesc(BwEdsRef ref, quint32 propertyId, PropertyDesc *desc) override;
    quint32 sendCommand(BwEdsRef camera, quint32 command, qint32 parameter) override;
    quint32 getDirectoryItemInfo(BwEdsRef item, DirectoryItemInfo *info) override;
    quint32 createMemoryStream(quint64 size, BwEdsRef *stream) override;
    quint32 download(BwEdsRef item, quint64 size, BwEdsRef stream) override;
    quint32 downloadComplete(BwEdsRef item) override;
    quint32 getPointer(BwEdsRef stream, const char **pointer) override;
    quint32 getLength(BwEdsRef stream, quint64 *length) override;
    quint32 createEvfImageRef(BwEdsRef stream, BwEdsRef *evfImage) override;
    quint32 downloadEvfImage(BwEdsRef camera, BwEdsRef evfImage) override;

private:
    // Answers Eds::Ok for a call with no scripted error. Callers treat any nonzero result as the
    // error to return.
    quint32 failure(const QString &call) const { return m_failures.value(call, Eds::Ok); }
    bool usable(BwEdsRef camera) const;

    struct Item
    {
        QByteArray name;
        QByteArray data;
    };

    QMap<BwEdsRef, Camera> m_cameras;
    QHash<BwEdsRef, QList<BwEdsRef>> m_lists;
    // Pictures made by TakePicture, keyed by item reference. Nothing here removes them.
    QHash<BwEdsRef, Item> m_items;
    QHash<BwEdsRef, QByteArray> m_streams;
    QHash<BwEdsRef, BwEdsRef> m_evfImages; // live-view reference -> its stream
    // Keyed by the call name each method passes to failure(), for example "openSession".
    QHash<QString, quint32> m_failures;
    QList<QPair<quint32, qint32>> m_commands;
    // One counter for every kind of reference, so no two objects ever share a reference.
    BwEdsRef m_nextRef = 0x1000;
};
