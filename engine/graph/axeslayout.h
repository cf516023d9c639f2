#pragma once
// What the axes of a view consist of, in the order they are drawn: lines in
// pixels (solid, or dotted where an axis falls outside the plot area and the
// plot area's edges stand for it) and the bounds as labels. The picture and
// the vector figure are both drawn from it.

#include "canvasmirror.h"
#include "worldwindow.h"

#include <string>
#include <vector>

struct AxisMark {
    enum Kind { Line, Label } kind;
    PixelPoint from; // a line's start, a label's top-left corner
    PixelPoint to;   // a line's end (not painted)
    PenStyle style = PenStyle::Solid;
    double value = 0; // a label's bound
};

// The marks for a world window whose origin maps to 'origin' on a view of the
// given size; nothing for a window never given bounds.
std::vector<AxisMark> axesLayout(const WorldWindow &world, PixelPoint origin, int width, int height);
