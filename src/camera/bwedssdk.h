/*
 * Declares the abstract interface to the Canon camera layer, together with the numeric ids of the
 * errors, properties, commands and events the driver and the scan use. Every call returns its
 * result through pointer out-parameters and its status as the return value. Objects such as the
 * camera list, cameras, directory items, memory streams and live-view images are all passed as
 * BwEdsRef. The scan uses the sequence getCameraList, getChildCount, getChildAtIndex and finally
 * release on the list. Downloads go into a stream created by createMemoryStream, whose bytes are
 * then reached through getPointer and getLength.
 */
#pragma once

#include <QByteArray>
#include <QList>

// The Canon camera layer the Canon driver and the camera scan call: one
// function per operation they use, each answering an error code (0 means
// success). References are opaque numbers (0 means none); the same camera
// keeps the same reference from scan to scan. Callbacks run on the GUI
// thread.
using BwEdsRef = quintptr;
using BwEdsObjectEventHandler = quint32 (*)(quint32 event, BwEdsRef ref, void *context);
using BwEdsPropertyEventHandler = quint32 (*)(quint32 event, quint32 propertyId, quint32 parameter, void *context);
using BwEdsStateEventHandler = quint32 (*)(quint32 event, quint32 parameter, void *context);

namespace Eds {

// Eds::Ok is 0, so it can be compared directly with any call's return value. The scan sets
// DeviceNotFound itself when the list is empty.
enum Error : quint32 { Ok = 0x0000, InternalError = 0x0002, NotSupported = 0x0007, DeviceNotFound = 0x0080,
                       DeviceBusy = 0x0081, InvalidHandle = 0x0061, PropertiesUnavailable = 0x0050,
                       ObjectNotReady = 0xA102 };

// Ids passed as propertyId to getPropertyData, setPropertyData and getPropertyDesc, and passed
// back as the second argument of a property event handler.
enum Property : quint32 {
    ImageQuality = 0x0100,
    WhiteBalance = 0x0106,
    BatteryLevel = 0x0008,
    SaveTo = 0x000B,
    BodyIdEx = 0x0015,
    AeMode = 0x0400,
    IsoSpeed = 0x0402,
    Av = 0x0405,
    Tv = 0x0406,
    EvfOutputDevice = 0x0500,
};

// Codes passed to sendCommand, each together with its own parameter.
enum Command : quint32 { TakePicture = 0x0000, ExtendShutDownTimer = 0x0001, EvfAf = 0x0102, DriveLensEvf = 0x0103 };

// Ids given to the set...EventHandler calls and passed back as the first argument of the matching
// handler.
enum Event : quint32 {
    ObjectAll = 0x0200,
    DirItemCreated = 0x0204,
    DirItemRequestTransfer = 0x0208,
    DirItemRequestTransferDT = 0x0209,
    PropertyAll = 0x0100,
    PropertyChanged = 0x0101,
    PropertyDescChanged = 0x0102,
    StateAll = 0x0300,
};

constexpr quint32 EvfOutputToPc = 2;

} // namespace Eds

class BwEdsSdk
{
public:
    // Filled by getDeviceInfo for a camera reference.
    struct DeviceInfo
    {
        QByteArray portName;
        QByteArray description;
        quint32 deviceSubType = 0;
    };
    // Filled by getPropertyDesc; elements holds the allowed values of the property.
    struct PropertyDesc
    {
        qint32 form = 0;
        qint32 access = 0;
        QList<qint32> elements; // at most 128
    };
    // Filled by getDirectoryItemInfo for an item reference.
    struct DirectoryItemInfo
    {
        quint32 size = 0;
        bool isFolder = false;
        quint32 groupId = 0;
        quint32 option = 0;
        QByteArray fileName;
    };

    // Virtual, so deleting through a BwEdsSdk pointer also runs the destructor of the
    // implementation.
    virtual ~BwEdsSdk() = default;

    virtual quint32 initializeSdk() = 0;
    virtual quint32 getCameraList(BwEdsRef *list) = 0;
    virtual quint32 getChildCount(BwEdsRef list, qint32 *count) = 0;
    virtual quint32 getChildAtIndex(BwEdsRef list, qint32 index, BwEdsRef *child) = 0;
    virtual quint32 release(BwEdsRef ref) = 0;
    virtual quint32 openSession(BwEdsRef camera) = 0;
    virtual quint32 closeSession(BwEdsRef camera) = 0;
    virtual quint32 setObjectEventHandler(BwEdsRef camera, quint32 event, BwEdsObjectEventHandler handler,
                                          void *context) = 0;
    virtual quint32 setPropertyEventHandler(BwEdsRef camera, quint32 event, BwEdsPropertyEventHandler handler,
                                            void *context) = 0;
    virtual quint32 setCameraStateEventHandler(BwEdsRef camera, quint32 event, BwEdsStateEventHandler handler,
                                               void *context) = 0;
    virtual quint32 getDeviceInfo(BwEdsRef camera, DeviceInfo *info) = 0;
    // size is the byte count of data. The caller's buffer must hold at least that many bytes,
    // whether reading or writing.
    virtual quint32 getPropertyData(BwEdsRef ref, quint32 propertyId, qint32 parameter, quint32 size,
                                    void *data) = 0;
    virtual quint32 setPropertyData(BwEdsRef ref, quint32 propertyId, qint32 parameter, quint32 size,
                                    const void *data) = 0;
    virtual quint32 getPropertyDesc(BwEdsRef ref, quint32 propertyId, PropertyDesc *desc) = 0;
    virtual quint32 sendCommand(BwEdsRef camera, quint32 command, qint32 parameter) = 0;
    virtual quint32 getDirectoryItemInfo(BwEdsRef item, DirectoryItemInfo *info) = 0;
    virtual quint32 createMemoryStream(quint64 size, BwEdsRef *stream) = 0;
    virtual quint32 download(BwEdsRef item, quint64 size, BwEdsRef stream) = 0;
    virtual quint32 downloadComplete(BwEdsRef item) = 0;
    virtual quint32 getPointer(BwEdsRef stream, const char **pointer) = 0;
    virtual quint32 getLength(BwEdsRef stream, quint64 *length) = 0;
    virtual quint32 createEvfImageRef(BwEdsRef stream, BwEdsRef *evfImage) = 0;
    virtual quint32 downloadEvfImage(BwEdsRef camera, BwEdsRef evfImage) = 0;
};
