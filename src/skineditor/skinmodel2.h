#pragma once

#include "skin/skinelement.h"
#include "skin/skinsound.h"
#include "skin/skin.h"

#include <QList>
#include <QObject>


// The skin open in one editor window plus the editing state that is never
// saved or undone: selection, active element, active sound and the element
// outlined as an action target. Every change ends with changed().
class SkinModel2 : public QObject, public Skin
{
    Q_OBJECT

public:
    SkinModel2();
    ~SkinModel2() override;

    void selectElement(SkinElement *e);
    void deselectElement(SkinElement *e);
    void deselect();
    // Empties the selection list; the active element stays.
    void clearSelection();
    void setActiveElement(SkinElement *e);
    void setActiveSound(SkinSound *s);
    void setTargetHighlightElement(SkinElement *e);

    const QList<SkinElement *> &selection() const { return m_selection; }
    SkinElement *activeElement() const { return m_activeElement; }
    SkinSound *activeSound() const { return m_activeSound; }
    SkinElement *targetHighlightElement() const { return m_targetHighlight; }

    // Ancestor questions; the element itself never counts.
    bool parentSelected(SkinElement *e) const;
    bool parentGuiVisible(SkinElement *e) const;
    bool parentGuiLocked(SkinElement *e) const;
    bool parentNotInHTML5(SkinElement *e) const;
    bool parentNotInFlash(SkinElement *e) const;

    // True when no element of the tree has the id (the id is free).
    bool isElementIdUsed(const QString &id) const;
    // True when no other element of the tree has e's id.
    bool isElementIdUnique(SkinElement *e) const;

    // A failed load keeps the previous skin and file name.
    int load(const QString &fileName) override;
    void clear();

    // Drops an element taken out of the tree, with its descendants, from
    // the editing state; emits nothing.
    void forgetElement(SkinElement *e);
    // Puts replacement in e's place in the editing state; emits nothing.
    void replaceElement(SkinElement *e, SkinElement *replacement);
    // Drops a sound taken out of the skin from the editing state.
    void forgetSound(SkinSound *s);

signals:
    void changed();
    // An element (with its subtree) left the tree; views holding pointers
    // into it let go of them.
    void elementRemoved(SkinElement *element);

private:
    void resetEditingState();

    QList<SkinElement *> m_selection;
    SkinElement *m_activeElement = nullptr;
    SkinElement *m_targetHighlight = nullptr;
    SkinSound *m_activeSound = nullptr;
};
