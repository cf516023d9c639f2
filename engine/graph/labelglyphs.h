#pragma once
// The glyphs of the bound labels, rasterized once from the font the desktop
// shows them in, so that every face paints the same label pixels without a
// font of its own. The table is generated (talvin-label-glyphs) and checked
// against the installed font by the desktop's tests.

#include <cstdint>
#include <string_view>
#include <vector>

// One character: its ink as rows of bits (the leftmost column the highest bit
// of 'width'), placed relative to the top-left corner of the text's box at the
// character's pen position, and the advance to the next character in 64ths of
// a pixel: the font's advances are fractional, and the pen adds them up before
// each glyph is set on a whole pixel.
struct LabelGlyph {
    char character = 0;
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    std::vector<std::uint32_t> rows;
};

struct LabelGlyphFace {
    std::string_view fontName; // as the case windows name it
    int points = 0;
    int height = 0;            // of the text's box
    std::vector<LabelGlyph> glyphs;
};

// Every character "%.1f" can write, and the exponent's: digits, sign, point,
// "e", and the letters of "inf" and "nan".
inline constexpr std::string_view LabelCharacters = "0123456789+-.eafin";

// At density 1 (the exact picture), and 2 and 3 pixels a side per pixel for
// the pictures of sharper screens.
extern const LabelGlyphFace LabelGlyphs;
extern const LabelGlyphFace LabelGlyphs2;
extern const LabelGlyphFace LabelGlyphs3;
