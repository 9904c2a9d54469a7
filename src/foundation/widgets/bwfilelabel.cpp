/*
 * Label that keeps a file name apart from its shown text and offers a context menu that reveals
 * that file.
 */
#include "foundation/widgets/bwfilelabel.h"

#include "foundation/bwsystemhelpers.h"
#include "foundation/widgets/bwrevealmenu.h"

#include <QContextMenuEvent>

BwFileLabel::BwFileLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void BwFileLabel::setFile(const QString &file)
{
    m_file = file;
    setToolTip(file);
}

void BwFileLabel::openInFinder()
{
    if (!m_file.isEmpty())
        showInFinder(this, m_file);
}

void BwFileLabel::contextMenuEvent(QContextMenuEvent *event)
{
    // With no file set the event is ignored and no menu appears.
    if (m_file.isEmpty())
        return;
    execRevealMenu(event->globalPos(), this, [this] { openInFinder(); });
}
