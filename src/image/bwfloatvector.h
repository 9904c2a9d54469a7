#pragma once

#include <cstring>

// Eight floats, as wide as the processor's vectors go (two halves where they
// are four wide). Used inside functions built for several processors; macros
// rather than functions, so that no vector crosses a call.
typedef float BwV8 __attribute__((vector_size(32)));

// sum += p[0..7] * w, p unaligned.
#define BW_ADD_WEIGHTED_V8(sum, p, w)                                                                                  \
    do {                                                                                                               \
        BwV8 v_;                                                                                                       \
        std::memcpy(&v_, (p), sizeof v_);                                                                              \
        (sum) += v_ * (w);                                                                                             \
    } while (false)
