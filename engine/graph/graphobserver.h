#pragma once
// Sees every drawing call of a graph view in world coordinates: the data behind
// a picture, for tests and for export.

#include "colors.h"

class GraphObserver {
public:
    virtual ~GraphObserver() = default;
    virtual void cleared() = 0;
    virtual void movedTo(double x, double y) = 0;
    virtual void lineTo(TColor color, int width, double x, double y) = 0;
};
