#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// Row builders of the property panel's group grids.

QLabel *addLabel(QGridLayout *grid, int row, int column, const QString &text);

// A row box in one grid cell: the widgets, then a stretch (or the stretch
// first, which aligns the widgets to the right).
QWidget *addRowBox(QGridLayout *grid, int row, int column, int span, const QList<QWidget *> &widgets,
                   bool stretchFirst = false);
