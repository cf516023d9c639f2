/*
 * Chooses separately for the vertical and the horizontal axis: a solid line with ticks while the
 * origin's pixel lies in range, otherwise two dotted edges with the bound labels near the border.
 */
#include "axeslayout.h"

std::vector<AxisMark> axesLayout(const WorldWindow &world, PixelPoint origin, int w, int h)
{
    std::vector<AxisMark> marks;
    if (world.isUnset())
        return marks;
    const std::int64_t px0 = origin.x;
    const std::int64_t py0 = origin.y;
    const int m = GraphMargin;
    auto line = [&](PixelPoint a, PixelPoint b, PenStyle s = PenStyle::Solid) {
        marks.push_back({AxisMark::Line, a, b, s, 0});
    };
    auto label = [&](double value, PixelPoint at) {
        marks.push_back({AxisMark::Label, at, at, PenStyle::Solid, value});
    };

    // This limit leaves a label starting at px0 + 1 at least 2 * m - 1 pixels up to the right
    // edge. A tick for px0 = 100 runs from 98 to 103 and paints 98 to 102, centred on the axis.
    if (px0 >= 0 && px0 <= w - 2 * m) {
        line({px0, 0}, {px0, h});
        line({px0 - 2, m}, {px0 + 3, m});
        label(world.YMax, {px0 + 1, 1});
        line({px0 - 2, h - m}, {px0 + 3, h - m});
        label(world.YMin, {px0 + 1, h - 9});
    } else {
        line({m, m}, {m, h - m}, PenStyle::Dot);
        line({w - m, m}, {w - m, h - m}, PenStyle::Dot);
        label(world.YMax, {m, 2});
        label(world.YMin, {m, h - 9});
    }

    if (py0 >= 0 && py0 <= h - 2 * m) {
        line({0, py0}, {w, py0});
        line({m, py0 - 2}, {m, py0 + 3});
        label(world.XMin, {2, py0 + 1});
        line({w - m, py0 - 2}, {w - m, py0 + 3});
        label(world.XMax, {w - 2 * m, py0 + 1});
    } else {
        line({m, m}, {w - m, m}, PenStyle::Dot);
        line({m, h - m}, {w - m, h - m}, PenStyle::Dot);
        label(world.XMin, {1, h - 18});
        label(world.XMax, {w - 2 * m, h - 18});
    }
    return marks;
}
