/*
 * Sets up the form, then attaches a new TChild4 to both views.
 */
#include "Unit4Window.h"


Child4Window::Child4Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    attach(std::make_unique<TChild4>(), {ui.ImgGraph1, ui.ImgGraph2});
}
