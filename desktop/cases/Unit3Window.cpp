#include "Unit3Window.h"


Child3Window::Child3Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    placeWindow(42, 6, 538, 420);
    attach(m_logic, {ui.ImgGraph1, ui.ImgGraph2});
}
