#include "Unit3Window.h"

#include "picture.h"

Child3Window::Child3Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    placeWindow(42, 6, 538, 420);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup3.svg"), ui.ImagePic->size()));
    ui.ImageB_om->setPixmap(svgPicture(QStringLiteral(":/b_om.svg"), ui.ImageB_om->size()));
    attach(m_logic, {ui.ImgGraph1, ui.ImgGraph2});
}
