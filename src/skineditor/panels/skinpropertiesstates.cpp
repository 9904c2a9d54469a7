/*
 * Controls which property group headers are open. In solo mode, marked by the shared m_solo flag
 * and announced through signalToggleSoloMode, at most one header stays open: turning solo on
 * closes all but the first open header, and opening a header closes the others. Opening all at
 * once leaves solo mode first. The actions and modifiers jumps close everything else before
 * opening their group. Open states are written to the settings under one key per group, and are
 * read back only when the remember option is set.
 */
#include "skineditor/panels/skinproperties.h"

#include "skineditor/panels/collapseheader.h"

#include <QSettings>

// Opening and closing the groups: solo mode, all at once, the jumps to the
// actions and modifiers, and the open states kept in the settings.

namespace {

// One key per group, indexed by group number, so the order must follow the group numbering up to
// GroupCount.
const char *const groupKeys[SkinProperties::GroupCount] = {
    "skineditor/canvaspropertiesopen",    "skineditor/marginspropertiesopen",
    "skineditor/generalpositionpropertiesopen", "skineditor/generalappearancepropertiesopen",
    "skineditor/containerpropertiesopen", "skineditor/rectanglepropertiesopen",
    "skineditor/textpropertiesopen",      "skineditor/imagepropertiesopen",
    "skineditor/svgpropertiesopen",       "skineditor/swfpropertiesopen",
    "skineditor/externalpropertiesopen",  "skineditor/hotspotpropertiesopen",
    "skineditor/markerpropertiesopen",    "skineditor/advancedpropertiesopen",
    "skineditor/soundpropertiesopen",     "skineditor/actionspropertiesopen",
    "skineditor/modifierpropertiesopen"};

} // namespace

void SkinProperties::setSoloMode(bool on)
{
    m_solo = on;
    emit signalToggleSoloMode(on);
    if (!on)
        return;
    // Keeps the first open header in list order and closes every later open one; with the third
    // and sixth headers open, the sixth closes.
    bool keptOne = false;
    for (CollapseHeader *header : std::as_const(m_headerList)) {
        if (!header->isOpen())
            continue;
        if (keptOne)
            header->setIsOpen(false, true);
        keptOne = true;
    }
}

void SkinProperties::slotEmitToggleSoloMode(bool on)
{
    m_solo = on;
    emit signalToggleSoloMode(on);
}

void SkinProperties::slotPropertiesHeaderToggled(bool open)
{
    // Only openings matter in solo mode; the header that sent the signal is set open and every
    // other header is closed.
    if (!open || !m_solo)
        return;
    for (CollapseHeader *header : std::as_const(m_headerList))
        header->setIsOpen(header == sender(), true);
}

void SkinProperties::slotToggleAllOpen(bool open)
{
    // Opening every group cannot coexist with solo mode, so solo is switched off and announced
    // first; hidden headers are skipped so groups that do not apply are left alone.
    if (open && m_solo) {
        emit signalToggleSoloMode(false);
        m_solo = false;
    }
    for (CollapseHeader *header : std::as_const(m_headerList)) {
        if (!header->isHidden())
            header->setIsOpen(open, true);
    }
}

void SkinProperties::slotShowActions()
{
    for (CollapseHeader *header : std::as_const(m_headerList))
        header->setIsOpen(false, true);
    // After closing every header, the actions group opens; the second argument is false when that
    // header is hidden.
    m_headers.at(GroupActions)->setIsOpen(true, !m_headers.at(GroupActions)->isHidden());
}

void SkinProperties::slotShowModifiers()
{
    for (CollapseHeader *header : std::as_const(m_headerList))
        header->setIsOpen(false, true);
    m_headers.at(GroupModifiers)->setIsOpen(true, !m_headers.at(GroupModifiers)->isHidden());
}

void SkinProperties::writeSettings()
{
    QSettings settings;
    // Every group's state is written, whatever the remember option says.
    for (int g = 0; g < GroupCount; ++g)
        settings.setValue(QLatin1String(groupKeys[g]), m_headers.at(g)->isOpen());
}

void SkinProperties::readSettings()
{
    QSettings settings;
    // The remember option defaults to off, and a missing group key reads as closed.
    if (!settings.value(QStringLiteral("skineditor/rememberpropertiesopen"), false).toBool())
        return;
    for (int g = 0; g < GroupCount; ++g)
        m_headers.at(g)->setIsOpen(settings.value(QLatin1String(groupKeys[g]), false).toBool(), false);
}
