#include "pictures.h"

#include "imggraphview.h"

#include <QPixmap>
#include <QWidget>

QImage enlarged(const QImage &picture, int scale)
{
    if (scale <= 1)
        return picture;
    // Nearest-neighbour: no blending, so a line pixel becomes a square of scale².
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage viewPicture(const ImgGraphView &view, int scale)
{
    return enlarged(view.image(), scale);
}

QImage windowPicture(QWidget &window, int scale)
{
    QImage picture = window.grab().toImage();
    // One pixel per logical pixel, as the views' own pictures are.
    picture.setDevicePixelRatio(1);
    if (picture.width() != window.width())
        picture = picture.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return enlarged(picture, scale);
}
