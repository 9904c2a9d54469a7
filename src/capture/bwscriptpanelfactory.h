#pragma once

class BwTurntableControl;
class QGridLayout;
class QObject;

// Makes the panels (`setup`, `control`) of turntable scripts. The script host
// is widget-free; the capture window's library supplies the panels.
class BwScriptPanelFactory
{
public:
    virtual ~BwScriptPanelFactory() = default;

    // A new, empty panel for the host's script; the host owns it.
    virtual QObject *createPanel(BwTurntableControl *host) = 0;
    // Lays the panel's widgets out into layout (may be null).
    virtual void layOut(QObject *panel, QGridLayout *layout) = 0;
    // Empties a layout the panels were laid out into (may be null).
    virtual void clear(QGridLayout *layout) = 0;
};
