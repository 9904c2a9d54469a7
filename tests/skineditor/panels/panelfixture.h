/*
 * Builds one SkinModel2, one QUndoStack and a SkinProperties panel inside a shown top-level
 * widget. Each panel signal is turned into the matching undo command and pushed on the stack, so
 * tests drive the panel and then inspect the model and the stack. add and make create elements of
 * each Kind and attach them under the root or a given parent. select sets the model's selection
 * and active element, and field finds a panel child widget by object name.
 */
#pragma once

#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"
#include "skineditor/itemundocommands.h"
#include "skineditor/modifyelementsundocommand.h"
#include "skineditor/modifyskinsettingscommand.h"
#include "skineditor/panels/skinproperties.h"
#include "skineditor/skinmodel2.h"
#include "skineditor/soundundocommands.h"

#include <QTest>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// A model, an undo stack and a property panel wired the way the editor
// window wires them: every panel signal becomes an undo command.
struct PanelFixture
{
    // KindCount counts the kinds and is not a kind itself; make returns nullptr for it.
    enum Kind { Container, Rectangle, Text, Image, Button, Svg, Swf, External, Hotspot, Marker, KindCount };

    // The panel is created as a child of window, so destroying window destroys the panel.
    PanelFixture()
        : window(new QWidget)
        , panel(new SkinProperties(&model, window.get()))
    {
        // Every model change refills the panel, so the effects of undo and redo show up in its
        // widgets.
        QObject::connect(&model, &SkinModel2::changed, panel, &SkinProperties::slotUpdateProperties);
        // Each lambda uses panel as its context object, so Qt drops the connection once the panel
        // is destroyed. QUndoStack::push runs the command's redo at once, so the model changes as
        // soon as the signal fires.
        QObject::connect(panel, &SkinProperties::signalModifySelectedElements, panel,
                         [this](SkinElement *source, SkinPropertyIds::PropertiesElements property) {
                             stack.push(new ModifyElementsUndoCommand(&model, source, property));
                         });
        QObject::connect(panel, &SkinProperties::signalModifySound, panel,
                         [this](SkinSound *sound, SkinSound *edited, SkinPropertyIds::PropertiesElements property) {
                             stack.push(new ModifySoundUndoCommand(&model, sound, edited, property));
                         });
        QObject::connect(panel, &SkinProperties::signalSkinSettingsChanged, panel,
                         [this](int value, SkinPropertyIds::CanvasProperties setting) {
                             stack.push(new ModifySkinSettingsCommand(&model, value, setting));
                         });
        QObject::connect(panel, &SkinProperties::signalCreateAction, panel,
                         [this](SkinElement *e, SkinElementAction *a) { stack.push(new CreateActionUndoCommand(&model, e, a)); });
        QObject::connect(panel, &SkinProperties::signalModifyAction, panel,
                         [this](SkinElement *e, SkinElementAction *a, SkinElementAction *old) {
                             stack.push(new ModifyActionUndoCommand(&model, e, a, old));
                         });
        QObject::connect(panel, &SkinProperties::signalDeleteAction, panel,
                         [this](SkinElement *e, SkinElementAction *a) { stack.push(new DeleteActionUndoCommand(&model, e, a)); });
        QObject::connect(panel, &SkinProperties::signalRearrangeAction, panel,
                         [this](SkinElement *e, SkinElementAction *a, int to) {
                             stack.push(new RearrangeActionUndoCommand(&model, e, a, to));
                         });
        QObject::connect(panel, &SkinProperties::signalCreateModifier, panel,
                         [this](SkinElement *e, SkinElementModifier *m) { stack.push(new CreateModifierUndoCommand(&model, e, m)); });
        QObject::connect(panel, &SkinProperties::signalModifyModifier, panel,
                         [this](SkinElement *e, SkinElementModifier *m, SkinElementModifier *old) {
                             stack.push(new ModifyModifierUndoCommand(&model, e, m, old));
                         });
        QObject::connect(panel, &SkinProperties::signalDeleteModifier, panel,
                         [this](SkinElement *e, SkinElementModifier *m) { stack.push(new DeleteModifierUndoCommand(&model, e, m)); });
        QObject::connect(panel, &SkinProperties::signalRearrangeModifier, panel,
                         [this](SkinElement *e, SkinElementModifier *m, int to) {
                             stack.push(new RearrangeModifierUndoCommand(&model, e, m, to));
                         });
        (new QVBoxLayout(window.get()))->addWidget(panel);
        // The window is made tall so that all groups have room. Waiting for it to be exposed lets
        // the simulated mouse events land on widgets that are laid out.
        window->resize(1000, 1800);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("panel window not exposed");
    }

    ~PanelFixture()
    {
        // The commands go first, while the model and the panel they refer to still exist, and then
        // the window and panel go. The stack and the model follow afterwards by member order.
        stack.clear();
        window.reset();
    }

    // The new element gets id and is added under parent, or under the model root when parent is
    // null.
    SkinElement *add(Kind kind, const QString &id, SkinElement *parent = nullptr)
    {
        SkinElement *e = make(kind);
        e->id = id;
        (parent ? parent : model.root)->addElement(e);
        return e;
    }

    SkinElement *make(Kind kind)
    {
        switch (kind) {
        case Container: return new SkinElementContainer(&model);
        case Rectangle: return new SkinElementRectangle(&model);
        case Text: return new SkinElementText(&model);
        case Image: return new SkinElementImage(&model);
        case Button: return new SkinElementButton(&model);
        case Svg: return new SkinElementSvg(&model);
        case Swf: return new SkinElementSwf(&model);
        case External: return new SkinElementExternal(&model);
        case Hotspot: return new SkinElementHotspot(&model);
        case Marker: return new SkinElementMarker(&model);
        default: return nullptr;
        }
    }

    // The old selection is cleared first, so the result is exactly elements. The first element
    // becomes active, and an empty list leaves nothing selected.
    void select(const QList<SkinElement *> &elements)
    {
        model.deselect();
        for (SkinElement *e : elements)
            model.selectElement(e);
        if (!elements.isEmpty())
            model.setActiveElement(elements.first());
    }

    // Looks up a panel descendant of type W by object name and returns nullptr when none matches.
    template<typename W>
    W *field(const char *name) const
    {
        return panel->findChild<W *>(QLatin1String(name));
    }

    // Declared before stack and window, so it is built first and destroyed last.
    SkinModel2 model;
    QUndoStack stack;
    std::unique_ptr<QWidget> window;
    SkinProperties *panel;
};
