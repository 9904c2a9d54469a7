#pragma once

#include "foundation/widgets/bwdialog.h"

// A window holding a detached panel of the skin editor: kind 0 the layer
// tree, kind 1 the properties. Ctrl+Alt+T or Ctrl+Alt+P docks it back.
class FloatingDialog : public BwDialog
{
    Q_OBJECT

public:
    FloatingDialog(int kind, QWidget *parent);
    int kind() const { return m_kind; }

protected:
    bool event(QEvent *e) override;

private:
    int m_kind;
};
