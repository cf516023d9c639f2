#include "glyphtextpainter.h"

GlyphTextPainter::GlyphTextPainter(const LabelGlyphFace &face) : m_face(face)
{
    for (const LabelGlyph &g : face.glyphs)
        if (static_cast<unsigned char>(g.character) < m_byCharacter.size())
            m_byCharacter[static_cast<unsigned char>(g.character)] = &g;
}

const LabelGlyph *GlyphTextPainter::glyphOf(char c) const
{
    const auto i = static_cast<unsigned char>(c);
    return i < m_byCharacter.size() ? m_byCharacter[i] : nullptr;
}

namespace {

// A pen position in 64ths of a pixel to a whole pixel, as the desktop's
// painter takes it: the text's width is rounded, halves up; a glyph is set on
// the whole pixel at or left of its pen position.
int widthOf(int pen64)
{
    return (pen64 + 32) >> 6;
}

int glyphPixel(int pen64)
{
    return pen64 >> 6;
}

} // namespace

TextSize GlyphTextPainter::measure(const Font &, std::string_view text)
{
    int pen64 = 0;
    for (char c : text)
        if (const LabelGlyph *g = glyphOf(c))
            pen64 += g->advance;
    return {widthOf(pen64), m_face.height};
}

void GlyphTextPainter::paint(Bitmap &bitmap, int x, int y, const Font &font, std::string_view text)
{
    const Pixel ink = pixelOf(font.color);
    int pen64 = 0;
    for (char c : text) {
        const LabelGlyph *g = glyphOf(c);
        if (!g)
            continue;
        const int left = x + glyphPixel(pen64) + g->left;
        for (int j = 0; j < int(g->rows.size()); ++j) {
            const int py = y + g->top + j;
            for (int i = 0; i < g->width; ++i) {
                const int px = left + i;
                if (g->rows[size_t(j)] >> (g->width - 1 - i) & 1u && bitmap.contains(px, py))
                    bitmap.row(py)[px] = ink;
            }
        }
        pen64 += g->advance;
    }
}

GlyphTextPainter &GlyphTextPainter::labels()
{
    static GlyphTextPainter painter(LabelGlyphs);
    return painter;
}

GlyphTextPainter &GlyphTextPainter::labelsAt(int density)
{
    static GlyphTextPainter twice(LabelGlyphs2), thrice(LabelGlyphs3);
    return density >= 3 ? thrice : density == 2 ? twice : labels();
}
