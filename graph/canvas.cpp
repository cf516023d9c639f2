#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QRgb toRgb(TColor c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

namespace {

// Smooth glyphs where there are pixels enough for them.
QFont sharpFont(QFont font)
{
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

Canvas::Canvas(QImage &image) : m_image(image)
{
    m_font.setStyleStrategy(QFont::NoAntialias);
}

void Canvas::setFontName(const QString &name)
{
    m_font.setFamily(name);
}

void Canvas::setFontSize(int points)
{
    m_font.setPointSize(points);
}

void Canvas::mirrorLine(PixelPoint from, PixelPoint to)
{
    // Through the pixel centres. The graph view draws only clipped pieces, near
    // the image; anything far beyond it is not worth a painter's time.
    const double limit = 4.0 * (m_image.width() + m_image.height());
    const QPointF a(from.x + 0.5, from.y + 0.5), b(to.x + 0.5, to.y + 0.5);
    if (std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y())}) > limit)
        return;
    QPainter painter(m_sharp);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen qpen(QColor(toRgb(pen.color)), pen.width, pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine,
              Qt::FlatCap);
    painter.setPen(qpen);
    painter.drawLine(a, b);
}

void Canvas::LineTo(PixelPoint p)
{
    const PixelPoint from = m_penPos;
    m_penPos = p;
    if (m_sharp && from != p)
        mirrorLine(from, p);

    // Pixel i of the line lies i steps along the major axis from the start; its
    // minor offset is i*dMinor/dMajor rounded, halves away from the start. Only
    // the steps whose major coordinate falls inside the image are walked.
    const std::int64_t dx = p.x - from.x;
    const std::int64_t dy = p.y - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = std::llabs(xMajor ? dx : dy);
    const std::int64_t dMinor = std::llabs(xMajor ? dy : dx);
    if (dMajor == 0)
        return;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t majorSize = xMajor ? m_image.width() : m_image.height();

    // Steps i in [first, last] keep the major coordinate inside the image.
    std::int64_t first = majorStep > 0 ? -majorStart : majorStart - (majorSize - 1);
    std::int64_t last = majorStep > 0 ? majorSize - 1 - majorStart : majorStart;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, dMajor - 1);

    // The minor offset of step i is q with 2*i*dMinor + dMajor = q*(2*dMajor) + r;
    // one division places the first visible step, the rest follow by addition.
    const std::int64_t twiceMajor = 2 * dMajor;
    std::int64_t q, r;
    if (first < (std::int64_t(1) << 30) && dMajor < (std::int64_t(1) << 30)) {
        const std::int64_t start = 2 * first * dMinor + dMajor; // below 2^62
        q = start / twiceMajor;
        r = start % twiceMajor;
    } else {
        const __int128 start = (__int128)2 * first * dMinor + dMajor;
        q = std::int64_t(start / twiceMajor);
        r = std::int64_t(start % twiceMajor);
    }

    const QRgb rgb = toRgb(pen.color);
    uchar *bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const int width = m_image.width(), height = m_image.height();
    auto plot = [&](std::int64_t x, std::int64_t y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            reinterpret_cast<QRgb *>(bits + y * stride)[x] = rgb;
    };
    for (std::int64_t i = first; i <= last; ++i) {
        if (pen.style == PenStyle::Solid || i % 2 == 0) {
            const std::int64_t major = majorStart + majorStep * i;
            const std::int64_t minor = minorStart + minorStep * q;
            const std::int64_t x = xMajor ? major : minor;
            const std::int64_t y = xMajor ? minor : major;
            plot(x, y);
            // A two-pixel pen adds the neighbour across the line's direction.
            if (pen.width >= 2)
                plot(xMajor ? x : x + 1, xMajor ? y + 1 : y);
        }
        r += 2 * dMinor;
        if (r >= twiceMajor) {
            r -= twiceMajor;
            ++q;
        }
    }
}

void Canvas::TextOut(PixelPoint p, const QString &text)
{
    const QFontMetrics metrics(m_font, &m_image);
    const int width = metrics.horizontalAdvance(text);
    const QRect box(int(p.x), int(p.y), width, metrics.height());
    for (QImage *image : {&m_image, m_sharp}) {
        if (!image)
            continue;
        QPainter painter(image);
        painter.fillRect(box, QColor(toRgb(brushColor)));
        painter.setFont(image == m_sharp ? sharpFont(m_font) : m_font);
        painter.setPen(QColor(toRgb(fontColor)));
        painter.drawText(box.left(), box.top() + metrics.ascent(), text);
    }
    m_penPos = {p.x + width, p.y};
}

void Canvas::FillRect(const QRect &r)
{
    for (QImage *image : {&m_image, m_sharp}) {
        if (!image)
            continue;
        QPainter painter(image);
        painter.fillRect(r, QColor(toRgb(brushColor)));
    }
}
