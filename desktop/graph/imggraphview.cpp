#include "imggraphview.h"

#include "qttextpainter.h"

#include <QPaintEvent>
#include <QPainter>

ImgGraphView::ImgGraphView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImgGraphView::attach(TImgGraph *graph)
{
    m_graph = graph;
    if (graph->Width() != width() || graph->Height() != height())
        graph->resize(width(), height());
    graph->canvas().setTextPainter(&QtTextPainter::instance());
    graph->setChangeListener([this] { update(); });
    m_mirror.stop();
    graph->canvas().setMirror(nullptr);
    followScreen();
    update();
}

QImage ImgGraphView::image() const
{
    return m_graph ? wrapBitmap(m_graph->bitmap()).copy() : QImage();
}

void ImgGraphView::followScreen()
{
    if (!m_graph)
        return;
    const qreal ratio = devicePixelRatioF();
    const QImage &sharp = m_mirror.image();
    if (ratio > 1 && (sharp.isNull() || sharp.devicePixelRatio() != ratio)) {
        m_mirror.start(wrapBitmap(m_graph->bitmap()), ratio);
        m_graph->canvas().setMirror(&m_mirror);
    } else if (ratio <= 1 && !sharp.isNull()) {
        m_mirror.stop();
        m_graph->canvas().setMirror(nullptr);
    }
}

void ImgGraphView::showEvent(QShowEvent *event)
{
    followScreen();
    QWidget::showEvent(event);
}

void ImgGraphView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (!m_graph) {
        painter.fillRect(dirty, Qt::white);
        return;
    }
    m_graph->shown();
    followScreen();
    const QImage &sharp = m_mirror.image();
    if (sharp.isNull()) {
        painter.drawImage(dirty, wrapBitmap(m_graph->bitmap()), dirty);
    } else {
        const qreal r = sharp.devicePixelRatio();
        painter.drawImage(QRectF(dirty), sharp,
                          QRectF(dirty.x() * r, dirty.y() * r, dirty.width() * r, dirty.height() * r));
    }
}
