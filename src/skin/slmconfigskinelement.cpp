/*
 * Builds and edits the node tree of skin elements. createCfgChilds sorts each child element of the
 * record by tag into the element, action or modifier list and builds a node for each. Because a
 * child element's constructor does the same, one pass covers the whole subtree. The lists own
 * their nodes and deleteCfgChilds frees them, while the add* methods create a DOM element and its
 * node together.
 */
#include "skin/slmconfigskinelement.h"

#include "skin/slmconfigskinelementaction.h"
#include "skin/slmconfigskinelementmodifier.h"

SlmConfigSkinElement::SlmConfigSkinElement(const QDomNode &node)
    : BwConfigNode(node)
{
    createCfgChilds();
}

SlmConfigSkinElement::~SlmConfigSkinElement()
{
    deleteCfgChilds();
}

void SlmConfigSkinElement::deleteCfgChilds()
{
    // Clearing after each qDeleteAll leaves no dangling pointers, so the destructor or a later
    // rebuild cannot free a node twice.
    qDeleteAll(childElements);
    childElements.clear();
    qDeleteAll(childActions);
    childActions.clear();
    qDeleteAll(childModifiers);
    childModifiers.clear();
}

void SlmConfigSkinElement::createCfgChilds()
{
    for (QDomNode child = m_node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Text, comments and tags other than element, action and modifier get no node.
        if (!child.isElement())
            continue;
        const QString tag = child.toElement().tagName();
        if (tag == QLatin1String("element"))
            childElements.append(new SlmConfigSkinElement(child));
        else if (tag == QLatin1String("action"))
            childActions.append(new SlmConfigSkinElementAction(child));
        else if (tag == QLatin1String("modifier"))
            childModifiers.append(new SlmConfigSkinElementModifier(child));
    }
}

namespace {

// Appends a new empty child element and its node, which goes into list.
template<typename Node>
Node *appendChild(QDomNode &parent, const QString &tag, QVector<Node *> &list)
{
    // The element is created in the parent's document and appended only after its node is built;
    // QDomNode handles share the element, so the node sees it once it is attached.
    const QDomElement element = parent.ownerDocument().createElement(tag);
    auto *child = new Node(element);
    list.append(child);
    parent.appendChild(element);
    return child;
}

} // namespace

SlmConfigSkinElement *SlmConfigSkinElement::addChildElement()
{
    return appendChild(m_node, QStringLiteral("element"), childElements);
}

SlmConfigSkinElementAction *SlmConfigSkinElement::addChildAction()
{
    return appendChild(m_node, QStringLiteral("action"), childActions);
}

SlmConfigSkinElementModifier *SlmConfigSkinElement::addChildModifier()
{
    return appendChild(m_node, QStringLiteral("modifier"), childModifiers);
}

SkinElementType SlmConfigSkinElement::elementType() const
{
    // A missing type reads as none, and a keyword that elementTypeMap lacks falls back to
    // ElementTypeNone.
    return configValue(elementTypeMap, readValueString("type", QStringLiteral("none")), ElementTypeNone);
}

void SlmConfigSkinElement::setElementType(SkinElementType type)
{
    writeValueString("type", configKeyword(elementTypeMap, type));
}
