// Capture, download, live view and focus of the PTP driver.
#include "camera/bwcameracodenames.h"
#include "camera/bwptpcameracontrol.h"
#include "camera/bwptpcapturecommands.h"
#include "camera/bwptpdata.h"

#include "foundation/bwsystemhelpers.h"

#include <QDebug>

namespace {

QString responseText(int response)
{
    // Formats a response as its hex code and name, so DeviceBusy reads 0x2019 followed by its
    // text.
    return QStringLiteral("0x%1, %2").arg(QString::number(response, 16), responseCodeStr(quint16(response)));
}

QString quoted(const QString &text) { return QStringLiteral("\"%1\"").arg(text); }

} // namespace

int BwPtpCameraControl::takeImage()
{
    // last stays 0 for generic cameras and for Nikon cameras not saving to RAM. Since 0 never
    // equals Ptp::Ok, they go straight to InitiateCapture.
    int last = 0;
    const QByteArray none;
    if (m_vendor == Ptp::Canon) {
        // A Canon release that fails also falls back to InitiateCapture below.
        last = ptpCommand(Ptp::CanonRemoteRelease, {0, 0}, none, nullptr, nullptr, 0);
    } else if (m_vendor == Ptp::Nikon && saveToRam()) {
        // The SDRAM capture is tried first, then the variant that autofocuses before capturing.
        // Each failure is logged before the next attempt, and InitiateCapture is the last resort.
        last = ptpCommand(Ptp::NikonInitiateCaptureRecInSdram, {0xFFFFFFFF}, none, nullptr, nullptr, 0);
        if (last == Ptp::Ok)
            return 0;
        emit debugLog(QStringLiteral("Take image to SDRam: %1").arg(responseText(last)));
        last = ptpCommand(Ptp::NikonAfAndCaptureRecInSdram, {}, none, nullptr, nullptr, 0);
        if (last == Ptp::Ok)
            return 0;
        emit debugLog(QStringLiteral("Take image to SDRam and AF: %1").arg(responseText(last)));
    }
    if (last == Ptp::Ok)
        return 0;
    last = ptpCommand(Ptp::InitiateCapture, {0, 0}, none, nullptr, nullptr, 0);
    if (last == Ptp::Ok)
        return 0;
    emit errorLog(QStringLiteral("Take image error: %1").arg(responseText(last)));
    // Returns 0 on success and 2 when every attempt failed.
    return 2;
}

quint32 BwPtpCameraControl::getPtpObjectSize(quint32 handle)
{
    QByteArray info;
    // A zero result from ptpCommand gives size 0. Otherwise the compressed size sits at offset 8
    // of the ObjectInfo dataset, after the storage ID, format and protection fields, and short
    // info reads as 0.
    if (ptpCommand(Ptp::GetObjectInfo, {handle}, QByteArray(), nullptr, &info, 200) == 0)
        return 0;
    return bwBaUint32(info, 8);
}

QString BwPtpCameraControl::getImageName(quint64 handle)
{
    QByteArray info;
    if (ptpCommand(Ptp::GetObjectInfo, {quint32(handle)}, QByteArray(), nullptr, &info, 200) == 0)
        return QString();
    // The filename string starts at offset 52 of ObjectInfo, after its fixed-width fields. Only
    // the low 32 bits of the handle are sent.
    qint64 pos = 52;
    return bwReadPtpString(info, &pos);
}

void BwPtpCameraControl::downloadImageRaw(quint64 handle)
{
    // The notification goes out before any check, even for a handle that turns out to be 0 or
    // empty.
    emit newImageNotify();
    if (handle == 0) {
        qDebug() << "error: object id == 0";
        return;
    }
    // Sizes of 2^31 bytes or more turn negative in qint32 and are dropped like empty objects.
    const qint32 size = qint32(getPtpObjectSize(quint32(handle)));
    if (size <= 0) {
        qDebug() << "object empty or not found";
        return;
    }
    // Asynchronous: the bytes arrive in BwPtpDownloadImageCommand::replyReady.
    ptpCommand(new BwPtpDownloadImageCommand(this, quint32(handle), size));
}

QByteArray BwPtpCameraControl::getImage(quint64 handle)
{
    if (handle == 0) {
        qDebug() << "error: object id == 0";
        return QByteArray();
    }
    const qint32 size = qint32(getPtpObjectSize(quint32(handle)));
    if (size <= 0) {
        qDebug() << "object empty or not found";
        return QByteArray();
    }
    QByteArray data;
    // Synchronous counterpart of downloadImageRaw, returning the bytes to the caller instead of
    // emitting newImage.
    ptpCommand(Ptp::GetObject, {quint32(handle)}, QByteArray(), nullptr, &data, size);
    return data;
}

BwPtpDownloadImageCommand::BwPtpDownloadImageCommand(BwPtpCameraControl *camera, quint32 handle, qint32 size)
    : BwPtpCommand(camera, Ptp::GetObject, {handle}, QByteArray(), size)
{
    asynchronous = true;
}

void BwPtpDownloadImageCommand::replyReady()
{
    deleteLater();
    if (responseCode != Ptp::Ok || dataIn.isEmpty())
        return;
    // The name comes from a separate synchronous GetObjectInfo; parameters[0] is the handle given
    // to the constructor.
    const QString name = bwCameraFileBaseName(camera->getImageName(parameters.value(0)));
    qDebug() << "Image FN " << quoted(name);
    emit camera->newImage(dataIn, name);
}

QString BwPtpCameraControl::liveViewProhibitionText(quint32 mask)
{
    // Entry n describes bit n of the prohibition mask.
    static const char *const reasons[] = {
        "The recording destination is the CF",
        "(Reserved)",
        "Sequence error",
        "(Reserved)",
        "Fully pressed button error\t",
        "The aperture value is being set by the lens aperture ring.",
        "Bulb error",
        "During cleaning mirror-up operation",
        "During insufficiency of battery",
        "TTL error",
        "(Reserved)",
        "A non-CPU lens is mounted and the exposure mode is not M.",
        "There is an image whose recording destination is SDRAM.",
        "(Reserved)",
        "Card is not inserted",
        "Capture time passed",
        "The shooting mode is EFFECTS",
        "The Live view cannot be started when the temperature rises",
        "Card protected",
        "Card error",
        "Card unformatted",
    };
    QStringList texts;
    // Walks from bit 20 down, so higher bits are listed first and bits above 20 are ignored. Mask
    // 0b101 gives "Sequence error, The recording destination is the CF".
    for (int bit = 20; bit >= 0; --bit)
        if (mask & (1u << bit))
            texts.append(QString::fromLatin1(reasons[bit]));
    return texts.join(QStringLiteral(", "));
}

QByteArray BwPtpCameraControl::liveViewFrame(const QByteArray &reply)
{
    // Replies of 600 bytes or less give no frame, which also keeps the reads up to offset 513
    // inside the array.
    if (reply.size() <= 600)
        return QByteArray();
    // The frame starts at the first of these offsets that holds the JPEG start marker FF D8, tried
    // largest first. With no marker, the data from byte 64 on is used.
    for (int offset : {512, 384, 256, 128})
        if (quint8(reply.at(offset)) == 0xFF && quint8(reply.at(offset + 1)) == 0xD8)
            return reply.mid(offset);
    return reply.mid(64);
}

void BwPtpCameraControl::startLiveView()
{
    const QByteArray none;
    if (m_vendor == Ptp::Canon) {
        // The UI lock is reset and the current EVF output device is logged before it is set to 2;
        // only an Ok response marks live view as on.
        qDebug() << quoted(responseCodeStr(quint16(ptpCommand(Ptp::CanonResetUILock, {}, none, nullptr, nullptr, 0))));
        qDebug() << getPtpCanonProp32(Ptp::CanonEvfOutputDevice);
        const int response = setPtpCanonProp32(Ptp::CanonEvfOutputDevice, 2);
        qDebug() << quoted(responseCodeStr(quint16(response)));
        if (response == Ptp::Ok)
            m_inLiveView = true;
        return;
    }
    if (m_vendor != Ptp::Nikon)
        return;
    // Nikon live view support is judged by whether the prohibition-condition property exists.
    if (!testPtpProperty(Ptp::NikonLiveViewProhibitionCondition)) {
        emit errorLog(QStringLiteral("Nikon Live view not supported"));
        return;
    }
    getPtpParameter32(Ptp::NikonLiveViewProhibitionCondition);
    if (testPtpProperty(Ptp::NikonLiveViewMode))
        setPtpParameter8(Ptp::NikonLiveViewMode, 1);
    // Recording media is set to 1 here and restored from m_saveToRam in stopLiveView.
    setPtpParameter8(Ptp::NikonRecordingMedia, 1);
    if (testPtpProperty(Ptp::NikonOrientationSensorMode))
        setPtpParameter8(Ptp::NikonOrientationSensorMode, 0);
    // Logs the mask in binary and as text only when some bit is set. It runs before starting and
    // again after a failed start.
    auto reportProhibition = [this] {
        const quint32 mask = getPtpParameter32(Ptp::NikonLiveViewProhibitionCondition);
        if (mask)
            emit errorLog(QStringLiteral("Liveview prohibited - 0b%1, %2")
                              .arg(QString::number(mask, 2), liveViewProhibitionText(mask)));
    };
    reportProhibition();
    const int response = ptpCommand(Ptp::NikonStartLiveView, {}, none, nullptr, nullptr, 0);
    if (response == Ptp::Ok) {
        // After an Ok start, DeviceReady is polled while it answers DeviceBusy, at most 1001 times
        // with bwSleep(10) in between. Live view is reported as started even if the camera is
        // still busy after that.
        for (int i = 0; i < 1001; ++i) {
            if (ptpCommand(Ptp::NikonDeviceReady, {}, none, nullptr, nullptr, 0) != Ptp::DeviceBusy)
                break;
            bwSleep(10);
        }
        emit messageLog(QStringLiteral("Live view started."));
        m_inLiveView = true;
        return;
    }
    emit errorLog(QStringLiteral("Start Live view error: %1").arg(responseText(response)));
    reportProhibition();
}

void BwPtpCameraControl::stopLiveView()
{
    if (m_vendor == Ptp::Canon) {
        const int response = setPtpCanonProp32(Ptp::CanonEvfOutputDevice, 0);
        qDebug() << quoted(responseCodeStr(quint16(response)));
        if (response == Ptp::Ok)
            m_inLiveView = false;
    } else if (m_vendor == Ptp::Nikon) {
        ptpCommand(Ptp::NikonEndLiveView, {}, QByteArray(), nullptr, nullptr, 0);
        // The end response is not checked, and the flag is always cleared.
        setPtpParameter8(Ptp::NikonRecordingMedia, m_saveToRam ? 1 : 0);
        emit messageLog(QStringLiteral("Live view stopped."));
        m_inLiveView = false;
    }
}

bool BwPtpCameraControl::inLiveView()
{
    // For Nikon, the state is read from the camera on each call; other vendors use the flag set by
    // start and stop.
    if (m_vendor == Ptp::Nikon)
        return getPtpParameter8(Ptp::NikonLiveViewStatus) == 1;
    return m_inLiveView;
}

bool BwPtpCameraControl::hasLiveView()
{
    if (m_vendor == Ptp::Canon)
        return true;
    if (m_vendor == Ptp::Nikon)
        return testPtpProperty(Ptp::NikonLiveViewProhibitionCondition);
    return false;
}

bool BwPtpCameraControl::requestLiveViewImage()
{
    if (m_vendor != Ptp::Nikon)
        return false;
    // Nikon only. The frame arrives later in BwPtpLiveViewCommand::replyReady, after this call has
    // returned.
    ptpCommand(new BwPtpLiveViewCommand(this));
    return true;
}

BwPtpLiveViewCommand::BwPtpLiveViewCommand(BwPtpCameraControl *camera)
    : BwPtpCommand(camera, Ptp::NikonGetLiveViewImage, {}, QByteArray(), 910000)
{
    asynchronous = true;
}

void BwPtpLiveViewCommand::replyReady()
{
    deleteLater();
    if (responseCode != Ptp::Ok) {
        qDebug() << "Live View error: " << QStringLiteral("\"%1\"").arg(responseCodeStr(responseCode));
        return;
    }
    // An empty frame, as from a short reply, is not emitted.
    const QByteArray frame = BwPtpCameraControl::liveViewFrame(dataIn);
    if (!frame.isEmpty())
        emit camera->newLiveViewImage(frame);
}

void BwPtpCameraControl::autoFocus()
{
    if (m_vendor == Ptp::Canon) {
        ptpCommand(Ptp::CanonDoAf, {}, QByteArray(), nullptr, nullptr, 0);
    } else if (m_vendor == Ptp::Nikon) {
        // AF mode select is set to 0 before every AfDrive, and neither result is checked;
        // CanonDoAf's result is not checked either.
        setPtpParameter8(Ptp::NikonAfModeSelect, 0);
        ptpCommand(Ptp::NikonAfDrive, {}, QByteArray(), nullptr, nullptr, 0);
    }
}

void BwPtpCameraControl::manualFocus(bool direction, unsigned int amount)
{
    if (m_vendor != Ptp::Nikon)
        return;
    // true sends 2 and false sends 1 as the first parameter, with amount as the second; non-Nikon
    // cameras ignore the call.
    const int response =
        ptpCommand(Ptp::NikonMfDrive, {direction ? 2u : 1u, amount}, QByteArray(), nullptr, nullptr, 0);
    if (response != Ptp::Ok)
        emit errorLog(QStringLiteral("Focus error: %1").arg(responseCodeStr(quint16(response))));
}
