#pragma once
// The one line rasterizer of the views, at the exact picture's density (1) and
// at the densities of sharper screens (2, 3). A line at density N covers, along
// its major axis, exactly the N-pixel blocks of the line at density 1, and is
// N pixels thick per pixel of the pen's width, so a picture at density N is the
// exact picture drawn finer, never a different drawing.

#include "bitmap.h"
#include "canvasmirror.h"

// Paints from 'from' up to, not including, 'to' (both in pixels of density 1);
// the gaps of a dotted pen are painted white.
void paintLine(Bitmap &bitmap, PixelPoint from, PixelPoint to, const Pen &pen, int density);
