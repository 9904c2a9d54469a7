/*
 * Implements Canon settings over the SDK. Each property object reads and writes one 32-bit
 * property by id, refreshes its allowed values from the property description, and turns codes into
 * text and icons through the code tables here. Construction registers the object with its driver.
 * The subclasses differ in how they show values, and the shutter also checks values before
 * writing. changeIndex uses a guard held by the driver, so a change requested while another is
 * being handled is ignored.
 */
#include "camera/bwcanoncameraproperty.h"

#include "camera/bwcameracontrolcanon.h"
#include "camera/bwcodetexttable.h"

namespace {

// Code-to-text tables passed to bwCodeText. Several codes share one text, so a text does not
// identify a single code.
const BwCodeText apertureTexts[] = {
    {0x00, "-"}, {0x08, "1"}, {0x0B, "1.1"}, {0x0C, "1.2"}, {0x0D, "1.2"}, {0x10, "1.4"}, {0x13, "1.6"},
    {0x14, "1.8"}, {0x15, "1.8"}, {0x18, "2"}, {0x1B, "2.2"}, {0x1C, "2.5"}, {0x1D, "2.5"}, {0x20, "2.8"},
    {0x23, "3.2"}, {0x24, "3.5"}, {0x25, "3.5"}, {0x28, "4"}, {0x2B, "4.5"}, {0x2C, "4.5"}, {0x2D, "5.0"},
    {0x30, "5.6"}, {0x33, "6.3"}, {0x34, "6.7"}, {0x35, "7.1"}, {0x38, "8"}, {0x3B, "9"}, {0x3C, "9.5"},
    {0x3D, "10"}, {0x40, "11"}, {0x43, "13"}, {0x44, "13"}, {0x45, "14"}, {0x48, "16"}, {0x4B, "18"},
    {0x4C, "19"}, {0x4D, "20"}, {0x50, "22"}, {0x53, "25"}, {0x54, "27"}, {0x55, "29"}, {0x58, "32"},
    {0x5B, "36"}, {0x5C, "38"}, {0x5D, "40"}, {0x60, "45"}, {0x63, "51"}, {0x64, "54"}, {0x65, "57"},
    {0x68, "64"}, {0x6B, "72"}, {0x6C, "76"}, {0x6D, "80"}, {0x70, "91"},
};

const BwCodeText shutterTexts[] = {
    {0x00, "-"}, {0x0C, "Bulb"}, {0x10, "30 s"}, {0x13, "25 s"}, {0x14, "20 s"}, {0x15, "20 s"},
    {0x18, "15 s"}, {0x1B, "13 s"}, {0x1C, "10 s"}, {0x1D, "10 s"}, {0x20, "8 s"}, {0x23, "6 s"},
    {0x24, "6 s"}, {0x25, "5 s"}, {0x28, "4 s"}, {0x2B, "3.2 s"}, {0x2C, "3 s"}, {0x2D, "2.5 s"},
    {0x30, "2 s"}, {0x33, "1.6 s"}, {0x34, "1.5 s"}, {0x35, "1.3 s"}, {0x38, "1 s"}, {0x3B, "0.8 s"},
    {0x3C, "0.7 s"}, {0x3D, "0.6 s"}, {0x40, "0.5 s"}, {0x43, "0.4 s"}, {0x44, "0.3 s"}, {0x45, "0.3 s"},
    {0x48, "1/4 s"}, {0x4B, "1/5 s"}, {0x4C, "1/6 s"}, {0x4D, "1/6 s"}, {0x50, "1/8 s"}, {0x53, "1/10 s"},
    {0x54, "1/10 s"}, {0x55, "1/13 s"}, {0x58, "1/15 s"}, {0x5B, "1/20 s"}, {0x5C, "1/20 s"},
    {0x5D, "1/25 s"}, {0x60, "1/30 s"}, {0x63, "1/40 s"}, {0x64, "1/45 s"}, {0x65, "1/50 s"},
    {0x68, "1/60 s"}, {0x6B, "1/80 s"}, {0x6C, "1/90 s"}, {0x6D, "1/100 s"}, {0x70, "1/125 s"},
    {0x73, "1/160 s"}, {0x74, "1/180 s"}, {0x75, "1/200 s"}, {0x78, "1/250 s"}, {0x7B, "1/320 s"},
    {0x7C, "1/350 s"}, {0x7D, "1/400 s"}, {0x80, "1/500 s"}, {0x83, "1/640 s"}, {0x84, "1/750 s"},
    {0x85, "1/800 s"}, {0x88, "1/1000 s"}, {0x8B, "1/1250 s"}, {0x8C, "1/1500 s"}, {0x8D, "1/1600 s"},
    {0x90, "1/2000 s"}, {0x93, "1/2500 s"}, {0x94, "1/3000 s"}, {0x95, "1/3200 s"}, {0x98, "1/4000 s"},
    {0x9B, "1/5000 s"}, {0x9C, "1/6000 s"}, {0x9D, "1/6400 s"}, {0xA0, "1/8000 s"},
};

const BwCodeText isoTexts[] = {
    {0x00, "Auto"}, {0x28, "6"}, {0x30, "12"}, {0x38, "25"}, {0x40, "50"}, {0x48, "100"}, {0x4B, "125"},
    {0x4D, "160"}, {0x50, "200"}, {0x53, "250"}, {0x55, "320"}, {0x58, "400"}, {0x5B, "500"}, {0x5D, "640"},
    {0x60, "800"}, {0x63, "1000"}, {0x65, "1250"}, {0x68, "1600"}, {0x6B, "2000"}, {0x6D, "2500"},
    {0x70, "3200"}, {0x73, "4000"}, {0x75, "5000"}, {0x78, "6400"}, {0x80, "12800"}, {0x88, "25600"},
    {0x90, "51200"}, {0x98, "102400"},
};

// The third field is an icon resource read by bwCodeIcon. Code 7 has no entry in this table.
const BwCodeText whiteBalanceEntries[] = {
    {0, "Auto", ":/images/wb_auto.png"},
    {1, "Daylight", ":/images/wb_daylight.png"},
    {2, "Cloudy", ":/images/wb_cloudy.png"},
    {3, "Tungsten", ":/images/wb_tungsten.png"},
    {4, "Fluorescent", ":/images/wb_flourescent.png"},
    {5, "Flash", ":/images/wb_flash.png"},
    {6, "Manual", ":/images/wb_manual.png"},
    {8, "Shade", ":/images/wb_shade.png"},
    {9, "Color temperature", ":/images/wb_temp.png"},
    {10, "Custom PC-1", ":/images/wb_custom.png"},
    {11, "Custom PC-2", ":/images/wb_custom.png"},
};

// Bulb, Lock and the registered-settings entry have no icon, and codes 16 to 18 have no entry.
const BwCodeText programEntries[] = {
    {0, "Program", ":/images/pm_canon_program.png"},
    {1, "Shutter Priority", ":/images/pm_canon_shutter.png"},
    {2, "Aperture Priority", ":/images/pm_canon_aperture.png"},
    {3, "Manual", ":/images/pm_canon_manual.png"},
    {4, "Bulb"},
    {5, "Auto Depth-of-Field", ":/images/pm_canon_adep.png"},
    {6, "Depth-of-Field", ":/images/pm_canon_adep.png"},
    {7, "Camera settings registered"},
    {8, "Lock"},
    {9, "Auto", ":/images/pm_canon_auto.png"},
    {10, "Night Scene Portrait", ":/images/pm_canon_nightportrait.png"},
    {11, "Sports", ":/images/pm_canon_sports.png"},
    {12, "Portrait", ":/images/pm_canon_portrait.png"},
    {13, "Landscape", ":/images/pm_canon_landscape.png"},
    {14, "Close-Up", ":/images/pm_canon_closeup.png"},
    {15, "Flash Off", ":/images/pm_canon_flashoff.png"},
    {19, "Creative Auto", ":/images/pm_canon_creativeauto.png"},
    {20, "Movie", ":/images/pm_canon_movie.png"},
    {21, "Photo In Movie", ":/images/pm_canon_movie.png"},
};

const QString unknown = QStringLiteral("? %1");

// Aperture and shutter codes without a text show in hexadecimal.
template <size_t N>
QString hexCodeText(const BwCodeText (&table)[N], const QVariant &value)
{
    // For example, a code 0x71, which is missing from the aperture table, shows as "? 0x71".
    return bwCodeText(table, value, QStringLiteral("? 0x%1").arg(value.toUInt(), 0, 16));
}

// Only the primary size of an image format knows code 16; the secondary size shows it as "? 16".
QString sizeWord(int size, bool primary)
{
    switch (size) {
    case 0: return QStringLiteral("L");
    case 1: return QStringLiteral("M");
    case 2: return QStringLiteral("S");
    case 5: return QStringLiteral("M1");
    case 6: return QStringLiteral("M2");
    case 14: return QStringLiteral("S1");
    case 15: return QStringLiteral("S2");
    case 16:
        if (primary)
            return QStringLiteral("S3");
        break;
    default: break;
    }
    return QStringLiteral("? %1").arg(size);
}

QString typeWord(int type, bool primary)
{
    switch (type) {
    // Type 0 reads "Unknown" for the primary image and "? 0" for the secondary one.
    case 0:
        if (primary)
            return QStringLiteral("Unknown");
        break;
    case 1: return QStringLiteral("JPEG");
    case 2: return QStringLiteral("CRW");
    case 6: return QStringLiteral("CR2");
    default: break;
    }
    return QStringLiteral("? %1").arg(type);
}

QString compressionWord(int compression)
{
    switch (compression) {
    case 2: return QStringLiteral(" normal");
    case 3: return QStringLiteral(" fine");
    case 4: return QStringLiteral(" lossless");
    case 5: return QStringLiteral(" superfine");
    // The leading space is there because the word is appended straight after the type, as in "JPEG
    // fine".
    default: return QStringLiteral(" ?%1").arg(compression);
    }
}

} // namespace

BwCanonCameraProperty::BwCanonCameraProperty(BwCameraControlCanon *camera, quint32 propertyId)
    : BwCameraProperty(camera), m_canon(camera), m_id(propertyId)
{
    // The driver keeps this object under its property id.
    camera->registerSetting(propertyId, this);
}

QVariant BwCanonCameraProperty::value()
{
    quint32 data = 0;
    // Reads 4 bytes of the property into data. Any nonzero return is an error code, which is
    // logged and yields an invalid QVariant; checkChanges then sees that invalid value as a
    // change.
    if (const quint32 error = m_canon->sdk()->getPropertyData(m_canon->cameraRef(), m_id, 0, 4, &data)) {
        m_canon->logError(error);
        return QVariant();
    }
    return QVariant(data);
}

bool BwCanonCameraProperty::setValue(const QVariant &value)
{
    const quint32 data = value.toUInt();
    // Writes the value as a 32-bit unsigned integer. When the SDK returns an error, it logs it and
    // returns false.
    if (const quint32 error = m_canon->sdk()->setPropertyData(m_canon->cameraRef(), m_id, 0, 4, &data)) {
        m_canon->logError(error);
        return false;
    }
    return true;
}

QString BwCanonCameraProperty::valueAsStr(const QVariant &value) { return QString::number(value.toUInt()); }

void BwCanonCameraProperty::update()
{
    BwEdsSdk::PropertyDesc desc;
    QList<QVariant> values;
    // On error the list stays empty, which makes the setting read-only and clears any values it
    // had before.
    if (const quint32 error = m_canon->sdk()->getPropertyDesc(m_canon->cameraRef(), m_id, &desc))
        m_canon->logError(error);
    else
        for (qint32 element : desc.elements.mid(0, 128))
            values.append(QVariant(quint32(element)));
    sortEnum(values);
    m_readOnly = values.isEmpty();
    // The comparison happens after sorting, so changedEnum fires only when the allowed list
    // actually differs.
    if (values == m_enum)
        return;
    m_enum = values;
    emit changedEnum();
}

void BwCanonCameraProperty::changeIndex(int index)
{
    // Negative indexes are ignored, and so are calls made while another setting change is in
    // progress. The guard stops a widget's reaction to the signals below from starting a second
    // write.
    if (index < 0 || m_canon->settingChangeGuard())
        return;
    m_canon->setSettingChangeGuard(true);
    const QVariant current = value();
    emit m_canon->debugLog(QStringLiteral("change idx: %1").arg(index));
    // Writes only when the index picks an allowed value other than the one the camera holds now;
    // the signals follow only a successful write.
    if (index != m_enum.indexOf(current) && index < m_enum.size()) {
        const QVariant chosen = m_enum.at(index);
        if (setValue(chosen)) {
            emit changedValue(chosen);
            emit changedText(valueAsStr(chosen));
            emit changedIndex(index);
        }
    }
    // Cleared on the single path past the guard check, including when nothing was written.
    m_canon->setSettingChangeGuard(false);
}

QString BwCanonCameraPropertyBattery::valueAsStr(const QVariant &value)
{
    // All bits set reads as AC power; other values show as signed percentages, so 80 gives "80%".
    if (value.toUInt() == 0xFFFFFFFF)
        return QStringLiteral("AC");
    return QStringLiteral("%1%").arg(qint32(value.toUInt()));
}

QString BwCanonCameraPropertyAperature::valueAsStr(const QVariant &value) { return hexCodeText(apertureTexts, value); }

bool BwCanonCameraPropertyShutter::setValue(const QVariant &value)
{
    // Codes up to 15 are refused, which covers the table's "-" (0x00) and "Bulb" (0x0C) entries.
    if (value.toUInt() <= 15)
        return false;
    return BwCanonCameraProperty::setValue(value);
}

QString BwCanonCameraPropertyShutter::valueAsStr(const QVariant &value) { return hexCodeText(shutterTexts, value); }

QString BwCanonCameraPropertyIso::valueAsStr(const QVariant &value) { return bwCodeText(isoTexts, value, unknown); }

QString BwCanonCameraPropertyProgramMode::valueAsStr(const QVariant &value)
{
    return bwCodeText(programEntries, value, unknown);
}

QIcon BwCanonCameraPropertyProgramMode::getIcon(const QVariant &value) { return bwCodeIcon(programEntries, value); }

QString BwCanonCameraPropertyWB::valueAsStr(const QVariant &value) { return bwCodeText(whiteBalanceEntries, value, unknown); }

QIcon BwCanonCameraPropertyWB::getIcon(const QVariant &value) { return bwCodeIcon(whiteBalanceEntries, value); }

QString BwCanonCameraPropertyImageFormat::valueAsStr(const QVariant &value)
{
    const quint32 code = value.toUInt();
    // The size is in bits 24 and up, the type in bits 20-23 and the compression in bits 16-19. A
    // low byte above 15 adds a second image, with its size in bits 8-11 and its type in bits 4-7.
    // For example, 0x00130F10 gives size 0 "L", type 1 "JPEG" and compression 3 " fine". Its low
    // byte is 0x10, so the second size is 15 "S2" and the type is 1, giving "L, JPEG fine & S2,
    // JPEG".
    QString text = sizeWord((qint32(code) >> 24) & 0xFFF, true);
    text += QStringLiteral(", ") + typeWord((code >> 20) & 0xF, true);
    text += compressionWord((code >> 16) & 0xF);
    if ((code & 0xFF) > 15)
        text += QStringLiteral(" & ") + sizeWord((code >> 8) & 0xF, false) + QStringLiteral(", ") +
                typeWord((code >> 4) & 0xF, false);
    return text;
}
