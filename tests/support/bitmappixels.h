#pragma once
// Reading the pixels of an engine's picture in tests.

#include "Imggraph.h"

inline bool isColor(const Bitmap &b, int x, int y, TColor c)
{
    return b.pixel(x, y) == pixelOf(c);
}

inline bool isWhite(const Bitmap &b, int x, int y)
{
    return isColor(b, x, y, clWhite);
}

// How many pixels of the rectangle are not white.
inline int inkIn(const Bitmap &b, const Rect &r)
{
    int ink = 0;
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x)
            ink += isWhite(b, x, y) ? 0 : 1;
    return ink;
}

inline Rect wholeOf(const Bitmap &b)
{
    return {0, 0, b.width(), b.height()};
}

// How many pixels of a graph view's picture are not white.
inline int inkOn(const TImgGraph *view)
{
    return inkIn(view->bitmap(), wholeOf(view->bitmap()));
}
