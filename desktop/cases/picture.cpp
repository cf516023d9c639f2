/*
 * Renders SVG resources to pixmaps and puts them on the labels that ask for one.
 */
#include "picture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

QPixmap svgPicture(const QString &resource, const QSize &size)
{
    // Rendered at the screen's density, so the drawings stay sharp at 2x.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // A 60 by 40 label at ratio 2 gets 120 by 80 pixels; with the ratio set, painting below still
    // uses 60 by 40.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

void showPictures(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        const QVariant picture = label->property("picture");
        if (picture.isValid())
            label->setPixmap(svgPicture(QStringLiteral(":/") + picture.toString(), label->size()));
    }
}
