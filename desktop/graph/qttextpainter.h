#pragma once
// The bound labels of the graph views, painted with Qt's fonts straight into
// the engine's picture. Text is measured at 96 dpi whatever the screen, so the
// labels are the same everywhere.

#include "textpainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <map>
#include <string>
#include <utility>

class QtTextPainter : public TextPainter {
public:
    TextSize measure(const Font &font, std::string_view text) override;
    void paint(Bitmap &bitmap, int x, int y, const Font &font, std::string_view text) override;

    // The one painter every view shares.
    static QtTextPainter &instance();

private:
    struct Face {
        QFont font;
        QFontMetrics metrics;
    };
    // Fonts are resolved once per name and size: labels come by the thousand.
    const Face &faceOf(const Font &font);

    std::map<std::pair<std::string, int>, Face> m_faces;
};

// The Qt font of an engine font; glyphs without antialiasing for the exact
// picture, smooth ones where a sharp picture has pixels enough for them.
QFont toQFont(const Font &font, bool antialias);

// A picture of the engine's pixels, without a copy: valid while the bitmap is
// neither resized nor destroyed.
QImage wrapBitmap(Bitmap &bitmap);
QImage wrapBitmap(const Bitmap &bitmap);

// The colour of an engine colour value.
QRgb toRgb(TColor c);
