/*
 * Shows one row per image-processing tool. Each row has a checkbox mirroring the tool's enable
 * value in the project config and an icon button whose release emits the signal that opens that
 * tool. Changing a checkbox writes the value back and emits that tool's change signal, and
 * updateCheckboxes() reloads the boxes from the config. The constructor's and slot's arrays are
 * parallel by index with nodes(): crop, levels, sharpen, masks, transform.
 */
#include "imageprocessing/allparams.h"

#include "imageprocessing/paneltools.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjecttransform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A missing enable value reads as 0, meaning disabled. Any non-zero value means enabled.
bool enabled(const BwConfigNode *node)
{
    return node->readValueInteger("enable", 0) != 0;
}

} // namespace

AllParams::AllParams(BwObjectProject *project, QWidget *parent)
    : QWidget(parent)
    , m_project(project)
{
    // Reordering one of these arrays without the others, or without nodes(), ties a row to the
    // wrong tool.
    const char *icons[] = {":/images/crop.png", ":/images/levels.png", ":/images/sharpen.png", ":/images/mask.png",
                           ":/images/transform.png"};
    const QString labels[] = {tr("Crop"), tr("Levels"), tr("Sharpen"), tr("Masks"), tr("Transform")};
    void (AllParams::*opens[])() = {&AllParams::signalCrop, &AllParams::signalLevels, &AllParams::signalSharpen,
                                    &AllParams::signalMasks, &AllParams::signalTransform};
    auto *layout = new QVBoxLayout(this);
    const QList<BwConfigNode *> toolNodes = nodes();
    int side = 0;
    for (int i = 0; i < 5; ++i) {
        m_checks[i] = new QCheckBox(this);
        // Set before stateChanged is connected below, so the initial state calls no slot.
        m_checks[i]->setChecked(enabled(toolNodes[i]));
        QPushButton *button = panelIconButton(QString::fromLatin1(icons[i]), QString(), this);
        // Every button is made as wide as the first one is tall.
        if (i == 0)
            side = button->sizeHint().height();
        button->setFixedWidth(side);
        auto *row = new QHBoxLayout;
        row->addWidget(m_checks[i]);
        row->addSpacing(10);
        row->addWidget(button);
        row->addWidget(new QLabel(labels[i], this));
        row->addStretch();
        layout->addLayout(row);
        connect(button, &QPushButton::released, this, opens[i]);
        connect(m_checks[i], &QCheckBox::stateChanged, this, &AllParams::slotEnableChanged);
    }
    layout->addStretch();
}

QList<BwConfigNode *> AllParams::nodes() const
{
    // Read from the project on each call, so the list follows the current config objects.
    const SfgConfigObjectImageProcessing *processing = m_project->config->imageProcessing;
    return {processing->crop, processing->levels, processing->sharpen, processing->masks, processing->transform};
}

void AllParams::slotEnableChanged()
{
    // The slot does not know which box fired, so it writes and signals only the first box that
    // differs from its config value. For example, ticking Sharpen while its enable is 0 writes 1
    // and emits signalEnableSharpenChanged.
    void (AllParams::*changed[])() = {&AllParams::signalEnableCropChanged, &AllParams::signalEnableLevelsChanged,
                                      &AllParams::signalEnableSharpenChanged, &AllParams::signalEnableMasksChanged,
                                      &AllParams::signalEnableTransformChanged};
    const QList<BwConfigNode *> toolNodes = nodes();
    for (int i = 0; i < 5; ++i) {
        if (m_checks[i]->isChecked() == enabled(toolNodes[i]))
            continue;
        toolNodes[i]->writeValueInteger("enable", m_checks[i]->isChecked() ? 1 : 0);
        emit(this->*changed[i])();
        return;
    }
}

void AllParams::updateCheckboxes()
{
    // Sets each box from its tool's current enable value.
    const QList<BwConfigNode *> toolNodes = nodes();
    for (int i = 0; i < 5; ++i)
        m_checks[i]->setChecked(enabled(toolNodes[i]));
}
