#pragma once

#include <QVector>

#include <algorithm>

// Moves the item at from in front of the item that was at index before the
// move (to the end when index is the length); returns the item's new place.
template<typename T>
int moveInList(QVector<T *> &list, int from, int index)
{
    T *item = list.takeAt(from);
    const int effective = std::clamp(from < index ? index - 1 : index, 0, int(list.size()));
    list.insert(effective, item);
    return effective;
}

// Puts item back at index (at the end when index lies past it).
template<typename T>
void moveBackInList(QVector<T *> &list, T *item, int index)
{
    list.removeOne(item);
    list.insert(std::clamp(index, 0, int(list.size())), item);
}
