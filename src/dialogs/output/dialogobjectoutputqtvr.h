#pragma once

#include "dialogs/output/dialogobjectoutput.h"

class SfgConfigObjectOutputQtvr;

// Settings of a QuickTime VR output: picture width and quality, window
// size, mouse-down state, zoom, auto play and the page.
class DialogObjectOutputQtvr : public DialogObjectOutput
{
    Q_OBJECT

public:
    DialogObjectOutputQtvr(QWidget *parent, BwObjectProject *project, SfgConfigObjectOutputItem *item);

    void setConfig(SfgConfigObjectOutputItem *item) override;

private:
    SfgConfigObjectOutputQtvr *m_qtvr = nullptr;
};
