/*
 * Turns an outer window size into a position and a client size.
 */
#include "windowplacement.h"

#include <QRect>
#include <QWidget>

void placeWindow(QWidget *window, const QRect &outer, int menuHeight)
{
    const int left = outer.x(), top = outer.y(), outerWidth = outer.width(),
              outerHeight = outer.height();
    constexpr int frame = 4, caption = 19, menuLine = 19;
    const int menu = menuHeight > 0 ? menuLine : 0;
    window->move(left, top);
    // An outer 400 by 300 with a menuHeight of 25 gives 392 by 279.
    window->resize(outerWidth - 2 * frame,
                   outerHeight - 2 * frame - caption - menu + menuHeight);
}
