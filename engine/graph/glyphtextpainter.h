#pragma once
// The bound labels painted from the engine's own glyph table, the same pixels
// on every face and at every screen density. Glyphs are set side by side
// without ligatures or kerning, which no number needs; characters outside the
// table take no room and paint nothing: no bound label has them.

#include "labelglyphs.h"
#include "textpainter.h"

#include <array>

class GlyphTextPainter : public TextPainter {
public:
    explicit GlyphTextPainter(const LabelGlyphFace &face);

    // The text's box; the font's colour is all the painter takes from it.
    TextSize measure(const Font &font, std::string_view text) override;
    void paint(Bitmap &bitmap, int x, int y, const Font &font, std::string_view text) override;

    // The painter of the labels' table, shared by every view.
    static GlyphTextPainter &labels();
    // The labels' painter at a density of 1, 2 or 3.
    static GlyphTextPainter &labelsAt(int density);

private:
    const LabelGlyph *glyphOf(char c) const;

    const LabelGlyphFace &m_face;
    std::array<const LabelGlyph *, 128> m_byCharacter{};
};
