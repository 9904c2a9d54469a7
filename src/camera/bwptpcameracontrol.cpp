/*
 * Implements the base PTP camera driver. Every transaction goes through the six-argument
 * ptpCommand, which answers 0 here and is meant to be overridden by a transport. The
 * command-object overload runs that call synchronously and writes the reply into the command.
 * Settings live in m_properties, keyed by PTP code. deleteSettings frees them, while
 * retireSettings moves them to m_retired, which is freed only by the destructor. Camera events
 * arrive through ptpEvent, which routes new objects to newImageRaw and property changes to the
 * matching setting. Several operations (busy check, save-to-RAM, event polling) act only when the
 * vendor is Nikon.
 */
#include "camera/bwptpcameracontrol.h"

#include "camera/bwcameracodenames.h"
#include "camera/bwptpcameraproperty.h"
#include "camera/bwptpcommand.h"
#include "camera/bwptpdata.h"

#include <QDebug>

BwPtpCameraControl::BwPtpCameraControl() = default;

BwPtpCameraControl::~BwPtpCameraControl()
{
    deleteSettings();
    qDeleteAll(m_retired);
}

QString BwPtpCameraControl::getProtocol() { return tr("PTP"); }

// With no transport, every argument is ignored, the answer is 0, and the output pointers are never
// written.
int BwPtpCameraControl::ptpCommand(quint16, const QList<quint32> &, const QByteArray &, QList<quint32> *,
                                   QByteArray *, int)
{
    return 0;
}

// Calls the virtual six-argument overload, so a subclass transport answers. All reply fields and
// done are set before replyReady, so the handler sees a complete reply.
int BwPtpCameraControl::ptpCommand(BwPtpCommand *command)
{
    QList<quint32> responseParameters;
    QByteArray dataIn;
    const int response = ptpCommand(command->operationCode, command->parameters, command->dataOut,
                                    &responseParameters, &dataIn, command->expectedSize);
    command->responseCode = quint16(response);
    command->responseParameters = responseParameters;
    command->dataIn = dataIn;
    command->done = true;
    command->replyReady();
    return response;
}

int BwPtpCameraControl::openSession()
{
    // The response is ignored, and the call always reports 0.
    ptpCommand(Ptp::OpenSession, {}, QByteArray(), nullptr, nullptr, 0);
    return 0;
}

int BwPtpCameraControl::closeSession()
{
    ptpCommand(Ptp::CloseSession, {}, QByteArray(), nullptr, nullptr, 0);
    // After closing, the settings are freed and the capability lists are emptied, so property()
    // returns null and the lists are empty until device info is read again.
    deleteSettings();
    m_operations.clear();
    m_imageFormats.clear();
    m_captureFormats.clear();
    m_events.clear();
    return 0;
}

void BwPtpCameraControl::deleteSettings()
{
    // Frees the settings outright, so any pointer still held elsewhere is left dangling;
    // retireSettings is the form that keeps them alive.
    qDeleteAll(m_properties);
    m_properties.clear();
}

void BwPtpCameraControl::retireSettings()
{
    // Null entries are skipped and each setting is added only once, so the destructor's qDeleteAll
    // never frees one twice.
    for (BwPtpCameraProperty *property : std::as_const(m_properties))
        if (property && !m_retired.contains(property))
            m_retired.append(property);
    m_properties.clear();
}

QByteArray BwPtpCameraControl::getPtpParameter(quint16 code, int size)
{
    QByteArray data;
    ptpCommand(Ptp::GetDevicePropValue, {code}, QByteArray(), nullptr, &data, size);
    return data;
}

// Each helper asks for exactly its width in bytes and reads the value from offset 0.
quint8 BwPtpCameraControl::getPtpParameter8(quint16 code) { return bwBaUint8(getPtpParameter(code, 1), 0); }
quint16 BwPtpCameraControl::getPtpParameter16(quint16 code) { return bwBaUint16(getPtpParameter(code, 2), 0); }
quint32 BwPtpCameraControl::getPtpParameter32(quint16 code) { return bwBaUint32(getPtpParameter(code, 4), 0); }

int BwPtpCameraControl::setPtpParameter(quint16 code, const QByteArray &value)
{
    return ptpCommand(Ptp::SetDevicePropValue, {code}, value, nullptr, nullptr, 0);
}

int BwPtpCameraControl::setPtpParameter8(quint16 code, quint8 value)
{
    return setPtpParameter(code, QByteArray(1, char(value)));
}

int BwPtpCameraControl::setPtpParameter16(quint16 code, quint16 value)
{
    QByteArray data;
    bwAppendUint16(data, value);
    return setPtpParameter(code, data);
}

int BwPtpCameraControl::setPtpParameter32(quint16 code, quint32 value)
{
    QByteArray data;
    bwAppendUint32(data, value);
    return setPtpParameter(code, data);
}

bool BwPtpCameraControl::testPtpProperty(quint16 code)
{
    QByteArray data;
    // Reads with an expected size of 1 only to learn whether the camera accepts the code; the data
    // is discarded.
    return ptpCommand(Ptp::GetDevicePropValue, {code}, QByteArray(), nullptr, &data, 1) == Ptp::Ok;
}

quint32 BwPtpCameraControl::getPtpCanonProp32(quint32 code)
{
    QByteArray data;
    const int response = ptpCommand(Ptp::CanonRequestDevPropValue, {code}, QByteArray(), nullptr, &data, 8);
    // Any failing response is logged and yields 0xFFFFFFFF instead of a value.
    if (response != Ptp::Ok) {
        qDebug() << QStringLiteral("\"%1\"").arg(responseCodeStr(quint16(response)));
        return 0xFFFFFFFF;
    }
    // Drops the last 4 bytes and reads the value from the first 4 bytes of the 8-byte reply.
    data.chop(4);
    return bwBaUint32(data, 0);
}

int BwPtpCameraControl::setPtpCanonProp32(quint32 code, quint32 value)
{
    QByteArray data;
    // The payload is three 32-bit words (the total length 12, the code and the value), sent with
    // no operation parameters.
    bwAppendUint32(data, 12);
    bwAppendUint32(data, code);
    bwAppendUint32(data, value);
    return ptpCommand(Ptp::CanonSetDevicePropValueEx, {}, data, nullptr, nullptr, 0);
}

bool BwPtpCameraControl::isBusy()
{
    if (m_vendor != Ptp::Nikon)
        return false;
    // Busy only when the Nikon ready check answers DeviceBusy; any other response counts as not
    // busy.
    return ptpCommand(Ptp::NikonDeviceReady, {}, QByteArray(), nullptr, nullptr, 0) == Ptp::DeviceBusy;
}

bool BwPtpCameraControl::saveToRam() { return m_vendor == Ptp::Nikon && m_saveToRam; }

bool BwPtpCameraControl::setSaveToRam(bool toRam)
{
    if (m_vendor != Ptp::Nikon)
        return false;
    // The recording-media setting is written 1 for RAM and 0 otherwise, but only when it exists
    // and is writable. The flag is stored and true is returned on Nikon in either case.
    BwPtpCameraProperty *media = m_properties.value(Ptp::NikonRecordingMedia);
    if (media && !media->isReadOnly())
        media->setValue(int(toRam ? 1 : 0));
    m_saveToRam = toRam;
    return true;
}

void BwPtpCameraControl::ptpEvent(quint16 code, quint32 parameter)
{
    // A new-object event passes its handle to newImageRaw. A property change updates the setting
    // whose code is the parameter cut to 16 bits. Other codes, and codes with no setting, are
    // ignored.
    if (code == Ptp::ObjectAdded || code == Ptp::NikonObjectAddedInSdram) {
        newImageRaw(parameter);
    } else if (code == Ptp::DevicePropChanged) {
        if (BwPtpCameraProperty *property = m_properties.value(quint16(parameter)))
            property->update();
    }
}

void BwPtpCameraControl::pollEvents()
{
    if (m_vendor != Ptp::Nikon)
        return;
    QByteArray data;
    // A failed request, or a reply shorter than the 2-byte count, means no events.
    if (ptpCommand(Ptp::NikonGetEvent, {}, QByteArray(), nullptr, &data, 10000) != Ptp::Ok || data.size() < 2)
        return;
    // The reply is a 16-bit count followed by 6-byte records, each a 16-bit code and a 32-bit
    // parameter. For example, a 20-byte reply holds (20-2)/6 = 3 records, so a count of 5 still
    // reads only 3.
    const int count = bwBaUint16(data, 0);
    // Records past the end of the reply are not read.
    const int available = int((data.size() - 2) / 6);
    QList<QPair<quint16, quint32>> records;
    for (int i = 0; i < qMin(count, available); ++i) {
        const qint64 at = 2 + 6 * qint64(i);
        records.append({bwBaUint16(data, at), bwBaUint32(data, at + 2)});
    }
    // ObjectAdded and CaptureComplete records from the poll are dropped here, while
    // NikonObjectAddedInSdram still reaches newImageRaw.
    for (const auto &record : records)
        if (record.first != Ptp::ObjectAdded && record.first != Ptp::CaptureComplete)
            ptpEvent(record.first, record.second);
}

// Each accessor returns null when the camera reported no setting for that code.
BwCameraProperty *BwPtpCameraControl::battery() { return property(Ptp::BatteryLevel); }
BwCameraProperty *BwPtpCameraControl::aperature() { return property(Ptp::FNumber); }
BwCameraProperty *BwPtpCameraControl::shutter() { return property(Ptp::ExposureTime); }
BwCameraProperty *BwPtpCameraControl::iso() { return property(Ptp::ExposureIndex); }
BwCameraProperty *BwPtpCameraControl::programMode() { return property(Ptp::ExposureProgramMode); }
BwCameraProperty *BwPtpCameraControl::whiteBalance() { return property(Ptp::WhiteBalance); }
BwCameraProperty *BwPtpCameraControl::orientation() { return property(Ptp::NikonOrientation); }
BwCameraProperty *BwPtpCameraControl::focalLength() { return property(Ptp::FocalLength); }
BwCameraProperty *BwPtpCameraControl::imageFormat() { return property(Ptp::ImageSize); }
BwCameraProperty *BwPtpCameraControl::compression() { return property(Ptp::CompressionSetting); }

BwCameraProperty *BwPtpCameraControl::exposureIndicate()
{
    // Prefers the indicate-status setting when it exists. Otherwise it falls back to the
    // exposure-status one, which may also be null.
    if (m_properties.contains(Ptp::NikonExposureIndicateStatus))
        return property(Ptp::NikonExposureIndicateStatus);
    return property(Ptp::NikonExposureStatus);
}
