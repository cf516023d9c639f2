#pragma once
// A text painter for tests without a face: every character is a 5 x 9 box
// with a block of ink in the font colour, so a label's place, its length and
// what is drawn over it can be read off the pixels.

#include "textpainter.h"

class BlockTextPainter : public TextPainter {
public:
    static constexpr int CharWidth = 5;
    static constexpr int Height = 9;

    TextSize measure(const Font &, std::string_view text) override
    {
        return {CharWidth * int(text.size()), Height};
    }
    void paint(Bitmap &bitmap, int x, int y, const Font &font, std::string_view text) override
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            bitmap.fill({x + CharWidth * int(i) + 1, y + 2, 3, 5}, pixelOf(font.color));
    }
};
