/*
 * Measures and paints text with Qt's fonts on the engine's bitmaps. A font is resolved to a Qt
 * font and its metrics in faceOf and kept there, so measure and paint agree on the height and
 * ascent of a label. Pictures and metrics are both tied to 96 dpi, which keeps point sizes
 * independent of the screen.
 */
#include "qttextpainter.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// 96 dots per inch over 0.0254 metres per inch is 3779.5, rounded up.
constexpr int DotsPerMeterAt96Dpi = 3780;

QImage at96Dpi(QImage image)
{
    image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    return image;
}

// Its pixels are never painted: it exists to give font metrics a 96 dpi device.
const QImage &measuringDevice()
{
    static const QImage device = at96Dpi(QImage(1, 1, QImage::Format_RGB32));
    return device;
}

QString textOf(std::string_view text)
{
    // The length is passed because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QRgb toRgb(TColor c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

QFont toQFont(const Font &font, bool antialias)
{
    installFontStandIns();
    QFont q;
    // An empty name or a size of zero or less leaves Qt's default in place.
    if (!font.name.empty())
        q.setFamily(QString::fromStdString(font.name));
    if (font.points > 0)
        q.setPointSize(font.points);
    q.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    return q;
}

// Rows are taken to be width * 4 bytes with no padding, so painting on the picture writes straight
// into the bitmap's memory.
QImage wrapBitmap(Bitmap &bitmap)
{
    return at96Dpi(QImage(reinterpret_cast<uchar *>(bitmap.data()), bitmap.width(), bitmap.height(),
                          bitmap.width() * 4, QImage::Format_RGB32));
}

QImage wrapBitmap(const Bitmap &bitmap)
{
    return at96Dpi(QImage(reinterpret_cast<const uchar *>(bitmap.data()), bitmap.width(),
                          bitmap.height(), bitmap.width() * 4, QImage::Format_RGB32));
}

const QtTextPainter::Face &QtTextPainter::faceOf(const Font &font)
{
    // The colour is not part of the key: labels differing only in colour share a face, and paint
    // sets the pen itself. Map entries do not move, so a returned reference survives later
    // insertions.
    const auto key = std::make_pair(font.name, font.points);
    auto it = m_faces.find(key);
    if (it == m_faces.end()) {
        const QFont q = toQFont(font, false);
        it = m_faces.emplace(key, Face{q, QFontMetrics(q, &measuringDevice())}).first;
    }
    return it->second;
}

TextSize QtTextPainter::measure(const Font &font, std::string_view text)
{
    const QFontMetrics &metrics = faceOf(font).metrics;
    return {metrics.horizontalAdvance(textOf(text)), metrics.height()};
}

void QtTextPainter::paint(Bitmap &bitmap, int x, int y, const Font &font, std::string_view text)
{
    const Face &face = faceOf(font);
    QImage image = wrapBitmap(bitmap);
    QPainter painter(&image);
    painter.setFont(face.font);
    painter.setPen(QColor(toRgb(font.color)));
    // y is the top of the text while drawText wants the baseline: with y 10 and an ascent of 12
    // the baseline is at 22.
    painter.drawText(x, y + face.metrics.ascent(), textOf(text));
}

QtTextPainter &QtTextPainter::instance()
{
    static QtTextPainter painter;
    return painter;
}
