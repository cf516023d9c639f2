#pragma once
// How text is measured and painted into the engine's picture. The views paint
// their bound labels from the engine's own glyph table (glyphtextpainter.h);
// the desktop's Qt painter is the table's source, tests use plain boxes.

#include "bitmap.h"

#include <string>
#include <string_view>

struct Font {
    std::string name; // empty: the face's default
    int points = 0;   // 0: the face's default size
    TColor color = clBlack;
};

struct TextSize {
    int width = 0;
    int height = 0;
};

class TextPainter {
public:
    virtual ~TextPainter() = default;
    // The box that text (UTF-8) takes in font.
    virtual TextSize measure(const Font &font, std::string_view text) = 0;
    // Paints the glyphs with the box's top-left corner at (x, y); the box has
    // already been filled with the brush.
    virtual void paint(Bitmap &bitmap, int x, int y, const Font &font, std::string_view text) = 0;
};
