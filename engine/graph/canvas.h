#pragma once
// A drawing surface with the semantics of a bitmap canvas: a pen with colour,
// width and solid or dotted style, a brush, a font and a pen position.
//
// Lines are rasterized here, pixel by pixel into the picture's rows, so every
// pixel is exact and cheap: LineTo paints from the pen position up to but not
// including its end pixel. Text goes through a text painter, on an opaque
// box of the brush colour that the canvas paints itself.

#include "bitmap.h"
#include "canvasmirror.h"
#include "textpainter.h"
#include "worldwindow.h"

#include <string_view>

class Canvas {
public:
    explicit Canvas(Bitmap &bitmap) : m_bitmap(bitmap) {}

    Pen pen;
    TColor brushColor = clWhite;
    Font font;

    PixelPoint PenPos() const { return m_penPos; }
    void MoveTo(PixelPoint p) { m_penPos = p; }
    // Paints from the pen position up to, not including, p; the pen moves to p.
    // The gaps of a dotted pen are painted white.
    void LineTo(PixelPoint p);
    // Text with its top-left corner at p on a box of the brush colour; the pen
    // is left just past the text on its top line. Without a text painter the
    // text takes no room and nothing is painted.
    void TextOut(PixelPoint p, std::string_view text);
    void FillRect(const Rect &r);
    Rect ClipRect() const { return {0, 0, m_bitmap.width(), m_bitmap.height()}; }

    // Null by default; the canvas owns neither.
    void setTextPainter(TextPainter *painter) { m_textPainter = painter; }
    void setMirror(CanvasMirror *mirror) { m_mirror = mirror; }

private:
    Bitmap &m_bitmap;
    TextPainter *m_textPainter = nullptr;
    CanvasMirror *m_mirror = nullptr;
    PixelPoint m_penPos;
};
