/*
 * Builds the controls a turntable script asks for and places them in a grid. Each add call
 * constructs the widget through bwOnGuiThread, records it in the ordered entry list, keeps it
 * under C++ ownership and returns the script wrapper, which the widget also keeps as its `this`.
 * BwScriptPanels creates these panels, lays them out and empties a layout without destroying the
 * widgets.
 */
#include "capture/widgets/bwscriptui.h"

#include "capture/bwguithread.h"
#include "capture/bwturntablecontrol.h"
#include "capture/widgets/bwscriptportcombobox.h"
#include "capture/widgets/bwscriptwidgets.h"

#include <QGridLayout>
#include <QJSEngine>
#include <QWidget>

BwScriptUI::BwScriptUI(BwTurntableControl *host)
    : m_host(host)
{
}

BwScriptUI::~BwScriptUI()
{
    qDeleteAll(m_entries);
}

void BwScriptUI::addWidget(BwScriptWidget *widget)
{
    m_entries.append(widget);
}

QJSValue BwScriptUI::add(const std::function<BwScriptWidget *()> &make)
{
    BwScriptWidget *widget = bwOnGuiThread(make);
    addWidget(widget);
    // Keeps the JavaScript garbage collector from deleting the widget when the script drops it;
    // the panel's destructor does that.
    QJSEngine::setObjectOwnership(widget, QJSEngine::CppOwnership);
    const QJSValue self = m_host->engine()->newQObject(widget);
    widget->setScriptObject(self);
    return self;
}

QJSValue BwScriptUI::addLabel(const QString &text)
{
    return add([=] { return new BwScriptLabel(m_host, text); });
}

QJSValue BwScriptUI::addButton(const QString &text)
{
    return add([=] { return new BwScriptButton(m_host, text); });
}

QJSValue BwScriptUI::addCheckbox(const QString &text)
{
    return add([=] { return new BwScriptCheckBox(m_host, text); });
}

QJSValue BwScriptUI::addComboBox()
{
    return add([=] { return new BwScriptComboBox(m_host); });
}

QJSValue BwScriptUI::addCombobox()
{
    // Lower-case alias; the other lower-case methods below forward the same way.
    return addComboBox();
}

QJSValue BwScriptUI::addPortComboBox()
{
    return add([=] { return new BwScriptPortComboBox(m_host); });
}

QJSValue BwScriptUI::addPortCombobox()
{
    return addPortComboBox();
}

QJSValue BwScriptUI::addSpinBox(int vMin, int vMax)
{
    return add([=] { return new BwScriptSpinBox(m_host, vMin, vMax); });
}

QJSValue BwScriptUI::addSpinbox(int vMin, int vMax)
{
    return addSpinBox(vMin, vMax);
}

QJSValue BwScriptUI::addDoubleSpinBox(double vMin, double vMax, int precision)
{
    return add([=] { return new BwScriptDoubleSpinBox(m_host, vMin, vMax, precision); });
}

QJSValue BwScriptUI::addDoubleSpinbox(double vMin, double vMax, int precision)
{
    return addDoubleSpinBox(vMin, vMax, precision);
}

void BwScriptUI::addNewLine()
{
    // A null entry is a row break for addToGridLayout and is skipped by setEnabled.
    m_entries.append(nullptr);
}

void BwScriptUI::setEnabled(bool enabled)
{
    for (BwScriptWidget *widget : std::as_const(m_entries)) {
        if (widget)
            widget->setEnabled(enabled);
    }
}

void BwScriptUI::addToGridLayout(QGridLayout *layout)
{
    int row = 0;
    int column = 0;
    int lastColumn = 0;
    for (BwScriptWidget *widget : std::as_const(m_entries)) {
        if (!widget || !widget->getQWidget()) {
            ++row;
            column = 0;
            continue;
        }
        // Incremented before placing, so each row starts in column 1: entries A, B, null, C put A
        // at (0,1), B at (0,2) and C at (1,1).
        ++column;
        layout->addWidget(widget->getQWidget(), row, column, Qt::AlignLeft);
        lastColumn = qMax(lastColumn, column);
    }
    // In that example lastColumn is 2, so column 4 takes the spare width.
    layout->setColumnStretch(lastColumn + 2, 1);
}

QObject *BwScriptPanels::createPanel(BwTurntableControl *host)
{
    return new BwScriptUI(host);
}

void BwScriptPanels::layOut(QObject *panel, QGridLayout *layout)
{
    if (auto *ui = qobject_cast<BwScriptUI *>(panel); ui && layout)
        ui->addToGridLayout(layout);
}

void BwScriptPanels::clear(QGridLayout *layout)
{
    if (!layout)
        return;
    // The panels own their widgets: take them out without deleting them.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            // Unparenting keeps the layout's widget from deleting the control too, since each
            // BwScriptWidget deletes its own Qt widget.
            widget->setParent(nullptr);
        }
        delete item;
    }
    for (int column = 0; column < layout->columnCount(); ++column)
        layout->setColumnStretch(column, 0);
}
