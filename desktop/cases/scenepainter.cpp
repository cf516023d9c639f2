/*
 * Draws a scene's primitives in list order, later ones over earlier ones, after setting up one
 * transform that fits the scene into the target rectangle. The painter's state is saved and
 * restored around it, so the caller's pen, font and transform are kept.
 */
#include "scenepainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace {

QColor colourOf(const std::string &text)
{
    return text.empty() ? QColor(Qt::transparent) : QColor(QString::fromStdString(text));
}

QPolygonF polygonOf(const ScenePrimitive &p)
{
    QPolygonF out;
    for (const ScenePoint &q : p.points)
        out << QPointF(q.x, q.y);
    return out;
}

} // namespace

void paintScene(QPainter &painter, const Scene &scene, const QRectF &into)
{
    // Also keeps the divisions below from dividing by zero.
    if (scene.size.width <= 0 || scene.size.height <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The smaller ratio fits both ways: a 200 by 100 scene in a 300 by 300 rectangle gets k = 1.5,
    // is drawn 300 by 150 and moves down 75 to the middle.
    const double k = std::min(into.width() / scene.size.width, into.height() / scene.size.height);
    painter.translate(into.x() + (into.width() - scene.size.width * k) / 2,
                      into.y() + (into.height() - scene.size.height * k) / 2);
    // Scaling comes after the translation, so the centring offset is not scaled itself.
    painter.scale(k, k);
    for (const ScenePrimitive &p : scene.items) {
        const QPen pen = p.stroke.empty() ? QPen(Qt::NoPen)
                                          : QPen(colourOf(p.stroke), p.width, Qt::SolidLine,
                                                 Qt::RoundCap, Qt::RoundJoin);
        const QBrush brush = p.fill.empty() ? QBrush(Qt::NoBrush) : QBrush(colourOf(p.fill));
        painter.setPen(pen);
        painter.setBrush(brush);
        switch (p.kind) {
        case ScenePrimitive::Kind::Line:
            // A line or rectangle without exactly two points is skipped.
            if (p.points.size() == 2)
                painter.drawLine(QPointF(p.points[0].x, p.points[0].y),
                                 QPointF(p.points[1].x, p.points[1].y));
            break;
        case ScenePrimitive::Kind::Polyline:
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(polygonOf(p));
            break;
        case ScenePrimitive::Kind::Polygon:
            painter.drawPolygon(polygonOf(p));
            break;
        case ScenePrimitive::Kind::Rect:
            if (p.points.size() == 2)
                painter.drawRect(QRectF(QPointF(p.points[0].x, p.points[0].y),
                                        QPointF(p.points[1].x, p.points[1].y))
                                     .normalized());
            break;
        case ScenePrimitive::Kind::Text: {
            if (p.points.empty())
                break;
            QFont font(QStringLiteral("DejaVu Sans"));
            // Rounds to the nearest pixel, 9.5 to 10, and never below 1, because Qt needs a pixel
            // size above zero.
            font.setPixelSize(std::max(1, int(p.fontSize + 0.5)));
            font.setBold(p.bold);
            font.setItalic(p.italic);
            painter.setFont(font);
            // drawText uses the pen, so the fill colour becomes the pen here.
            painter.setPen(colourOf(p.fill));
            const QString s = QString::fromStdString(p.text);
            const double w = QFontMetricsF(font).horizontalAdvance(s);
            // The point is the middle of the baseline, so the text starts half its width to the
            // left.
            painter.drawText(QPointF(p.points[0].x - w / 2, p.points[0].y), s);
            break;
        }
        }
    }
    painter.restore();
}
