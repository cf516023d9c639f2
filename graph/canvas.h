#pragma once
// A drawing surface with the semantics of a bitmap canvas: a pen with colour,
// width and solid or dotted style, a brush, a font and a pen position.
//
// Lines are rasterized here, pixel by pixel into the image's scan lines, so every
// pixel is exact and cheap: LineTo paints from the pen position up to but not
// including its end pixel. Text and fills go through QPainter with antialiasing
// off.
//
// On a high-density screen the same drawing is mirrored, with QPainter in the
// same logical coordinates, onto a sharp image of the screen's resolution, which
// is what the view then shows; the exact image stays the record of every pixel.

#include "colors.h"
#include "worldwindow.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

enum class PenStyle { Solid, Dot };

struct Pen {
    TColor color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

class Canvas {
public:
    explicit Canvas(QImage &image);

    Pen pen;
    TColor brushColor = clWhite;
    TColor fontColor = clBlack;

    void setFontName(const QString &name);
    void setFontSize(int points);

    PixelPoint PenPos() const { return m_penPos; }
    void MoveTo(PixelPoint p) { m_penPos = p; }
    // Paints from the pen position up to, not including, p; the pen moves to p.
    void LineTo(PixelPoint p);
    // Text with its top-left corner at p on a box of the brush colour; the pen
    // is left just past the text on its top line.
    void TextOut(PixelPoint p, const QString &text);
    void FillRect(const QRect &r);
    QRect ClipRect() const { return m_image.rect(); }

    // The image that mirrors the drawing at the screen's resolution, or null.
    void setSharpImage(QImage *sharp) { m_sharp = sharp; }

private:
    void mirrorLine(PixelPoint from, PixelPoint to);


    QImage &m_image;
    QImage *m_sharp = nullptr;
    QFont m_font;
    PixelPoint m_penPos;
};

QRgb toRgb(TColor c);
