/*
 * Shows one camera setting as a label or as a combo box filled from the setting's allowed values.
 * connectCameraProperty drops earlier connections, ties the new setting's signals to the label,
 * the box and the refresh slot, and watches both the setting and its camera for destruction so the
 * widget falls back to a placeholder. setupWidget then decides which child is visible and what it
 * holds.
 */
#include "camera/widgets/bwcamerapropertywidget.h"

#include "camera/bwcameracontrol.h"
#include "camera/bwcameraproperty.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

void bwSetupCombobox(BwCameraProperty *property, QComboBox *box)
{
    BwCameraControl *camera = property->camera();
    // The previous guard is saved and restored, so a refill inside an outer guarded change leaves
    // it raised.
    const bool guard = camera && camera->settingChangeGuard();
    if (camera)
        camera->setSettingChangeGuard(true);
    box->setUpdatesEnabled(false);
    box->clear();
    for (const QVariant &value : property->allowedValues())
        box->addItem(QIcon(), property->valueAsStr(value), value);
    const int index = property->valueIndex();
    // A negative index leaves the first item selected, as adding to an empty box selects it.
    if (index >= 0)
        box->setCurrentIndex(index);
    box->setUpdatesEnabled(true);
    if (camera)
        camera->setSettingChangeGuard(guard);
}

BwCameraPropertyWidget::BwCameraPropertyWidget(bool editable, QWidget *parent)
    : QWidget(parent), m_editable(editable), m_layout(new QHBoxLayout(this)), m_valueLabel(new QLabel(this)),
      m_unavailableText(tr("n/a"))
{
    m_layout->setContentsMargins(2, 0, 0, 0);
    m_layout->addWidget(m_valueLabel);
    if (editable) {
        m_comboBox = new QComboBox(this);
        m_layout->addWidget(m_comboBox);
    }
    m_layout->addStretch();
    // The height comes from a throwaway combo box, so the row keeps the same height when only the
    // label shows.
    setMinimumHeight(QComboBox().sizeHint().height());
}

void BwCameraPropertyWidget::unbind()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void BwCameraPropertyWidget::connectCameraProperty(BwCameraProperty *property, BwCameraControl *camera)
{
    // Unbinding first keeps signals of the previous setting or camera from reaching this widget.
    unbind();
    m_property = property;
    m_camera = camera;
    if (property) {
        if (m_comboBox) {
            track(connect(m_comboBox, &QComboBox::currentIndexChanged, property, &BwCameraProperty::changeIndex));
            track(connect(property, &BwCameraProperty::changedIndex, m_comboBox, &QComboBox::setCurrentIndex));
        }
        track(connect(property, &BwCameraProperty::changedText, m_valueLabel, &QLabel::setText));
        track(connect(property, &BwCameraProperty::changedEnum, this, &BwCameraPropertyWidget::setupWidget));
        track(connect(property, &BwCameraProperty::changedValue, this, &BwCameraPropertyWidget::updateWidget));
        // The chooser must not reach a setting that is being deleted.
        track(connect(property, &QObject::destroyed, this, [this] {
            unbind();
            m_property = nullptr;
            watchCamera();
            setupWidget();
        }));
    }
    // Runs also when no setting is given, so the camera is still watched and the placeholder
    // shown.
    watchCamera();
    setupWidget();
}

// Called after every unbind, since unbind also drops this connection; destruction rebinds with
// nulls, which shows "-".
void BwCameraPropertyWidget::watchCamera()
{
    // A camera that goes away takes its settings with it.
    if (m_camera)
        track(connect(m_camera, &QObject::destroyed, this, [this] { connectCameraProperty(nullptr, nullptr); }));
}

QString BwCameraPropertyWidget::fallbackText() const
{
    if (m_property)
        return m_property->strValue();
    // "-" when nothing is bound, the unavailable text when a camera is bound without a setting.
    return m_camera ? m_unavailableText : QStringLiteral("-");
}

void BwCameraPropertyWidget::setupWidget()
{
    if (m_property && !m_property->isReadOnly()) {
        if (m_comboBox) {
            bwSetupCombobox(m_property, m_comboBox);
            m_valueLabel->hide();
            m_comboBox->show();
        } else {
            m_valueLabel->setText(m_property->strValue());
            m_valueLabel->show();
        }
        return;
    }
    // Read-only or missing settings empty and hide the box, leaving only the label.
    if (m_comboBox) {
        m_comboBox->clear();
        m_comboBox->hide();
    }
    m_valueLabel->setText(fallbackText());
    m_valueLabel->show();
}

void BwCameraPropertyWidget::updateWidget(const QVariant &) {}
