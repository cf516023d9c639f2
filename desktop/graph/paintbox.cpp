/*
 * Forwards a widget's paint event to its handler, and draws one fixed label that such a handler
 * can use.
 */
#include "paintbox.h"

#include <QPainter>

void TPaintBox::paintEvent(QPaintEvent *)
{
    if (!OnPaint)
        return;
    QPainter painter(this);
    painter.setFont(font());
    OnPaint(painter);
}

void PaintBxxPaint(QPainter &painter)
{
    // Read before the pen is switched off, so that the filled dot takes the colour of the text.
    const QColor ink = painter.pen().color();
    painter.drawText(1, 2 + painter.fontMetrics().ascent(), QStringLiteral("x(x)"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(5, 1, 2, 2));
}
