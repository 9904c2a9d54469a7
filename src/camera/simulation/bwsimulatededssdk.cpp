/*
 * Stands in for the Canon camera layer in memory for tests. Most calls first look up a scripted
 * error by their own name, then work on cameras, lists, items, streams and live-view references
 * that all draw their reference numbers from one counter. Property changes and new pictures are
 * reported through the stored callbacks from a zero-time timer, so they arrive from the event loop
 * after the call has returned. A download runs as createMemoryStream, then download, then
 * getPointer and getLength on the stream. Live view runs as createEvfImageRef on a stream, then
 * downloadEvfImage, which fills that same stream.
 */
#include "camera/simulation/bwsimulatededssdk.h"

#include <QTimer>

#include <cstring>

BwEdsRef BwSimulatedEdsSdk::addCamera(const QByteArray &description)
{
    // The camera draws its reference from the same counter as lists, streams and items, so its
    // value never collides with theirs.
    const BwEdsRef ref = m_nextRef++;
    Camera camera;
    camera.description = description;
    camera.values = {{Eds::BatteryLevel, 80}, {Eds::Av, 0x30}, {Eds::Tv, 0x70}, {Eds::IsoSpeed, 0x50},
                     {Eds::AeMode, 3},        {Eds::WhiteBalance, 0}, {Eds::ImageQuality, 0x0013FF0F},
                     {Eds::SaveTo, 1},        {Eds::EvfOutputDevice, 1}};
    camera.elements = {{Eds::Av, {0x48, 0x30, 0x20, 0x38}},
                       {Eds::Tv, {0x0C, 0x60, 0x70, 0x80}},
                       {Eds::IsoSpeed, {0x48, 0x50, 0x58}},
                       {Eds::AeMode, {0, 1, 2, 3}},
                       {Eds::WhiteBalance, {0, 1, 2, 8}},
                       {Eds::ImageQuality, {0x0013FF0F, 0x0064FF0F}},
                       {Eds::BatteryLevel, {}}};
    camera.picture = QByteArray("\xFF\xD8 canon picture \xFF\xD9");
    camera.liveViewFrame = QByteArray("\xFF\xD8 evf \xFF\xD9");
    m_cameras.insert(ref, camera);
    return ref;
}

// Passing Eds::Ok removes the entry, because failure() treats a missing entry as success.
void BwSimulatedEdsSdk::failCall(const QString &call, quint32 error)
{
    if (error == Eds::Ok)
        m_failures.remove(call);
    else
        m_failures.insert(call, error);
}

bool BwSimulatedEdsSdk::usable(BwEdsRef camera) const
{
    // A camera that is still stored but disconnected counts as unusable, so most calls on it
    // answer DeviceNotFound.
    return m_cameras.contains(camera) && m_cameras.value(camera).connected;
}

void BwSimulatedEdsSdk::emitPropertyEvent(BwEdsRef ref, quint32 event, quint32 propertyId)
{
    const Camera &c = m_cameras[ref];
    if (c.propertyHandler)
        c.propertyHandler(event, propertyId, 0, c.context);
}

quint32 BwSimulatedEdsSdk::initializeSdk() { return failure(QStringLiteral("initializeSdk")); }

// Each call makes a new list reference holding a snapshot of the cameras connected at that moment.
// Connecting or disconnecting a camera later does not change lists already taken, and each list
// stays counted in liveObjects() until it is released.
quint32 BwSimulatedEdsSdk::getCameraList(BwEdsRef *list)
{
    if (const quint32 error = failure(QStringLiteral("getCameraList")))
        return error;
    *list = m_nextRef++;
    QList<BwEdsRef> connected;
    for (auto it = m_cameras.cbegin(); it != m_cameras.cend(); ++it)
        if (it->connected)
            connected.append(it.key());
    m_lists.insert(*list, connected);
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::getChildCount(BwEdsRef list, qint32 *count)
{
    if (const quint32 error = failure(QStringLiteral("getChildCount")))
        return error;
    if (!m_lists.contains(list))
        return Eds::InvalidHandle;
    *count = qint32(m_lists.value(list).size());
    return Eds::Ok;
}

// This call has no scripted failure. An unknown list reads as empty, so every index is rejected
// with InvalidHandle.
quint32 BwSimulatedEdsSdk::getChildAtIndex(BwEdsRef list, qint32 index, BwEdsRef *child)
{
    const QList<BwEdsRef> cameras = m_lists.value(list);
    if (index < 0 || index >= cameras.size())
        return Eds::InvalidHandle;
    *child = cameras.at(index);
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::release(BwEdsRef ref)
{
    // The maps are tried in order and the first removal ends the search. Camera and item
    // references cannot be released here and answer InvalidHandle.
    if (m_lists.remove(ref) || m_streams.remove(ref) || m_evfImages.remove(ref))
        return Eds::Ok;
    return Eds::InvalidHandle;
}

quint32 BwSimulatedEdsSdk::openSession(BwEdsRef camera)
{
    if (const quint32 error = failure(QStringLiteral("openSession")))
        return error;
    if (!usable(camera))
        return Eds::DeviceNotFound;
    m_cameras[camera].sessionOpen = true;
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::closeSession(BwEdsRef camera)
{
    if (!usable(camera))
        return Eds::DeviceNotFound;
    m_cameras[camera].sessionOpen = false;
    return Eds::Ok;
}

// All three handler setters write the same per-camera context pointer, so every handler is later
// called with the context from the most recent setter.
quint32 BwSimulatedEdsSdk::setObjectEventHandler(BwEdsRef camera, quint32, BwEdsObjectEventHandler handler,
                                                 void *context)
{
    m_cameras[camera].objectHandler = handler;
    m_cameras[camera].context = context;
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::setPropertyEventHandler(BwEdsRef camera, quint32, BwEdsPropertyEventHandler handler,
                                                   void *context)
{
    m_cameras[camera].propertyHandler = handler;
    m_cameras[camera].context = context;
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::setCameraStateEventHandler(BwEdsRef camera, quint32, BwEdsStateEventHandler handler,
                                                      void *context)
{
    m_cameras[camera].stateHandler = handler;
    m_cameras[camera].context = context;
    // The handler and context are stored before the scripted error is checked, so they stay
    // installed even when this call reports failure.
    return failure(QStringLiteral("setCameraStateEventHandler"));
}

quint32 BwSimulatedEdsSdk::getDeviceInfo(BwEdsRef camera, DeviceInfo *info)
{
    if (const quint32 error = failure(QStringLiteral("getDeviceInfo")))
        return error;
    if (!usable(camera))
        return Eds::DeviceNotFound;
    info->description = m_cameras.value(camera).description;
    info->portName = "usb:sim";
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::getPropertyData(BwEdsRef ref, quint32 propertyId, qint32, quint32 size, void *data)
{
    if (const quint32 error = failure(QStringLiteral("getPropertyData")))
        return error;
    if (!usable(ref))
        return Eds::DeviceNotFound;
    const Camera &c = m_cameras[ref];
    // The body ID is written as a string into the caller's buffer. The buffer is zeroed first,
    // then at most size-1 bytes are copied, so the text ends with a zero. For example, a 10-byte
    // serial read into an 8-byte buffer gives 7 characters and a terminator.
    if (propertyId == Eds::BodyIdEx) {
        std::memset(data, 0, size);
        std::memcpy(data, c.serial.constData(), qMin<size_t>(size - 1, size_t(c.serial.size())));
        return Eds::Ok;
    }
    // Every other property is a 4-byte value, and only properties present in the camera's values
    // map can be read. The set is fixed by addCamera or by a test through camera().
    if (!c.values.contains(propertyId) || size != 4)
        return Eds::PropertiesUnavailable;
    const quint32 value = c.values.value(propertyId);
    std::memcpy(data, &value, 4);
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::setPropertyData(BwEdsRef ref, quint32 propertyId, qint32, quint32 size, const void *data)
{
    if (const quint32 error = failure(QStringLiteral("setPropertyData")))
        return error;
    if (!usable(ref))
        return Eds::DeviceNotFound;
    Camera &c = m_cameras[ref];
    if (!c.values.contains(propertyId) || size != 4)
        return Eds::PropertiesUnavailable;
    quint32 value = 0;
    // The 4 bytes are copied in host byte order, matching getPropertyData, so a value written here
    // reads back unchanged.
    std::memcpy(&value, data, 4);
    c.values[propertyId] = value;
    // The change event is posted to the event loop so that it arrives after setPropertyData
    // returns, the way a real camera would report it. The contains() check skips the event if the
    // camera is no longer in the map.
    QTimer::singleShot(0, [this, ref, propertyId] {
        if (m_cameras.contains(ref))
            emitPropertyEvent(ref, Eds::PropertyChanged, propertyId);
    });
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::getPropertyDesc(BwEdsRef ref, quint32 propertyId, PropertyDesc *desc)
{
    if (const quint32 error = failure(QStringLiteral("getPropertyDesc")))
        return error;
    if (!usable(ref))
        return Eds::DeviceNotFound;
    // An unknown property gives an empty element list with Ok, not an error. BatteryLevel is set
    // up with an explicitly empty list.
    desc->elements = m_cameras.value(ref).elements.value(propertyId);
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::sendCommand(BwEdsRef camera, quint32 command, qint32 parameter)
{
    if (const quint32 error = failure(QStringLiteral("sendCommand")))
        return error;
    if (!usable(camera))
        return Eds::DeviceNotFound;
    // The command is logged before its effect, so sentCommands() lists it even when it is not
    // TakePicture.
    m_commands.append({command, parameter});
    if (command == Eds::TakePicture) {
        const BwEdsRef item = m_nextRef++;
        m_items.insert(item, {m_cameras[camera].pictureName, m_cameras[camera].picture});
        // The announcing event depends on the camera's SaveTo value. With the default of 1, the
        // handler receives DirItemCreated, and with 2 it receives DirItemRequestTransfer.
        const quint32 event = m_cameras[camera].values.value(Eds::SaveTo) == 2 ? Eds::DirItemRequestTransfer
                                                                              : Eds::DirItemCreated;
        // The item event is delivered from the event loop. If no object handler has been set, the
        // picture is stored but never announced.
        QTimer::singleShot(0, [this, camera, item, event] {
            const Camera &c = m_cameras[camera];
            if (c.objectHandler)
                c.objectHandler(event, item, c.context);
        });
    }
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::getDirectoryItemInfo(BwEdsRef item, DirectoryItemInfo *info)
{
    if (const quint32 error = failure(QStringLiteral("getDirectoryItemInfo")))
        return error;
    if (!m_items.contains(item))
        return Eds::InvalidHandle;
    info->size = quint32(m_items.value(item).data.size());
    info->fileName = m_items.value(item).name;
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::createMemoryStream(quint64, BwEdsRef *stream)
{
    if (const quint32 error = failure(QStringLiteral("createMemoryStream")))
        return error;
    *stream = m_nextRef++;
    m_streams.insert(*stream, QByteArray());
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::download(BwEdsRef item, quint64 size, BwEdsRef stream)
{
    if (const quint32 error = failure(QStringLiteral("download")))
        return error;
    if (!m_items.contains(item) || !m_streams.contains(stream))
        return Eds::InvalidHandle;
    // Copies only the first `size` bytes of the picture. A size larger than the picture gives the
    // whole picture.
    m_streams[stream] = m_items.value(item).data.left(qint64(size));
    return Eds::Ok;
}

// Items are not removed on completion, so the same item can be downloaded again.
quint32 BwSimulatedEdsSdk::downloadComplete(BwEdsRef item) { return m_items.contains(item) ? Eds::Ok : Eds::InvalidHandle; }

quint32 BwSimulatedEdsSdk::getPointer(BwEdsRef stream, const char **pointer)
{
    if (!m_streams.contains(stream))
        return Eds::InvalidHandle;
    *pointer = m_streams[stream].constData();
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::getLength(BwEdsRef stream, quint64 *length)
{
    if (!m_streams.contains(stream))
        return Eds::InvalidHandle;
    *length = quint64(m_streams.value(stream).size());
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::createEvfImageRef(BwEdsRef stream, BwEdsRef *evfImage)
{
    if (!m_streams.contains(stream))
        return Eds::InvalidHandle;
    *evfImage = m_nextRef++;
    m_evfImages.insert(*evfImage, stream);
    return Eds::Ok;
}

quint32 BwSimulatedEdsSdk::downloadEvfImage(BwEdsRef camera, BwEdsRef evfImage)
{
    if (!usable(camera) || !m_evfImages.contains(evfImage))
        return Eds::InvalidHandle;
    // Live view frames are handed out only while the camera's EvfOutputDevice value includes the
    // EvfOutputToPc bit. Until a test or caller sets that, the call answers ObjectNotReady.
    if (!(m_cameras.value(camera).values.value(Eds::EvfOutputDevice) & Eds::EvfOutputToPc))
        return Eds::ObjectNotReady;
    // The frame is written into the stream the live-view reference was created from, so the caller
    // reads it with getPointer and getLength on that stream.
    m_streams[m_evfImages.value(evfImage)] = m_cameras.value(camera).liveViewFrame;
    return Eds::Ok;
}
