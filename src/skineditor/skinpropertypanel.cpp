/*
 * Base property panel: holds the model and tracks solo mode, signalling only real changes.
 */
#include "skineditor/skinpropertypanel.h"

SkinPropertyPanel::SkinPropertyPanel(SkinModel2 *model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
}

void SkinPropertyPanel::setSoloMode(bool on)
{
    if (m_soloMode == on)
        return;
    m_soloMode = on;
    emit signalToggleSoloMode(on);
}
