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

void TextMessageBox::fitTitle()
{
    if (!isVisible())
        return;
    int width = titleWidth();
    if (const QScreen *shown = screen())
        width = qMin(width, shown->availableGeometry().width());
    if (width <= this->width())
        return;
    QLayout *grid = layout();
    const int height = grid && grid->hasHeightForWidth() ? qMax(grid->totalHeightForWidth(width), 1) : this->height();
    setFixedSize(width, height);
    // As the message box does after sizing: no request to size it again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}
