/*
 * Draws a clickable group title with an arrow that is turned 90 degrees when open, and shows or
 * hides the body widget m_content to match. A plain press toggles the group, Alt switches solo
 * mode, and Control only emits a request to open or close every group. The frame looks sunken
 * while pressed and goes back to raised on release or leave, or to plain for a closed solo header.
 */
#include "skineditor/panels/collapseheader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

CollapseHeader::CollapseHeader(const QString &title, QWidget *content, QWidget *parent)
    : QFrame(parent)
    , m_title(title)
    , m_content(content)
    , m_closedArrow(QStringLiteral(":/images/triangle.png"))
{
    // The open arrow is the closed one rotated 90 degrees, built once here.
    m_openArrow = m_closedArrow.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
    setFixedHeight(25);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::lightGray);
    setPalette(pal);
}

void CollapseHeader::setIsOpen(bool open, bool showContent)
{
    m_open = open;
    // Without showContent only the flag and the look change, and the body stays as it is.
    if (showContent && m_content)
        m_content->setVisible(open);
    setHeaderStyle();
}

void CollapseHeader::setSoloMode(bool solo)
{
    m_solo = solo;
    setHeaderStyle();
}

void CollapseHeader::setVisible(bool visible)
{
    QFrame::setVisible(visible);
    // A hidden header always hides its body; a visible header shows its body only when open.
    if (m_content)
        m_content->setVisible(visible && m_open);
}

void CollapseHeader::setHeaderStyle()
{
    setFrameStyle(QFrame::Panel | (m_solo && !m_open ? QFrame::Plain : QFrame::Raised));
    update();
}

void CollapseHeader::mousePressEvent(QMouseEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ControlModifier) {
        // Control leaves this header unchanged and asks every group to take the opposite of this
        // header's state.
        emit toggleAllOpen(!m_open);
        return;
    }
    if (modifiers & Qt::AltModifier) {
        m_solo = !m_solo;
        emit toggleSoloMode(m_solo);
        // Turning solo on always opens the group; turning it off toggles the group like a plain
        // click.
        m_open = m_solo ? true : !m_open;
    } else {
        m_open = !m_open;
    }
    if (m_content)
        m_content->setVisible(m_open);
    // The frame stays sunken only until mouseReleaseEvent or leaveEvent calls setHeaderStyle.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    emit toggled(m_open);
}

void CollapseHeader::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    setHeaderStyle();
}

void CollapseHeader::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    setHeaderStyle();
}

void CollapseHeader::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QImage &arrow = m_open ? m_openArrow : m_closedArrow;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The arrow is scaled into a 12x12 box centred vertically, and the title starts at x=25.
    painter.drawImage(QRect(5, (height() - m_openArrow.height()) / 2, 12, 12), arrow);
    painter.setPen(Qt::black);
    painter.drawText(QRect(25, (height() - 15) / 2, 200, 15), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}
