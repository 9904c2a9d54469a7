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
