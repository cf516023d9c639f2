#pragma once
// The face of a graph view: a widget that shows the picture of an engine's
// TImgGraph and repaints itself when that picture changes. On a high-density
// screen it shows a sharp copy of the drawing made at the screen's resolution.

#include "Imggraph.h"
#include "sharpmirror.h"

#include <QImage>
#include <QWidget>

class ImgGraphView : public QWidget {
    Q_OBJECT
public:
    explicit ImgGraphView(QWidget *parent = nullptr);

    // Shows this graph from now on; the graph takes the widget's size and the
    // shared text painter. The widget does not own it, and the graph draws
    // nothing after the widget is gone (the windows destroy their engine first).
    void attach(TImgGraph *graph);

    // The exact picture, one pixel per logical pixel (a copy).
    QImage image() const;
    // The picture shown on a high-density screen (null at 1x).
    const QImage &sharpImage() const { return m_mirror.image(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Starts or stops the sharp copy as the screen's density asks.
    void followScreen();

    TImgGraph *m_graph = nullptr;
    SharpMirror m_mirror;
};
