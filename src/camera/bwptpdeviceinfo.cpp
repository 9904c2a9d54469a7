// Reading the DeviceInfo dataset: identity, vendor and the settings table.
#include "camera/bwcameracodenames.h"
#include "camera/bwptpcameracontrol.h"
#include "camera/bwptpcameraproperty.h"
#include "camera/bwptpdata.h"

namespace {

// Unknown codes get the plain BwPtpCameraProperty. Both Nikon exposure status codes share one
// subclass. The object is returned newly allocated, and the caller stores it in m_properties.
BwPtpCameraProperty *createSetting(BwPtpCameraControl *camera, quint16 code)
{
    switch (code) {
    case Ptp::BatteryLevel: return new BwPtpCameraPropertyBattery(camera, code);
    case Ptp::CompressionSetting: return new BwPtpCameraPropertyCompression(camera, code);
    case Ptp::WhiteBalance: return new BwPtpCameraPropertyWhiteBalance(camera, code);
    case Ptp::FNumber: return new BwPtpCameraPropertyAperature(camera, code);
    case Ptp::FocalLength: return new BwPtpCameraPropertyFocalLength(camera, code);
    case Ptp::ExposureTime: return new BwPtpCameraPropertyShutter(camera, code);
    case Ptp::ExposureProgramMode: return new BwPtpCameraPropertyProgramMode(camera, code);
    case Ptp::NikonExposureStatus:
    case Ptp::NikonExposureIndicateStatus: return new BwPtpCameraPropertyExposureIndicate(camera, code);
    default: return new BwPtpCameraProperty(camera, code);
    }
}

} // namespace

// Reads the dataset and logs the property codes, but leaves the settings table as it was.
void BwPtpCameraControl::getDeviceInfo() { getDeviceInfoRecord(false); }

// Reads the same dataset and rebuilds the settings table from the property codes it lists.
void BwPtpCameraControl::getDeviceProperties() { getDeviceInfoRecord(true); }

// The dataset is parsed with a running offset, pos. Each string or array read advances pos past
// itself, so the reads must keep this order: the fixed fields, then the vendor extension string
// and functional mode, then five code arrays, then four strings. If the command fails, the
// function returns before m_vendor is reset, so the vendor and every stored list keep their
// earlier values.
void BwPtpCameraControl::getDeviceInfoRecord(bool buildSettings)
{
    QByteArray info;
    if (ptpCommand(Ptp::GetDeviceInfo, {}, QByteArray(), nullptr, &info, 100000) != Ptp::Ok)
        return;
    m_vendor = Ptp::Generic;
    emit debugLog(QStringLiteral(" ***** getDeviceInfo *****"));
    emit debugLog(QStringLiteral("Version: %1 - %2 - %3")
                      .arg(bwBaUint16(info, 0))
                      .arg(bwBaUint32(info, 2))
                      .arg(bwBaUint16(info, 6)));
    // Bytes 0 to 7 hold fixed-size fields, so variable-length parsing starts at offset 8.
    qint64 pos = 8;
    emit debugLog(QStringLiteral("VendorExtensionVersions: %1 ").arg(bwReadPtpString(info, &pos)));
    emit debugLog(QStringLiteral("Functional Mode: %1").arg(bwBaUint16(info, pos)));
    pos += 2;

    m_operations = bwReadPtpUint16Array(info, &pos);
    for (quint16 code : std::as_const(m_operations)) {
        emit debugLog(QStringLiteral("Command: 0x%1 - %2").arg(ptpHexField(code), commandCodeStr(code)));
        // Every operation is checked, so when both vendor codes are listed, the one that comes
        // later in the list decides the vendor.
        if (code == Ptp::CanonRemoteRelease)
            m_vendor = Ptp::Canon;
        else if (code == Ptp::NikonInitiateCaptureRecInSdram)
            m_vendor = Ptp::Nikon;
    }

    m_events = bwReadPtpUint16Array(info, &pos);
    for (quint16 code : std::as_const(m_events))
        emit debugLog(QStringLiteral("Event: 0x%1 - %2").arg(ptpHexField(code), eventCodeStr(code)));

    const QList<quint16> propertyCodes = bwReadPtpUint16Array(info, &pos);
    if (buildSettings)
        retireSettings();
    for (quint16 code : propertyCodes) {
        if (!buildSettings) {
            emit debugLog(QStringLiteral("Property: 0x%1 - %2").arg(ptpHexField(code), propertyCodeStr(code)));
            continue;
        }
        BwPtpCameraProperty *setting = createSetting(this, code);
        // A code listed twice replaces its earlier object, which is moved to m_retired rather than
        // deleted here.
        if (BwPtpCameraProperty *earlier = m_properties.value(code))
            m_retired.append(earlier);
        m_properties.insert(code, setting);
        setting->update();
        emit debugLog(QStringLiteral("Property: 0x%1 - %2, %3 %4")
                          .arg(ptpHexField(code), propertyCodeStr(code),
                               setting->isReadOnly() ? QStringLiteral("r") : QStringLiteral("rw"))
                          .arg(setting->formFlag()));
    }
    if (buildSettings) {
        // These two codes may be missing from the advertised list. Each is added only when no
        // setting exists for it yet and testPtpProperty accepts it.
        for (quint16 code : {quint16(Ptp::NikonExposureIndicateStatus), quint16(Ptp::NikonExposureStatus)}) {
            if (m_properties.value(code) || !testPtpProperty(code))
                continue;
            auto *setting = new BwPtpCameraPropertyExposureIndicate(this, code);
            m_properties.insert(code, setting);
            setting->update();
        }
    }

    m_captureFormats = bwReadPtpUint16Array(info, &pos);
    for (quint16 code : std::as_const(m_captureFormats))
        emit debugLog(QStringLiteral("CaptureFormat: 0x%1 - %2").arg(ptpHexField(code), formatCodeStr(code)));
    m_imageFormats = bwReadPtpUint16Array(info, &pos);
    for (quint16 code : std::as_const(m_imageFormats))
        emit debugLog(QStringLiteral("ImageFormat: 0x%1 - %2").arg(ptpHexField(code), formatCodeStr(code)));

    m_manufacturer = bwReadPtpString(info, &pos);
    // The manufacturer name is checked after the operation codes and overrides them. For example,
    // "Nikon Corporation" gives Nikon whatever operations were seen.
    if (m_manufacturer.startsWith(QLatin1String("nikon"), Qt::CaseInsensitive))
        m_vendor = Ptp::Nikon;
    if (m_manufacturer.startsWith(QLatin1String("canon"), Qt::CaseInsensitive))
        m_vendor = Ptp::Canon;
    m_model = bwReadPtpString(info, &pos);
    // For this model, every setting is marked read-only, and m_allReadOnly is set. Null entries in
    // the table are skipped.
    if (m_vendor == Ptp::Nikon && m_model == QLatin1String("D200")) {
        m_allReadOnly = true;
        for (BwPtpCameraProperty *setting : std::as_const(m_properties))
            if (setting)
                setting->setReadOnly(true);
    }
    m_deviceVersion = bwReadPtpString(info, &pos);
    m_serialNumber = bwReadPtpString(info, &pos);
    emit messageLog(QStringLiteral("Model: %1, %2 #%3").arg(m_model, m_deviceVersion, m_serialNumber));
    emit messageLog(QStringLiteral("Manufacturer: %1").arg(m_manufacturer));
}
