#pragma once
// The world window of a graph view and its mapping onto the view's plot area.
//
// The plot area lies GraphMargin pixels inside every edge of the view; world y
// grows upwards, pixel y downwards.

#include <cstdint>

constexpr int GraphMargin = 10;

struct PixelPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const PixelPoint &, const PixelPoint &) = default;
};

struct WorldWindow {
    double XMin = 0;
    double XMax = 0;
    double YMin = 0;
    double YMax = 0;
    friend bool operator==(const WorldWindow &, const WorldWindow &) = default;

    // Never given bounds: all four are still 0.
    bool isUnset() const { return XMin == 0 && XMax == 0 && YMin == 0 && YMax == 0; }
};

// Far-away points are clamped to this many pixels from the origin, so every pixel
// coordinate is exact in a double and a line between two of them is still cheap.
constexpr std::int64_t PixelLimit = std::int64_t(1) << 50;

// Rounds to the nearest whole number, halves to even; |v| must be below 2^62.
std::int64_t roundToEven(long double v);

// Rounds a mapped coordinate to a pixel, halves to even, clamped to ±PixelLimit.
std::int64_t roundPixel(long double v);

// The mapping of a world window onto the plot area of a view of the given size:
// px = round((Width-20)/(XMax-XMin) * (x-XMin)) + 10, and the same for y from YMax
// downwards, in extended precision, the quotients formed first.
struct PixelMapping {
    WorldWindow world;
    int width = 0;
    int height = 0;
    long double sx = 0;
    long double sy = 0;

    PixelPoint operator()(double x, double y) const;
};

// A window of zero width or height throws ArithmeticFault (division by zero).
PixelMapping pixelMapping(const WorldWindow &w, int width, int height);

PixelPoint worldToPixel(const WorldWindow &w, int width, int height, double x, double y);

// Multiplies both bounds of axis 'H' or 'V' by factor (scaling about world 0).
// A factor not above 0 or any other axis letter changes nothing; a product
// beyond the double range throws ArithmeticFault and changes nothing either.
void scaleAxis(WorldWindow &w, char axis, double factor);
