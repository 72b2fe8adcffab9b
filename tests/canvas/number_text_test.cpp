// Decimal text of the score and the rounded multiply-divide of the picture sizes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "canvas/decimal_text.h"
#include "common/multiply_divide.h"

namespace {

struct DecimalCase {
    int value;
    const char* text;
};

TEST(WriteDecimal, WritesDigitsWithoutLeadingZerosAndASignWhenNegative) {
    const DecimalCase cases[] = {{0, "0"},
                                 {7, "7"},
                                 {12, "12"},
                                 {999, "999"},
                                 {1000, "1000"},
                                 {-5, "-5"},
                                 {INT_MAX, "2147483647"},
                                 {INT_MIN, "-2147483648"}};
    for (const DecimalCase& decimal : cases) {
        char text[DecimalTextCapacity + 1];
        text[DecimalTextCapacity] = 'x';
        char* end = WriteDecimal(decimal.value, text);
        EXPECT_STREQ(text, decimal.text);
        EXPECT_EQ(end, text + std::string(decimal.text).size());
        EXPECT_EQ(text[DecimalTextCapacity], 'x') << "wrote past the capacity";
    }
}

struct MultiplyDivideCase {
    int a;
    int b;
    int c;
    int result;
};

TEST(MultiplyDivideRounded, RoundsHalvesAwayFromZero) {
    const MultiplyDivideCase cases[] = {
        {6773, 96, 2540, 256},  // the himetric width of 256 pixels gives them back
        {3387, 96, 2540, 128},  // and of 128 pixels
        {1693, 96, 2540, 64},   // and of 64
        {256, 2540, 96, 6773},  // 6773.33
        {64, 2540, 96, 1693},   // 1693.33
        {5, 1, 2, 3},           // 2.5 rounds up
        {-5, 1, 2, -3},         // -2.5 rounds down
        {5, -1, 2, -3},
        {7, 1, 3, 2},              // 2.33
        {8, 1, 3, 3},              // 2.67
        {INT_MAX, 2, 2, INT_MAX},  // the product does not overflow
        {INT_MAX, 2, 1, -1},       // the result does not fit
        {1, 1, 0, -1},             // no divisor
    };
    for (const MultiplyDivideCase& entry : cases) {
        EXPECT_EQ(MultiplyDivideRounded(entry.a, entry.b, entry.c), entry.result)
            << entry.a << " * " << entry.b << " / " << entry.c;
    }
}

}  // namespace
