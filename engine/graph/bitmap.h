#pragma once
// The picture of a graph view: 32-bit pixels, row after row, each 0xFFRRGGBB,
// the layout a desktop image of 32-bit RGB wraps without a copy.

#include "colors.h"

#include <cstdint>
#include <utility>
#include <vector>

using Pixel = std::uint32_t;

constexpr Pixel pixelOf(TColor c)
{
    return 0xFF000000u | Pixel(redOf(c)) << 16 | Pixel(greenOf(c)) << 8 | Pixel(blueOf(c));
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Bitmap {
public:
    Bitmap() = default;
    // A white picture of the given size.
    Bitmap(int width, int height)
        : m_width(width), m_height(height), m_pixels(std::size_t(width) * height, pixelOf(clWhite))
    {
    }
    // A picture of the given size from its pixels, row after row.
    Bitmap(int width, int height, std::vector<Pixel> pixels)
        : m_width(width), m_height(height), m_pixels(std::move(pixels))
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    Pixel *data() { return m_pixels.data(); }
    const Pixel *data() const { return m_pixels.data(); }
    Pixel *row(int y) { return m_pixels.data() + std::size_t(y) * m_width; }
    const Pixel *row(int y) const { return m_pixels.data() + std::size_t(y) * m_width; }
    Pixel pixel(int x, int y) const { return row(y)[x]; }
    bool contains(std::int64_t x, std::int64_t y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }

    // Paints the part of r that lies in the picture.
    void fill(const Rect &r, Pixel p);

    friend bool operator==(const Bitmap &, const Bitmap &) = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};
