// Cut, copy and paste through the system clipboard.
#include "skineditor/window/dialogskin2.h"

#include "skineditor/createelementundocommand.h"
#include "skineditor/elementundocommands.h"
#include "skineditor/itemundocommands.h"
#include "skineditor/modifyelementsundocommand.h"
#include "skineditor/skinclipboard.h"
#include "skineditor/skinmodel2.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinelementtext.h"

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QUndoStack>

void DialogSkin2::cut()
{
    slotCutCopy(true);
}

void DialogSkin2::copy()
{
    slotCutCopy(false);
}

void DialogSkin2::slotCutCopy(bool cut)
{
    // Actions selected in the property panel take precedence over selected modifiers, and both
    // take precedence over elements. The clipboard always receives the text of whichever branch
    // ran, and a cut also pushes the deletions.
    SkinElement *active = m_model->activeElement();
    const QList<SkinElementAction *> actions = m_properties->getSelectedActions();
    const QList<SkinElementModifier *> modifiers = m_properties->getSelectedModifiers();
    QString text;
    if (!actions.isEmpty()) {
        text = SkinClipboard::actionsText(actions);
        // Cutting actions or modifiers needs an active element as the owner passed to the delete
        // commands. Without one the text is still copied but nothing is removed.
        if (cut && active) {
            m_undoStack->beginMacro(actions.size() == 1 ? tr("Cut Action") : tr("Cut Actions"));
            for (SkinElementAction *action : actions)
                m_undoStack->push(new DeleteActionUndoCommand(m_model, active, action));
            m_undoStack->endMacro();
        }
    } else if (!modifiers.isEmpty()) {
        text = SkinClipboard::modifiersText(modifiers);
        if (cut && active) {
            m_undoStack->beginMacro(modifiers.size() == 1 ? tr("Cut Modifier") : tr("Cut Modifiers"));
            for (SkinElementModifier *modifier : modifiers)
                m_undoStack->push(new DeleteModifierUndoCommand(m_model, active, modifier));
            m_undoStack->endMacro();
        }
    } else {
        QList<SkinElement *> written;
        // elementsText reports through written which elements it serialized, and only those are
        // deleted on cut, not the raw selection.
        text = SkinClipboard::elementsText(m_model, &written);
        if (cut) {
            // A single deletion stays a plain command named after the element; two or more are
            // grouped so one undo restores them all.
            const bool macro = written.size() > 1;
            if (macro)
                m_undoStack->beginMacro(tr("Cut Elements"));
            for (SkinElement *e : written) {
                auto *command = new DeleteElementUndoCommand(m_model, e);
                // QT_TR_NOOP only marks the format for translation; elementText translates it and
                // fills in the element id.
                command->setText(elementText(QT_TR_NOOP("Cut Element \"%1\""), e));
                m_undoStack->push(command);
            }
            if (macro)
                m_undoStack->endMacro();
            // The selection is cleared only after all deletions have been pushed.
            m_model->deselect();
        }
    }
    QApplication::clipboard()->setText(text);
}

void DialogSkin2::paste()
{
    // Pasted content goes into the active element, or into the root when nothing is active.
    SkinElement *target = m_model->activeElement() ? m_model->activeElement() : m_model->root;
    QClipboard *clipboard = QApplication::clipboard();
    const QImage image = clipboard->image();
    // An image on the clipboard wins over any text and is added at offset 0,0 inside the target.
    if (!image.isNull()) {
        slotAddDragDropImage(target, image, 0, 0);
        return;
    }
    const QString text = clipboard->text();
    if (text.isEmpty())
        return;

    QDomDocument document;
    // Text that does not parse as XML becomes a new text element. The element is created at the
    // target's position with zero size and found as the child of target missing from the earlier
    // snapshot. It then gets the clipboard text through a modify command that reads the value from
    // the temporary source element.
    if (!document.setContent(text)) {
        auto *source = new SkinElementText(m_model);
        source->text = text;
        m_undoStack->beginMacro(tr("Create Text Element via Paste"));
        const QList<SkinElement *> before = target->children.toList();
        m_undoStack->push(new CreateElementUndoCommand(m_model, SkinElementTools::ToolText,
                                                       target->x(), target->y(), 0, 0));
        if (SkinElement *created = newestChild(target, before))
            m_undoStack->push(new ModifyElementsUndoCommand(m_model, source, SkinPropertyIds::PropText, created));
        else
            delete source;
        m_undoStack->endMacro();
        return;
    }

    const QDomElement root = document.documentElement();
    // Whether the pushes are grouped depends on how many child nodes the clipboard root holds, not
    // on how many elements are selected.
    const bool macro = SkinClipboard::childNodeCount(root) > 1;
    const QList<SkinElement *> selection = m_model->selection();
    // Actions and modifiers are pasted only when something is selected. Each one read is copied
    // once per selected element, with owner pointed at that element.
    if (root.tagName() == QLatin1String("actions") && !selection.isEmpty()) {
        const QList<SkinElementAction *> read = SkinClipboard::actionsFromXml(root, nullptr);
        if (macro)
            m_undoStack->beginMacro(tr("Paste Actions"));
        for (const SkinElementAction *item : read) {
            for (SkinElement *e : selection) {
                auto *action = new SkinElementAction(*item);
                action->owner = e;
                auto *command = new CreateActionUndoCommand(m_model, e, action);
                command->setText(tr("Paste Action"));
                m_undoStack->push(command);
            }
        }
        if (macro)
            m_undoStack->endMacro();
        // The parsed originals only served as templates for the copies, so they are deleted once
        // every copy has been pushed.
        qDeleteAll(read);
    } else if (root.tagName() == QLatin1String("modifiers") && !selection.isEmpty()) {
        const QList<SkinElementModifier *> read = SkinClipboard::modifiersFromXml(root, nullptr);
        if (macro)
            m_undoStack->beginMacro(tr("Paste Modifiers"));
        for (const SkinElementModifier *item : read) {
            for (SkinElement *e : selection) {
                auto *modifier = new SkinElementModifier(*item);
                modifier->owner = e;
                auto *command = new CreateModifierUndoCommand(m_model, e, modifier);
                command->setText(tr("Paste Modifier"));
                m_undoStack->push(command);
            }
        }
        if (macro)
            m_undoStack->endMacro();
        qDeleteAll(read);
    } else if (root.tagName() == QLatin1String("skin")) {
        // The selection is reset to just the target, or to nothing when the target is the root,
        // before the elements are read with target as their parent and pasted one command each.
        m_model->clearSelection();
        if (target != m_model->root)
            m_model->selectElement(target);
        const QList<SkinElement *> elements = SkinClipboard::elementsFromXml(root, target);
        if (macro)
            m_undoStack->beginMacro(tr("Paste Elements"));
        for (SkinElement *e : elements) {
            auto *command = new PasteElementUndoCommand(m_model, e, target);
            command->setText(elementText(QT_TR_NOOP("Paste Element \"%1\""), e));
            m_undoStack->push(command);
        }
        if (macro)
            m_undoStack->endMacro();
    }
}
