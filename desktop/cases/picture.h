#pragma once
// The drawings of the windows are SVG resources rendered at the size of their place.

#include <QPixmap>
#include <QString>

QPixmap svgPicture(const QString &resource, const QSize &size);
