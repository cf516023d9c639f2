/*
 * Draws a scene's primitives in list order, so later ones cover earlier ones. paintScene moves and
 * scales the painter once, after which everything works in scene coordinates. paintPrimitive sets
 * the antialiasing, pen and brush afresh for each item, so nothing carries over from the one
 * before. The caller gets the painter back in the state it was handed over.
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
    // No text means fully transparent.
    return text.empty() ? QColor(Qt::transparent) : QColor(QString::fromStdString(text));
}

QPolygonF polygonOf(const ScenePrimitive &p)
{
    QPolygonF out;
    for (const ScenePoint &q : p.points)
        out << QPointF(q.x, q.y);
    return out;
}

// Needs two corners, which the callers check first; they may be opposite corners in either order,
// since the rectangle is normalized.
QRectF boxOf(const std::vector<ScenePoint> &corners)
{
    return QRectF(QPointF(corners[0].x, corners[0].y), QPointF(corners[1].x, corners[1].y)).normalized();
}

QPen penOf(const ScenePrimitive &p)
{
    if (p.stroke.empty())
        return Qt::NoPen;
    QColor colour = colourOf(p.stroke);
    // Replaces the alpha of the stroke colour only; the fill keeps its own.
    colour.setAlpha(p.alpha);
    return QPen(colour, p.width, p.dashed ? Qt::DashLine : Qt::SolidLine, p.roundEnds ? Qt::RoundCap : Qt::SquareCap,
                p.roundEnds ? Qt::RoundJoin : Qt::BevelJoin);
}

void paintText(QPainter &painter, const ScenePrimitive &p)
{
    if (p.points.empty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    // Rounds to the nearest pixel, 10.6 to 11, and never goes below 1, because Qt refuses a pixel
    // size of zero.
    font.setPixelSize(std::max(1, int(p.fontSize + 0.5)));
    font.setBold(p.bold);
    font.setItalic(p.italic);
    painter.setFont(font);
    // Text is drawn with the pen, so the fill colour goes there; with no fill the text is
    // invisible.
    painter.setPen(colourOf(p.fill));
    const QString s = QString::fromStdString(p.text);
    const double w = QFontMetricsF(font).horizontalAdvance(s);
    // The point is the middle of the baseline: a text 40 wide at x 100 starts at 80.
    painter.drawText(QPointF(p.points[0].x - w / 2, p.points[0].y), s);
}

void paintPrimitive(QPainter &painter, const ScenePrimitive &p)
{
    painter.setRenderHint(QPainter::Antialiasing, p.antialiased);
    painter.setPen(penOf(p));
    painter.setBrush(p.fill.empty() ? QBrush(Qt::NoBrush) : QBrush(colourOf(p.fill)));
    switch (p.kind) {
    case ScenePrimitive::Kind::Line:
        // Any other number of points draws nothing; the rectangle and the ellipse keep the same
        // rule.
        if (p.points.size() == 2)
            painter.drawLine(QPointF(p.points[0].x, p.points[0].y), QPointF(p.points[1].x, p.points[1].y));
        break;
    case ScenePrimitive::Kind::Polyline:
        // A polyline stays open and unfilled even if the primitive has a fill.
        painter.setBrush(Qt::NoBrush);
        if (p.dashed && !p.points.empty()) {
            // One path, so that the dashes flow along the whole run.
            QPainterPath path(QPointF(p.points[0].x, p.points[0].y));
            for (size_t i = 1; i < p.points.size(); ++i)
                path.lineTo(p.points[i].x, p.points[i].y);
            painter.drawPath(path);
        } else {
            painter.drawPolyline(polygonOf(p));
        }
        break;
    case ScenePrimitive::Kind::Polygon:
        painter.drawPolygon(polygonOf(p));
        break;
    case ScenePrimitive::Kind::Rect:
        if (p.points.size() == 2)
            painter.drawRect(boxOf(p.points));
        break;
    case ScenePrimitive::Kind::Ellipse:
        if (p.points.size() == 2)
            painter.drawEllipse(boxOf(p.points));
        break;
    case ScenePrimitive::Kind::Text:
        paintText(painter, p);
        break;
    }
}

} // namespace

void paintScene(QPainter &painter, const Scene &scene, const QRectF &into)
{
    if (scene.size.width <= 0 || scene.size.height <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The smaller ratio keeps the whole scene visible. A 200 x 100 scene in a 400 x 300 rectangle
    // gets min(2, 3) = 2, is drawn 400 x 200, and is moved down by 50 to centre it.
    const double k = std::min(into.width() / scene.size.width, into.height() / scene.size.height);
    painter.translate(into.x() + (into.width() - scene.size.width * k) / 2,
                      into.y() + (into.height() - scene.size.height * k) / 2);
    // Scaling comes after the translation, so that the offset stays in the units of the target
    // rectangle.
    painter.scale(k, k);
    for (const ScenePrimitive &p : scene.items) {
        // A clip counts only when it has exactly two corners.
        if (p.clip.size() != 2) {
            paintPrimitive(painter, p);
            continue;
        }
        painter.save();
        // The clip is in scene units and grows outwards to whole ones: 0.5 to 2.5 becomes 0 to 3.
        // The surrounding save and restore keep it from the next item.
        painter.setClipRect(boxOf(p.clip).toAlignedRect());
        paintPrimitive(painter, p);
        painter.restore();
    }
    painter.restore();
}
