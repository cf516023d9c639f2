/*
 * Renders an SVG resource onto a pixmap of the given size, over white.
 */
#include "picture.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap svgPicture(const QString &resource, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
