#pragma once
// A graph view's picture at the density of a sharper screen (2 or 3 pixels a
// side per pixel): every paint of the exact picture repeated finer, lines by
// the same rasterizer and labels from the glyph table of that density, so a
// face shows the same picture on every screen, only sharper. It starts from
// the exact picture scaled up; the exact picture stays the record of the view.

#include "bitmap.h"
#include "canvasmirror.h"

class DensePicture : public CanvasMirror {
public:
    // Starts over from the exact picture at a density of 2 or 3 (1 stops).
    void start(const Bitmap &exact, int density);
    void stop();
    int density() const { return m_density; }
    // Empty while stopped.
    const Bitmap &bitmap() const { return m_dense; }

    void line(PixelPoint from, PixelPoint to, const Pen &pen) override;
    void fill(const Rect &r, TColor color) override;
    void text(const Rect &box, const Font &font, TColor brush, std::string_view text) override;

private:
    Rect scaled(const Rect &r) const;

    int m_density = 1;
    Bitmap m_dense;
};
