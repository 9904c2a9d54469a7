// Dropped media, node markers and sounds.
#include "skineditor/window/dialogskin2.h"

#include "foundation/widgets/appprompts.h"
#include "skineditor/createelementundocommand.h"
#include "skineditor/elementundocommands.h"
#include "skineditor/skinclipboard.h"
#include "skineditor/skinmediafiles.h"
#include "skineditor/skinmodel2.h"
#include "skineditor/soundundocommands.h"
#include "skineditor/swfstagesize.h"
#include "skineditor/window/skineditor2.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QUndoStack>

// Opens a multi-selection file dialog that starts in the folder of the last sound added. If the
// dialog is cancelled, the empty list still goes on to slotAddMultipleSounds, which then only
// emits changed().
void DialogSkin2::slotAddSound()
{
    const QStringList files = appPrompts().openFileNames(nullptr, tr("Add mp3 Sound"), m_lastPath,
                                                            tr("MP3 Sound (*.mp3)"));
    slotAddMultipleSounds(files);
}

// Adding more than one file wraps the commands in one undo macro, so a single Undo removes the
// whole batch. A single file is pushed as a plain command. An empty list pushes nothing but still
// emits changed().
void DialogSkin2::slotAddMultipleSounds(const QStringList &paths)
{
    const bool macro = paths.size() > 1;
    if (macro)
        m_undoStack->beginMacro(tr("Add Sounds"));
    for (const QString &path : paths)
        slotAddOneSound(path);
    if (macro)
        m_undoStack->endMacro();
    emit m_model->changed();
}

void DialogSkin2::slotAddOneSound(const QString &path)
{
    const QFileInfo info(path);
    // Remembered before the existence check, so the next dialog opens in this folder even when the
    // file was missing.
    m_lastPath = info.absolutePath();
    if (!info.exists())
        return;
    // The id is the name up to its first dot, for example "intro.loop.mp3" gives "intro".
    QString id = info.fileName().section(QLatin1Char('.'), 0, 0);
    for (QChar &c : id) {
        if (c.unicode() > 0xff)
            c = QLatin1Char('?');
    }
    auto *command = new CreateSoundUndoCommand(m_model, id);
    command->setMp3Data(SkinMediaFiles::readFile(path));
    command->setText(tr("Add Sound"));
    m_undoStack->push(command);
}

void DialogSkin2::slotAddDragDropImage(SkinElement *parent, const QImage &image, int x, int y)
{
    // In the normal state a drop creates a new element. In any other state it only replaces that
    // state's image on an existing button.
    const int state = m_canvas->displayState();
    if (state == SkinEditor2::StateNormal) {
        // A drop while the button tool is active makes a button element. Any other tool makes an
        // image element. Width and height are passed as 0.
        const auto tool = m_canvas->tool() == SkinEditor2::ToolButton ? SkinEditor2::ToolButton
                                                                        : SkinEditor2::ToolImage;
        // Every item of one drop lands under the same parent.
        auto *command = new CreateElementUndoCommand(m_model, tool, x, y, 0, 0,
                                                     parent ? parent : m_model->root);
        command->setImage(image);
        command->setText(tr("Create Image Element"));
        m_undoStack->push(command);
        return;
    }
    // A null parent fails the dynamic_cast too, so a drop beside any element in a non-normal state
    // is ignored.
    if (!dynamic_cast<SkinElementButton *>(parent) || parent == m_model->root)
        return;
    // The carrier button holds only the image of the current state. Every non-normal state other
    // than mouse-over is treated as the active image.
    auto *source = new SkinElementButton(m_model);
    if (state == SkinEditor2::StateMouseOver)
        source->imageover = image.copy();
    else
        source->imageactive = image.copy();
    pushModify(source,
               state == SkinEditor2::StateMouseOver ? SkinPropertyIds::PropImageOver
                                                    : SkinPropertyIds::PropImageActive,
               parent, elementText(QT_TR_NOOP("Modify Element \"%1\""), parent));
}

void DialogSkin2::slotAddDragDropSvgSwf(SkinElement *parent, const QByteArray &data, int x, int y,
                                        bool isSvg)
{
    const int state = m_canvas->displayState();
    if (state == SkinEditor2::StateNormal) {
        // New elements take their size from the SVG viewBox or the SWF stage size.
        const QSize size = isSvg ? SkinMediaFiles::svgViewBoxSize(data) : swfStageSize(data);
        auto *command = new CreateElementUndoCommand(m_model, isSvg ? SkinEditor2::ToolSvg : SkinEditor2::ToolSwf,
                                                     x, y, size.width(), size.height(),
                                                     parent ? parent : m_model->root);
        if (isSvg)
            command->setSvgData(data);
        else
            command->setSwfData(data);
        command->setText(isSvg ? tr("Create SVG Element") : tr("Create SWF Element"));
        m_undoStack->push(command);
        return;
    }
    // Outside the normal state only SVG data dropped on an SVG element (not the root) is used; SWF
    // drops are ignored.
    if (!isSvg || !dynamic_cast<SkinElementSvg *>(parent) || parent == m_model->root)
        return;
    auto *source = new SkinElementSvg(m_model);
    // The preview is rendered together with the data so the canvas can show the state without
    // parsing the SVG again.
    const QImage preview = svgToImage(data, QSize());
    if (state == SkinEditor2::StateMouseOver) {
        source->imageover = data;
        source->previewover = preview;
    } else {
        source->imageactive = data;
        source->previewactive = preview;
    }
    pushModify(source,
               state == SkinEditor2::StateMouseOver ? SkinPropertyIds::PropSvgImageOver
                                                    : SkinPropertyIds::PropSvgImageActive,
               parent, elementText(QT_TR_NOOP("Modify Element \"%1\""), parent));
}

// The drop target element is ignored. The marker goes under the active element, or under the root
// when nothing is active.
void DialogSkin2::slotAddDragDropMarker(SkinElement *, const QString &nodeId, int x, int y)
{
    auto *marker = dynamic_cast<SkinElementMarker *>(
        m_model->root->findElement(QStringLiteral("markertemplate"), false));
    if (!marker) {
        QMessageBox::warning(this, tr("No Marker Template"),
                             tr("You need to define a marker template with the element id 'markertemplate'!"),
                             QMessageBox::Ok);
        return;
    }
    SkinElement *target = m_model->activeElement() ? m_model->activeElement() : m_model->root;
    // Selection is reset to the target before the paste command is pushed.
    m_model->clearSelection();
    m_model->selectElement(target);
    // A null copy ends the drop quietly, with nothing pushed to the undo stack.
    SkinElement *copy = SkinClipboard::deepCopy(marker, target);
    if (!copy)
        return;
    copy->setX(x, false);
    copy->setY(y, false);
    if (auto *copiedMarker = dynamic_cast<SkinElementMarker *>(copy))
        copiedMarker->nodeid = nodeId;
    // Drops the node id's first and last characters, so "{node1}" becomes the id "marker_node1".
    copy->id = QStringLiteral("marker_") + nodeId.mid(1, nodeId.size() - 2);
    // Forced visible, so the copy shows even when the template element is hidden.
    copy->visible = true;
    auto *command = new PasteElementUndoCommand(m_model, copy, target);
    command->setText(tr("Create Marker from Tour Node"));
    m_undoStack->push(command);
}
