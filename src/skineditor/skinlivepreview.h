#pragma once

#include "foundation/widgets/bwdialog.h"

class SkinModel2;

// What the editor window needs of its live preview window: regenerate the
// skin's code and show the file name. Made on demand by a factory the
// program installs when the preview is linked in.
class SkinLivePreview : public BwDialog
{
    Q_OBJECT

public:
    using BwDialog::BwDialog;

public slots:
    virtual void updatePreviewFiles() = 0;
    virtual void setTitle(const QString &fileName) = 0;
};

using SkinLivePreviewFactory = SkinLivePreview *(*)(SkinModel2 *model, QWidget *parent);
