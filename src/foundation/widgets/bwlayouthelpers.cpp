#include "foundation/widgets/bwlayouthelpers.h"

#include <QLayout>
#include <QWidget>

void setEnabledLayout(QLayout *layout, bool enabled)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            widget->setEnabled(enabled);
        else if (QLayout *nested = item->layout())
            setEnabledLayout(nested, enabled);
    }
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->close();
        else if (QLayout *nested = item->layout())
            clearLayout(nested);
        delete item;
    }
}

void activateLayouts(QWidget *root)
{
    // Children first, so that each layout is settled before the one holding
    // it; windows of their own are left to themselves.
    for (QObject *child : root->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow())
            activateLayouts(widget);
    }
    if (QLayout *layout = root->layout())
        layout->activate();
}
