/*
 * Catches Ctrl+Alt+T in a tree window (kind 0) or Ctrl+Alt+P in a properties window (kind 1) and
 * accepts the dialog, still passing every event on to BwDialog.
 */
#include "skineditor/window/floatingdialog.h"

#include <QKeyEvent>

FloatingDialog::FloatingDialog(int kind, QWidget *parent) : BwDialog(parent), m_kind(kind)
{
}

bool FloatingDialog::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::AltModifier;
        if ((key->modifiers() & both) == both
            && ((m_kind == 0 && key->key() == Qt::Key_T) || (m_kind == 1 && key->key() == Qt::Key_P)))
            accept();
    }
    return BwDialog::event(e);
}
