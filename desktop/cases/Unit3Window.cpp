#include "Unit3Window.h"


Child3Window::Child3Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    attach(m_logic, {ui.ImgGraph1, ui.ImgGraph2});
}
