#pragma once

#include "capture/bwscriptpanelfactory.h"

#include <QJSValue>
#include <QList>
#include <QObject>

#include <functional>

class BwScriptWidget;
class BwTurntableControl;
class QGridLayout;

// A panel a turntable script builds its controls on (the globals `setup`
// and `control`): labels, buttons, check boxes, combo boxes, serial-port
// choosers and spin boxes, in rows. Owns its widgets. Made and deleted on
// the window's thread; the script fills it from its own thread.
class BwScriptUI : public QObject
{
    Q_OBJECT

public:
    explicit BwScriptUI(BwTurntableControl *host);
    ~BwScriptUI() override;

    void addWidget(BwScriptWidget *widget);
    // Each row starts in grid column 1; the column two right of the last
    // one used stretches.
    void addToGridLayout(QGridLayout *layout);
    const QList<BwScriptWidget *> &entries() const { return m_entries; }

public slots:
    QJSValue addLabel(const QString &text);
    QJSValue addButton(const QString &text);
    QJSValue addCheckbox(const QString &text);
    QJSValue addComboBox();
    QJSValue addCombobox();
    QJSValue addPortComboBox();
    QJSValue addPortCombobox();
    QJSValue addSpinBox(int vMin, int vMax);
    QJSValue addSpinbox(int vMin, int vMax);
    QJSValue addDoubleSpinBox(double vMin, double vMax, int precision = 1);
    QJSValue addDoubleSpinbox(double vMin, double vMax, int precision = 1);
    void addNewLine();
    void setEnabled(bool enabled);

private:
    // Makes the widget on the window's thread and hands it to the script.
    QJSValue add(const std::function<BwScriptWidget *()> &make);

    BwTurntableControl *m_host;
    // Null entries end a row.
    QList<BwScriptWidget *> m_entries;
};

// The panels of the capture window's script host.
class BwScriptPanels : public BwScriptPanelFactory
{
public:
    QObject *createPanel(BwTurntableControl *host) override;
    void layOut(QObject *panel, QGridLayout *layout) override;
    void clear(QGridLayout *layout) override;
};
