/*
 * Grid helpers that create a label, or a borderless horizontal box holding widgets and a stretch,
 * and place it in the given cell.
 */
#include "skineditor/panels/panellayout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

QLabel *addLabel(QGridLayout *grid, int row, int column, const QString &text)
{
    auto *label = new QLabel(text);
    grid->addWidget(label, row, column);
    return label;
}

QWidget *addRowBox(QGridLayout *grid, int row, int column, int span, const QList<QWidget *> &widgets,
                   bool stretchFirst)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    // Zero margins keep the widgets aligned with neighbouring cells.
    layout->setContentsMargins(0, 0, 0, 0);
    if (stretchFirst)
        layout->addStretch(1);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    if (!stretchFirst)
        layout->addStretch(1);
    grid->addWidget(box, row, column, 1, span);
    return box;
}
