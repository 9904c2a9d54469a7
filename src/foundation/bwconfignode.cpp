/*
 * Reads and writes typed settings stored as the text of child elements of one bound DOM node. Each
 * typed accessor converts its value to or from a string and goes through readValueString or
 * writeValueString, which find the first direct child whose tag is the key; lists and maps instead
 * work over every child with that tag. An empty or missing text reads as the caller's default, so
 * a stored empty value cannot be told apart from no value. Writers do nothing when the bound node
 * is null.
 */
#include "foundation/bwconfignode.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomText>

namespace {

QString tagOf(const QByteArray &key)
{
    // Keys are Latin-1 bytes and become tag names unchanged.
    return QString::fromLatin1(key);
}

QDomDocument documentOf(const QDomNode &node)
{
    // The bound node may be the document itself, which has no owner document, so new nodes are
    // then created from it directly.
    return node.isDocument() ? node.toDocument() : node.ownerDocument();
}

QString formatFloat(double value)
{
    // Six significant digits: 3.14159265 is stored as "3.14159", so reading back loses precision.
    return QString::number(value, 'g', 6);
}

QColor parseColor(const QString &text)
{
    // A colour name, optionally followed by a comma and an alpha: "#ff0000,128" reads as red with
    // alpha 128, and an alpha outside 0 to 255 is clamped.
    const int comma = text.indexOf(QLatin1Char(','));
    const QString name = comma < 0 ? text : text.left(comma);
    // Stored names carry no alpha digits: "#" with 8 digits is not a colour
    // here, although QColor would take it as alpha, red, green, blue.
    if (name.size() == 9 && name.startsWith(QLatin1Char('#')))
        return QColor();
    QColor color(name);
    if (comma >= 0 && color.isValid())
        color.setAlpha(qBound(0, text.mid(comma + 1).toInt(), 255));
    return color;
}

QString formatColor(const QColor &color)
{
    QString text = color.name(QColor::HexRgb);
    // Opaque colours are stored without the alpha part, in the form parseColor reads back.
    if (color.alpha() != 255)
        text += QLatin1Char(',') + QString::number(color.alpha());
    return text;
}

} // namespace

BwConfigNode::BwConfigNode(const QDomNode &node)
    : m_node(node)
{
}

BwConfigNode::~BwConfigNode() = default;

QString BwConfigNode::value(const QByteArray &id) const
{
    return readValueString(id, QString());
}

QString BwConfigNode::value(const QString &id) const
{
    return readValueString(id.toLatin1(), QString());
}

void BwConfigNode::updateCfgChilds()
{
    // Deletion runs before creation; in this class both hooks are empty, so the update changes
    // nothing here.
    deleteCfgChilds();
    createCfgChilds();
}

void BwConfigNode::deleteCfgChilds()
{
}

void BwConfigNode::createCfgChilds()
{
}

QDomElement BwConfigNode::firstElement(const QByteArray &key) const
{
    const QString tag = tagOf(key);
    // Only direct children are searched, in document order, so the first match wins over later
    // duplicates.
    for (QDomElement e = m_node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == tag)
            return e;
    }
    return QDomElement();
}

QDomElement BwConfigNode::appendElement(const QByteArray &key, const QString &text)
{
    QDomDocument doc = documentOf(m_node);
    QDomElement e = doc.createElement(tagOf(key));
    e.appendChild(doc.createTextNode(text));
    m_node.appendChild(e);
    return e;
}

QString BwConfigNode::readValueString(const QByteArray &key, const QString &defaultValue) const
{
    const QDomElement e = firstElement(key);
    if (e.isNull())
        return defaultValue;
    // The one text the writers put there is shared, not copied: reading a
    // long text costs no more than a short one.
    const QDomNode child = e.firstChild();
    // With several child nodes, text() joins the text of all descendants instead.
    if (child.isText() && child.nextSibling().isNull())
        return child.toText().data();
    return e.text();
}

void BwConfigNode::writeValueString(const QByteArray &key, const QString &value)
{
    if (m_node.isNull())
        return;
    QDomElement e = firstElement(key);
    if (!e.isNull()) {
        // An existing element keeps its place in the document; even an empty value is written into
        // it.
        if (e.hasChildNodes())
            e.firstChild().setNodeValue(value);
        else
            e.appendChild(documentOf(m_node).createTextNode(value));
    } else if (!value.isEmpty()) {
        // A missing key with an empty value adds no element, since reading it would give the
        // default anyway.
        appendElement(key, value);
    }
}

QByteArray BwConfigNode::readValueByteArray(const QByteArray &key, const QByteArray &defaultValue) const
{
    const QString text = readValueString(key, QString());
    return text.isEmpty() ? defaultValue : text.toLatin1();
}

void BwConfigNode::writeValueByteArray(const QByteArray &key, const QByteArray &value)
{
    // qstrnlen stops at the first zero byte, so nothing after it is stored; the bytes map one to
    // one through Latin-1.
    writeValueString(key, QString::fromLatin1(value.constData(), qstrnlen(value.constData(), value.size())));
}

int BwConfigNode::readValueInteger(const QByteArray &key, int defaultValue) const
{
    const QString text = readValueString(key, QString());
    // Text that is not a number reads as 0, not as the default.
    return text.isEmpty() ? defaultValue : text.toInt();
}

void BwConfigNode::writeValueInteger(const QByteArray &key, int value)
{
    writeValueString(key, QString::number(value));
}

unsigned int BwConfigNode::readValueUInteger(const QByteArray &key, unsigned int defaultValue) const
{
    const QString text = readValueString(key, QString());
    return text.isEmpty() ? defaultValue : text.toUInt();
}

void BwConfigNode::writeValueUInteger(const QByteArray &key, unsigned int value)
{
    writeValueString(key, QString::number(value));
}

double BwConfigNode::readValueFloat(const QByteArray &key, double defaultValue) const
{
    const QString text = readValueString(key, QString());
    return text.isEmpty() ? defaultValue : text.toDouble();
}

void BwConfigNode::writeValueFloat(const QByteArray &key, double value)
{
    writeValueString(key, formatFloat(value));
}

QDate BwConfigNode::readValueDate(const QByteArray &key, const QDate &defaultValue) const
{
    const QString text = readValueString(key, QString());
    // Dates use the ISO form yyyy-MM-dd; text that does not parse gives an invalid QDate.
    return text.isEmpty() ? defaultValue : QDate::fromString(text, Qt::ISODate);
}

void BwConfigNode::writeValueDate(const QByteArray &key, const QDate &value)
{
    writeValueString(key, value.toString(Qt::ISODate));
}

QColor BwConfigNode::readValueColor(const QByteArray &key, const QColor &defaultValue) const
{
    const QString text = readValueString(key, QString());
    return text.isEmpty() ? defaultValue : parseColor(text);
}

void BwConfigNode::writeValueColor(const QByteArray &key, const QColor &value)
{
    writeValueString(key, formatColor(value));
}

QVariant BwConfigNode::readValueVariant(const QByteArray &key, const QVariant &defaultValue) const
{
    const QString text = readValueString(key, QString());
    return text.isEmpty() ? defaultValue : QVariant(text);
}

void BwConfigNode::writeValueVariant(const QByteArray &key, const QVariant &value)
{
    writeValueString(key, value.toString());
}

QStringList BwConfigNode::readValueStringList(const QByteArray &key, const QStringList &defaultValue) const
{
    const QString tag = tagOf(key);
    QStringList list;
    bool found = false;
    // Each direct child with the tag adds one item, and found tells an empty stored list from
    // none; writing an empty list leaves no children, so it reads back as the default.
    for (QDomElement e = m_node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == tag) {
            found = true;
            list.append(e.text());
        }
    }
    return found ? list : defaultValue;
}

void BwConfigNode::writeValueStringList(const QByteArray &key, const QStringList &value)
{
    if (m_node.isNull())
        return;
    // firstElement is searched again after each removal, because the removed element no longer
    // leads to its old siblings.
    for (QDomElement e = firstElement(key); !e.isNull(); e = firstElement(key))
        m_node.removeChild(e);
    for (const QString &item : value)
        appendElement(key, item);
}

QMap<QString, QVariant> BwConfigNode::readValueMap(const QByteArray &key) const
{
    const QString tag = tagOf(key);
    QMap<QString, QVariant> map;
    // Values of all elements with the tag are merged; a later id replaces an earlier one, and
    // value children without an id are skipped.
    for (QDomElement e = m_node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != tag)
            continue;
        for (QDomElement v = e.firstChildElement(); !v.isNull(); v = v.nextSiblingElement()) {
            if (v.tagName() != QLatin1String("value"))
                continue;
            const QString id = v.attribute(QStringLiteral("id"));
            if (!id.isEmpty())
                map.insert(id, QVariant(v.text()));
        }
    }
    return map;
}

void BwConfigNode::writeValueMap(const QByteArray &key, const QMap<QString, QVariant> &value)
{
    if (m_node.isNull())
        return;
    const QString tag = tagOf(key);
    QDomElement last;
    // Only the last element with the tag is removed before the new one is appended at the end.
    for (QDomElement e = m_node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == tag)
            last = e;
    }
    if (!last.isNull())
        m_node.removeChild(last);

    QDomDocument doc = documentOf(m_node);
    // Layout: <tag><value id="key">text</value>...</tag>, in the map's key order.
    QDomElement mapElement = doc.createElement(tag);
    m_node.appendChild(mapElement);
    for (auto it = value.constBegin(); it != value.constEnd(); ++it) {
        QDomElement v = doc.createElement(QStringLiteral("value"));
        v.setAttribute(QStringLiteral("id"), it.key());
        v.appendChild(doc.createTextNode(it.value().toString()));
        mapElement.appendChild(v);
    }
}

QDomNode BwConfigNode::findAddNode(const QByteArray &key)
{
    if (m_node.isNull())
        return QDomNode();
    // Unlike appendElement, this adds no text child, so the new element starts empty.
    QDomElement e = firstElement(key);
    if (e.isNull()) {
        e = documentOf(m_node).createElement(tagOf(key));
        m_node.appendChild(e);
    }
    return e;
}
