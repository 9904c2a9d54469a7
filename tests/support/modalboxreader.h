#pragma once

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <utility>

// Hands the message box that a step opens to answer, from inside the box's
// own event loop once it shows, so that the step goes on as the answer
// lets it. Made before the step; answered() tells whether a box came.
class ModalBoxReader : public QObject
{
public:
    explicit ModalBoxReader(std::function<void(QMessageBox *)> answer)
        : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_poll.stop();
            m_answer(box);
            m_answered = true;
        });
        m_poll.start();
    }

    bool answered() const { return m_answered; }

    // The text the box shows and reads out: its label's text with any
    // markup resolved as the label resolves it.
    static QString shownText(const QMessageBox *box)
    {
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QAccessibleInterface *read = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
        return read ? read->text(QAccessible::Name) : QStringLiteral("(no label)");
    }

private:
    std::function<void(QMessageBox *)> m_answer;
    QTimer m_poll;
    bool m_answered = false;
};
