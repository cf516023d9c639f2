#pragma once
// Sees every paint of a canvas as it happens, so that a face can repeat the
// drawing on a picture of its own (a screen of higher density).

#include "bitmap.h"
#include "textpainter.h"
#include "worldwindow.h"

enum class PenStyle { Solid, Dot };

struct Pen {
    TColor color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

class CanvasMirror {
public:
    virtual ~CanvasMirror() = default;
    virtual void line(PixelPoint from, PixelPoint to, const Pen &pen) = 0;
    virtual void fill(const Rect &r, TColor color) = 0;
    // Text on a box of the brush colour.
    virtual void text(const Rect &box, const Font &font, TColor brush, std::string_view text) = 0;
};
