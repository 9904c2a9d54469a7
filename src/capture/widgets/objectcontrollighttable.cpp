/*
 * Lets the user inspect a single captured picture from the capture window's thumbnail grid. Each
 * interaction sets m_current, the shared picture that later actions work on. A double-click or
 * setCurrentImage loads that picture's file and passes it to the window's preview. The context
 * menu offers reshoot, preview and showing the file. The grid always reads its project from the
 * owning window, so a project swap in the window takes effect here.
 */
#include "capture/widgets/objectcontrollighttable.h"

#include "capture/bwturntablesequence.h"
#include "camera/widgets/bwcamerapreview.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "foundation/bwsystemhelpers.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>

#include <memory>

ObjectControlLightTable::ObjectControlLightTable(DlgObjectControl *window, QWidget *parent)
    : ObjectLightTable(window->project(), parent, true), m_window(window)
{
}

BwObjectProject *ObjectControlLightTable::project()
{
    return m_window->project();
}

void ObjectControlLightTable::setCurrentImage(int column, int row, int state)
{
    // Without a project, m_current becomes null, and openInPreview then returns at once.
    m_current = project() ? project()->image(column, row, state, 0) : QSharedPointer<BwObjectImage>();
    update();
    openInPreview();
}

void ObjectControlLightTable::openInPreview()
{
    // Every failure below (no picture, no file name, load error) returns silently and leaves the
    // preview as it was.
    if (!m_current)
        return;
    const QString path = m_current->expandFilename();
    if (path.isEmpty())
        return;
    std::unique_ptr<BwImage> image(new BwImage);
    if (!image->load(path, nullptr))
        return;
    // The window may return a different image object (turned for display), so the result replaces
    // the loaded one.
    image = m_window->turnedForDisplay(std::move(image));
    m_window->preview()->setImage(image->toQImage(), m_current->getColumn(), m_current->getRow(), m_current->getState());
    m_window->showPreviewTab();
}

void ObjectControlLightTable::reshoot()
{
    if (!m_current || !project())
        return;
    // The position is asked from the project using the picture pointer, rather than read from the
    // picture itself.
    const int column = project()->imageColumnOf(m_current.data());
    const int row = project()->imageRowOf(m_current.data());
    const int state = project()->imageStateOf(m_current.data());
    // A reshoot is handed to the running sequence. With no sequence, the user gets a warning
    // instead.
    if (BwTurntableSequence *run = m_window->sequence()) {
        run->reshoot(column, row, state);
        return;
    }
    QMessageBox::warning(this, tr("Reshoot"), tr("Reshooting not possible!"), QMessageBox::Ok);
}

void ObjectControlLightTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QSharedPointer<BwObjectImage> picture = imageFromPos(int(event->position().x()), int(event->position().y()));
    // A double-click outside the grid keeps the previous current picture.
    if (!picture)
        return;
    m_current = picture;
    openInPreview();
}

void ObjectControlLightTable::contextMenuEvent(QContextMenuEvent *event)
{
    // A right-click outside the grid clears m_current, and the menu then opens with no actions.
    m_current = imageFromPos(event->pos().x(), event->pos().y());
    QMenu menu(this);
    if (m_current) {
        const bool hasFile = !m_current->fileName.isEmpty();
        menu.addAction(tr("Reshoot"), this, &ObjectControlLightTable::reshoot);
        menu.addAction(tr("Show in Preview Window"), this, &ObjectControlLightTable::openInPreview)->setEnabled(hasFile);
        // The path is captured by value when the menu is built, so the action still works if
        // m_current changes before it fires.
        const QString path = m_current->expandFilename();
        menu.addAction(QCoreApplication::translate("System", "Open in Finder"), this,
                       [this, path] { showInFinder(this, path); })
            ->setEnabled(hasFile);
    }
    menu.exec(event->globalPos());
}
