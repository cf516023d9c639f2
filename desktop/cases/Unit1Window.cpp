#include "Unit1Window.h"

#include "paintbox.h"

Child1Window::Child1Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    placeWindow(52, 7, 539, 424);
    ui.PaintBxx->OnPaint = PaintBxxPaint;
    attach(m_logic, {ui.ImgGraph1, ui.ImgGraph2});
}
