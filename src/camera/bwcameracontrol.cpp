/*
 * Handles of new images arrive in newImageRaw, which either downloads them at once or queues them.
 * downloadQueuedImage then takes one per call, oldest first. A download emits newImageNotify,
 * fetches the bytes and emits newImage with a reduced file name; when the bytes are empty it ends
 * with no further signal. Most other members are do-nothing defaults returning neutral values. The
 * constructor's timer calls pollEvents every 100 ms.
 */
#include "camera/bwcameracontrol.h"

#include <QTimer>

QString bwCameraFileBaseName(const QString &name)
{
    // Backslashes become slashes so that both count as separators; for example,
    // "DCIM\100\IMG_1.JPG" gives "IMG_1.JPG".
    QString base = name;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.section(QLatin1Char('/'), -1);
    // NUL characters are removed after the split, so a name such as "." NUL "." becomes ".." and
    // is caught by the check below.
    base.remove(QChar(0));
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QStringLiteral("unknown.jpg");
    return base;
}

BwCameraControl::BwCameraControl() : m_pollTimer(new QTimer(this))
{
    m_pollTimer->setInterval(100);
    connect(m_pollTimer, &QTimer::timeout, this, &BwCameraControl::pollEvents);
    m_pollTimer->start();
}

BwCameraControl::~BwCameraControl() = default;

void BwCameraControl::newImageRaw(quint64 handle)
{
    // Handle 0 is neither queued nor downloaded.
    if (handle == 0)
        return;
    if (queueNewImages())
        m_imageQueue.append(handle);
    else
        downloadImageRaw(handle);
}

void BwCameraControl::downloadImageRaw(quint64 handle)
{
    // The notification is sent before the fetch, so a download that returns no bytes has still
    // been announced.
    emit newImageNotify();
    const QByteArray bytes = getImage(handle);
    if (bytes.isEmpty())
        return;
    const QString name = bwCameraFileBaseName(getImageName(handle));
    emit debugLog(QStringLiteral("Image FN \"%1\"").arg(name));
    emit newImage(bytes, name);
}

int BwCameraControl::takeImage() { return 1; }
QByteArray BwCameraControl::getImage(BwCamFileEntry *) { return QByteArray(); }
QByteArray BwCameraControl::getImage(quint64) { return QByteArray(); }
QString BwCameraControl::getImageName(quint64) { return QStringLiteral("unknown.jpg"); }
void BwCameraControl::scanImages(QList<BwCamFileEntry *> &) {}
QString BwCameraControl::getModel() { return m_model; }
QString BwCameraControl::getManufacture() { return m_manufacturer; }
QString BwCameraControl::getDeviceSerial() { return m_serialNumber; }
QString BwCameraControl::getDeviceVersion() { return m_deviceVersion; }
QString BwCameraControl::getProtocol() { return tr("Generic"); }
int BwCameraControl::openSession() { return 0; }
int BwCameraControl::closeSession() { return 0; }
bool BwCameraControl::inLiveView() { return false; }
bool BwCameraControl::hasLiveView() { return false; }
void BwCameraControl::startLiveView() {}
void BwCameraControl::stopLiveView() {}
bool BwCameraControl::requestLiveViewImage() { return false; }
void BwCameraControl::getDeviceInfo() {}
void BwCameraControl::getDeviceProperties() {}
void BwCameraControl::autoFocus() {}
void BwCameraControl::keepAlive() {}
bool BwCameraControl::queueNewImages() { return m_queueNewImages; }
void BwCameraControl::setQueueNewImages(bool queue) { m_queueNewImages = queue; }
void BwCameraControl::manualFocus(bool, unsigned int) {}
bool BwCameraControl::isBusy() { return false; }
bool BwCameraControl::saveToRam() { return m_saveToRam; }

// The base version only records the flag and always reports success.
bool BwCameraControl::setSaveToRam(bool toRam)
{
    m_saveToRam = toRam;
    return true;
}

BwCameraProperty *BwCameraControl::battery() { return nullptr; }
BwCameraProperty *BwCameraControl::aperature() { return nullptr; }
BwCameraProperty *BwCameraControl::shutter() { return nullptr; }
BwCameraProperty *BwCameraControl::iso() { return nullptr; }
BwCameraProperty *BwCameraControl::programMode() { return nullptr; }
BwCameraProperty *BwCameraControl::whiteBalance() { return nullptr; }
BwCameraProperty *BwCameraControl::orientation() { return nullptr; }
BwCameraProperty *BwCameraControl::focalLength() { return nullptr; }
BwCameraProperty *BwCameraControl::exposureIndicate() { return nullptr; }
BwCameraProperty *BwCameraControl::imageFormat() { return nullptr; }
BwCameraProperty *BwCameraControl::compression() { return nullptr; }

void BwCameraControl::pollEvents() {}

bool BwCameraControl::downloadQueuedImage()
{
    // false when nothing is queued, so a caller can loop until the queue is empty.
    if (m_imageQueue.isEmpty())
        return false;
    downloadImageRaw(m_imageQueue.takeFirst());
    return true;
}

bool BwCameraControl::clearQueue()
{
    // Pending handles are dropped without being downloaded.
    m_imageQueue.clear();
    return true;
}

void BwCameraControl::reportError(const QString &msg) { emit errorLog(msg); }
