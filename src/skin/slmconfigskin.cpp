/*
 * Wraps the root skin record. Construction makes one SlmConfigSkinElement for the <elements>
 * child, which builds the element tree in turn, and one SlmConfigSkinSound for each direct <sound>
 * child. Sounds sit in the sounds list and are Qt children of this node, while deleteCfgChilds
 * deletes elementsNode explicitly. addNewSound and removeSound change the DOM and the list
 * together.
 */
#include "skin/slmconfigskin.h"

#include "skin/slmconfigskinelement.h"
#include "skin/slmconfigskinsound.h"

SlmConfigSkin::SlmConfigSkin(const QDomNode &node)
    : BwConfigNode(node)
{
    createCfgChilds();
}

SlmConfigSkin::~SlmConfigSkin()
{
    deleteCfgChilds();
    // Sound nodes are Qt children and go with the base, including removed ones.
}

void SlmConfigSkin::deleteCfgChilds()
{
    delete elementsNode;
    elementsNode = nullptr;
}

void SlmConfigSkin::createCfgChilds()
{
    // findAddNode returns the existing <elements> child or a new one, so elementsNode is set
    // before the sound loop runs.
    elementsNode = new SlmConfigSkinElement(findAddNode("elements"));
    for (QDomNode child = m_node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Only direct children tagged sound count; nested sounds and other tags get no node.
        if (child.isElement() && child.toElement().tagName() == QLatin1String("sound")) {
            auto *sound = new SlmConfigSkinSound(child);
            sound->setParent(this);
            sounds.append(sound);
        }
    }
}

SlmConfigSkinSound *SlmConfigSkin::addNewSound()
{
    const QDomElement element = m_node.ownerDocument().createElement(QStringLiteral("sound"));
    auto *sound = new SlmConfigSkinSound(element);
    sound->setParent(this);
    sounds.append(sound);
    m_node.appendChild(element);
    return sound;
}

void SlmConfigSkin::removeSound(SlmConfigSkinSound *sound)
{
    const QDomNode element = sound->node();
    // The DOM child is removed only while it still hangs under this record; a sound detached
    // elsewhere just leaves the list.
    if (element.parentNode() == m_node)
        m_node.removeChild(element);
    const int index = sounds.indexOf(sound);
    if (index >= 0)
        sounds.remove(index);
}

void SlmConfigSkin::removeAllSounds()
{
    while (!sounds.isEmpty())
        removeSound(sounds.first());
}
