/*
 * Implements the grid position. The setters store the coordinates and ranges, step advances the
 * column and carries into the row and then the state, and done and asIndex judge and flatten the
 * position against the ranges.
 */
#include "capture/bwturntableposition.h"

BwTurntablePosition::BwTurntablePosition(QObject *parent)
    : QObject(parent)
{
}

BwTurntablePosition::BwTurntablePosition(int columns, int rows, int states, QObject *parent)
    : QObject(parent), columns(columns), rows(rows), states(states)
{
}

void BwTurntablePosition::setPos(int column, int row, int state)
{
    this->column = column;
    this->row = row;
    this->state = state;
}

void BwTurntablePosition::setRange(int columns, int rows, int states)
{
    this->columns = columns;
    this->rows = rows;
    this->states = states;
}

void BwTurntablePosition::step()
{
    if (++column >= columns) {
        column = 0;
        if (++row >= rows) {
            row = 0;
            ++state;
        }
    }
}

bool BwTurntablePosition::done() const
{
    return column >= columns || row >= rows || state >= states;
}

int BwTurntablePosition::asIndex() const
{
    if (column < 0 || row < 0 || state < 0 || done())
        return -1;
    // With 4 columns and 3 rows, (2,1,1) gives 2 + 4 * (1 + 3 * 1) = 18.
    return column + columns * (row + rows * state);
}
