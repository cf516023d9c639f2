#include "Unit4Window.h"

#include "picture.h"

Child4Window::Child4Window(QWidget *parent) : CaseForm(parent)
{
    ui.setupUi(this);
    placeWindow(48, 2, 535, 444);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup4.svg"), ui.ImagePic->size()));
    ui.ImageB_om->setPixmap(svgPicture(QStringLiteral(":/b_om.svg"), ui.ImageB_om->size()));
    attach(m_logic, {ui.ImgGraph1, ui.ImgGraph2});
}
