/*
 * Declares the quick-combobox property widget. Its getters expose the chooser, the two arrow
 * buttons, and whether each arrow currently shows its disabled picture.
 */
#pragma once

#include "camera/widgets/bwcamerapropertywidget.h"

#include <QIcon>

class BwQuickAccessCombobox;
class QPushButton;

// A setting with a drag-to-change chooser between two arrow buttons.
class BwCameraPropertyWidgetQuickCombobox : public BwCameraPropertyWidget
{
    Q_OBJECT

public:
    explicit BwCameraPropertyWidgetQuickCombobox(QWidget *parent = nullptr);

    void connectCameraProperty(BwCameraProperty *property, BwCameraControl *camera) override;
    void setInverted(bool inverted);

    BwQuickAccessCombobox *chooser() const { return m_chooser; }
    QPushButton *leftButton() const { return m_left; }
    QPushButton *rightButton() const { return m_right; }
    bool leftDisabledPicture() const { return m_leftDisabled; }
    bool rightDisabledPicture() const { return m_rightDisabled; }

public slots:
    void setupWidget() override;
    void leftPressed() { changeIndex(-1); }
    void rightPressed() { changeIndex(+1); }
    void changeIndex(int delta);
    void updateButtons();

private:
    void setPicture(QPushButton *button, bool disabled);

    BwQuickAccessCombobox *m_chooser;
    QPushButton *m_left;
    QPushButton *m_right;
    // Loaded once in the constructor. The left pair are mirrored copies of the right images.
    QIcon m_rightIcon, m_rightDisabledIcon, m_leftIcon, m_leftDisabledIcon;
    // These record the picture last set by setPicture, not whether the button is enabled.
    bool m_leftDisabled = false;
    bool m_rightDisabled = false;
    // Either 1, or -1 when inverted. It multiplies every arrow step.
    int m_direction = 1;
};
