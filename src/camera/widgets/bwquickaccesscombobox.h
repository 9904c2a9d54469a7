#pragma once

#include <QComboBox>

// A combo box whose value can be dragged sideways: every 5 pixels move one
// entry. Pressing the arrow area opens the list as usual.
class BwQuickAccessCombobox : public QComboBox
{
    Q_OBJECT

public:
    explicit BwQuickAccessCombobox(QWidget *parent = nullptr);

    void setInverted(bool inverted) { m_direction = inverted ? -1 : 1; }
    int arrowWidth() const { return m_arrowWidth; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_arrowWidth;
    bool m_dragging = false;
    int m_startX = 0;
    int m_startIndex = 0;
    int m_direction = 1;
};
