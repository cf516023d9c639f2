#pragma once
// Paints the engine's primitives with QPainter, scaled to fit a rectangle and
// keeping their shape: the picture of the setup, and the marks over a graph
// view (its scene is the view's size, so they land on its pixels).

#include "sceneprimitives.h"

#include <QRectF>

class QPainter;

void paintScene(QPainter &painter, const Scene &scene, const QRectF &into);
