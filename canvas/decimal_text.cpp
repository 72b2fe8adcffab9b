// Integers written as decimal text, without the runtime's non-standard conversions.
#include "canvas/decimal_text.h"

char* WriteDecimal(int value, char* out) {
    // Works on the magnitude as unsigned, so that the most negative int has one too.
    unsigned int magnitude = static_cast<unsigned int>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    char reversed[DecimalTextCapacity];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) {
        *out++ = reversed[--count];
    }
    *out = '\0';
    return out;
}
