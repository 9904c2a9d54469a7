#pragma once

#include <QProxyStyle>

// The program's style: the platform's, with the text of a right-to-left
// push button that has an icon kept beside the icon (the base style would
// align it to the far edge, where it touches the frame or is cut off).
class BwApplicationStyle : public QProxyStyle
{
public:
    BwApplicationStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // Set while a right-to-left button label is drawn.
    mutable bool m_rightToLeftButtonLabel = false;
};
