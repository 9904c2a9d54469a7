#pragma once

#include "foundation/bwconfignode.h"
#include "project/objectconfigmaps.h"

#include <QDomDocument>
#include <QDomElement>
#include <QVector>

// Accessors of one configuration value: the getter reads the element named
// key with its default, the setter writes it. Used inside node class bodies
// beside the matching Q_PROPERTY line.

#define SFG_INT_VALUE(getter, setter, key, def) \
    int getter() const { return readValueInteger(key, def); } \
    void setter(int value) { writeValueInteger(key, value); }

#define SFG_BOOL_VALUE(getter, setter, key, def) \
    bool getter() const { return readValueInteger(key, def) != 0; } \
    void setter(bool value) { writeValueInteger(key, value ? 1 : 0); }

#define SFG_DOUBLE_VALUE(getter, setter, key, def) \
    double getter() const { return readValueFloat(key, def); } \
    void setter(double value) { writeValueFloat(key, value); }

// Single precision: read through a double and narrowed.
#define SFG_FLOAT_VALUE(getter, setter, key, def) \
    float getter() const { return float(readValueFloat(key, double(float(def)))); } \
    void setter(float value) { writeValueFloat(key, double(value)); }

#define SFG_STRING_VALUE(getter, setter, key, def) \
    QString getter() const { return readValueString(key, QStringLiteral(def)); } \
    void setter(const QString &value) { writeValueString(key, value); }

#define SFG_COLOR_VALUE(getter, setter, key, def) \
    QColor getter() const { return readValueColor(key, def); } \
    void setter(const QColor &value) { writeValueColor(key, value); }

// An enumeration stored as its keyword: a missing element reads as the
// default keyword, an unknown word as fallback; a value without a keyword
// writes the empty text.
#define SFG_ENUM_VALUE(type, getter, setter, key, map, defaultWord, fallback) \
    type getter() const \
    { \
        return static_cast<type>( \
            keywordToValue(map, readValueString(key, QStringLiteral(defaultWord)), fallback)); \
    } \
    void setter(int value) { writeValueString(key, map.value(value)); }

// List items: every item is a child object of its list node, bound to an
// element of the list node's element; removed items stay alive until the
// list node is destroyed.
namespace SfgList {

// Appends a node for every direct child element named tag, in document order.
template <class Item>
void read(BwConfigNode *owner, const QString &tag, QVector<Item *> &items)
{
    for (QDomElement e = owner->node().firstChildElement(tag); !e.isNull();
         e = e.nextSiblingElement(tag)) {
        auto *item = new Item(e);
        item->setParent(owner);
        items.append(item);
    }
}

// A node on a new element that is not attached yet.
template <class Item>
Item *create(BwConfigNode *owner, const QString &tag)
{
    QDomNode ownerNode = owner->node();
    QDomDocument doc = ownerNode.isDocument() ? ownerNode.toDocument() : ownerNode.ownerDocument();
    auto *item = new Item(doc.createElement(tag));
    item->setParent(owner);
    return item;
}

// Attaches an item made by create() at the end of the list and of the element.
template <class Item>
Item *attach(BwConfigNode *owner, QVector<Item *> &items, Item *item)
{
    items.append(item);
    QDomNode ownerNode = owner->node();
    ownerNode.appendChild(item->node());
    return item;
}

template <class Item>
Item *add(BwConfigNode *owner, const QString &tag, QVector<Item *> &items)
{
    return attach(owner, items, create<Item>(owner, tag));
}

// Unlinks the item's element and drops the item from the list.
template <class Item>
void remove(BwConfigNode *owner, QVector<Item *> &items, Item *item)
{
    if (!item)
        return;
    QDomNode element = item->node();
    if (element.parentNode() == owner->node()) {
        QDomNode ownerNode = owner->node();
        ownerNode.removeChild(element);
    }
    items.removeOne(item);
}

template <class Item>
void clear(BwConfigNode *owner, QVector<Item *> &items)
{
    while (!items.isEmpty())
        remove(owner, items, items.first());
}

} // namespace SfgList

namespace SfgChild {

// A fixed child: bound to the first child element named tag (appended empty
// when missing), a child object of owner named after the tag.
template <class Child>
Child *create(BwConfigNode *owner, const char *tag)
{
    auto *child = new Child(owner->findAddNode(tag));
    child->setParent(owner);
    child->setObjectName(QString::fromLatin1(tag));
    return child;
}

template <class Child>
void destroy(Child *&child)
{
    delete child;
    child = nullptr;
}

} // namespace SfgChild
