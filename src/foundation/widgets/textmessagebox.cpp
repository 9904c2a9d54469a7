#include "foundation/widgets/textmessagebox.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

TextMessageBox::TextMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                               QWidget *parent)
    : QMessageBox(icon, title, QString(), buttons, parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void TextMessageBox::setDefault(StandardButton button)
{
    m_noDefault = button == NoButton;
    if (!m_noDefault)
        setDefaultButton(button);
}

int TextMessageBox::titleWidth() const
{
    // Title bars commonly draw the title in bold, at up to a fifth larger
    // than the application's font, beside an icon and up to three buttons.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(windowTitle()) * 6 / 5 + 8 * metrics.height();
}

void TextMessageBox::setVisible(bool visible)
{
    QMessageBox::setVisible(visible);
    if (!visible || !m_noDefault)
        return;
    // The toolkit makes a button the default as the box shows; undone here.
    for (QAbstractButton *button : buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
}

bool TextMessageBox::event(QEvent *event)
{
    // Shown, the box keeps the size it fixed while its content fits. After
    // the map the window system may still report a smaller size the window
    // passed through on its way, and the next report brings the right one;
    // sized again from that passing size, the box would lose its text and
    // buttons, and a resize after the map may carry a stale place back.
    if (event->type() == QEvent::LayoutRequest && isVisible() && contentFits())
        return QDialog::event(event);
    const bool handled = QMessageBox::event(event);
    // The message box fixes its own size on these; widened after it.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::WindowTitleChange:
        fitTitle();
        break;
    default:
        break;
    }
    return handled;
}

bool TextMessageBox::hasFixedSize() const
{
    return minimumSize() == maximumSize() && !minimumSize().isEmpty();
}

bool TextMessageBox::contentFits() const
{
    if (!hasFixedSize())
        return false;
    const QSize fixed = minimumSize();
    const QLayout *grid = layout();
    if (!grid)
        return true;
    const QSize needed = grid->totalMinimumSize();
    if (needed.width() > fixed.width() || needed.height() > fixed.height())
        return false;
    return !grid->hasHeightForWidth() || grid->totalHeightForWidth(fixed.width()) <= fixed.height();
}

void TextMessageBox::fitTitle()
{
    // Measured against the size the box fixed, never the size it happens to
    // have: the window system may have reported a passing smaller one.
    if (!isVisible() || !hasFixedSize())
        return;
    int width = titleWidth();
    if (const QScreen *shown = screen())
        width = qMin(width, shown->availableGeometry().width());
    const QSize fixed = minimumSize();
    if (width <= fixed.width())
        return;
    QLayout *grid = layout();
    const int height = grid && grid->hasHeightForWidth() ? qMax(grid->totalHeightForWidth(width), 1) : fixed.height();
    setFixedSize(width, height);
    // As the message box does after sizing: no request to size it again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}
