#pragma once
// The engine's table of label glyphs made from the font the desktop shows the
// labels in: each character painted by the Qt text painter, its ink read back,
// and the table written as the C++ source the engine compiles.

#include "labelglyphs.h"

#include <string>

// The glyphs of LabelCharacters in the graph font, as Qt paints them now on a
// picture of the density (1, 2 or 3 pixels a side per logical pixel).
// Throws std::runtime_error when a glyph comes out antialiased.
LabelGlyphFace rasterizeLabelGlyphs(int density = 1);

// The source of engine/graph/labelglyphs.cpp (labelglyphs2.cpp, ... at the
// higher densities) for the face.
std::string labelGlyphSource(const LabelGlyphFace &face, const std::string &fontDescription,
                             int density = 1);

// The installed font the labels resolve to, for the source's heading.
std::string labelFontDescription();
