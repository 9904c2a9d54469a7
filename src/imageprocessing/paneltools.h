#pragma once

#include <QPushButton>

class QCheckBox;
class QHBoxLayout;

// Small pieces shared by the tool panels of the image-processing dialog.

// A push button with an icon and tool tip only, neither default nor auto-default.
QPushButton *panelIconButton(const QString &icon, const QString &toolTip, QWidget *parent);

// The first row of a tool panel: the "Enable" check box, a stretch and an
// optional reset button.
QHBoxLayout *panelEnableRow(QCheckBox *enable, QPushButton *reset);

// The eyedropper toggle of a panel. A click reports the new mode; setMode()
// changes it silently (the dialog switches every eyedropper off on a tool change).
class EyedropperButton : public QPushButton
{
    Q_OBJECT

public:
    EyedropperButton(const QString &toolTip, QWidget *parent);

    bool mode() const { return m_mode; }
    void setMode(bool on);

signals:
    void modeChanged(bool on);

private:
    bool m_mode = false;
};
