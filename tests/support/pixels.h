#pragma once
// Reading the pixels of a drawing in tests.

#include <QImage>
#include <QRect>

#include "colors.h"

#include "imggraphview.h"

inline bool isColor(const QImage &image, int x, int y, TColor c)
{
    return (image.pixel(x, y) & 0xFFFFFF) == (qRgb(redOf(c), greenOf(c), blueOf(c)) & 0xFFFFFF);
}

inline bool isWhite(const QImage &image, int x, int y)
{
    return isColor(image, x, y, clWhite);
}

// How many pixels of the rectangle are not white.
inline int inkIn(const QImage &image, const QRect &r)
{
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += isWhite(image, x, y) ? 0 : 1;
    return ink;
}

// How many pixels of a graph view's picture are not white.
template <class View>
int inkOn(View *view)
{
    return inkIn(view->image(), view->image().rect());
}
