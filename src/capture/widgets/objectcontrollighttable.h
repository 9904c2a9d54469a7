#pragma once

#include "dialogs/project/objectlighttable.h"

class DlgObjectControl;

// The capture window's thumbnail grid: read-only, always on the window's
// current project, with one current picture that is shown in the preview
// or shot again.
class ObjectControlLightTable : public ObjectLightTable
{
    Q_OBJECT

public:
    ObjectControlLightTable(DlgObjectControl *window, QWidget *parent = nullptr);

    BwObjectProject *project() override;
    // The picture at that position becomes current (none outside the grid).
    void setCurrentImage(int column, int row, int state);
    QSharedPointer<BwObjectImage> currentImage() const { return m_current; }

public slots:
    void reshoot();
    void openInPreview();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    DlgObjectControl *m_window;
    QSharedPointer<BwObjectImage> m_current;
};
