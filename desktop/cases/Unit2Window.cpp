/*
 * Creates the widgets first, then attaches a new TChild2 to both views.
 */
#include "Unit2Window.h"

#include "paintbox.h"

Child2Window::Child2Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    ui.PaintBxx->OnPaint = PaintBxxPaint;
    attach(std::make_unique<TChild2>(), {ui.ImgGraph1, ui.ImgGraph2});
}
