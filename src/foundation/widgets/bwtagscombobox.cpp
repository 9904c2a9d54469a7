/*
 * Turns typed text into a tag by emitting tagAdded and clearing the box; the separator keys are
 * consumed, so they never appear in the text.
 */
#include "foundation/widgets/bwtagscombobox.h"

#include <QFocusEvent>
#include <QKeyEvent>

BwTagsCombobox::BwTagsCombobox(QWidget *parent)
    : QComboBox(parent)
{
}

void BwTagsCombobox::takeText()
{
    emit tagAdded(currentText());
    clearEditText();
}

void BwTagsCombobox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Comma:
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        takeText();
        event->accept();
        break;
    default:
        QComboBox::keyPressEvent(event);
    }
}

void BwTagsCombobox::focusOutEvent(QFocusEvent *event)
{
    if (currentText().isEmpty()) {
        update();
        return;
    }
    takeText();
    event->ignore();
    // Focus is taken back, so after leaving with text the cursor stays in the box.
    setFocus();
}
