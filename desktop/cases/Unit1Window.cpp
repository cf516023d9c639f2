#include "Unit1Window.h"

#include "paintbox.h"
#include "picture.h"

Child1Window::Child1Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    placeWindow(52, 7, 539, 424);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup1.svg"), ui.ImagePic->size()));
    ui.PaintBxx->OnPaint = PaintBxxPaint;
    attach(m_logic, {ui.ImgGraph1, ui.ImgGraph2});
}
