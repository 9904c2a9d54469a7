// Operations on the selection: the window's slots that turn requests of the
// canvas, the tree and the panel into undo commands.
#include "skineditor/window/dialogskin2.h"

#include "skineditor/elementundocommands.h"
#include "skineditor/itemundocommands.h"
#include "skineditor/modifyelementsundocommand.h"
#include "skineditor/modifyskinsettingscommand.h"
#include "skineditor/skinmodel2.h"
#include "skineditor/soundundocommands.h"
#include "skineditor/window/skineditor2.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementresizable.h"

#include <QAction>
#include <QMenu>
#include <QQueue>
#include <QToolButton>
#include <QUndoStack>

#include <functional>
#include <map>

namespace {

// Breadth-first walk from the root; visit returns whether the element's
// children are to be walked too (read after the visit).
void walkBreadthFirst(SkinElement *root, const std::function<bool(SkinElement *)> &visit)
{
    QQueue<SkinElement *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        SkinElement *e = queue.dequeue();
        // Parents are always visited before their children, and a false return skips the whole
        // subtree.
        if (visit(e)) {
            for (SkinElement *child : e->children)
                queue.enqueue(child);
        }
    }
}

bool isHorizontal(int index)
{
    // Indices 0 to 2 of the align and distribute lists measure on y and so move vertically; 3 and
    // up measure on x and move horizontally.
    return index >= 3;
}

} // namespace

QString DialogSkin2::elementText(const char *single, SkinElement *e) const
{
    // single is untranslated source text, translated here; a null element puts an empty id in the
    // %1 slot.
    return tr(single).arg(e ? e->id : QString());
}

void DialogSkin2::slotSelectionChanged()
{
    // Cut, copy and lock need one selected element, align needs two, distribute three, and the
    // actions and modifiers views exactly one.
    const int n = m_model->selection().size();
    m_cutAct->setEnabled(n >= 1);
    m_copyAct->setEnabled(n >= 1);
    m_lockAct->setEnabled(n >= 1);
    m_alignMenu->setEnabled(n >= 2);
    m_distributeMenu->setEnabled(n >= 3);
    m_showActionsAct->setEnabled(n == 1);
    m_showModifiersAct->setEnabled(n == 1);
    if (SkinElement *active = m_model->activeElement())
        m_lockAct->setText(active->guilock ? tr("Unlock in Editor") : tr("Lock in Editor"));
}

void DialogSkin2::deselect()
{
    m_model->deselect();
    // Deselecting also drops the active sound.
    m_model->setActiveSound(nullptr);
    slotSelectionChanged();
}

void DialogSkin2::selectAll()
{
    // Every element except the root is selected. In breadth-first order, the first root child
    // becomes active when nothing was active. The change signal is emitted once, after the whole
    // walk.
    walkBreadthFirst(m_model->root, [this](SkinElement *e) {
        if (e != m_model->root) {
            if (!m_model->activeElement())
                m_model->setActiveElement(e);
            m_model->selectElement(e);
        }
        return true;
    });
    emit m_model->changed();
    slotSelectionChanged();
}

void DialogSkin2::lockElements()
{
    SkinElement *active = m_model->activeElement();
    if (!active)
        return;
    // All selected elements get the opposite of the active element's state rather than each
    // toggling its own: with the active one unlocked and another locked, both end up locked. The
    // flag is written directly, not through the undo stack.
    const bool lock = !active->guilock;
    for (SkinElement *e : m_model->selection())
        e->guilock = lock;
    emit m_model->changed();
    slotSelectionChanged();
}

void DialogSkin2::slotStateNormal()
{
    m_canvas->setDisplayState(SkinEditor2::StateNormal);
    m_stateButton->setIcon(QIcon(QStringLiteral(":/images/skinstate_normal.png")));
}

void DialogSkin2::slotStateMouseOver()
{
    m_canvas->setDisplayState(SkinEditor2::StateMouseOver);
    m_stateButton->setIcon(QIcon(QStringLiteral(":/images/skinstate_mouseover.png")));
}

void DialogSkin2::slotStateSelected()
{
    m_canvas->setDisplayState(SkinEditor2::StateSelected);
    m_stateButton->setIcon(QIcon(QStringLiteral(":/images/skinstate_selected.png")));
}

void DialogSkin2::slotMoveSelectedElements(int dx, int dy)
{
    const QList<SkinElement *> selection = m_model->selection();
    if (selection.isEmpty())
        return;
    // A single element gets a command named after it and no macro.
    if (selection.size() == 1) {
        auto *command = new MoveElementUndoCommand(m_model, selection.first(), dx, dy);
        command->setText(elementText(QT_TR_NOOP("Move Element \"%1\""), selection.first()));
        m_undoStack->push(command);
        return;
    }
    m_undoStack->beginMacro(tr("Move Elements"));
    for (SkinElement *e : selection) {
        // Elements whose parent is also selected get no move of their own, so only the top of each
        // selected subtree is moved.
        if (!m_model->parentSelected(e))
            m_undoStack->push(new MoveElementUndoCommand(m_model, e, dx, dy));
    }
    m_undoStack->endMacro();
}

void DialogSkin2::slotResizeSelectedElements(int dx, int dy, int dw, int dh)
{
    const QList<SkinElement *> selection = m_model->selection();
    // With an empty selection, value(0) yields nullptr, which elementText turns into an empty
    // name.
    m_undoStack->beginMacro(selection.size() >= 2
                                ? tr("Resize Elements")
                                : elementText(QT_TR_NOOP("Resize Element \"%1\""), selection.value(0)));
    for (SkinElement *e : selection) {
        auto *resizable = dynamic_cast<SkinElementResizable *>(e);
        // Elements that cannot be resized are skipped entirely, including their move.
        if (!resizable)
            continue;
        // The position shift is pushed only when nonzero and only for elements whose parent is not
        // selected, while the size change is pushed for every resizable element.
        if ((dx || dy) && !m_model->parentSelected(e))
            m_undoStack->push(new MoveElementUndoCommand(m_model, e, dx, dy));
        m_undoStack->push(new ResizeElementUndoCommand(m_model, resizable, dw, dh));
    }
    m_undoStack->endMacro();
}

void DialogSkin2::slotDeleteSelectedElements()
{
    const QList<SkinElement *> selection = m_model->selection();
    if (selection.size() == 1) {
        auto *command = new DeleteElementUndoCommand(m_model, selection.first());
        command->setText(elementText(QT_TR_NOOP("Delete Element \"%1\""), selection.first()));
        m_undoStack->push(command);
    } else if (selection.size() >= 2) {
        m_undoStack->beginMacro(tr("Delete Elements"));
        // The walk stops at each selected element it deletes, so selected descendants of a deleted
        // element get no delete command of their own.
        walkBreadthFirst(m_model->root, [&](SkinElement *e) {
            if (!selection.contains(e))
                return true;
            m_undoStack->push(new DeleteElementUndoCommand(m_model, e));
            return false;
        });
        m_undoStack->endMacro();
    }
    // Both paths end with an empty selection, even when nothing was selected.
    m_model->deselect();
    slotSelectionChanged();
}

void DialogSkin2::slotRearrangeSelectedElements(SkinElement *parent, int index)
{
    const QList<SkinElement *> selection = m_model->selection();
    m_undoStack->beginMacro(selection.size() == 1
                                ? elementText(QT_TR_NOOP("Rearrange Element \"%1\""), selection.first())
                                : tr("Rearrange Elements"));
    // Breadth-first order fixes the order in which the selected elements land at the destination.
    walkBreadthFirst(m_model->root, [&](SkinElement *e) {
        if (selection.contains(e) && !m_model->parentSelected(e)) {
            if (e->parent != parent)
                m_undoStack->push(new ReparentElementUndoCommand(m_model, e, parent));
            // An index of -1 only reparents and leaves the position alone.
            if (index != -1) {
                m_undoStack->push(new RearrangeElementUndoCommand(m_model, e, index));
                // e->parent is read after the push, so it is the new parent, and the next element
                // goes right after this one. Example: index 2 places the first element at 2 and
                // the next at 3.
                index = e->parent->children.indexOf(e) + 1;
            }
        }
        return true;
    });
    m_undoStack->endMacro();
}

void DialogSkin2::pushModify(SkinElement *source, SkinPropertyIds::PropertiesElements property,
                             SkinElement *target, const QString &text)
{
    auto *command = new ModifyElementsUndoCommand(m_model, source, property, target);
    command->setText(text);
    m_undoStack->push(command);
}

void DialogSkin2::slotModifySelectedElements(SkinElement *source,
                                             SkinPropertyIds::PropertiesElements property)
{
    const QList<SkinElement *> selection = m_model->selection();
    // No target element is passed here, unlike the calls from addDefaultLoadingBar.
    pushModify(source, property, nullptr,
               selection.size() == 1
                   ? elementText(QT_TR_NOOP("Modify Element \"%1\""), selection.first())
                   : tr("Modify Elements"));
}

void DialogSkin2::slotConvertSelectedToButton()
{
    const QList<SkinElement *> selection = m_model->selection();
    m_undoStack->beginMacro(selection.size() <= 1
                                ? elementText(QT_TR_NOOP("Convert Image \"%1\" to Button"), selection.value(0))
                                : tr("Convert Images to Buttons"));
    for (SkinElement *e : selection) {
        // A button is already one; converting it again would lose its looks.
        auto *image = dynamic_cast<SkinElementImage *>(e);
        if (image && !dynamic_cast<SkinElementButton *>(e))
            m_undoStack->push(new ConvertToButtonUndoCommand(m_model, image));
    }
    m_undoStack->endMacro();
}

int DialogSkin2::getAlignAndDistributeValueForAction(QAction *action, SkinElement *e) const
{
    // The action is looked up in the align list first, then in the distribute list; both share the
    // same index layout.
    int index = m_alignActs.indexOf(action);
    if (index < 0)
        index = m_distributeActs.indexOf(action);
    // An unknown action or a null element gives 0.
    if (index < 0 || !e)
        return 0;
    switch (index) {
    case 0: return e->y();
    // Centres use integer division: y 10 and height 31 give 10 + 15 = 25.
    case 1: return e->y() + e->h() / 2;
    case 2: return e->y() + e->h();
    case 3: return e->x();
    case 4: return e->x() + e->w() / 2;
    default: return e->x() + e->w();
    }
}

void DialogSkin2::slotAlignElements()
{
    auto *action = qobject_cast<QAction *>(sender());
    const bool horizontal = isHorizontal(m_alignActs.indexOf(action));
    m_undoStack->beginMacro(tr("Align Elements"));
    // The active element is the reference, so its own distance is 0 and it gets no command. With
    // no active element the reference is 0.
    const int reference = getAlignAndDistributeValueForAction(action, m_model->activeElement());
    walkBreadthFirst(m_model->root, [&](SkinElement *e) {
        if (m_model->selection().contains(e)) {
            // d is the reference minus the element's value. Example: when aligning left edges with
            // the active element at x 40, an element at x 25 is moved by +15 horizontally.
            const int d = reference - getAlignAndDistributeValueForAction(action, e);
            if (d != 0)
                m_undoStack->push(new MoveElementUndoCommand(m_model, e, horizontal ? d : 0,
                                                             horizontal ? 0 : d));
        }
        return true;
    });
    m_undoStack->endMacro();
}

void DialogSkin2::slotDistributeElements()
{
    auto *action = qobject_cast<QAction *>(sender());
    const bool horizontal = isHorizontal(m_distributeActs.indexOf(action));
    const QList<SkinElement *> selection = m_model->selection();
    m_undoStack->beginMacro(tr("Distribute Elements"));
    if (selection.size() >= 2) {
        // Values in order; among equal values the later selected comes first.
        std::multimap<int, SkinElement *> recorded;
        QHash<SkinElement *, int> values;
        for (SkinElement *e : selection) {
            const int v = getAlignAndDistributeValueForAction(action, e);
            // Hinting at lower_bound places a new entry before any existing equal keys.
            recorded.emplace_hint(recorded.lower_bound(v), v, e);
            values.insert(e, v);
        }
        const int min = recorded.begin()->first;
        const int max = recorded.rbegin()->first;
        // The selection holds at least 2 here, so the divisor is never 0. Example: values 0, 10
        // and 40 give step 20 and targets 0, 20 and 40, so the middle element moves by +10.
        const float step = float(max - min) / float(selection.size() - 1);
        QHash<SkinElement *, int> rank;
        int r = 0;
        for (const auto &entry : recorded)
            rank.insert(entry.second, r++);
        walkBreadthFirst(m_model->root, [&](SkinElement *e) {
            if (rank.contains(e)) {
                const float target = float(min) + float(rank.value(e)) * step;
                // The int conversion truncates toward zero, so a distance of 6.67 becomes a move
                // of 6.
                const int d = int(target - float(getAlignAndDistributeValueForAction(action, e)));
                if (d != 0)
                    m_undoStack->push(new MoveElementUndoCommand(m_model, e, horizontal ? d : 0,
                                                                 horizontal ? 0 : d));
            }
            return true;
        });
    }
    m_undoStack->endMacro();
}

void DialogSkin2::slotDeleteActionsModifiers(bool modifiers)
{
    m_undoStack->beginMacro(modifiers ? tr("Delete all Modifiers") : tr("Delete all Actions"));
    for (SkinElement *e : m_model->selection()) {
        if (modifiers) {
            // Iterates over a copy of the list, as each push runs a delete command while the loop
            // is still going.
            for (SkinElementModifier *modifier : QVector<SkinElementModifier *>(e->modifiers))
                m_undoStack->push(new DeleteModifierUndoCommand(m_model, e, modifier));
        } else {
            for (SkinElementAction *action : QVector<SkinElementAction *>(e->actions))
                m_undoStack->push(new DeleteActionUndoCommand(m_model, e, action));
        }
    }
    m_undoStack->endMacro();
}

namespace {

void pushWithText(QUndoStack *stack, QUndoCommand *command, const QString &text)
{
    command->setText(text);
    stack->push(command);
}

} // namespace

void DialogSkin2::slotCreateAction(SkinElement *element, SkinElementAction *action)
{
    pushWithText(m_undoStack, new CreateActionUndoCommand(m_model, element, action), tr("Create Action"));
}

void DialogSkin2::slotModifyAction(SkinElement *element, SkinElementAction *edited, SkinElementAction *action)
{
    pushWithText(m_undoStack, new ModifyActionUndoCommand(m_model, element, edited, action), tr("Modify Action"));
}

void DialogSkin2::slotRearrangeAction(SkinElement *element, SkinElementAction *action, int index)
{
    pushWithText(m_undoStack, new RearrangeActionUndoCommand(m_model, element, action, index), tr("Rearrange Action"));
}

void DialogSkin2::slotDeleteAction(SkinElement *element, SkinElementAction *action)
{
    pushWithText(m_undoStack, new DeleteActionUndoCommand(m_model, element, action), tr("Delete Action"));
}

void DialogSkin2::slotCreateModifier(SkinElement *element, SkinElementModifier *modifier)
{
    pushWithText(m_undoStack, new CreateModifierUndoCommand(m_model, element, modifier), tr("Create Modifier"));
}

void DialogSkin2::slotModifyModifier(SkinElement *element, SkinElementModifier *edited, SkinElementModifier *modifier)
{
    pushWithText(m_undoStack, new ModifyModifierUndoCommand(m_model, element, edited, modifier), tr("Modify Modifier"));
}

void DialogSkin2::slotRearrangeModifier(SkinElement *element, SkinElementModifier *modifier, int index)
{
    pushWithText(m_undoStack, new RearrangeModifierUndoCommand(m_model, element, modifier, index), tr("Rearrange Modifier"));
}

void DialogSkin2::slotDeleteModifier(SkinElement *element, SkinElementModifier *modifier)
{
    pushWithText(m_undoStack, new DeleteModifierUndoCommand(m_model, element, modifier), tr("Delete Modifier"));
}

void DialogSkin2::slotModifySound(SkinSound *sound, SkinSound *edited, SkinPropertyIds::PropertiesElements property)
{
    pushWithText(m_undoStack, new ModifySoundUndoCommand(m_model, sound, edited, property), tr("Modify Sound"));
    // The model's change signal follows the push for sound edits and deletions.
    emit m_model->changed();
}

void DialogSkin2::slotDeleteSound(SkinSound *sound)
{
    pushWithText(m_undoStack, new DeleteSoundUndoCommand(m_model, sound), tr("Delete Sound"));
    emit m_model->changed();
}

void DialogSkin2::slotModifySkinSettings(int value, SkinPropertyIds::CanvasProperties setting)
{
    pushWithText(m_undoStack, new ModifySkinSettingsCommand(m_model, value, setting), tr("Modify Skin Settings"));
    // The canvas is refreshed after each settings change.
    m_canvas->slotUpdateEditor();
}
