/*
 * Keeps the skin editor's view state beside the skin it extends: the selection list, the active
 * element, the active sound and the target highlight. The setters emit changed. forgetElement and
 * replaceElement move these pointers off elements that leave the tree, then emit elementRemoved.
 * load and clear reset this state around the Skin calls.
 */
#include "skineditor/skinmodel2.h"

#include "skin/skinelement.h"
#include "skin/skinsound.h"

#include <QQueue>
#include <QStringList>

namespace {

bool isInSubtree(const SkinElement *e, const SkinElement *top)
{
    // Walks up from e itself, so e counts as inside its own subtree; a null e is inside none.
    for (; e; e = e->parent) {
        if (e == top)
            return true;
    }
    return false;
}

template<typename Predicate>
bool anyAncestor(SkinElement *e, Predicate predicate)
{
    if (!e)
        return false;
    // Starts at the parent: e's own flags and selection are not checked.
    for (SkinElement *p = e->parent; p; p = p->parent) {
        if (predicate(p))
            return true;
    }
    return false;
}

} // namespace

SkinModel2::SkinModel2() = default;

SkinModel2::~SkinModel2()
{
    m_selection.clear();
}

void SkinModel2::selectElement(SkinElement *e)
{
    // The root can never be selected; null and repeats are ignored and emit no changed signal.
    if (!e || e == root || m_selection.contains(e))
        return;
    m_selection.append(e);
    emit changed();
}

void SkinModel2::deselectElement(SkinElement *e)
{
    if (!e || e == root || !m_selection.contains(e))
        return;
    m_selection.removeAll(e);
    emit changed();
}

void SkinModel2::deselect()
{
    m_selection.clear();
    // The only signal here comes from setActiveElement.
    setActiveElement(nullptr);
}

void SkinModel2::clearSelection()
{
    m_selection.clear();
    emit changed();
}

void SkinModel2::setActiveElement(SkinElement *e)
{
    // The root is never active; passing it clears the active element.
    m_activeElement = e == root ? nullptr : e;
    emit changed();
}

void SkinModel2::setActiveSound(SkinSound *s)
{
    m_activeSound = s;
    emit changed();
}

void SkinModel2::setTargetHighlightElement(SkinElement *e)
{
    m_targetHighlight = e;
    emit changed();
}

bool SkinModel2::parentSelected(SkinElement *e) const
{
    return anyAncestor(e, [this](SkinElement *p) { return m_selection.contains(p); });
}

bool SkinModel2::parentGuiVisible(SkinElement *e) const
{
    // True when no ancestor is hidden in the editor, and also for a null or top-level element.
    return !anyAncestor(e, [](SkinElement *p) { return !p->guivisible; });
}

bool SkinModel2::parentGuiLocked(SkinElement *e) const
{
    return anyAncestor(e, [](SkinElement *p) { return p->guilock; });
}

bool SkinModel2::parentNotInHTML5(SkinElement *e) const
{
    return anyAncestor(e, [](SkinElement *p) { return p->notinhtml5; });
}

bool SkinModel2::parentNotInFlash(SkinElement *e) const
{
    return anyAncestor(e, [](SkinElement *p) { return p->notinflash; });
}

bool SkinModel2::isElementIdUsed(const QString &id) const
{
    QStringList ids;
    root->gatherIDs(&ids);
    return !ids.contains(id);
}

bool SkinModel2::isElementIdUnique(SkinElement *e) const
{
    if (!e)
        return true;
    // Breadth-first over the whole tree from root, root included; any other element with the same
    // id makes the result false.
    QQueue<SkinElement *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        SkinElement *q = queue.dequeue();
        if (q != e && q->id == e->id)
            return false;
        for (SkinElement *child : q->children)
            queue.enqueue(child);
    }
    return true;
}

int SkinModel2::load(const QString &name)
{
    deselect();
    const QString previousName = fileName;
    const QVector<SkinSound *> previousSounds = sounds;
    // On failure the file name is put back and the previous sounds are kept; they are deleted only
    // after loading succeeds.
    const int result = Skin::load(name);
    if (result != 0) {
        fileName = previousName;
        return result;
    }
    qDeleteAll(previousSounds);
    resetEditingState();
    return result;
}

void SkinModel2::clear()
{
    deselect();
    // Sounds are deleted before Skin::clear runs.
    qDeleteAll(sounds);
    Skin::clear();
    resetEditingState();
}

void SkinModel2::resetEditingState()
{
    m_activeSound = nullptr;
    m_targetHighlight = nullptr;
}

void SkinModel2::forgetElement(SkinElement *e)
{
    if (!e)
        return;
    // Removes every selected element inside e's subtree, e included, so no selection outlives a
    // removed container.
    m_selection.erase(std::remove_if(m_selection.begin(), m_selection.end(),
                                     [e](SkinElement *s) { return isInSubtree(s, e); }),
                      m_selection.end());
    if (isInSubtree(m_activeElement, e))
        m_activeElement = nullptr;
    if (isInSubtree(m_targetHighlight, e))
        m_targetHighlight = nullptr;
    emit elementRemoved(e);
}

void SkinModel2::replaceElement(SkinElement *e, SkinElement *replacement)
{
    const int index = m_selection.indexOf(e);
    // replacement takes e's place in the selection order.
    if (index >= 0)
        m_selection[index] = replacement;
    if (m_activeElement == e)
        m_activeElement = replacement;
    if (m_targetHighlight == e)
        m_targetHighlight = replacement;
    emit elementRemoved(e);
}

void SkinModel2::forgetSound(SkinSound *s)
{
    if (m_activeSound == s)
        m_activeSound = nullptr;
}
