/*
 * A property widget that places a BwQuickAccessCombobox between left and right arrow buttons,
 * directly after the base value label. Arrow presses step the chooser's index by one, multiplied
 * by m_direction, so inverting swaps which arrow moves forward. Each index change is sent to the
 * property through changeIndex and comes back through changedIndex, and it also refreshes the
 * arrow pictures. connectCameraProperty keeps its own connections tracked alongside the base
 * class's, so a later unbind removes both. setupWidget shows the chooser and arrows only for a
 * writable property; otherwise it shows the value label with fallback text.
 */
#include "camera/widgets/bwcamerapropertywidgetquickcombobox.h"

#include "camera/bwcameraproperty.h"
#include "camera/widgets/bwquickaccesscombobox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Flips the image horizontally, so the right-arrow images also serve for the left button.
QIcon mirrored(const QString &path)
{
    return QIcon(QPixmap::fromImage(QImage(path).mirrored(true, false)));
}

QPushButton *arrowButton(QWidget *parent, const QIcon &icon)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    // Neither button can become a dialog's default, so pressing Enter does not step the value.
    button->setDefault(false);
    button->setAutoDefault(false);
    button->setIcon(icon);
    // The negative horizontal margin pulls the borderless buttons tight against the chooser.
    button->setStyleSheet(QStringLiteral("QPushButton{border: none; margin: 0px -5px;}"));
    return button;
}

} // namespace

BwCameraPropertyWidgetQuickCombobox::BwCameraPropertyWidgetQuickCombobox(QWidget *parent)
    : BwCameraPropertyWidget(false, parent), m_chooser(new BwQuickAccessCombobox(this)),
      m_rightIcon(QStringLiteral(":/images/arrow_right.png")),
      m_rightDisabledIcon(QStringLiteral(":/images/arrow_right_disabled.png")),
      m_leftIcon(mirrored(QStringLiteral(":/images/arrow_right.png"))),
      m_leftDisabledIcon(mirrored(QStringLiteral(":/images/arrow_right_disabled.png")))
{
    m_left = arrowButton(this, m_leftIcon);
    m_right = arrowButton(this, m_rightIcon);
    auto *inner = new QHBoxLayout;
    inner->addWidget(m_left);
    inner->addWidget(m_chooser);
    inner->addWidget(m_right);
    // Inserted right after the value label, so setupWidget can switch between the label and this
    // group in the same spot.
    m_layout->insertLayout(m_layout->indexOf(m_valueLabel) + 1, inner);
    connect(m_left, &QPushButton::pressed, this, &BwCameraPropertyWidgetQuickCombobox::leftPressed);
    connect(m_right, &QPushButton::pressed, this, &BwCameraPropertyWidgetQuickCombobox::rightPressed);
}

void BwCameraPropertyWidgetQuickCombobox::connectCameraProperty(BwCameraProperty *property, BwCameraControl *camera)
{
    // Runs before any new connection is made, so a previous property's tracked connections do not
    // accumulate.
    unbind();
    if (property) {
        // This sets up a two-way binding. User index changes go to the property and refresh the
        // arrows, and the property's changedIndex moves the chooser back.
        track(connect(m_chooser, &QComboBox::currentIndexChanged, property, &BwCameraProperty::changeIndex));
        track(connect(m_chooser, &QComboBox::currentIndexChanged, this,
                      &BwCameraPropertyWidgetQuickCombobox::updateButtons));
        track(connect(property, &BwCameraProperty::changedIndex, m_chooser, &QComboBox::setCurrentIndex));
    }
    // These connections are taken out of the tracked list before the base binding runs and are
    // tracked again after it, so they end up alongside the base's own.
    const QList<QMetaObject::Connection> own = takeConnections();
    BwCameraPropertyWidget::connectCameraProperty(property, camera);
    for (const QMetaObject::Connection &connection : own)
        track(connection);
}

void BwCameraPropertyWidgetQuickCombobox::setInverted(bool inverted)
{
    m_direction = inverted ? -1 : 1;
    // The chooser's drag direction is inverted too, so dragging and the arrows move the same way.
    m_chooser->setInverted(inverted);
}

void BwCameraPropertyWidgetQuickCombobox::changeIndex(int delta)
{
    // For example, index 3 with delta -1 while inverted gives 3 + (-1)(-1) = 4. A target outside
    // the entries leaves the index unchanged, but the pictures are still refreshed.
    const int index = m_chooser->currentIndex() + delta * m_direction;
    if (index >= 0 && index < m_chooser->count())
        m_chooser->setCurrentIndex(index);
    updateButtons();
}

void BwCameraPropertyWidgetQuickCombobox::setPicture(QPushButton *button, bool disabled)
{
    const bool left = button == m_left;
    // The chosen state is also recorded for leftDisabledPicture and rightDisabledPicture. Only the
    // icon changes; the button stays clickable.
    button->setIcon(left ? (disabled ? m_leftDisabledIcon : m_leftIcon) : (disabled ? m_rightDisabledIcon : m_rightIcon));
    (left ? m_leftDisabled : m_rightDisabled) = disabled;
}

void BwCameraPropertyWidgetQuickCombobox::updateButtons()
{
    const int index = m_chooser->currentIndex();
    // The arrow that moves toward index 0 is the left one normally and the right one when
    // inverted.
    QPushButton *towardsLower = m_direction > 0 ? m_left : m_right;
    QPushButton *towardsHigher = m_direction > 0 ? m_right : m_left;
    // A single entry hits this branch first. An empty chooser has index -1 equal to count-1, so it
    // greys the higher-going arrow instead.
    if (index == 0) {
        setPicture(towardsLower, true);
    } else if (index == m_chooser->count() - 1) {
        setPicture(towardsHigher, true);
    } else {
        setPicture(m_left, false);
        setPicture(m_right, false);
    }
}

void BwCameraPropertyWidgetQuickCombobox::setupWidget()
{
    // Read-only or unbound properties show fallback text in the label. The chooser is cleared so
    // no stale entries remain from an earlier property.
    const bool writable = m_property && !m_property->isReadOnly();
    if (writable) {
        bwSetupCombobox(m_property, m_chooser);
        m_valueLabel->hide();
    } else {
        m_chooser->clear();
        m_valueLabel->setText(fallbackText());
        m_valueLabel->show();
    }
    m_chooser->setVisible(writable);
    m_left->setVisible(writable);
    m_right->setVisible(writable);
    // Both updates run after the chooser is filled, so the value and the arrow pictures match the
    // new index.
    updateWidget(m_property ? m_property->value() : QVariant());
    updateButtons();
}
