#pragma once

#include <QList>
#include <QString>

class QDomElement;
class SkinElement;
class SkinElementAction;
class SkinElementModifier;
class SkinModel2;

// The skin editor's clipboard text: an XML document whose root is "skin"
// (element nodes, "x" and "y" absolute, media inline), "actions" or
// "modifiers" (the nodes of skin.xml).
namespace SkinClipboard {

// The selected elements without a selected ancestor, in selection order;
// written lists the elements that went into the text.
QString elementsText(SkinModel2 *model, QList<SkinElement *> *written = nullptr);
QString actionsText(const QList<SkinElementAction *> &actions);
QString modifiersText(const QList<SkinElementModifier *> &modifiers);

// Elements made from the "element" children of a "skin" root, each placed
// at its absolute position as if under target but not linked to it.
QList<SkinElement *> elementsFromXml(const QDomElement &root, SkinElement *target);
// New actions or modifiers of owner read from the children of the root.
QList<SkinElementAction *> actionsFromXml(const QDomElement &root, SkinElement *owner);
QList<SkinElementModifier *> modifiersFromXml(const QDomElement &root, SkinElement *owner);

// Number of child nodes of the root, comments and text included.
int childNodeCount(const QDomElement &root);
// The copy of an element with its subtree, actions and modifiers, made
// through its clipboard form; not linked to any parent.
SkinElement *deepCopy(SkinElement *element, SkinElement *target);

} // namespace SkinClipboard
