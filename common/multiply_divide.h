// a * b / c with a 64-bit product, rounded to the nearest integer, halves away from zero.
#pragma once

#include <cstdint>

// The conversion of picture sizes between HIMETRIC units and pixels, and the letterbox's scaled
// side. -1 when c is 0 or the result does not fit an int.
constexpr int MultiplyDivideRounded(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const int64_t product = static_cast<int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const int64_t magnitude = product < 0 ? -product : product;
    const int64_t divisor = c < 0 ? -static_cast<int64_t>(c) : c;
    const int64_t quotient = (magnitude + divisor / 2) / divisor;
    const int64_t result = negative ? -quotient : quotient;
    if (result < INT32_MIN || result > INT32_MAX) {
        return -1;
    }
    return static_cast<int>(result);
}
