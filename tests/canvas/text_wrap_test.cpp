// The word wrap of a text block on a fixed-metric device: every character the same width, every
// line the same height.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/text_block.h"

namespace {

// One call of Draw as recorded by the device. The defaulted comparison covers the justification as
// well as place and text, so a run drawn at the right place with the wrong stretch still fails.
struct DrawnRun {
    int x;
    int y;
    std::string text;
    int extra;  // justification in effect when the run was drawn
    int breaks;
    bool operator==(const DrawnRun&) const = default;
};

// GoogleTest prints runs through this when a comparison fails. It is found by the type of its
// argument, so it has to stay in the same namespace as DrawnRun.
std::ostream& operator<<(std::ostream& out, const DrawnRun& run) {
    return out << "{" << run.x << ", " << run.y << ", '" << run.text << "', " << run.extra << ", "
               << run.breaks << "}";
}

struct FixedMetricDevice {
    int characterWidth;
    int lineHeight;
    int extra = 0;
    int breaks = 0;
    std::vector<DrawnRun> runs;
};

// The width depends on the length alone, so blanks, tabs and line feeds are as wide as letters.
TextExtent Measure(void* target, const char*, int length) {
    const auto* device = static_cast<FixedMetricDevice*>(target);
    return {device->characterWidth * length, device->lineHeight};
}

void Justify(void* target, int extra, int breaks) {
    auto* device = static_cast<FixedMetricDevice*>(target);
    device->extra = extra;
    device->breaks = breaks;
}

void Draw(void* target, int x, int y, const char* text, int length) {
    auto* device = static_cast<FixedMetricDevice*>(target);
    // The run keeps the justification last set, and copies exactly length characters, since a run
    // may end in the middle of the text.
    device->runs.push_back({x, y, std::string(text, length), device->extra, device->breaks});
}

// Wraps the text on a fresh device and returns its runs in drawing order. It also checks that the
// last justification set was zero, so that no stretch carries over to later text.
std::vector<DrawnRun> Layout(const char* text, TextAlign align, TextBox box = {0, 0, 63, 63},
                             int characterWidth = 10, int lineHeight = 10) {
    FixedMetricDevice device{characterWidth, lineHeight, 0, 0, {}};
    TextBlock{text}.DrawWrapped({&device, Measure, Justify, Draw}, box, align);
    EXPECT_EQ(device.extra, 0) << "justification left set after '" << text << "'";
    EXPECT_EQ(device.breaks, 0) << "justification left set after '" << text << "'";
    return device.runs;
}

// Six passes fit the 63-pixel box before y reaches its bottom less one line.
std::vector<DrawnRun> EmptyLinesFrom(int firstY) {
    std::vector<DrawnRun> runs;
    // From 0 this gives six runs, at y 0 to 50; from 10, after one drawn line, it gives five.
    for (int y = firstY; y <= 50; y += 10) {
        runs.push_back({0, y, "", 0, 0});
    }
    return runs;
}

struct WrapCase {
    const char* name;
    const char* text;
    TextAlign align;
    std::vector<DrawnRun> expected;
};

std::vector<DrawnRun> Join(std::vector<DrawnRun> first, const std::vector<DrawnRun>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// With 10-pixel characters in the 63-pixel box, six characters fit on a line. Centring halves the
// spare pixels, rounding down: "abc " leaves 23 and starts at 11, "abc" leaves 33 and starts at
// 16. Right alignment puts "aa bb" at 63 - 50 = 13, and justification hands out the same 13 as
// extra. A last word may run past the box: "bbb ccc" is 70 pixels wide and still expected on one
// line.
const WrapCase wrapCases[] = {
    {"empty text draws nothing", "", AlignLeft, {{0, 0, "", 0, 0}}},
    {"blanks only draw nothing", "   ", AlignLeft, {{0, 0, "", 0, 0}}},
    {"leading blanks are skipped", "  abc", AlignLeft, {{0, 0, "abc", 0, 0}}},
    {"a trailing blank counts in the width", "abc ", AlignCenter, {{11, 0, "abc ", 0, 0}}},
    {"centred without a trailing blank", "abc", AlignCenter, {{16, 0, "abc", 0, 0}}},
    {"two blanks between words stay two", "aa  bb", AlignLeft, {{0, 0, "aa  bb", 0, 0}}},
    {"three lines left",
     "aa bb cc dd ee ff",
     AlignLeft,
     {{0, 0, "aa bb", 0, 0}, {0, 10, "cc dd", 0, 0}, {0, 20, "ee ff", 0, 0}}},
    {"three lines right",
     "aa bb cc dd ee ff",
     AlignRight,
     {{13, 0, "aa bb", 0, 0}, {13, 10, "cc dd", 0, 0}, {13, 20, "ee ff", 0, 0}}},
    {"justified lines share the spare pixels, the last is not stretched",
     "aa bb cc dd ee ff",
     AlignJustify,
     {{0, 0, "aa bb", 13, 1}, {0, 10, "cc dd", 13, 1}, {0, 20, "ee ff", 0, 0}}},
    {"a scan ending after a blank counts one break more",
     "aa bb cc ",
     AlignJustify,
     {{0, 0, "aa bb", 13, 2}, {0, 10, "cc ", 0, 0}}},
    {"the width test includes the blank after a word",
     "aaa bbb ccc",
     AlignLeft,
     {{0, 0, "aaa", 0, 0}, {0, 10, "bbb ccc", 0, 0}}},
    {"one over-wide word alone is drawn whole", "aaaaaaa", AlignLeft, {{0, 0, "aaaaaaa", 0, 0}}},
    {"an over-wide word at the start draws nothing", "abcdefgh ij", AlignLeft, EmptyLinesFrom(0)},
    {"an over-wide word after the first line is cut",
     "a bcdefgh ij",
     AlignLeft,
     {{0, 0, "a", 0, 0}, {0, 10, "bcdefg", 0, 0}, {0, 20, "h ij", 0, 0}}},
    {"a last word too wide even without its last character", "aa abcdefghijklmnop", AlignLeft,
     Join({{0, 0, "aa", 0, 0}}, EmptyLinesFrom(10))},
    {"tabs and line feeds belong to words", "a\tb\nc d", AlignLeft, {{0, 0, "a\tb\nc d", 0, 0}}},
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, DrawsTheExpectedRuns) {
    const WrapCase& wrap = GetParam();
    EXPECT_EQ(Layout(wrap.text, wrap.align), wrap.expected);
}

// The generator turns each description into a test name, replacing whatever is not a letter or
// digit with an underscore: "three lines left" becomes "three_lines_left". Names must be unique
// within the suite, so two descriptions may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(FixedMetric, WrapTest, ::testing::ValuesIn(wrapCases),
                         [](const ::testing::TestParamInfo<WrapCase>& testCase) {
                             std::string name;
                             for (const char* c = testCase.param.name; *c != '\0'; ++c) {
                                 // isalnum is undefined for negative values, hence the cast.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// The second line would start at y 14, already past the bottom less one line, 15 - 14 = 1, so "cc
// dd" is dropped.
TEST(WrapInLabel, OnlyTheFirstLineOfASixteenPixelLabelIsDrawn) {
    const std::vector<DrawnRun> expected = {{0, 0, "aa bb", 0, 0}};
    EXPECT_EQ(Layout("aa bb cc dd", AlignLeft, {0, 0, 63, 15}, 10, 14), expected);
}

// Here the bottom less one line is 15 - 20 = -5, which y 0 has passed from the start, yet one line
// must come out.
TEST(WrapInLabel, TheFirstLineIsDrawnEvenWhenTallerThanTheBox) {
    const std::vector<DrawnRun> expected = {{0, 0, "aa", 0, 0}};
    EXPECT_EQ(Layout("aa", AlignLeft, {0, 0, 63, 15}, 10, 20), expected);
}

// The spare width is 63 - 32 = 31, and half of it rounded down gives x 15. The line is one pixel
// taller than the box and is still drawn at the top.
TEST(WrapInLabel, ADigitIsCentredInATile) {
    const std::vector<DrawnRun> expected = {{15, 0, "3", 0, 0}};
    EXPECT_EQ(Layout("3", AlignCenter, {0, 0, 63, 63}, 32, 64), expected);
}

}  // namespace
