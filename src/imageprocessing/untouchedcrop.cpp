/*
 * Keeps an editor's automatic crop from counting as a change. fill() sets a sizeless crop to the
 * whole picture, saving a deep copy of the node and the text of what it wrote. restore() brings
 * back the saved children only while the node's text still matches that record, so any later edit
 * keeps its crop.
 */
#include "imageprocessing/untouchedcrop.h"

#include "project/sfgconfigobjectcrop.h"

#include <QTextStream>

namespace {

QString nodeText(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, 0);
    return text;
}

} // namespace

UntouchedCrop::UntouchedCrop(SfgConfigObjectCrop *crop)
    : m_crop(crop)
{
}

bool UntouchedCrop::fill(QSize picture)
{
    if (m_crop->width() > 0 && m_crop->height() > 0)
        return false;
    // Only the first fill saves a copy, so a second fill does not replace the untouched state with
    // its own result.
    if (m_filled.isEmpty())
        m_before = m_crop->node().cloneNode(true);
    m_crop->setXpos(0);
    m_crop->setYpos(0);
    m_crop->setWidth(picture.width());
    m_crop->setHeight(picture.height());
    m_filled = nodeText(m_crop->node());
    return true;
}

void UntouchedCrop::restore()
{
    QDomNode node = m_crop->node();
    // A node whose text differs from what fill() wrote has been edited and is left as it is.
    if (m_filled.isEmpty() || nodeText(node) != m_filled)
        return;
    while (node.hasChildNodes())
        node.removeChild(node.firstChild());
    for (QDomNode child = m_before.firstChild(); !child.isNull(); child = child.nextSibling())
        node.appendChild(child.cloneNode(true));
    // Clearing the record makes a second restore() do nothing.
    m_filled.clear();
}
