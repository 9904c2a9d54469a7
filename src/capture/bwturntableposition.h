#pragma once

#include <QObject>

// A grid position (column, row, state) with its ranges, stepped column
// first. Used for the table position, the run position and its offset.
class BwTurntablePosition : public QObject
{
    Q_OBJECT

public:
    explicit BwTurntablePosition(QObject *parent = nullptr);
    BwTurntablePosition(int columns, int rows, int states, QObject *parent = nullptr);

    void setColumn(int column) { this->column = column; }
    void setRow(int row) { this->row = row; }
    void setState(int state) { this->state = state; }
    void setPos(int column, int row, int state);
    void setRange(int columns, int rows, int states);

    // Next column; wraps into the next row, then the next state (not wrapped).
    void step();
    // True once any coordinate reached its range.
    bool done() const;
    // column + columns * (row + rows * state); -1 outside the ranges.
    int asIndex() const;

    int column = 0;
    int row = 0;
    int state = 0;
    int columns = 1;
    int rows = 1;
    int states = 1;
};
