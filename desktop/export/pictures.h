#pragma once
// Pictures to take away: a graph view or a whole case window, enlarged by
// whole factors pixel for pixel, so every line stays as crisp as on screen.

#include <QImage>

class ImgGraphView;
class QWidget;

// Every pixel repeated 'scale' times in each direction.
QImage enlarged(const QImage &picture, int scale);

// The exact picture of a graph view.
QImage viewPicture(const ImgGraphView &view, int scale);

// The window as it shows itself, frame excluded.
QImage windowPicture(QWidget &window, int scale);
