/*
 * Sets up the window of the undamped free oscillation, binding its edits and graphs to the
 * parameters, and on a view command checks the input and hands the exact motion to the shared
 * display.
 */
#include "Unit1.h"

#include "picture.h"

TChild1::TChild1(QWidget *parent) : PhaseCaseWindow(parent)
{
    // Creates the widgets that the lines below pass on, so it comes first.
    ui.setupUi(this);
    placeWindow(52, 7, 539, 424);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup1.svg"), ui.ImagePic->size()));
    bindEdit(ui.MEdit, M);
    bindEdit(ui.KEdit, K);
    bindEdit(ui.x0Edit, x0);
    bindEdit(ui.xx0Edit, xx0);
    bindEdit(ui.nEdit, n);
    attachGraphs(ui.ImgGraph1, ui.ImgGraph2);
    attachPhaseLabel(ui.PaintBxx);
    FormCreate();
}

void TChild1::FormCreate()
{
    M = 1;
    K = 1;
    x0 = 3;
    xx0 = 0;
    n = 3;
    ColorCaseWindow::FormCreate();
}

void TChild1::viewClick()
{
    if (!CommitActiveEdit())
        return;
    RefillIfExhausted();
    if (!checkMass(M) || !checkStiffness(K) || !checkInitialConditions(x0, xx0))
        return;
    displayMotion(freeMotion(M, K, x0, xx0), n, x0, xx0);
}
