#include "Unit4Window.h"


Child4Window::Child4Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    attach(m_logic, {ui.ImgGraph1, ui.ImgGraph2});
}
