/*
 * Specialised property widgets for white balance, exposure program, battery, focal length and
 * metered exposure, each built on BwCameraPropertyWidget. Every setupWidget override calls the
 * base setupWidget first, then adjusts its own extra widgets depending on whether a property is
 * bound and whether it is read-only. Icon labels are inserted at the front of the base layout, so
 * they come before whatever the base class placed there. The exposure variant also places an
 * indicator scale directly after the value label. Icons come from the property's getIcon, looked
 * up by each entry's item data or by the current value.
 */
#include "camera/widgets/bwcamerapropertywidgetkinds.h"

#include "camera/bwcameraproperty.h"
#include "camera/widgets/bwexposureindicatorwidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Creates a fixed-size label owned by parent and inserts it at index 0, so it is leftmost. It is
// called from member initialisers, after the base constructor has built m_layout.
QLabel *iconLabel(QWidget *parent, QHBoxLayout *layout, const QSize &size)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(size);
    layout->insertWidget(0, label);
    return label;
}

// Gives every entry currently in box the property's icon for that entry's item data. Entries added
// later get none, so this must run after the base setup has filled the box.
void setEntryIcons(BwCameraProperty *property, QComboBox *box)
{
    for (int i = 0; i < box->count(); ++i)
        box->setItemIcon(i, property->getIcon(box->itemData(i)));
}

} // namespace

BwCameraPropertyWidgetWB::BwCameraPropertyWidgetWB(bool editable, QWidget *parent)
    : BwCameraPropertyWidget(editable, parent)
{
}

void BwCameraPropertyWidgetWB::setupWidget()
{
    BwCameraPropertyWidget::setupWidget();
    // Only runs when the base setup produced a chooser and a property is bound.
    if (m_comboBox && m_property)
        setEntryIcons(m_property, m_comboBox);
}

BwCameraPropertyWidgetProgramMode::BwCameraPropertyWidgetProgramMode(QWidget *parent)
    : BwCameraPropertyWidget(true, parent), m_icon(iconLabel(this, m_layout, QSize(20, 20)))
{
}

void BwCameraPropertyWidgetProgramMode::setupWidget()
{
    BwCameraPropertyWidget::setupWidget();
    // With no property, or a writable one, icons go on the chooser entries and the standalone icon
    // is hidden. Only a read-only property shows a single icon for its current value.
    if (!m_property || !m_property->isReadOnly()) {
        m_icon->hide();
        if (m_property)
            setEntryIcons(m_property, m_comboBox);
        return;
    }
    updateWidget(m_property->value());
    m_icon->show();
}

void BwCameraPropertyWidgetProgramMode::updateWidget(const QVariant &value)
{
    // Writable properties carry their icons in the chooser, so only the read-only case redraws the
    // 20×20 standalone icon.
    if (m_property && m_property->isReadOnly())
        m_icon->setPixmap(m_property->getIcon(value.toInt()).pixmap(20, 20));
}

BwCameraPropertyWidgetBattery::BwCameraPropertyWidgetBattery(QWidget *parent)
    : BwCameraPropertyWidget(false, parent), m_icon(iconLabel(this, m_layout, QSize(32, 16)))
{
}

// The thresholds are exclusive: 76 and above gives battery_4, 51–75 battery_3, 26–50 battery_2,
// 6–25 battery_1, and 5 or below, including negatives, battery_0. For example, 50 maps to
// battery_2.
QString BwCameraPropertyWidgetBattery::pictureFor(int level)
{
    if (level > 75)
        return QStringLiteral(":/images/battery_4.png");
    if (level > 50)
        return QStringLiteral(":/images/battery_3.png");
    if (level > 25)
        return QStringLiteral(":/images/battery_2.png");
    if (level > 5)
        return QStringLiteral(":/images/battery_1.png");
    return QStringLiteral(":/images/battery_0.png");
}

void BwCameraPropertyWidgetBattery::setupWidget()
{
    BwCameraPropertyWidget::setupWidget();
    // Without a property an invalid QVariant is passed, and updateWidget responds by hiding the
    // icon.
    updateWidget(m_property ? m_property->value() : QVariant());
}

void BwCameraPropertyWidgetBattery::updateWidget(const QVariant &value)
{
    if (!m_property) {
        m_icon->hide();
        return;
    }
    // A non-numeric value converts to 0, which shows battery_0.
    m_icon->setPixmap(QPixmap(pictureFor(value.toInt())));
    m_icon->show();
}

BwCameraPropertyWidgetFocalLength::BwCameraPropertyWidgetFocalLength(QWidget *parent)
    : BwCameraPropertyWidget(false, parent), m_icon(iconLabel(this, m_layout, QSize(32, 16)))
{
    m_icon->setPixmap(QPixmap(QStringLiteral(":/images/focal_length.png")));
    m_unavailableText.clear();
}

void BwCameraPropertyWidgetFocalLength::setupWidget()
{
    BwCameraPropertyWidget::setupWidget();
    // The pointer converts to bool, so the lens icon is visible only while a property is bound.
    m_icon->setVisible(m_property);
}

BwCameraPropertyWidgetExposureIndicator::BwCameraPropertyWidgetExposureIndicator(QWidget *parent)
    : BwCameraPropertyWidget(false, parent), m_icon(iconLabel(this, m_layout, QSize(32, 16))),
      m_indicator(new BwExposureIndicatorWidget(this))
{
    m_icon->setPixmap(QPixmap(QStringLiteral(":/images/exposure_compensation.png")));
    // A fixed width keeps the scale inserted after the label in a steady position as the value
    // text changes length.
    m_valueLabel->setFixedWidth(40);
    m_layout->insertWidget(m_layout->indexOf(m_valueLabel) + 1, m_indicator);
    m_layout->addSpacing(10);
    m_unavailableText.clear();
}

void BwCameraPropertyWidgetExposureIndicator::setupWidget()
{
    BwCameraPropertyWidget::setupWidget();
    // The icon and the scale are both shown only while a property is bound.
    m_icon->setVisible(m_property);
    m_indicator->setVisible(m_property);
}

void BwCameraPropertyWidgetExposureIndicator::updateWidget(const QVariant &value)
{
    // valueAsFloat turns the raw value into the number the scale plots. With no property the scale
    // keeps its last value.
    if (m_property)
        m_indicator->setValue(m_property->valueAsFloat(value));
}
