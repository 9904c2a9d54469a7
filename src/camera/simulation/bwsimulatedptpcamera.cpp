/*
 * Simulates a PTP camera in memory, shared through shared_ptr between a test and the links that
 * talk to it. A mutex guards all state because links can run on another thread. handle() records
 * each transaction, applies a scripted unplug or failure, and otherwise lets answer() build the
 * reply. Events reach the host in two ways: through an interrupt queue that links drain with
 * takeEvent(), or through a Nikon event list returned by NikonGetEvent. create() builds a ready
 * camera whose identity, operations and properties depend on the vendor.
 */
#include "camera/simulation/bwsimulatedptpcamera.h"

#include "camera/bwptpdata.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QThread>

namespace {

// Writes a PTP array: a 32-bit count, then each 16-bit code. For example, three codes take 4 + 6 =
// 10 bytes.
void appendArray(QByteArray &bytes, const QList<quint16> &codes)
{
    bwAppendUint32(bytes, quint32(codes.size()));
    for (quint16 code : codes)
        bwAppendUint16(bytes, code);
}

// Makes a small real JPEG: the image is filled with the color and a white rectangle of half the
// size is drawn in the middle. For 320x240, the rectangle is 160x120 at (80,60).
QByteArray jpegOf(const QColor &color, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.fillRect(width / 4, height / 4, width / 2, height / 2, Qt::white);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

// An enumeration-form property whose factory default equals its starting value. Only values in the
// list are accepted by SetDevicePropValue.
BwSimulatedPtpCamera::Property enumProperty(quint16 type, const QVariant &value, const QList<QVariant> &values,
                                            bool writable = true)
{
    BwSimulatedPtpCamera::Property p;
    p.type = type;
    p.writable = writable;
    p.form = 2;
    p.factoryDefault = value;
    p.value = value;
    p.values = values;
    return p;
}

// A property without a form, value 0.
BwSimulatedPtpCamera::Property plainProperty(quint16 type, bool writable)
{
    BwSimulatedPtpCamera::Property p;
    p.type = type;
    p.writable = writable;
    p.factoryDefault = 0;
    p.value = 0;
    return p;
}

} // namespace

std::shared_ptr<BwSimulatedPtpCamera> BwSimulatedPtpCamera::create(Ptp::Vendor vendor)
{
    auto camera = std::make_shared<BwSimulatedPtpCamera>();
    // These operations are supported by every vendor. The vendor branches below add their own
    // vendor-specific operations.
    QList<quint16> operations = {Ptp::GetDeviceInfo,     Ptp::OpenSession,        Ptp::CloseSession,
                                 Ptp::GetObjectInfo,     Ptp::GetObject,          Ptp::InitiateCapture,
                                 Ptp::GetDevicePropDesc, Ptp::GetDevicePropValue, Ptp::SetDevicePropValue};
    if (vendor == Ptp::Nikon) {
        camera->setIdentity(QStringLiteral("Nikon Corporation"), QStringLiteral("Sim 90"), QStringLiteral("V1.00"),
                            QStringLiteral("3001234"));
        operations << Ptp::NikonInitiateCaptureRecInSdram << Ptp::NikonAfDrive << Ptp::NikonGetEvent
                   << Ptp::NikonDeviceReady << Ptp::NikonAfAndCaptureRecInSdram << Ptp::NikonStartLiveView
                   << Ptp::NikonEndLiveView << Ptp::NikonGetLiveViewImage << Ptp::NikonMfDrive;
    } else if (vendor == Ptp::Canon) {
        camera->setIdentity(QStringLiteral("Canon"), QStringLiteral("Canon Model 50"), QStringLiteral("3-1.0.3"),
                            QStringLiteral("0420101234"));
        operations << Ptp::CanonRemoteRelease << Ptp::CanonSetDevicePropValueEx << Ptp::CanonResetUILock
                   << Ptp::CanonRequestDevPropValue << Ptp::CanonDoAf << Ptp::CanonGetEvfImage;
    } else {
        camera->setIdentity(QStringLiteral("Acme Optics"), QStringLiteral("PTP Cam 1"), QStringLiteral("1.0"),
                            QStringLiteral("A-0001"));
    }
    camera->setOperations(operations);
    camera->setEvents({Ptp::ObjectAdded, Ptp::DevicePropChanged, Ptp::CaptureComplete});
    camera->setCaptureFormats({0x3801});

    // Battery uses the range form, 0 to 100 in steps of 1, and is read-only. Its current value of
    // 80 differs from its factory default of 100.
    Property battery;
    battery.type = 0x0002;
    battery.writable = false;
    battery.form = 1;
    battery.value = 80;
    battery.factoryDefault = 100;
    battery.minimum = 0;
    battery.maximum = 100;
    battery.step = 1;
    camera->setProperty(Ptp::BatteryLevel, battery);
    camera->setProperty(Ptp::FNumber, enumProperty(0x0004, 560, {1100, 800, 560, 400, 280}));
    camera->setProperty(Ptp::ExposureTime, enumProperty(0x0006, 80, {25000, 2500, 250, 80, 40, 1}));
    camera->setProperty(Ptp::ExposureIndex, enumProperty(0x0004, 200, {100, 200, 400, 800}));
    camera->setProperty(Ptp::ExposureProgramMode, enumProperty(0x0004, 1, {1, 2, 3, 4}));
    camera->setProperty(Ptp::WhiteBalance, enumProperty(0x0004, 2, {2, 4, 5, 6, 7, 0x8010, 0x8012}));
    // Read-only, with a single allowed value.
    camera->setProperty(Ptp::FocalLength, enumProperty(0x0006, 5000, {5000}, false));
    // The string-typed property, so its value and list are strings rather than numbers.
    camera->setProperty(Ptp::ImageSize, enumProperty(0xFFFF, QStringLiteral("4288x2848"),
                                                     {QStringLiteral("4288x2848"), QStringLiteral("2144x1424")}));
    camera->setProperty(Ptp::CompressionSetting, enumProperty(0x0002, 2, {0, 1, 2, 4, 7}));
    if (vendor == Ptp::Nikon) {
        camera->setProperty(Ptp::NikonRecordingMedia, enumProperty(0x0002, 0, {0, 1}));
        camera->setProperty(Ptp::NikonExposureIndicateStatus, enumProperty(0x0001, 0, {-6, -3, 0, 3, 6}, false));
        // The last argument keeps these properties out of the device info's property list. They
        // can still be described and read.
        camera->setProperty(Ptp::NikonLiveViewProhibitionCondition, plainProperty(0x0006, false), false);
        camera->setProperty(Ptp::NikonLiveViewStatus, plainProperty(0x0002, false), false);
    }
    if (vendor == Ptp::Canon)
        camera->setProperty(Ptp::CanonEvfOutputDevice, plainProperty(0x0006, true), false);

    // Every capture stores a copy of this object under a new handle.
    camera->setCaptureObject({QStringLiteral("DSC_0001.JPG"), 0x3801, jpegOf(QColor(40, 90, 160), 320, 240)});
    camera->setLiveViewFrame(jpegOf(QColor(160, 90, 40), 160, 120));
    return camera;
}

void BwSimulatedPtpCamera::setIdentity(const QString &manufacturer, const QString &model, const QString &version,
                                       const QString &serial)
{
    QMutexLocker lock(&m_mutex);
    m_manufacturer = manufacturer;
    m_model = model;
    m_version = version;
    m_serial = serial;
}

void BwSimulatedPtpCamera::setOperations(const QList<quint16> &operations)
{
    QMutexLocker lock(&m_mutex);
    m_operations = operations;
}

void BwSimulatedPtpCamera::setEvents(const QList<quint16> &events)
{
    QMutexLocker lock(&m_mutex);
    m_events = events;
}

void BwSimulatedPtpCamera::setCaptureFormats(const QList<quint16> &formats)
{
    QMutexLocker lock(&m_mutex);
    m_captureFormats = formats;
}

void BwSimulatedPtpCamera::setRawDeviceInfo(const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    m_rawDeviceInfo = bytes;
}

// Inserting replaces any earlier definition. The listed flag only decides whether the code appears
// in the device info's property list, and adding the same code twice does not list it twice.
void BwSimulatedPtpCamera::setProperty(quint16 code, const Property &property, bool listed)
{
    QMutexLocker lock(&m_mutex);
    m_properties.insert(code, property);
    if (!listed)
        m_listedProperties.removeAll(code);
    else if (!m_listedProperties.contains(code))
        m_listedProperties.append(code);
}

// Simulates a change made on the camera itself. Unknown codes are ignored, and a known code queues
// DevicePropChanged so the host rereads it.
void BwSimulatedPtpCamera::changePropertyValue(quint16 code, const QVariant &value)
{
    QMutexLocker lock(&m_mutex);
    if (!m_properties.contains(code))
        return;
    m_properties[code].value = value;
    m_interruptEvents.enqueue({Ptp::DevicePropChanged, {code}});
}

QVariant BwSimulatedPtpCamera::propertyValue(quint16 code) const
{
    QMutexLocker lock(&m_mutex);
    return m_properties.value(code).value;
}

// Handles count up from the shared counter that captures also use. Only an announced object gets
// an ObjectAdded interrupt event.
quint32 BwSimulatedPtpCamera::addObject(const Object &object, bool announce)
{
    QMutexLocker lock(&m_mutex);
    const quint32 handle = m_nextHandle++;
    m_objects.insert(handle, object);
    if (announce)
        m_interruptEvents.enqueue({Ptp::ObjectAdded, {handle}});
    return handle;
}

BwSimulatedPtpCamera::Object BwSimulatedPtpCamera::object(quint32 handle) const
{
    QMutexLocker lock(&m_mutex);
    return m_objects.value(handle);
}

int BwSimulatedPtpCamera::objectCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_objects.size());
}

void BwSimulatedPtpCamera::setCaptureObject(const Object &object)
{
    QMutexLocker lock(&m_mutex);
    m_captureObject = object;
}

void BwSimulatedPtpCamera::setLiveViewFrame(const QByteArray &jpeg, int headerSize)
{
    QMutexLocker lock(&m_mutex);
    m_liveViewFrame = jpeg;
    m_liveViewHeader = headerSize;
}

void BwSimulatedPtpCamera::queueEvent(quint16 code, quint32 parameter)
{
    QMutexLocker lock(&m_mutex);
    m_interruptEvents.enqueue({code, {parameter}});
}

// `times` counts how many calls fail. Each failing call lowers it, and a negative value never
// reaches zero, so the operation fails until the entry is replaced.
void BwSimulatedPtpCamera::failOperation(quint16 operation, quint16 response, int times)
{
    QMutexLocker lock(&m_mutex);
    m_failures.insert(operation, {response, times});
}

void BwSimulatedPtpCamera::delayOperation(quint16 operation, int milliseconds)
{
    QMutexLocker lock(&m_mutex);
    m_delays.insert(operation, milliseconds);
}

// The camera stays reachable, but from now on transactions get an empty reply and no queued event
// is handed out.
void BwSimulatedPtpCamera::unplug()
{
    QMutexLocker lock(&m_mutex);
    m_gone = true;
}

void BwSimulatedPtpCamera::unplugDuring(quint16 operation)
{
    QMutexLocker lock(&m_mutex);
    m_unplugDuring = operation;
}

bool BwSimulatedPtpCamera::gone() const
{
    QMutexLocker lock(&m_mutex);
    return m_gone;
}

bool BwSimulatedPtpCamera::sessionOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_session;
}

QList<quint16> BwSimulatedPtpCamera::receivedOperations() const
{
    QMutexLocker lock(&m_mutex);
    QList<quint16> codes;
    for (const BwPtpTransaction &t : m_received)
        codes.append(t.operation);
    return codes;
}

QList<BwPtpTransaction> BwSimulatedPtpCamera::receivedTransactions() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

void BwSimulatedPtpCamera::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
}

int BwSimulatedPtpCamera::delayFor(quint16 operation) const
{
    QMutexLocker lock(&m_mutex);
    return m_delays.value(operation);
}

bool BwSimulatedPtpCamera::unplugsDuring(quint16 operation) const
{
    QMutexLocker lock(&m_mutex);
    // Zero means no operation is scripted, so an operation code of 0 never triggers an unplug.
    return m_unplugDuring && m_unplugDuring == operation;
}

bool BwSimulatedPtpCamera::takeEvent(BwPtpEvent *event)
{
    QMutexLocker lock(&m_mutex);
    // Queued events stay in the queue after an unplug but are never delivered.
    if (m_gone || m_interruptEvents.isEmpty())
        return false;
    *event = m_interruptEvents.dequeue();
    return true;
}

// Runs each transaction through the test hooks before answering. The order is: record, gone,
// scripted unplug, scripted failure, normal answer.
BwPtpReply BwSimulatedPtpCamera::handle(const BwPtpTransaction &transaction)
{
    QMutexLocker lock(&m_mutex);
    // Recorded before any check, so transactions sent after an unplug still appear in
    // receivedOperations().
    m_received.append(transaction);
    if (m_gone)
        return BwPtpReply();
    // The scripted operation itself is the first to see the camera gone, and it gets the same
    // empty reply as every later call.
    if (m_unplugDuring && m_unplugDuring == transaction.operation) {
        m_gone = true;
        return BwPtpReply();
    }
    auto failure = m_failures.find(transaction.operation);
    // A count of zero means the scripted failures are used up. For example, failOperation(op,
    // code, 2) answers `code` twice, then the third call is answered normally.
    if (failure != m_failures.end() && failure->second != 0) {
        BwPtpReply reply;
        reply.code = failure->first;
        if (failure->second > 0)
            --failure->second;
        return reply;
    }
    return answer(transaction);
}

// Runs with the lock taken in handle(), as do the helpers it calls. Every reply starts as Ok and
// is replaced by an error where needed.
BwPtpReply BwSimulatedPtpCamera::answer(const BwPtpTransaction &t)
{
    BwPtpReply reply;
    reply.code = Ptp::Ok;
    const quint32 p0 = t.parameters.value(0);
    // The session check comes before the support check, so without a session even an unsupported
    // operation answers SessionNotOpen.
    if (t.operation != Ptp::GetDeviceInfo && t.operation != Ptp::OpenSession && !m_session) {
        reply.code = Ptp::SessionNotOpen;
        return reply;
    }
    // GetDeviceInfo is always answered, even when it is left out of the operation list.
    if (!m_operations.contains(t.operation) && t.operation != Ptp::GetDeviceInfo) {
        reply.code = Ptp::OperationNotSupported;
        return reply;
    }
    switch (t.operation) {
    case Ptp::GetDeviceInfo:
        reply.dataIn = m_rawDeviceInfo.isNull() ? deviceInfo() : m_rawDeviceInfo;
        break;
    case Ptp::OpenSession:
        // A second OpenSession reports SessionAlreadyOpen but leaves the session open.
        if (m_session)
            reply.code = Ptp::SessionAlreadyOpen;
        m_session = true;
        break;
    case Ptp::CloseSession:
        m_session = false;
        break;
    case Ptp::GetObjectInfo:
    case Ptp::GetObject:
        if (!m_objects.contains(p0)) {
            reply.code = Ptp::InvalidObjectHandle;
            break;
        }
        reply.dataIn = t.operation == Ptp::GetObject ? m_objects.value(p0).data : objectInfo(p0);
        break;
    case Ptp::InitiateCapture:
    case Ptp::CanonRemoteRelease:
        storeCapture(Ptp::ObjectAdded, true);
        break;
    case Ptp::NikonInitiateCaptureRecInSdram:
    case Ptp::NikonAfAndCaptureRecInSdram:
        storeCapture(Ptp::NikonObjectAddedInSdram, false);
        break;
    case Ptp::GetDevicePropDesc:
        if (!m_properties.contains(quint16(p0)))
            reply.code = Ptp::DevicePropNotSupported;
        else
            reply.dataIn = propertyDescription(quint16(p0));
        break;
    case Ptp::GetDevicePropValue:
        if (!m_properties.contains(quint16(p0))) {
            reply.code = Ptp::DevicePropNotSupported;
            break;
        }
        // The live view status is refreshed from the live view flag just before it is read, so it
        // follows NikonStartLiveView and NikonEndLiveView.
        if (p0 == Ptp::NikonLiveViewStatus)
            m_properties[Ptp::NikonLiveViewStatus].value = m_liveView ? 1 : 0;
        reply.dataIn = bwEncodePtpVariant(m_properties.value(quint16(p0)).type, m_properties.value(quint16(p0)).value);
        break;
    case Ptp::SetDevicePropValue: {
        auto it = m_properties.find(quint16(p0));
        if (it == m_properties.end()) {
            reply.code = Ptp::DevicePropNotSupported;
            break;
        }
        // A read-only property is refused with 0x200F before its data is decoded.
        if (!it->writable) {
            reply.code = Ptp::Response(0x200F); // access denied
            break;
        }
        const QVariant value = bwReadPtpVariant(it->type, t.dataOut);
        // In enumeration form, the decoded value must match a listed value. For example, 300 for
        // ExposureIndex is refused, since its list holds only 100, 200, 400 and 800.
        if (it->form == 2 && !it->values.contains(value)) {
            reply.code = Ptp::InvalidDevicePropValue;
            break;
        }
        it->value = value;
        // Each accepted write is reported as DevicePropChanged, the same as a change made on the
        // camera.
        m_interruptEvents.enqueue({Ptp::DevicePropChanged, {p0}});
        break;
    }
    case Ptp::NikonGetEvent:
        reply.dataIn = nikonEvents();
        break;
    case Ptp::NikonStartLiveView:
        m_liveView = true;
        break;
    case Ptp::NikonEndLiveView:
        m_liveView = false;
        break;
    case Ptp::NikonGetLiveViewImage:
        if (!m_liveView) {
            reply.code = Ptp::Response(0xA00B); // not in live view
            break;
        }
        // The frame is preceded by m_liveViewHeader zero bytes, so a reader must skip that header
        // to reach the JPEG. For example, a header size of 8 gives 8 zeros, then the JPEG.
        reply.dataIn = QByteArray(m_liveViewHeader, '\0') + m_liveViewFrame;
        break;
    case Ptp::CanonRequestDevPropValue: {
        const Property p = m_properties.value(quint16(p0));
        // The value is sent as a 32-bit number followed by a zero word. An unknown code gives a
        // default property, so the value reads as 0.
        bwAppendUint32(reply.dataIn, p.value.toUInt());
        bwAppendUint32(reply.dataIn, 0);
        break;
    }
    case Ptp::CanonSetDevicePropValueEx: {
        // The property code is read at offset 4 and the new value at offset 8 of the outgoing
        // data. A code this camera does not know is accepted but ignored.
        const quint16 code = quint16(bwBaUint32(t.dataOut, 4));
        if (m_properties.contains(code))
            m_properties[code].value = bwBaUint32(t.dataOut, 8);
        // Writing EvfOutputDevice also turns Canon live view on or off by the value's 2 bit. For
        // example, 3 turns it on and 1 turns it off.
        m_liveView = code == Ptp::CanonEvfOutputDevice ? (bwBaUint32(t.dataOut, 8) & 2) : m_liveView;
        break;
    }
    case Ptp::CanonGetEvfImage:
        if (!m_liveView)
            reply.code = Ptp::Response(0xA102);
        else
            reply.dataIn = m_liveViewFrame;
        break;
    default:
        break; // accepted, nothing to do
    }
    return reply;
}

// Stores a copy of the capture object under a new handle. A standard capture is announced on the
// interrupt queue, while a Nikon SDRAM capture waits in the Nikon event list until NikonGetEvent
// reads it. The returned handle goes unused in answer().
quint32 BwSimulatedPtpCamera::storeCapture(quint16 announceEvent, bool viaInterrupt)
{
    const quint32 handle = m_nextHandle++;
    m_objects.insert(handle, m_captureObject);
    if (viaInterrupt)
        m_interruptEvents.enqueue({announceEvent, {handle}});
    else
        m_nikonEvents.append({announceEvent, handle});
    return handle;
}

// Encodes a 16-bit count, then a 16-bit code and 32-bit parameter for each event, and empties the
// list so each event is sent once. For example, one event takes 2 + 6 = 8 bytes.
QByteArray BwSimulatedPtpCamera::nikonEvents()
{
    QByteArray bytes;
    bwAppendUint16(bytes, quint16(m_nikonEvents.size()));
    for (const auto &event : std::as_const(m_nikonEvents)) {
        bwAppendUint16(bytes, event.first);
        bwAppendUint32(bytes, event.second);
    }
    m_nikonEvents.clear();
    return bytes;
}

// Builds the PTP DeviceInfo dataset in its standard field order, unless a raw dataset has been set
// with setRawDeviceInfo.
QByteArray BwSimulatedPtpCamera::deviceInfo() const
{
    QByteArray bytes;
    bwAppendUint16(bytes, 100);
    // The vendor extension ID is chosen by the manufacturer name's prefix, so a Nikon identity
    // gets a different ID from every other vendor.
    bwAppendUint32(bytes, m_manufacturer.startsWith(QLatin1String("Nikon")) ? 0x0A : 0x06);
    bwAppendUint16(bytes, 100);
    bytes += bwPtpString(QStringLiteral("simulated: 1.0"));
    bwAppendUint16(bytes, 0);
    appendArray(bytes, m_operations);
    appendArray(bytes, m_events);
    // Only listed properties are advertised here. Unlisted ones still answer GetDevicePropDesc and
    // GetDevicePropValue.
    appendArray(bytes, m_listedProperties);
    appendArray(bytes, m_captureFormats);
    appendArray(bytes, {0x3801, 0x3000});
    bytes += bwPtpString(m_manufacturer);
    bytes += bwPtpString(m_model);
    bytes += bwPtpString(m_version);
    bytes += bwPtpString(m_serial);
    return bytes;
}

// Writes the property description dataset. After the form byte come min, max and step for form 1,
// or a 16-bit count and the values for form 2. Any other form ends at the form byte.
QByteArray BwSimulatedPtpCamera::propertyDescription(quint16 code) const
{
    const Property p = m_properties.value(code);
    QByteArray bytes;
    bwAppendUint16(bytes, code);
    bwAppendUint16(bytes, p.type);
    bytes.append(char(p.writable ? 1 : 0));
    bytes += bwEncodePtpVariant(p.type, p.factoryDefault);
    bytes += bwEncodePtpVariant(p.type, p.value);
    bytes.append(char(p.form));
    if (p.form == 1) {
        bytes += bwEncodePtpVariant(p.type, p.minimum);
        bytes += bwEncodePtpVariant(p.type, p.maximum);
        bytes += bwEncodePtpVariant(p.type, p.step);
    } else if (p.form == 2) {
        bwAppendUint16(bytes, quint16(p.values.size()));
        for (const QVariant &v : p.values)
            bytes += bwEncodePtpVariant(p.type, v);
    }
    return bytes;
}

QByteArray BwSimulatedPtpCamera::objectInfo(quint32 handle) const
{
    const Object object = m_objects.value(handle);
    QByteArray bytes;
    bwAppendUint32(bytes, 0x00010001);                // StorageID
    bwAppendUint16(bytes, object.format);              // ObjectFormat
    bwAppendUint16(bytes, 0);                          // ProtectionStatus
    bwAppendUint32(bytes, quint32(object.data.size())); // ObjectCompressedSize
    // Pads with zeros up to the fixed 52-byte offset where the file name starts. The four fields
    // above take 12 bytes, so 40 zero bytes follow.
    bytes += QByteArray(52 - bytes.size(), '\0');       // thumbnail, image and association fields
    bytes += bwPtpString(object.name);
    bytes += bwPtpString(QStringLiteral("20261212T120000"));
    bytes += bwPtpString(QString());
    bytes += bwPtpString(QString());
    return bytes;
}

BwSimulatedPtpLink::BwSimulatedPtpLink(std::shared_ptr<BwSimulatedPtpCamera> camera) : m_camera(std::move(camera)) {}

// Opening fails only once the camera is gone.
bool BwSimulatedPtpLink::open() { return !m_camera->gone(); }

void BwSimulatedPtpLink::close() {}

BwPtpReply BwSimulatedPtpLink::transact(const BwPtpTransaction &transaction)
{
    // The scripted delay happens outside the camera's lock, so a test can still inspect or change
    // the camera while a slow transaction is pending.
    if (const int delay = m_camera->delayFor(transaction.operation))
        QThread::msleep(ulong(delay));
    return m_camera->handle(transaction);
}

// Polls for an event instead of blocking. With nothing queued, it sleeps for the timeout but never
// more than 5 ms, so callers are expected to call it again. For example, a 100 ms timeout returns
// after about 5 ms.
bool BwSimulatedPtpLink::readEvent(BwPtpEvent *event, int timeoutMs)
{
    if (m_camera->takeEvent(event))
        return true;
    QThread::msleep(ulong(qMin(timeoutMs, 5)));
    return false;
}

// Reflects the shared camera's state, so an unplug seen through one link is seen through every
// link to that camera.
bool BwSimulatedPtpLink::gone() const { return m_camera->gone(); }
