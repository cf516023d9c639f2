/*
 * Sets up the window of the damped free oscillation, with its defaults, and on a view command
 * displays the motion once the input proves to be underdamped.
 */
#include "Unit2.h"

#include "picture.h"

TChild2::TChild2(QWidget *parent) : PhaseCaseWindow(parent)
{
    ui.setupUi(this);
    placeWindow(38, 2, 541, 431);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup2.svg"), ui.ImagePic->size()));
    bindEdit(ui.MEdit, M);
    bindEdit(ui.KEdit, K);
    bindEdit(ui.bEdit, b);
    bindEdit(ui.x0Edit, x0);
    bindEdit(ui.xx0Edit, xx0);
    bindEdit(ui.nEdit, n);
    attachGraphs(ui.ImgGraph1, ui.ImgGraph2);
    attachPhaseLabel(ui.PaintBxx);
    FormCreate();
}

void TChild2::FormCreate()
{
    M = 1;
    K = 1;
    b = 0.18;
    x0 = 0.8;
    xx0 = 1.25;
    n = 7;
    ColorCaseWindow::FormCreate();
}

void TChild2::viewClick()
{
    if (!CommitActiveEdit())
        return;
    RefillIfExhausted();
    if (!checkMass(M) || !checkStiffness(K))
        return;
    // The mass is checked first because the damping rate divides by it. The defaults give h = 0.18
    // / 2 = 0.09, well below ω0 = 1.
    const double h = dampingRate(b, M);
    if (!checkUnderdamped(h, naturalFrequency(K, M)) || !checkInitialConditions(x0, xx0))
        return;
    displayMotion(dampedMotion(M, K, h, x0, xx0), n, x0, xx0);
}
