/*
 * Presents the actions of m_element as table rows and turns each edit into a signal instead of
 * changing the element itself. Cell text comes from getValueForRowColumn through SkinProperties.
 * openEditor runs a modal ActionEditor, and its result comes back through slotSendCommitAction,
 * which uses commitFor to choose between create, modify, delete and discard. Deleting and
 * reordering rows emit their signals directly. A drag carrying an element or sound id is taken
 * only over a row whose action type takes that kind of target, and a drop emits a modify with a
 * copy of the action that holds the dropped id.
 */
#include "skineditor/panels/actionstable.h"

#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "skineditor/panels/actioneditor.h"
#include "skineditor/panels/skinproperties.h"
#include "skineditor/skinmodel2.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace {

// Mime formats of the drag payloads; a row accepts only the format its action type takes, see
// dropFormat.
const QString elementFormat = QStringLiteral("skyloom/skinelement");
const QString soundFormat = QStringLiteral("skyloom/skinsound");

} // namespace

ActionsTable::ActionsTable(SkinModel2 *model, QWidget *window)
    : EditTable(model, window)
{
    m_rowName = tr("Action");
    addColumn(tr("Source"), 100);
    addColumn(tr("Action"), 100);
    addColumn(tr("Parameters"), 100);
    addColumn(tr("Target"), 100);
    setAcceptDrops(true);
}

int ActionsTable::itemCount() const
{
    return m_element->actions.size();
}

SkinElementAction *ActionsTable::actionAt(int row) const
{
    return itemAt(m_element ? m_element->actions : QVector<SkinElementAction *>(), row);
}

QVector<SkinElementAction *> ActionsTable::getSelectedActions() const
{
    return selectedItems(m_element ? m_element->actions : QVector<SkinElementAction *>());
}

bool ActionsTable::showsTarget(int type)
{
    return type == ActionGotoUrl || (type >= 15 && type <= 22) || (type >= 26 && type <= 33) || (type >= 41 && type <= 50);
}

QString ActionsTable::getValueForRowColumn(int row, int column)
{
    // Rows at or past m_rowCount, such as the add row, show no text.
    const SkinElementAction *action = row < m_rowCount ? actionAt(row) : nullptr;
    if (!action)
        return QString();
    switch (column) {
    case 0: return SkinProperties::getActionSourceString(action->source);
    case 1: return SkinProperties::getActionTypeString(action->type);
    case 2:
        // Both values show as "first / second"; with an empty second value only the first shows.
        return action->actionValue2.isEmpty() ? action->actionValue
                                               : action->actionValue + QStringLiteral(" / ") + action->actionValue2;
    // The Target column stays blank for types that showsTarget rejects, even when actionTarget
    // holds text.
    case 3: return showsTarget(action->type) ? action->actionTarget : QString();
    default: return QString();
    }
}

void ActionsTable::openEditor(int row)
{
    if (!m_element)
        return;
    // exec blocks until the dialog closes, so the connection to slotSendCommitAction lives only as
    // long as this stack-held editor.
    ActionEditor editor(row, this);
    connect(&editor, &ActionEditor::signalCommitAction, this, &ActionsTable::slotSendCommitAction);
    editor.exec();
}

void ActionsTable::slotSendCommitAction(SkinElementAction *commitAction)
{
    // An action with no type or no source counts as an empty result, and commitFor maps that flag
    // to one of four outcomes.
    switch (commitFor(commitAction->type == ActionNone || commitAction->source == ActionSourceNone)) {
    case Commit::Create:
        // Create and Modify return before the delete below and pass commitAction on with the
        // signal; Delete and Discard free it here.
        emit signalCreateAction(m_element, commitAction);
        return;
    case Commit::Modify:
        emit signalModifyAction(m_element, commitAction, m_element->actions.at(m_editRow));
        return;
    case Commit::Delete:
        emit signalDeleteAction(m_element, m_element->actions.at(m_editRow));
        break;
    case Commit::Discard:
        break;
    }
    delete commitAction;
}

void ActionsTable::deleteElement(int row)
{
    if (SkinElementAction *action = actionAt(row))
        emit signalDeleteAction(m_element, action);
}

void ActionsTable::rearrangeElement(int from, int to)
{
    if (SkinElementAction *action = actionAt(from))
        emit signalRearrangeAction(m_element, action, to);
}

void ActionsTable::highlightElement(int row, int column)
{
    // Only the Target column names an element to highlight.
    if (column != 3)
        return;
    QString id = getValueForRowColumn(row, column);
    // $self and $parent are resolved against the current element; a parentless element gives an
    // empty id, and so no highlight.
    if (id == QLatin1String("$self"))
        id = m_element->id;
    else if (id == QLatin1String("$parent"))
        id = m_element->parent ? m_element->parent->id : QString();
    setTargetHighlight(id.isEmpty() ? nullptr : m_model->root->findElement(id, false));
}

QString ActionsTable::dropFormat(int row) const
{
    const SkinElementAction *action = actionAt(row);
    if (!action)
        return QString();
    // Element targets are checked first, so a type that takes both kinds is offered element drags
    // only.
    if (SkinProperties::hasActionElementTarget(action->type))
        return elementFormat;
    if (SkinProperties::hasActionSoundTarget(action->type))
        return soundFormat;
    return QString();
}

void ActionsTable::dragEnterEvent(QDragEnterEvent *event)
{
    // Entry needs only one of the two formats; whether the row under the cursor takes it is
    // decided on each move in dragMoveEvent.
    if (event->mimeData()->hasFormat(elementFormat) || event->mimeData()->hasFormat(soundFormat)) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    }
}

void ActionsTable::dragMoveEvent(QDragMoveEvent *event)
{
    // A row without an action gives an empty format and refuses the drag.
    const QString format = dropFormat(rowAt(event->position().toPoint().y()));
    if (!format.isEmpty() && event->mimeData()->hasFormat(format))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ActionsTable::dropEvent(QDropEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    const QString format = dropFormat(row);
    if (format.isEmpty() || !event->mimeData()->hasFormat(format))
        return;
    const SkinElementAction *action = actionAt(row);
    QByteArray payload = event->mimeData()->data(format);
    // The payload is cut at its first NUL byte, so the bytes "btn1\0" give the target "btn1".
    const int zero = payload.indexOf('\0');
    if (zero >= 0)
        payload.truncate(zero);
    // A non-empty format means actionAt found an action, so the copy has a source; the old action
    // stays untouched and goes with the signal as the one replaced.
    auto *copy = new SkinElementAction(*action);
    copy->actionTarget = QString::fromLatin1(payload);
    emit signalModifyAction(m_element, copy, actionAt(row));
    event->acceptProposedAction();
}
