/*
 * This is the Canon driver, built on BwEdsSdk. openSession opens the camera's session and
 * registers three callbacks with this driver as their context. It then creates a property object
 * for each supported setting, and these are later looked up in m_settings by property id. The
 * callbacks find the driver again and forward to edsEvent, edsPropertyEvent and edsStateEvent: new
 * directory items enter the base image path, and property events refresh the matching setting.
 * Most SDK calls log a failure through logError and return a neutral value. The destructor
 * unregisters the callbacks before deleting the settings.
 */
#include "camera/bwcameracontrolcanon.h"

#include "camera/bwcameracodenames.h"
#include "camera/bwcanoncameraproperty.h"

#include <QDebug>

namespace {

BwCameraControlCanon *driverOf(void *context)
{
    // context is the pointer given at registration; a QObject that is not a Canon driver yields
    // null, and the event is dropped with a debug line.
    auto *driver = qobject_cast<BwCameraControlCanon *>(static_cast<QObject *>(context));
    if (!driver)
        qDebug() << "Unknown source";
    return driver;
}

quint32 handleObjectEvent(quint32 event, BwEdsRef ref, void *context)
{
    if (BwCameraControlCanon *driver = driverOf(context))
        driver->edsEvent(event, ref);
    // The SDK is always answered with Ok, whether or not a driver was found.
    return Eds::Ok;
}

quint32 handlePropertyEvent(quint32 event, quint32 propertyId, quint32 parameter, void *context)
{
    if (BwCameraControlCanon *driver = driverOf(context))
        driver->edsPropertyEvent(event, propertyId, parameter);
    return Eds::Ok;
}

quint32 handleStateEvent(quint32 event, quint32 parameter, void *context)
{
    if (BwCameraControlCanon *driver = driverOf(context))
        driver->edsStateEvent(event, parameter);
    return Eds::Ok;
}

QString hex(quint64 value) { return QString::number(value, 16); }

} // namespace

BwCameraControlCanon::BwCameraControlCanon(BwEdsSdk *sdk, BwEdsRef camera) : m_sdk(sdk), m_camera(camera)
{
    m_settingChangeGuard = false;
}

BwCameraControlCanon::~BwCameraControlCanon()
{
    // No callback may reach this driver once it is gone.
    m_sdk->setObjectEventHandler(m_camera, Eds::ObjectAll, nullptr, nullptr);
    m_sdk->setPropertyEventHandler(m_camera, Eds::PropertyAll, nullptr, nullptr);
    m_sdk->setCameraStateEventHandler(m_camera, Eds::StateAll, nullptr, nullptr);
    // The settings are deleted only after no callback can reach them any more.
    deleteSettings();
}

QString BwCameraControlCanon::edsErrorText(quint32 code) { return edsErrorStr(code); }

void BwCameraControlCanon::logError(quint32 code) { emit errorLog(QStringLiteral("Error: %1").arg(edsErrorStr(code))); }

void BwCameraControlCanon::registerSetting(quint32 propertyId, BwCanonCameraProperty *setting)
{
    // Registering a different object for an id deletes the old one; registering the same pointer
    // again keeps it.
    if (BwCanonCameraProperty *old = m_settings.value(propertyId); old && old != setting)
        delete old;
    m_settings.insert(propertyId, setting);
}

void BwCameraControlCanon::deleteSettings()
{
    // The map is copied and cleared before deleting, so any lookup made during deletion finds no
    // entry.
    const auto settings = m_settings;
    m_settings.clear();
    qDeleteAll(settings);
}

BwCameraProperty *BwCameraControlCanon::setting(quint32 id) const { return m_settings.value(id); }

QString BwCameraControlCanon::getProtocol() { return tr("Canon"); }

int BwCameraControlCanon::openSession()
{
    // Settings from an earlier session are dropped before the new ones are built.
    deleteSettings();
    const quint32 result = m_sdk->openSession(m_camera);
    // InternalError is treated like success, and registration continues.
    if (result != Eds::Ok && result != Eds::InternalError) {
        logError(result);
        return 1;
    }
    const quint32 registrations[] = {
        m_sdk->setObjectEventHandler(m_camera, Eds::ObjectAll, handleObjectEvent, this),
        m_sdk->setPropertyEventHandler(m_camera, Eds::PropertyAll, handlePropertyEvent, this),
        m_sdk->setCameraStateEventHandler(m_camera, Eds::StateAll, handleStateEvent, this),
    };
    // Registration failures are only logged; the session is still reported as opened.
    for (quint32 error : registrations)
        if (error != Eds::Ok)
            logError(error);
    new BwCanonCameraPropertyBattery(this, Eds::BatteryLevel);
    new BwCanonCameraPropertyAperature(this, Eds::Av);
    new BwCanonCameraPropertyShutter(this, Eds::Tv);
    new BwCanonCameraPropertyIso(this, Eds::IsoSpeed);
    new BwCanonCameraPropertyProgramMode(this, Eds::AeMode);
    new BwCanonCameraPropertyWB(this, Eds::WhiteBalance);
    new BwCanonCameraPropertyImageFormat(this, Eds::ImageQuality);
    // update() is called on every registered setting once all of them exist.
    for (BwCanonCameraProperty *s : std::as_const(m_settings))
        s->update();
    return 0;
}

int BwCameraControlCanon::closeSession()
{
    deleteSettings();
    // A nonzero code is an error, but closeSession returns 0 either way.
    if (const quint32 error = m_sdk->closeSession(m_camera))
        logError(error);
    return 0;
}

void BwCameraControlCanon::getDeviceInfo()
{
    BwEdsSdk::DeviceInfo info;
    m_manufacturer = QStringLiteral("Canon");
    if (const quint32 error = m_sdk->getDeviceInfo(m_camera, &info)) {
        logError(error);
        m_model = QStringLiteral("???");
    } else {
        m_model = QString::fromLocal8Bit(info.description);
        emit messageLog(QStringLiteral("Device description: %1").arg(m_model));
        emit messageLog(QStringLiteral("Manufacturer: %1").arg(m_manufacturer));
    }
    char serial[256] = {};
    // The buffer is zero-filled and at most 255 bytes are read, so byte 255 stays 0. qstrnlen then
    // stops at the first NUL.
    if (const quint32 error = m_sdk->getPropertyData(m_camera, Eds::BodyIdEx, 0, 255, serial)) {
        logError(error);
        qDebug() << "Error reading serial:" << edsErrorStr(error);
        m_serialNumber = QStringLiteral("???");
    } else {
        m_serialNumber = QString::fromUtf8(serial, qstrnlen(serial, 255));
    }
}

int BwCameraControlCanon::takeImage()
{
    if (const quint32 error = m_sdk->sendCommand(m_camera, Eds::TakePicture, 0)) {
        logError(error);
        return 2;
    }
    return 0;
}

QByteArray BwCameraControlCanon::getImage(quint64 handle)
{
    // The handle is the SDK reference to the directory item that edsEvent passed to newImageRaw.
    const BwEdsRef item = BwEdsRef(handle);
    BwEdsSdk::DirectoryItemInfo info;
    if (const quint32 error = m_sdk->getDirectoryItemInfo(item, &info)) {
        logError(error);
        return QByteArray();
    }
    BwEdsRef stream = 0;
    // The memory stream is sized to the file so the download fills it in memory.
    if (const quint32 error = m_sdk->createMemoryStream(info.size, &stream)) {
        logError(error);
        return QByteArray();
    }
    QByteArray bytes;
    const char *pointer = nullptr;
    // The download, then downloadComplete, then reading the pointer: any failure leaves bytes
    // empty. The stream is released in every case, and a 5,000,000-byte file is copied whole.
    if (const quint32 error = m_sdk->download(item, info.size, stream)) {
        logError(error);
    } else if (const quint32 error = m_sdk->downloadComplete(item)) {
        logError(error);
    } else if (m_sdk->getPointer(stream, &pointer) == Eds::Ok && pointer) {
        bytes = QByteArray(pointer, qint64(info.size));
    }
    m_sdk->release(stream);
    return bytes;
}

QString BwCameraControlCanon::getImageName(quint64 handle)
{
    BwEdsSdk::DirectoryItemInfo info;
    if (const quint32 error = m_sdk->getDirectoryItemInfo(BwEdsRef(handle), &info)) {
        logError(error);
        return QStringLiteral("unknown");
    }
    return QString::fromLocal8Bit(info.fileName);
}

bool BwCameraControlCanon::setSaveToRam(bool toRam)
{
    const quint32 target = toRam ? 2 : 1; // host : camera
    if (const quint32 error = m_sdk->setPropertyData(m_camera, Eds::SaveTo, 0, 4, &target)) {
        logError(error);
        return false;
    }
    return true;
}

bool BwCameraControlCanon::readEvfOutput(quint32 *value)
{
    return m_sdk->getPropertyData(m_camera, Eds::EvfOutputDevice, 0, 4, value) == Eds::Ok;
}

bool BwCameraControlCanon::inLiveView()
{
    quint32 device = 0;
    // Live view is on when the EVF output device has the PC bit set; a failed read counts as off.
    return readEvfOutput(&device) && (device & Eds::EvfOutputToPc);
}

bool BwCameraControlCanon::hasLiveView()
{
    quint32 device = 0;
    // Live view is available whenever the output-device property can be read, whatever its value.
    return readEvfOutput(&device);
}

void BwCameraControlCanon::startLiveView()
{
    quint32 device = 0;
    if (const quint32 error = m_sdk->getPropertyData(m_camera, Eds::EvfOutputDevice, 0, 4, &device)) {
        logError(error);
        return;
    }
    // Only the PC bit is added, so other output devices keep their state.
    device |= Eds::EvfOutputToPc;
    if (const quint32 error = m_sdk->setPropertyData(m_camera, Eds::EvfOutputDevice, 0, 4, &device))
        logError(error);
}

void BwCameraControlCanon::stopLiveView()
{
    // A failure of this first command is only logged, and the PC bit is still cleared.
    if (const quint32 error = m_sdk->sendCommand(m_camera, Eds::EvfAf, 0))
        logError(error);
    quint32 device = 0;
    if (const quint32 error = m_sdk->getPropertyData(m_camera, Eds::EvfOutputDevice, 0, 4, &device)) {
        logError(error);
        return;
    }
    device &= ~Eds::EvfOutputToPc;
    if (const quint32 error = m_sdk->setPropertyData(m_camera, Eds::EvfOutputDevice, 0, 4, &device))
        logError(error);
}

bool BwCameraControlCanon::requestLiveViewImage()
{
    BwEdsRef stream = 0;
    BwEdsRef evf = 0;
    // Each step runs only after the previous one succeeded; whatever references were created are
    // released below, however far it got.
    if (m_sdk->createMemoryStream(0, &stream) == Eds::Ok && m_sdk->createEvfImageRef(stream, &evf) == Eds::Ok &&
        m_sdk->downloadEvfImage(m_camera, evf) == Eds::Ok) {
        quint64 length = 0;
        const char *pointer = nullptr;
        if (m_sdk->getLength(stream, &length) == Eds::Ok && m_sdk->getPointer(stream, &pointer) == Eds::Ok && pointer)
            emit newLiveViewImage(QByteArray(pointer, qint64(length)));
    }
    if (evf)
        m_sdk->release(evf);
    if (stream)
        m_sdk->release(stream);
    // Always true, even when no image came.
    return true;
}

void BwCameraControlCanon::autoFocus()
{
    if (const quint32 error = m_sdk->sendCommand(m_camera, Eds::EvfAf, 1))
        logError(error);
}

// The result of the keep-alive command is ignored.
void BwCameraControlCanon::keepAlive() { m_sdk->sendCommand(m_camera, Eds::ExtendShutDownTimer, 0); }

qint32 BwCameraControlCanon::lensDriveParameter(bool far, unsigned int steps)
{
    // The step size comes from steps: under 10 gives 1, under 100 gives 2, otherwise 3, and far
    // adds 0x8000. For example, far with 50 steps gives 0x8002, and near with 5 gives 1.
    const qint32 size = steps < 10 ? 1 : steps < 100 ? 2 : 3;
    return far ? 0x8000 + size : size;
}

void BwCameraControlCanon::manualFocus(bool far, unsigned int steps)
{
    // If this command fails, the lens is not driven.
    if (const quint32 error = m_sdk->sendCommand(m_camera, Eds::EvfAf, 0)) {
        logError(error);
        return;
    }
    if (const quint32 error = m_sdk->sendCommand(m_camera, Eds::DriveLensEvf, lensDriveParameter(far, steps)))
        logError(error);
}

bool BwCameraControlCanon::isBusy() { return false; }

BwCameraProperty *BwCameraControlCanon::battery() { return setting(Eds::BatteryLevel); }
BwCameraProperty *BwCameraControlCanon::aperature() { return setting(Eds::Av); }
BwCameraProperty *BwCameraControlCanon::shutter() { return setting(Eds::Tv); }
BwCameraProperty *BwCameraControlCanon::iso() { return setting(Eds::IsoSpeed); }
BwCameraProperty *BwCameraControlCanon::programMode() { return setting(Eds::AeMode); }
BwCameraProperty *BwCameraControlCanon::whiteBalance() { return setting(Eds::WhiteBalance); }
BwCameraProperty *BwCameraControlCanon::imageFormat() { return setting(Eds::ImageQuality); }

void BwCameraControlCanon::edsEvent(quint32 event, BwEdsRef ref)
{
    emit debugLog(QStringLiteral("EDS Event: 0x%1,0x%2").arg(hex(event), hex(ref)));
    // Only these three directory-item events pass the reference to newImageRaw, which queues it or
    // downloads it.
    if (event == Eds::DirItemCreated || event == Eds::DirItemRequestTransfer || event == Eds::DirItemRequestTransferDT)
        newImageRaw(ref);
}

void BwCameraControlCanon::edsPropertyEvent(quint32 event, quint32 propertyId, quint32 parameter)
{
    emit debugLog(QStringLiteral("EDS Property Event: 0x%1, 0x%2, 0x%3").arg(hex(event), hex(propertyId), hex(parameter)));
    BwCanonCameraProperty *s = m_settings.value(propertyId);
    if (!s)
        return;
    // Events for ids without a setting end after the log line. PropertyChanged calls checkChanges,
    // and PropertyDescChanged calls update.
    if (event == Eds::PropertyChanged)
        s->checkChanges();
    else if (event == Eds::PropertyDescChanged)
        s->update();
}

void BwCameraControlCanon::edsStateEvent(quint32 event, quint32 parameter)
{
    emit debugLog(QStringLiteral("EDS State Event: 0x%1, 0x%2").arg(hex(event), hex(parameter)));
    qDebug() << "EDS State Event: " << event << "," << parameter;
}

void BwCameraControlCanon::pollEvents()
{
    // This runs on every poll-timer tick. With the base 100 ms interval, resetting to 100 sends a
    // keep-alive about every 10 seconds once the countdown has first run out.
    if (--m_keepAliveCountdown <= 0) {
        m_keepAliveCountdown = 100;
        keepAlive();
    }
}
