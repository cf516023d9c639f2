#pragma once
// Paints a picture of the setup (the engine's primitive list) with QPainter,
// antialiased, scaled to fit a rectangle and keeping its shape.

#include "scene.h"

#include <QRectF>

class QPainter;

void paintScene(QPainter &painter, const Scene &scene, const QRectF &into);
