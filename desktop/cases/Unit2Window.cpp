#include "Unit2Window.h"

#include "paintbox.h"
#include "picture.h"

Child2Window::Child2Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    placeWindow(38, 2, 541, 431);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup2.svg"), ui.ImagePic->size()));
    ui.PaintBxx->OnPaint = PaintBxxPaint;
    attach(m_logic, {ui.ImgGraph1, ui.ImgGraph2});
}
