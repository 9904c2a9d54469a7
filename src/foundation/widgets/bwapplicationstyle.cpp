#include "foundation/widgets/bwapplicationstyle.h"

#include <QStyleOption>

BwApplicationStyle::BwApplicationStyle()
    : QProxyStyle()
{
}

void BwApplicationStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (element != CE_PushButtonLabel || option->direction != Qt::RightToLeft) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    m_rightToLeftButtonLabel = true;
    QProxyStyle::drawControl(element, option, painter, widget);
    m_rightToLeftButtonLabel = false;
}

void BwApplicationStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                      bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    // The base style has already placed the text rectangle to the left of
    // the icon and aligned the text to its right: a right-to-left painter
    // must not mirror that alignment once more.
    if (m_rightToLeftButtonLabel)
        flags |= Qt::AlignAbsolute;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}
