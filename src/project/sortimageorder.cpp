/*
 * Fills an index array with 0…count−1, nearest to centre first, using a stable sort so ties keep
 * ascending order.
 */
#include "project/sortimageorder.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

void sortImageOrder(int *order, int count, int centre)
{
    if (!order || count <= 0)
        return;
    std::iota(order, order + count, 0);
    std::stable_sort(order, order + count, [centre](int a, int b) {
        // Widening to long long keeps the subtraction from overflowing at extreme values.
        return std::abs(static_cast<long long>(a) - centre) < std::abs(static_cast<long long>(b) - centre);
    });
}
