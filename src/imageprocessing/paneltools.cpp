/*
 * Helpers that build the icon buttons and enable row shared by the tool panels, and the checkable
 * eyedropper button. None of these buttons is default or auto-default, so Enter in the dialog does
 * not press them.
 */
#include "imageprocessing/paneltools.h"

#include <QCheckBox>
#include <QHBoxLayout>

QPushButton *panelIconButton(const QString &icon, const QString &toolTip, QWidget *parent)
{
    auto *button = new QPushButton(QIcon(icon), QString(), parent);
    button->setToolTip(toolTip);
    button->setDefault(false);
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout *panelEnableRow(QCheckBox *enable, QPushButton *reset)
{
    auto *row = new QHBoxLayout;
    row->addWidget(enable);
    row->addStretch();
    if (reset)
        row->addWidget(reset);
    return row;
}

EyedropperButton::EyedropperButton(const QString &toolTip, QWidget *parent)
    : QPushButton(QIcon(QStringLiteral(":/images/eyedropper.png")), QString(), parent)
{
    setToolTip(toolTip);
    setCheckable(true);
    setDefault(false);
    setAutoDefault(false);
    // setMode stores the mode before setChecked, so the toggle it causes finds no change and
    // modeChanged stays silent.
    connect(this, &QPushButton::toggled, this, [this](bool on) {
        const bool changed = on != m_mode;
        m_mode = on;
        if (changed)
            emit modeChanged(on);
    });
}

void EyedropperButton::setMode(bool on)
{
    m_mode = on;
    setChecked(on);
}
