/*
 * Keeps one camera setting in step with a PTP device property through self-deleting asynchronous
 * commands. update() asks for the property description, and its reply feeds updateEnumFromReply(),
 * which learns the data type, the read-only state and the allowed range or list. It then calls
 * updateValue(), whose reply goes to setInternalValue(). Writes from setValue() or changeIndex()
 * only queue a SetDevicePropValue, so the stored value and the changed signals move only when a
 * later value reply arrives. While those signals are emitted, the m_internalChange flag makes any
 * writes they trigger do nothing; the rest of the file turns raw values of particular properties
 * into display text and icons.
 */
#include "camera/bwptpcameraproperty.h"

#include "camera/bwcameracodenames.h"
#include "camera/bwcodetexttable.h"
#include "camera/bwptpcameracontrol.h"
#include "camera/bwptpdata.h"

#include <QDebug>

BwPtpCameraProperty::BwPtpCameraProperty(BwPtpCameraControl *camera, quint16 code)
    : BwCameraProperty(camera), m_ptpCamera(camera), m_code(code)
{
}

QVariant BwPtpCameraProperty::value() { return m_value; }

void BwPtpCameraProperty::update()
{
    // Answered in BwPtpPropertyCommand::replyReady, which applies the description and then
    // requests the value.
    auto *command = new BwPtpPropertyCommand(this, Ptp::GetDevicePropDesc, QByteArray(), 5000);
    m_ptpCamera->ptpCommand(command);
}

void BwPtpCameraProperty::updateValue()
{
    // Until a description has set m_dataType it is 0, so the expected size is 0 and the reply
    // decodes to an invalid QVariant; for a string type the size is 512.
    auto *command = new BwPtpPropertyCommand(this, Ptp::GetDevicePropValue, QByteArray(), ptpTypeLength(m_dataType));
    m_ptpCamera->ptpCommand(command);
}

bool BwPtpCameraProperty::setValue(const QVariant &value)
{
    // Blocks writes made from slots that react to setInternalValue's signals, so a value just
    // reported by the camera is not sent back to it.
    if (m_internalChange)
        return false;
    // The value is encoded in the type learned from the description, and an unknown type encodes
    // to no bytes. Returning true only means the command was queued; m_value stays as it is until
    // the camera reports the new value.
    auto *command =
        new BwPtpPropertyCommand(this, Ptp::SetDevicePropValue, bwEncodePtpVariant(m_dataType, value), 0);
    command->value = value;
    m_ptpCamera->ptpCommand(command);
    return true;
}

void BwPtpCameraProperty::changeIndex(int index)
{
    // Index changes caused by setInternalValue's own changedIndex signal are ignored here, as are
    // negative indexes.
    if (index < 0 || m_internalChange)
        return;
    // The guard lives on the camera, so while one setting is being changed, a change to any
    // setting of the same camera that arrives meanwhile is dropped rather than queued.
    if (m_ptpCamera->settingChangeGuard()) {
        qDebug() << "is updateing";
        return;
    }
    m_ptpCamera->setSettingChangeGuard(true);
    emit m_ptpCamera->debugLog(QStringLiteral("change idx: %1").arg(index));
    // An index past the end of m_enum sends nothing, but the guard is still cleared below.
    if (index < m_enum.size())
        setValue(m_enum.at(index));
    m_ptpCamera->setSettingChangeGuard(false);
}

void BwPtpCameraProperty::setInternalValue(const QVariant &value)
{
    // Skipping needs both equality and the same validity, so a change between an invalid and a
    // valid value is always emitted.
    if (value == m_value && value.isValid() == m_value.isValid())
        return;
    // Set for the duration of the emits so that setValue() and changeIndex() called from connected
    // slots return at once.
    m_internalChange = true;
    m_value = value;
    emit changedValue(value);
    emit changedText(valueAsStr(value));
    // A value missing from m_enum emits no index.
    const int index = m_enum.indexOf(value);
    if (index >= 0)
        emit changedIndex(index);
    m_internalChange = false;
}

void BwPtpCameraProperty::updateEnumFromReply(const QByteArray &reply)
{
    // The description is read in this layout: property code in bytes 0 and 1, data type at 2, the
    // get/set byte at 4, then the factory default, the current value, the form flag and the form
    // data. For a 16-bit type, the default sits at 5–6, the current value at 7–8, the flag at 9,
    // and a list count at 10–11, with entries from 12 on.
    qint64 pos = 2;
    m_dataType = bwBaUint16(reply, pos);
    // A get/set byte of 0 marks the property read-only, and allSettingsReadOnly() on the camera
    // forces read-only whatever the reply says.
    const bool readOnly = m_ptpCamera->allSettingsReadOnly() || bwBaUint8(reply, 4) == 0;
    const bool readOnlyChanged = readOnly != m_readOnly;
    if (readOnlyChanged)
        qDebug() << "changed read only";
    pos = 5;
    // Each read advances pos by the value's length, or by the encoded length for strings, so later
    // fields land correctly after a variable-length default.
    m_factoryDefault = bwReadPtpVariant(m_dataType, reply, &pos);
    m_describedValue = bwReadPtpVariant(m_dataType, reply, &pos);
    m_formFlag = bwBaUint8(reply, pos);
    ++pos;
    // Form 1 is a range. The read-only state is stored and changedEnum emitted only when minimum,
    // maximum, step or the read-only state differ from before.
    if (m_formFlag == 1) {
        const QVariant minimum = bwReadPtpVariant(m_dataType, reply, &pos);
        const QVariant maximum = bwReadPtpVariant(m_dataType, reply, &pos);
        const QVariant step = bwReadPtpVariant(m_dataType, reply, &pos);
        if (readOnlyChanged || minimum != m_rangeMin || maximum != m_rangeMax || step != m_step) {
            m_rangeMin = minimum;
            m_rangeMax = maximum;
            m_step = step;
            m_readOnly = readOnly;
            emit changedEnum();
        }
    } else if (m_formFlag == 2) {
        // Form 2 is an enumeration: a 16-bit count followed by that many values.
        const int count = bwBaUint16(reply, pos);
        pos += 2;
        QList<QVariant> values;
        // A type of length 0 (unknown or array) would be read as invalid values without advancing
        // pos, so the loop takes none of them.
        const int length = ptpTypeLength(m_dataType);
        for (int i = 0; i < count; ++i) {
            // A count larger than the reply holds stops at its end.
            if (pos >= reply.size() || (length == 0))
                break;
            values.append(bwReadPtpVariant(m_dataType, reply, &pos));
        }
        // The list goes through sortEnum before it is compared with m_enum, so the comparison sees
        // the same ordering that m_enum is stored in.
        sortEnum(values);
        // An equal list with no read-only change emits nothing and leaves m_readOnly alone.
        if (values == m_enum && !readOnlyChanged)
            return;
        m_enum = values;
        m_readOnly = readOnly;
        emit changedEnum();
    } else if (readOnlyChanged) {
        m_readOnly = readOnly;
        emit changedEnum();
    }
}

// Each property command carries the property code as its only parameter and reaches the camera
// control through the property's camera() cast to BwPtpCameraControl.
BwPtpPropertyCommand::BwPtpPropertyCommand(BwPtpCameraProperty *property, quint16 operation,
                                           const QByteArray &dataOut, qint32 expectedSize)
    : BwPtpCommand(qobject_cast<BwPtpCameraControl *>(property->camera()), operation, {property->propertyCode()},
                   dataOut, expectedSize),
      property(property)
{
    // Asynchronous, so the reply comes back through replyReady(), which releases the command.
    asynchronous = true;
}

BwPtpPropertyCommand::~BwPtpPropertyCommand() { qDebug() << "cmd done"; }

void BwPtpPropertyCommand::replyReady()
{
    // deleteLater comes first so that every return path below still releases the command.
    deleteLater();
    if (!property)
        return; // the setting was released meanwhile
    if (responseCode != Ptp::Ok) {
        emit camera->debugLog(QStringLiteral("Property error: %1").arg(responseCodeStr(responseCode)));
        return;
    }
    // A description reply is applied before the value is requested, so the value is decoded with
    // the data type just learned. A SetDevicePropValue reply matches neither branch and changes
    // nothing.
    if (operationCode == Ptp::GetDevicePropDesc) {
        property->updateEnumFromReply(dataIn);
        property->updateValue();
    } else if (operationCode == Ptp::GetDevicePropValue) {
        property->setInternalValue(bwReadPtpVariant(property->dataType(), dataIn));
    }
}

namespace {

// Shortest notation with up to six significant digits, decimal point.
QString general(double value) { return QString::number(value, 'g', 6); }

// Display text and resource icon for each white-balance code, looked up by bwCodeText and
// bwCodeIcon below.
const BwCodeText whiteBalanceTable[] = {
    {1, "Manual", ":/images/wb_manual.png"},
    {2, "Automatic", ":/images/wb_auto.png"},
    {3, "One-push Automatic", ":/images/wb_auto.png"},
    {4, "Daylight", ":/images/wb_daylight.png"},
    {5, "Florescent", ":/images/wb_flourescent.png"},
    {6, "Tungsten", ":/images/wb_tungsten.png"},
    {7, "Flash", ":/images/wb_flash.png"},
    {0x8010, "Cloudy", ":/images/wb_cloudy.png"},
    {0x8011, "Shade", ":/images/wb_shade.png"},
    {0x8012, "Color temperature setting", ":/images/wb_temp.png"},
    {0x8013, "Preset manual", ":/images/wb_custom.png"},
};

// Same lookup shape for exposure program modes; several codes share one icon.
const BwCodeText programModeTable[] = {
    {1, "Manual", ":/images/pm_nikon_manual.png"},
    {2, "Automatic", ":/images/pm_nikon_auto.png"},
    {3, "Aperture Priority", ":/images/pm_nikon_aperture.png"},
    {4, "Shutter Priority", ":/images/pm_nikon_shutter.png"},
    {5, "Program Creative", ":/images/pm_nikon_program.png"},
    {6, "Program Action", ":/images/pm_nikon_program.png"},
    {7, "Portrait", ":/images/pm_nikon_portrait.png"},
    {0x8010, "[Scene mode] AUTO", ":/images/pm_nikon_auto.png"},
    {0x8011, "[Scene mode] Portrait", ":/images/pm_nikon_portrait.png"},
    {0x8012, "[Scene mode] Landscape", ":/images/pm_nikon_landscape.png"},
    {0x8013, "[Scene mode] Close up", ":/images/pm_nikon_closeup.png"},
    {0x8014, "[Scene mode] Sports", ":/images/pm_nikon_sports.png"},
    {0x8015, "[Scene mode] Night Portrait", ":/images/pm_nikon_nightportrait.png"},
    {0x8016, "[Scene mode] Flash prohibition AUTO", ":/images/pm_nikon_flashoff.png"},
    {0x8017, "[Scene mode] Child", ":/images/pm_nikon_child.png"},
    {0x8018, "[Scene mode] SCENE", ":/images/pm_nikon_scene.png"},
    {0x8019, "[EffectMode] EFFECT", ":/images/pm_nikon_effect.png"},
};

// Compression codes have text only, since no icon is given.
const BwCodeText compressionTable[] = {
    {0, "JPEG (basic)"},
    {1, "JPEG (normal)"},
    {2, "JPEG (fine)"},
    {3, "TIFF"},
    {4, "RAW"},
    {5, "RAW + JPEG (basic)"},
    {6, "RAW + JPEG (normal)"},
    {7, "RAW + JPEG (fine)"},
};

// Fallback pattern handed to bwCodeText for codes not found in a table.
const QString unknown = QStringLiteral("? %1");

} // namespace

QString BwPtpCameraPropertyAperature::valueAsStr(const QVariant &value)
{
    // The raw F-number is in hundredths: 560 shows as 5.6, 1100 as 11.
    return general(value.toDouble() / 100.0);
}

QString BwPtpCameraPropertyShutter::valueAsStr(const QVariant &value)
{
    // The arithmetic below treats the raw exposure time as ten-thousandths of a second; 0 and
    // 0xFFFFFFFF are special values.
    const quint32 v = quint32(value.toLongLong());
    switch (v) {
    case 0: return QStringLiteral("-");
    // Fixed labels give the nominal speed where the division would not: 3 gives 10000 / 3 = 3333
    // but is labelled 1/3000 s.
    case 1: return QStringLiteral("1/8000 s");
    case 2: return QStringLiteral("1/4000 s");
    case 3: return QStringLiteral("1/3000 s");
    case 6: return QStringLiteral("1/1500 s");
    case 12: return QStringLiteral("1/800 s");
    case 13: return QStringLiteral("1/750 s");
    case 15: return QStringLiteral("1/600 s");
    case 28: return QStringLiteral("1/350 s");
    case 31: return QStringLiteral("1/320 s");
    case 55: return QStringLiteral("1/180 s");
    case 62: return QStringLiteral("1/160 s");
    case 0xFFFFFFFF: return QStringLiteral("bulb");
    default: break;
    }
    // Up to 1000, the integer quotient is shown: 25 gives 1/400 s and 1000 gives 1/10 s. 0 never
    // reaches this division because the switch handles it.
    if (v <= 1000)
        return QStringLiteral("1/%1 s").arg(10000 / v);
    // From 1001 to 9999, the reciprocal is shown with one decimal: 4000 gives 1/2.5 s.
    if (v <= 9999)
        return QStringLiteral("1/%1 s").arg(QString::number(10000.0 / v, 'f', 1));
    // From 10000, whole seconds are shown with one decimal, so 20000 gives 2.0 s. From 100000
    // there are no decimals, so 300000 gives 30 s.
    if (v <= 99999)
        return QStringLiteral("%1 s").arg(QString::number(v / 10000.0, 'f', 1));
    return QStringLiteral("%1 s").arg(QString::number(v / 10000.0, 'f', 0));
}

QString BwPtpCameraPropertyExposureIndicate::valueAsStr(const QVariant &value)
{
    return QStringLiteral("%1 EV").arg(QString::number(valueAsFloat(value), 'f', 1));
}

// Six raw steps make one EV: -3 gives -0.5 EV and 6 gives 1.0 EV.
double BwPtpCameraPropertyExposureIndicate::valueAsFloat(const QVariant &value) { return value.toDouble() / 6.0; }

QString BwPtpCameraPropertyWhiteBalance::valueAsStr(const QVariant &value)
{
    return bwCodeText(whiteBalanceTable, value, unknown);
}

QIcon BwPtpCameraPropertyWhiteBalance::getIcon(const QVariant &value) { return bwCodeIcon(whiteBalanceTable, value); }

QString BwPtpCameraPropertyProgramMode::valueAsStr(const QVariant &value)
{
    return bwCodeText(programModeTable, value, unknown);
}

QIcon BwPtpCameraPropertyProgramMode::getIcon(const QVariant &value) { return bwCodeIcon(programModeTable, value); }

QString BwPtpCameraPropertyCompression::valueAsStr(const QVariant &value)
{
    return bwCodeText(compressionTable, value, unknown);
}

QString BwPtpCameraPropertyFocalLength::valueAsStr(const QVariant &value)
{
    // Hundredths of a millimetre: 5000 shows as 50mm and 1850 as 18.5mm.
    return QStringLiteral("%1mm").arg(general(value.toDouble() / 100.0));
}

QString BwPtpCameraPropertyBattery::valueAsStr(const QVariant &value)
{
    return QStringLiteral("%1%").arg(value.toLongLong());
}
