// Element creation, the tool actions and the default loading bar.
#include "skineditor/window/dialogskin2.h"

#include "foundation/widgets/appprompts.h"
#include "skineditor/createelementundocommand.h"
#include "skineditor/elementundocommands.h"
#include "skineditor/itemundocommands.h"
#include "skineditor/modifyelementsundocommand.h"
#include "skineditor/skinmediafiles.h"
#include "skineditor/skinmodel2.h"
#include "skineditor/swfstagesize.h"
#include "skineditor/window/skineditor2.h"
#include "image/bwimage.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinelementtext.h"

#include <QAction>
#include <QFileInfo>
#include <QUndoStack>

#include <algorithm>

namespace {

using Tools = SkinElementTools;

// Builds a throwaway element of type T and lets set write one field on it. The callers pass it as
// the value source of a modify command, so only the field named by the property id matters.
template<typename T, typename F>
T *valueSource(SkinModel2 *model, F set)
{
    auto *e = new T(model);
    set(e);
    return e;
}

} // namespace

// Finds an element created after before was snapshotted: the first child of parent, in child
// order, that the snapshot lacks, or nullptr when there is none. The snapshot must be taken before
// the create command is pushed.
SkinElement *DialogSkin2::newestChild(SkinElement *parent, const QList<SkinElement *> &before) const
{
    for (SkinElement *child : parent->children) {
        if (!before.contains(child))
            return child;
    }
    return nullptr;
}

void DialogSkin2::slotToolSelected()
{
    // Only the first checked tool action counts; its data holds the tool id as an int.
    for (QAction *action : qAsConst(m_toolActs)) {
        if (action->isChecked()) {
            m_canvas->setTool(SkinElementTools::ElementTool(action->data().toInt()));
            break;
        }
    }
    const int tool = m_canvas->tool();
    // Select and container keep the selection, since createContainer wraps the selected elements;
    // every other tool clears it.
    if (tool != Tools::ToolSelect && tool != Tools::ToolContainer)
        deselect();
}

void DialogSkin2::slotResetTool()
{
    // Resets by checking whichever tool action is first in m_toolActs.
    m_toolActs.first()->setChecked(true);
}

void DialogSkin2::slotCreateElement(SkinElementTools::ElementTool tool, int x, int y, int w, int h)
{
    // Undo texts for the tools handled by the default branch; they are marked with QT_TR_NOOP and
    // translated at the push.
    static const QHash<int, const char *> texts{
        {Tools::ToolRectangle, QT_TR_NOOP("Create Rectangle")},
        {Tools::ToolText, QT_TR_NOOP("Create Text Element")},
        {Tools::ToolExternal, QT_TR_NOOP("Create External Element")},
        {Tools::ToolHotspot, QT_TR_NOOP("Create Hotspot Template")},
        {Tools::ToolMarker, QT_TR_NOOP("Create Marker Element")},
    };
    switch (tool) {
    case Tools::ToolContainer:
        createContainer(x, y, w, h);
        break;
    case Tools::ToolImage:
    case Tools::ToolButton:
    case Tools::ToolSvg:
    case Tools::ToolSwf:
        createImportedElements(tool, x, y);
        break;
    // The select tool creates nothing and returns before the selection refresh.
    case Tools::ToolSelect:
        return;
    default: {
        auto *command = new CreateElementUndoCommand(m_model, tool, x, y, w, h);
        command->setText(tr(texts.value(tool)));
        m_undoStack->push(command);
        break;
    }
    }
    // Refreshes the enabled state of the edit actions after any creation.
    slotSelectionChanged();
}

void DialogSkin2::createContainer(int x, int y, int w, int h)
{
    const QList<SkinElement *> selected = m_model->selection();
    // The bounding box of every selected element, including those inside another selected element,
    // sizes the container; the first element replaces the sentinels. Example: boxes (5,5,10,10)
    // and (20,0,5,30) give minX 5, minY 0, maxX 25, maxY 30, so a 20 by 30 container at (5,0).
    int minX = 10000, minY = 10000, maxX = -10000, maxY = -10000;
    SkinElement *commonParent = nullptr;
    bool sameParent = true;
    bool first = true;
    for (SkinElement *e : selected) {
        minX = std::min(minX, e->x());
        minY = std::min(minY, e->y());
        maxX = std::max(maxX, e->x() + e->w());
        maxY = std::max(maxY, e->y() + e->h());
        // Elements with a selected parent still widen the box, but they take no part in the
        // common-parent test and are not reparented on their own.
        if (m_model->parentSelected(e))
            continue;
        if (first)
            commonParent = e->parent;
        else if (e->parent != commonParent)
            sameParent = false;
        first = false;
    }

    m_undoStack->beginMacro(tr("Create Container"));
    m_model->setActiveElement(nullptr);
    // With nothing selected, the dragged rectangle is used as is.
    auto *command = selected.isEmpty()
        ? new CreateElementUndoCommand(m_model, Tools::ToolContainer, x, y, w, h)
        : new CreateElementUndoCommand(m_model, Tools::ToolContainer, minX, minY, maxX - minX, maxY - minY);
    m_undoStack->push(command);
    // push has already redone the command before element() is read.
    SkinElement *container = command->element();
    for (SkinElement *e : selected) {
        if (!m_model->parentSelected(e))
            m_undoStack->push(new ReparentElementUndoCommand(m_model, e, container));
    }
    // When all top-level selected elements share one parent other than the root, the finished
    // container is moved under that parent; otherwise it stays where it was created.
    if (sameParent && commonParent && commonParent != m_model->root)
        m_undoStack->push(new ReparentElementUndoCommand(m_model, container, commonParent));
    m_undoStack->endMacro();
}

void DialogSkin2::createImportedElements(SkinElementTools::ElementTool tool, int x, int y)
{
    // Titles and undo texts stay untranslated here and pass through tr where they are used.
    struct Import {
        const char *title;
        const char *one;
        const char *many;
    };
    static const QHash<int, Import> imports{
        {Tools::ToolImage, {QT_TR_NOOP("Import New Images"), QT_TR_NOOP("Create Image Element"), QT_TR_NOOP("Create Image Elements")}},
        {Tools::ToolButton, {QT_TR_NOOP("Import New Buttons"), QT_TR_NOOP("Create Button"), QT_TR_NOOP("Create Buttons")}},
        {Tools::ToolSvg, {QT_TR_NOOP("Import SVG"), QT_TR_NOOP("Create SVG Element"), QT_TR_NOOP("Create SVG Elements")}},
        {Tools::ToolSwf, {QT_TR_NOOP("Import SWF"), QT_TR_NOOP("Create Flash Element"), QT_TR_NOOP("Create Flash Elements")}},
    };
    const Import import = imports.value(tool);
    const bool bitmap = tool == Tools::ToolImage || tool == Tools::ToolButton;
    const QString filter = bitmap ? BwImage::imageFileFilter()
        : tool == Tools::ToolSvg  ? tr("SVG Files (*.svg *.svgz)")
                                  : tr("SWF Files (*.swf)");
    const QStringList files = appPrompts().openFileNames(this, tr(import.title), m_lastPath, filter);
    if (files.isEmpty())
        return;

    // The undo text is chosen by the number of files picked, even if some are skipped below.
    m_undoStack->beginMacro(files.size() == 1 ? tr(import.one) : tr(import.many));
    SkinElement *active = m_model->activeElement();
    for (int i = 0; i < files.size(); ++i) {
        const QString &path = files.at(i);
        // Updated for every file, including missing ones, so the next dialog opens in the folder
        // of the last file picked.
        m_lastPath = QFileInfo(path).absolutePath();
        // Missing or unreadable files are skipped but still use up their index, so the offsets of
        // later files keep the gap.
        if (!QFileInfo::exists(path))
            continue;
        QImage image;
        QByteArray data;
        // Bitmaps keep a 0 by 0 size; SVG and SWF take their size from the file data.
        QSize size(0, 0);
        if (bitmap) {
            image = SkinMediaFiles::readPicture(path);
            if (image.isNull())
                continue;
        } else {
            bool ok = false;
            data = SkinMediaFiles::readFile(path, &ok);
            if (!ok)
                continue;
            size = tool == Tools::ToolSvg ? SkinMediaFiles::svgViewBoxSize(data) : swfStageSize(data);
        }
        // Each create is made against the element that was active when the import began.
        m_model->setActiveElement(active);
        // Files are staggered by 10 on both axes: the third file, i = 2, lands at x + 20, y + 20.
        auto *command = new CreateElementUndoCommand(m_model, tool, x + 10 * i, y + 10 * i,
                                                     size.width(), size.height());
        command->setImage(image);
        // Only the data field matching the tool is filled; the other gets an empty array.
        command->setSvgData(tool == Tools::ToolSvg ? data : QByteArray());
        command->setSwfData(tool == Tools::ToolSwf ? data : QByteArray());
        m_undoStack->push(command);
    }
    m_undoStack->endMacro();
}

void DialogSkin2::addDefaultLoadingBar()
{
    SkinElement *root = m_model->root;
    m_model->deselect();
    m_undoStack->beginMacro(tr("Add Default Loading Bar"));

    // Each created element is located by comparing the root's children before and after its create
    // command.
    QList<SkinElement *> before = root->children.toList();
    // The text sits at (10,10), 180 by 18, directly under the root. Each property is then set by
    // its own modify command with an empty undo text, while the macro carries the name.
    m_undoStack->push(new CreateElementUndoCommand(m_model, Tools::ToolText, 10, 10, 180, 18, root));
    SkinElement *text = newestChild(root, before);
    const QString loadingText = tr("<b>Loading...$p%</b>");
    pushModify(valueSource<SkinElementText>(m_model, [](auto e) { e->id = "loading text"; }), SkinPropertyIds::PropId, text, QString());
    pushModify(valueSource<SkinElementText>(m_model, [&](auto e) { e->text = loadingText; }), SkinPropertyIds::PropText, text, QString());
    pushModify(valueSource<SkinElementText>(m_model, [](auto e) { e->backgroundenabled = false; }), SkinPropertyIds::PropBackgroundEnabled, text, QString());
    pushModify(valueSource<SkinElementText>(m_model, [](auto e) { e->borderwidth = 0; }), SkinPropertyIds::PropBorderWidth, text, QString());
    pushModify(valueSource<SkinElementText>(m_model, [](auto e) { e->textalign = 0; }), SkinPropertyIds::PropTextAlign, text, QString());

    before = root->children.toList();
    // The bar lies just below the text, at (10,30), 180 by 10.
    m_undoStack->push(new CreateElementUndoCommand(m_model, Tools::ToolRectangle, 10, 30, 180, 10, root));
    SkinElement *bar = newestChild(root, before);
    pushModify(valueSource<SkinElementRectangle>(m_model, [](auto e) { e->id = "loading bar"; }), SkinPropertyIds::PropId, bar, QString());
    pushModify(valueSource<SkinElementRectangle>(m_model, [](auto e) { e->borderwidth = 2; }), SkinPropertyIds::PropBorderWidth, bar, QString());
    pushModify(valueSource<SkinElementRectangle>(m_model, [](auto e) { e->center = 3; }), SkinPropertyIds::PropCenter, bar, QString());
    pushModify(valueSource<SkinElementRectangle>(m_model, [](auto e) { e->bordercolor = QColor(0, 0, 128, 255); }), SkinPropertyIds::PropBorderColor, bar, QString());
    pushModify(valueSource<SkinElementRectangle>(m_model, [](auto e) { e->backgroundcolor = QColor(0, 0, 255, 76); }), SkinPropertyIds::PropBackgroundColor, bar, QString());
    // The modifier here and the action further down are built with fixed numeric type and source
    // values and handed to create commands.
    auto *scale = new SkinElementModifier(bar);
    scale->type = SkinElementModifierType(3);
    scale->source = SkinElementModifierSource(11);
    scale->offset = 0.0f;
    scale->factor = 1.0f;
    m_undoStack->push(new CreateModifierUndoCommand(m_model, bar, scale));

    before = root->children.toList();
    // Goes through slotCreateElement, so the container tool reaches createContainer. That sizes
    // the container from the current selection when there is one, and from (10,10,100,100)
    // otherwise.
    slotCreateElement(Tools::ToolContainer, 10, 10, 100, 100);
    SkinElement *container = newestChild(root, before);
    pushModify(valueSource<SkinElementContainer>(m_model, [](auto e) { e->id = "default loading bar"; }), SkinPropertyIds::PropId, container, QString());
    auto *hide = new SkinElementAction(container);
    hide->source = SkinElementActionSource(11);
    hide->type = SkinElementActionType(32);
    hide->actionTarget = QStringLiteral("$self");
    m_undoStack->push(new CreateActionUndoCommand(m_model, container, hide));
    m_undoStack->endMacro();
}
