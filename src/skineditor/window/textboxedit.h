#pragma once

#include <QTextEdit>

// The canvas's in-place text editor; closes when it loses the focus.
class TextBoxEdit : public QTextEdit
{
    Q_OBJECT

public:
    using QTextEdit::QTextEdit;

signals:
    void closeEdit();

protected:
    void focusOutEvent(QFocusEvent *) override { emit closeEdit(); }
};
