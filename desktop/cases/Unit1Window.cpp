/*
 * Creates the widgets first, then attaches a new TChild1 to both views.
 */
#include "Unit1Window.h"

#include "paintbox.h"

Child1Window::Child1Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    ui.PaintBxx->OnPaint = PaintBxxPaint;
    attach(std::make_unique<TChild1>(), {ui.ImgGraph1, ui.ImgGraph2});
}
