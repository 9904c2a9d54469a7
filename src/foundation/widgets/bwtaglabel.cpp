/*
 * Draws one tag as a chip and reports clicks on its remove icon. The constructor fixes all
 * geometry once, from the text width and a combo box's height, so the chip is as tall as the entry
 * box beside it; the paint, hover and press handlers reuse those stored numbers. A press on the
 * icon emits tagRemoved with the tag text and leaves removing the chip to its receiver.
 */
#include "foundation/widgets/bwtaglabel.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
// Corner radius and text inset: a quarter of the chip height, truncated; a 24-pixel chip gets 6.
int pad(int chipHeight)
{
    return static_cast<int>(chipHeight * 0.25);
}
}

BwTagLabel::BwTagLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    // Scaled to 12 by 12 ignoring its aspect ratio; owned here and freed in the destructor.
    m_removeIcon = new QImage(QImage(QStringLiteral(":/images/actions/remove.png"))
                                  .scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32));
    setText(text);

    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.horizontalAdvance(text);
    m_textHeight = metrics.height();
    {
        // A temporary combo box gives the entry box's height and is destroyed at the end of the
        // block.
        QComboBox probe(this);
        m_chipHeight = probe.sizeHint().height();
    }
    const int p = pad(m_chipHeight);
    // Example: text 50 wide and a 24-pixel chip give pad 6, chip width 12+50+12+2 = 76, icon at x
    // 59 and a widget 77 wide.
    m_chipWidth = m_removeIcon->width() + textWidth + 2 * p + 2;
    m_iconX = textWidth + p + 3;

    setFixedWidth(m_chipWidth + 1);
    setFixedHeight(m_chipHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
}

BwTagLabel::~BwTagLabel()
{
    delete m_removeIcon;
}

bool BwTagLabel::overRemoveIcon(int x) const
{
    // Only x is tested and both edges are excluded: for an icon at 59 the hits are 60..70.
    return x > m_iconX && x < m_iconX + m_removeIcon->width();
}

void BwTagLabel::mousePressEvent(QMouseEvent *event)
{
    if (overRemoveIcon(event->position().toPoint().x()))
        emit tagRemoved(text());
}

void BwTagLabel::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(overRemoveIcon(event->position().toPoint().x()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void BwTagLabel::paintEvent(QPaintEvent *)
{
    // Colours come from the style's standard palette, not from the widget's own.
    const QPalette pal = style()->standardPalette();
    const QPalette::ColorGroup group = pal.currentColorGroup();
    const int p = pad(m_chipHeight);

    QPainter painter(this);
    painter.setPen(pal.color(group, QPalette::Dark));
    painter.setBrush(pal.brush(group, QPalette::Light));
    painter.drawRoundedRect(QRect(0, 0, m_chipWidth, m_chipHeight - 1), p, p, Qt::AbsoluteSize);
    painter.setPen(pal.color(group, QPalette::Text));
    painter.drawText(QPoint(p, m_textHeight + 1), text());
    painter.drawImage(QPoint(m_iconX, (m_chipHeight - m_removeIcon->height()) / 2), *m_removeIcon);
}
