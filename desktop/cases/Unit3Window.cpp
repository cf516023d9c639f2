/*
 * Sets up the form, then attaches a new TChild3 to both views.
 */
#include "Unit3Window.h"


Child3Window::Child3Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    attach(std::make_unique<TChild3>(), {ui.ImgGraph1, ui.ImgGraph2});
}
