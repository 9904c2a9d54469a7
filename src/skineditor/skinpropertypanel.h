#pragma once

#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinsound.h"
#include "skineditor/skinpropertyids.h"

#include <QList>
#include <QWidget>

class SkinModel2;

// What the editor window needs of its property panel: the signals it turns
// into undo commands and the calls it makes. The panel proper derives from
// it; on its own it is an empty panel.
class SkinPropertyPanel : public QWidget, public SkinPropertyIds
{
    Q_OBJECT

public:
    SkinPropertyPanel(SkinModel2 *model, QWidget *parent);

    virtual bool inSoloMode() const { return m_soloMode; }
    // Actions and modifiers of the active element picked in the tables.
    virtual QList<SkinElementAction *> getSelectedActions() const { return {}; }
    virtual QList<SkinElementModifier *> getSelectedModifiers() const { return {}; }

public slots:
    virtual void slotUpdateProperties() {}
    virtual void setSoloMode(bool on);
    virtual void slotShowActions() {}
    virtual void slotShowModifiers() {}

signals:
    void signalModifySelectedElements(SkinElement *element, SkinPropertyIds::PropertiesElements property);
    void signalModifySound(SkinSound *sound, SkinSound *edited, SkinPropertyIds::PropertiesElements property);
    void signalCreateAction(SkinElement *element, SkinElementAction *action);
    void signalModifyAction(SkinElement *element, SkinElementAction *edited, SkinElementAction *action);
    void signalRearrangeAction(SkinElement *element, SkinElementAction *action, int index);
    void signalDeleteAction(SkinElement *element, SkinElementAction *action);
    void signalCreateModifier(SkinElement *element, SkinElementModifier *modifier);
    void signalModifyModifier(SkinElement *element, SkinElementModifier *edited, SkinElementModifier *modifier);
    void signalRearrangeModifier(SkinElement *element, SkinElementModifier *modifier, int index);
    void signalDeleteModifier(SkinElement *element, SkinElementModifier *modifier);
    void signalConvertSelectedToButton();
    void signalCutCopy(bool cut);
    void signalPaste();
    void signalDeleteActionsModifiers(bool modifiers);
    void signalToggleSoloMode(bool on);
    void signalSkinSettingsChanged(int value, SkinPropertyIds::CanvasProperties setting);
    // The action target outlined on the canvas changed; repaint the canvas only.
    void signalTargetHighlightChanged();

protected:
    SkinModel2 *m_model;

private:
    bool m_soloMode = false;
};

// Makes the property panel of an editor window; installed by the program
// when the full panel is linked in.
using SkinPropertyPanelFactory = SkinPropertyPanel *(*)(SkinModel2 *model, QWidget *parent);
