#pragma once

#include "skineditor/skinelementtool.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QUndoCommand>

class SkinElement;
class SkinModel2;

// Makes one element of a tool's kind at an absolute position and size under
// a parent (given, else the active element, else the root), with a fresh id
// and selected. The element is made once and reused by every redo.
class CreateElementUndoCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    CreateElementUndoCommand(SkinModel2 *model, SkinElementTools::ElementTool tool, int x, int y,
                             int w, int h, SkinElement *parent = nullptr,
                             QUndoCommand *parentCommand = nullptr);
    ~CreateElementUndoCommand() override;
    void undo() override;
    void redo() override;

    void setImage(const QImage &image) { m_image = image; }
    void setSvgData(const QByteArray &data) { m_svgData = data; }
    void setSwfData(const QByteArray &data) { m_swfData = data; }

    // The first of "<base> 1", "<base> 2", ... that no element carries.
    QString getUniqueId(const QString &base) const;
    // The element made by the first redo; null before.
    SkinElement *element() const { return m_element; }

private:
    SkinElement *makeElement() const;

    SkinModel2 *m_model;
    SkinElementTools::ElementTool m_tool;
    int m_x;
    int m_y;
    int m_w;
    int m_h;
    SkinElement *m_parent;
    SkinElement *m_previousActive;
    SkinElement *m_element = nullptr;
    QImage m_image;
    QByteArray m_svgData;
    QByteArray m_swfData;
    bool m_ownsElement = false;
};
