#include "Unit1.h"

#include "freemotion.h"
#include "picture.h"
#include "workguard.h"

TChild1::TChild1(QWidget *parent) : ColorCaseWindow(parent)
{
    ui.setupUi(this);
    placeWindow(52, 7, 539, 424);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup1.svg"), ui.ImagePic->size()));
    ui.PaintBxx->OnPaint = PaintBxxPaint;
    bindEdit(ui.MEdit, M);
    bindEdit(ui.KEdit, K);
    bindEdit(ui.x0Edit, x0);
    bindEdit(ui.xx0Edit, xx0);
    bindEdit(ui.nEdit, n);
    attachGraphs(ui.ImgGraph1, ui.ImgGraph2);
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
    const FreeMotion motion = freeMotion(M, K, x0, xx0);
    if (!checkTimeSteps(NeedScale ? periodsSpanEstimate(motion.omega, n) : TMax))
        return;
    const TColor c = PopColor();

    if (NeedScale) {
        TMax = periodsSpan(motion.omega, n);
        ui.ImgGraph1->SetWorld(timeWindow(TMax, motion.A));
        ui.ImgGraph1->DrawAxes();
        ui.ImgGraph2->SetWorld(phaseWindow(motion.A, motion.omega));
        ui.ImgGraph2->DrawAxes();
        NeedScale = false;
    }

    ui.ImgGraph1->MoveToXY(0, x0);
    ui.ImgGraph2->MoveToXY(x0, xx0);
    for (double t = DisplayStep; t <= TMax; t += DisplayStep) {
        const double x = motion.position(t);
        ui.ImgGraph1->LineToXY(c, 2, t, x);
        ui.ImgGraph2->LineToXY(c, 2, x, motion.velocity(t));
    }
}
