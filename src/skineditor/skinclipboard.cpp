/*
 * Turns selected elements, actions and modifiers into indented XML text through the skin.xml node
 * wrappers, and turns such XML back into new, unlinked objects. deepCopy chains both directions in
 * memory, so a copy is what pasting that element's clipboard text would give.
 */
#include "skineditor/skinclipboard.h"

#include "skineditor/skinmodel2.h"
#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementmodifier.h"
#include "skin/slmconfigskinelement.h"
#include "skin/slmconfigskinelementaction.h"
#include "skin/slmconfigskinelementmodifier.h"

#include <QDomDocument>

namespace SkinClipboard {

namespace {

QDomElement addChild(QDomElement parent, const QString &tag)
{
    // Created through the parent's own document, so the node wrappers write into the tree being
    // built.
    QDomElement child = parent.ownerDocument().createElement(tag);
    parent.appendChild(child);
    return child;
}

void writeElement(QDomElement root, SkinElement *e)
{
    SlmConfigSkinElement node(addChild(root, QStringLiteral("element")));
    // A fresh counter per element; x and y are set after save, so the node holds e->x() and
    // e->y().
    int counter = 0;
    e->save(&node, nullptr, &counter);
    node.setX(e->x());
    node.setY(e->y());
}

// Child elements of the root, whatever their tag.
QList<QDomElement> items(const QDomElement &root)
{
    QList<QDomElement> list;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        list << e;
    return list;
}

} // namespace

QString elementsText(SkinModel2 *model, QList<SkinElement *> *written)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("skin"));
    document.appendChild(root);
    for (SkinElement *e : model->selection()) {
        // A selected container already writes its whole subtree, so a selected descendant is
        // skipped: a container and its child both selected give one element node.
        if (model->parentSelected(e))
            continue;
        writeElement(root, e);
        if (written)
            written->append(e);
    }
    return document.toString(2);
}

QString actionsText(const QList<SkinElementAction *> &actions)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("actions"));
    document.appendChild(root);
    for (const SkinElementAction *action : actions) {
        SlmConfigSkinElementAction node(addChild(root, QStringLiteral("action")));
        action->saveCfg(&node);
    }
    return document.toString(2);
}

QString modifiersText(const QList<SkinElementModifier *> &modifiers)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("modifiers"));
    document.appendChild(root);
    for (const SkinElementModifier *modifier : modifiers) {
        SlmConfigSkinElementModifier node(addChild(root, QStringLiteral("modifier")));
        modifier->saveCfg(&node);
    }
    return document.toString(2);
}

QList<SkinElement *> elementsFromXml(const QDomElement &root, SkinElement *target)
{
    QList<SkinElement *> elements;
    for (const QDomElement &item : items(root)) {
        SlmConfigSkinElement node(item);
        // Nodes loadChild cannot read are dropped; removeOne below takes each loaded element out
        // of target's children again.
        SkinElement *e = target->loadChild(&node, nullptr);
        if (!e)
            continue;
        e->setX(node.x(), false);
        e->setY(node.y(), false);
        target->children.removeOne(e);
        elements << e;
    }
    return elements;
}

QList<SkinElementAction *> actionsFromXml(const QDomElement &root, SkinElement *owner)
{
    QList<SkinElementAction *> actions;
    for (const QDomElement &item : items(root)) {
        SlmConfigSkinElementAction node(item);
        // Every child element yields one action, whatever its tag; the caller owns the new
        // objects.
        auto *action = new SkinElementAction(owner);
        action->loadCfg(&node);
        actions << action;
    }
    return actions;
}

QList<SkinElementModifier *> modifiersFromXml(const QDomElement &root, SkinElement *owner)
{
    QList<SkinElementModifier *> modifiers;
    for (const QDomElement &item : items(root)) {
        SlmConfigSkinElementModifier node(item);
        auto *modifier = new SkinElementModifier(owner);
        modifier->loadCfg(&node);
        modifiers << modifier;
    }
    return modifiers;
}

int childNodeCount(const QDomElement &root)
{
    // Counts text and comment nodes too, so it can exceed the number of items read from the same
    // root.
    return root.childNodes().count();
}

SkinElement *deepCopy(SkinElement *element, SkinElement *target)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("skin"));
    document.appendChild(root);
    writeElement(root, element);
    const QList<SkinElement *> copies = elementsFromXml(root, target);
    // Null when the element could not be read back.
    return copies.value(0);
}

} // namespace SkinClipboard
