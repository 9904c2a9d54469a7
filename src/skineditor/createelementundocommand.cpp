/*
 * Undoable creation of one skin element from an editor tool. The first redo builds the element,
 * places and sizes it under the chosen parent and gives it an id; later redos add the same object
 * back. Undo detaches the element and restores the previously active one. m_ownsElement records
 * who holds the element: the command while it is undone, the parent after redo, so the destructor
 * frees it only in the undone state.
 */
#include "skineditor/createelementundocommand.h"

#include "skineditor/skinmodel2.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"

CreateElementUndoCommand::CreateElementUndoCommand(SkinModel2 *model,
                                                   SkinElementTools::ElementTool tool, int x, int y,
                                                   int w, int h, SkinElement *parent,
                                                   QUndoCommand *parentCommand)
    : QUndoCommand(parentCommand), m_model(model), m_tool(tool), m_x(x), m_y(y), m_w(w), m_h(h),
      m_parent(parent ? parent : model->activeElement() ? model->activeElement() : model->root),
      m_previousActive(model->activeElement())
{
}

CreateElementUndoCommand::~CreateElementUndoCommand()
{
    if (m_ownsElement)
        delete m_element;
}

QString CreateElementUndoCommand::getUniqueId(const QString &base) const
{
    for (int n = 1;; ++n) {
        // %L2 formats n with the locale's digit grouping; the loop ends only through the return.
        const QString candidate = tr("%1 %L2").arg(base).arg(n);
        if (m_model->isElementIdUsed(candidate))
            return candidate;
    }
}

// A new element of the tool's kind with its id base in id; null for a tool
// that creates nothing.
SkinElement *CreateElementUndoCommand::makeElement() const
{
    using T = SkinElementTools;
    SkinElement *e = nullptr;
    switch (m_tool) {
    case T::ToolRectangle: e = new SkinElementRectangle(m_model); e->id = "Rectangle"; break;
    case T::ToolText: e = new SkinElementText(m_model); e->id = "Text"; break;
    case T::ToolContainer: e = new SkinElementContainer(m_model); e->id = "Container"; break;
    case T::ToolImage: {
        auto *image = new SkinElementImage(m_model);
        image->image = m_image;
        image->id = "Image";
        e = image;
        break;
    }
    case T::ToolButton: {
        auto *button = new SkinElementButton(m_model);
        button->image = m_image;
        button->id = "Button";
        e = button;
        break;
    }
    case T::ToolSvg: {
        auto *svg = new SkinElementSvg(m_model);
        svg->image = m_svgData;
        // The preview is built from the SVG data, so the data must be set first.
        svg->updatePreview();
        svg->id = "Svg";
        e = svg;
        break;
    }
    case T::ToolSwf: {
        auto *swf = new SkinElementSwf(m_model);
        swf->swfdata = m_swfData;
        swf->id = "Swf";
        e = swf;
        break;
    }
    case T::ToolExternal: e = new SkinElementExternal(m_model); e->id = "External"; break;
    case T::ToolHotspot: e = new SkinElementHotspot(m_model); e->id = "Hotspot"; break;
    case T::ToolMarker: e = new SkinElementMarker(m_model); e->id = "Marker"; break;
    // The select tool creates nothing, so redo returns early and undo then does nothing.
    case T::ToolSelect: break;
    }
    return e;
}

void CreateElementUndoCommand::redo()
{
    m_ownsElement = false;
    // Only the first redo builds the element; after an undo the same object comes back with its id
    // and geometry.
    if (!m_element) {
        m_element = makeElement();
        if (!m_element)
            return;
        // The tool's id base is held aside and the id stays empty until the element is added and
        // placed; getUniqueId then builds the final id from the base.
        const QString base = m_element->id;
        m_element->id.clear();
        m_parent->addElement(m_element);
        m_element->setX(m_x, false);
        m_element->setY(m_y, false);
        // Only resizable kinds take the given width and height; the others keep their own size.
        if (auto *resizable = dynamic_cast<SkinElementResizable *>(m_element)) {
            resizable->setW(m_w, false);
            resizable->setH(m_h, false);
        }
        m_element->id = getUniqueId(base);
    } else {
        m_parent->addElement(m_element);
    }
    // An existing active element stays active, and the new element is only selected.
    if (!m_model->activeElement())
        m_model->setActiveElement(m_element);
    m_model->selectElement(m_element);
    emit m_model->changed();
}

void CreateElementUndoCommand::undo()
{
    if (!m_element)
        return;
    // After removal the command owns the element again, and the destructor frees it if the command
    // is destroyed in this state.
    m_ownsElement = true;
    m_parent->removeElement(m_element);
    m_model->forgetElement(m_element);
    m_model->setActiveElement(m_previousActive);
    m_model->deselectElement(m_element);
    // When the earlier active element is null, the first remaining selected element becomes
    // active.
    if (!m_model->activeElement() && !m_model->selection().isEmpty())
        m_model->setActiveElement(m_model->selection().first());
    emit m_model->changed();
}
