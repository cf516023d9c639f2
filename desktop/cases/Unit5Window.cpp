#include "Unit5Window.h"


Child5Window::Child5Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    ui.LabelWait->hide();
    attach(std::make_unique<TChild5>(), {ui.ImgGraph1});
}

void Child5Window::showBusy(bool shown)
{
    ui.LabelWait->setVisible(shown);
    // Seen before the integration holds the event loop.
    if (shown)
        ui.LabelWait->repaint();
}
