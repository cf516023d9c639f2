#include "windowplacement.h"

#include <QWidget>

void placeWindow(QWidget *window, int left, int top, int outerWidth, int outerHeight,
                 int menuHeight)
{
    constexpr int frame = 4, caption = 19, menuLine = 19;
    const int menu = menuHeight > 0 ? menuLine : 0;
    window->move(left, top);
    window->resize(outerWidth - 2 * frame,
                   outerHeight - 2 * frame - caption - menu + menuHeight);
}
