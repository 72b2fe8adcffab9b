// The color measures the clear tiles are held to: WCAG 2 contrast, and CIE76 delta E in CIELAB
// (D65) for normal vision and the full-severity simulations of Machado, Oliveira and Fernandes
// (2009) applied to linear sRGB.
#pragma once

#include <algorithm>
#include <cmath>

#include "tools/offscreen_gl.h"

// The visions a color difference can be measured for. Normal passes through Simulated unchanged
// and each other value picks a matrix there, so a new enumerator needs a matrix, a name and a
// place in everyVision; without the matrix it would measure as Normal.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

constexpr Vision everyVision[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                  Vision::Tritanopia};

inline const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Normal:
            return "normal";
        case Vision::Protanopia:
            return "protanopia";
        case Vision::Deuteranopia:
            return "deuteranopia";
        case Vision::Tritanopia:
            return "tritanopia";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

struct Linear {
    double red;
    double green;
    double blue;
};

struct Lab {
    double lightness;
    double a;
    double b;
};

// Undoes the sRGB transfer curve, giving 0 to 1. Components up to 10 (10 / 255 = 0.039) take the
// straight segment near black, those from 11 the power curve.
inline double SrgbToLinear(uint8_t component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Linear ToLinear(Rgb color) {
    return {SrgbToLinear(color.red), SrgbToLinear(color.green), SrgbToLinear(color.blue)};
}

inline double RelativeLuminance(Rgb color) {
    const Linear l = ToLinear(color);
    return 0.2126 * l.red + 0.7152 * l.green + 0.0722 * l.blue;
}

// The order of the arguments does not matter. The 0.05 terms keep black from dividing by zero and
// set the range: 1 for equal colors, 1.05 / 0.05 = 21 for black on white.
inline double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The color as the vision sees it, in linear sRGB clamped to the gamut.
inline Linear Simulated(Linear l, Vision vision) {
    using Matrix = double[3][3];
    static constexpr Matrix protanopia = {{0.152286, 1.052583, -0.204868},
                                          {0.114503, 0.786281, 0.099216},
                                          {-0.003882, -0.048116, 1.051998}};
    static constexpr Matrix deuteranopia = {{0.367322, 0.860646, -0.227968},
                                            {0.280085, 0.672501, 0.047413},
                                            {-0.011820, 0.042940, 0.968881}};
    static constexpr Matrix tritanopia = {{1.255528, -0.076749, -0.178779},
                                          {-0.078411, 0.930809, 0.147602},
                                          {0.004733, 0.691367, 0.303900}};
    // Normal has no matrix and returns as it came, without the clamp.
    const Matrix* m = vision == Vision::Protanopia     ? &protanopia
                      : vision == Vision::Deuteranopia ? &deuteranopia
                      : vision == Vision::Tritanopia   ? &tritanopia
                                                       : nullptr;
    if (m == nullptr) {
        return l;
    }
    const double in[3] = {l.red, l.green, l.blue};
    double out[3];
    for (int row = 0; row < 3; ++row) {
        const double sum = (*m)[row][0] * in[0] + (*m)[row][1] * in[1] + (*m)[row][2] * in[2];
        // The matrices can leave the gamut: pure red under protanopia gives (0.152, 0.115,
        // -0.004), whose blue becomes 0.
        out[row] = std::clamp(sum, 0.0, 1.0);
    }
    return {out[0], out[1], out[2]};
}

inline Lab ToLab(Rgb color, Vision vision) {
    const Linear l = Simulated(ToLinear(color), vision);
    const double x = 0.4124564 * l.red + 0.3575761 * l.green + 0.1804375 * l.blue;
    const double y = 0.2126729 * l.red + 0.7151522 * l.green + 0.0721750 * l.blue;
    const double z = 0.0193339 * l.red + 0.1191920 * l.green + 0.9503041 * l.blue;
    // The cube root, with a straight line below delta cubed (about 0.0089) that meets it at 6/29.
    // Black gives 4/29 on all three axes, so its lightness is 116 * 4/29 - 16 = 0.
    const auto f = [](double t) {
        constexpr double delta = 6.0 / 29.0;
        return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
    };
    // The divisors are the XYZ of white, the row sums of the coefficients above, so white gets
    // lightness 100 and a and b of practically 0.
    const double fx = f(x / 0.95047);
    const double fy = f(y / 1.0);
    const double fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The straight-line distance in Lab, with both colors seen through the same vision; black to white
// is about 100.
inline double DeltaE76(Rgb first, Rgb second, Vision vision) {
    const Lab a = ToLab(first, vision);
    const Lab b = ToLab(second, vision);
    return std::hypot(a.lightness - b.lightness, a.a - b.a, a.b - b.b);
}
