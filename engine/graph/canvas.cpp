/*
 * Paints each operation into the bitmap and reports it to the mirror in the same pixel
 * coordinates, with the pen, font or brush then in force.
 */
#include "canvas.h"

#include "linepainter.h"

void Canvas::LineTo(PixelPoint p)
{
    const PixelPoint from = m_penPos;
    m_penPos = p;
    // A line of no length paints no pixel, so the mirror is not told.
    if (m_mirror && from != p)
        m_mirror->line(from, p, pen);
    paintLine(m_bitmap, from, p, pen, 1);
}

void Canvas::TextOut(PixelPoint p, std::string_view text)
{
    const TextSize size = m_textPainter ? m_textPainter->measure(font, text) : TextSize{};
    const Rect box{int(p.x), int(p.y), size.width, size.height};
    // Filled before the glyphs, which it would otherwise cover.
    m_bitmap.fill(box, pixelOf(brushColor));
    if (m_textPainter)
        m_textPainter->paint(m_bitmap, box.left, box.top, font, text);
    if (m_mirror)
        m_mirror->text(box, font, brushColor, text);
    m_penPos = {p.x + size.width, p.y};
}

void Canvas::FillRect(const Rect &r)
{
    m_bitmap.fill(r, pixelOf(brushColor));
    if (m_mirror)
        m_mirror->fill(r, brushColor);
}
