#include "sharpmirror.h"

#include "qttextpainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void SharpMirror::start(const QImage &exact, qreal ratio)
{
    m_sharp = QImage(exact.size() * ratio, QImage::Format_RGB32);
    m_sharp.setDevicePixelRatio(ratio);
    m_sharp.setDotsPerMeterX(exact.dotsPerMeterX());
    m_sharp.setDotsPerMeterY(exact.dotsPerMeterY());
    m_sharp.fill(Qt::white);
    QPainter(&m_sharp).drawImage(QRect(QPoint(0, 0), exact.size()), exact);
}

void SharpMirror::line(PixelPoint from, PixelPoint to, const Pen &pen)
{
    if (m_sharp.isNull())
        return;
    // Through the pixel centres. The view draws only clipped pieces, near the
    // picture; anything far beyond it is not worth a painter's time.
    const QSizeF size = m_sharp.deviceIndependentSize();
    const double limit = 4.0 * (size.width() + size.height());
    const QPointF a(from.x + 0.5, from.y + 0.5), b(to.x + 0.5, to.y + 0.5);
    if (std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y())}) > limit)
        return;
    QPainter painter(&m_sharp);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gaps of a dotted line are white, as on the exact picture.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setPen(QPen(QColor(toRgb(pen.color)), pen.width,
                        pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(a, b);
}

void SharpMirror::fill(const Rect &r, TColor color)
{
    if (!m_sharp.isNull())
        QPainter(&m_sharp).fillRect(QRect(r.left, r.top, r.width, r.height), QColor(toRgb(color)));
}

void SharpMirror::text(const Rect &box, const Font &font, TColor brush, std::string_view text)
{
    if (m_sharp.isNull())
        return;
    QPainter painter(&m_sharp);
    painter.fillRect(QRect(box.left, box.top, box.width, box.height), QColor(toRgb(brush)));
    const QFont q = toQFont(font, true);
    painter.setFont(q);
    painter.setPen(QColor(toRgb(font.color)));
    painter.drawText(box.left, box.top + QFontMetrics(toQFont(font, false), &m_sharp).ascent(),
                     QString::fromUtf8(text.data(), qsizetype(text.size())));
}
