/*
 * Hands OnPaint, if set, a painter with the widget's font.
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
