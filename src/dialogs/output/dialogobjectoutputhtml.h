#pragma once

#include "dialogs/output/dialogobjectoutput.h"

class SfgConfigObjectOutputHtmlCss;

// Settings of an HTML5 output: player display, pictures, zoom, auto play,
// skin, control, hotspot styles, multiresolution levels and the page.
class DialogObjectOutputHtml : public DialogObjectOutput
{
    Q_OBJECT

public:
    DialogObjectOutputHtml(QWidget *parent, BwObjectProject *project, SfgConfigObjectOutputItem *item);

    void setConfig(SfgConfigObjectOutputItem *item) override;

private:
    QGroupBox *createImageGroup();
    QGroupBox *createDisplayGroup();
    QGroupBox *createSkinGroup();
    QGroupBox *createControlGroup();

    SfgConfigObjectOutputHtmlCss *m_html = nullptr;
};
