/*
 * Computes and draws a damped oscillator under a periodic force. The edits write into the
 * parameter fields; viewClick validates those, builds one ForcedMotion and draws it on two views.
 * The time view is redrawn at each display, while response curves accumulate on the frequency view
 * in successive queue colours. TMax and OmMax are kept between displays until NeedScale asks for
 * new ones.
 */
#include "Unit4.h"

#include "forcedmotion.h"
#include "picture.h"

#include <algorithm>

TChild4::TChild4(QWidget *parent) : ForcedCaseWindow(parent)
{
    ui.setupUi(this);
    placeWindow(48, 2, 535, 444);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup4.svg"), ui.ImagePic->size()));
    attachResponseLabel(ui.ImageB_om);
    bindEdit(ui.MEdit, M);
    bindEdit(ui.KEdit, K);
    bindEdit(ui.bEdit, b);
    bindEdit(ui.FEdit, F);
    bindEdit(ui.omEdit, om);
    bindEdit(ui.x0Edit, x0);
    bindEdit(ui.xx0Edit, xx0);
    bindEdit(ui.nEdit, n);
    attachGraphs(ui.ImgGraph1, ui.ImgGraph2);
    // FormCreate sets the font on both graphs, so they must be attached first.
    FormCreate();
}

void TChild4::FormCreate()
{
    M = 1;
    K = 1;
    b = 0.5;
    F = 2;
    om = 4;
    x0 = 0.8;
    xx0 = 0;
    n = 3;
    ColorCaseWindow::FormCreate();
}

void TChild4::viewClick()
{
    if (!CommitActiveEdit())
        return;
    if (!checkMass(M) || !checkStiffness(K) || !checkFrequency(om))
        return;
    const double h = dampingRate(b, M);
    if (!checkUnderdamped(h, naturalFrequency(K, M)))
        return;
    RefillIfExhausted();
    const ForcedMotion motion = dampedForcedMotion(M, K, h, F, om, x0, xx0);
    const double omega1 = motion.free.omega;
    // The estimate raises no fault, so an overlong axis is refused here, before a colour is taken
    // or a window changes.
    if (!checkAxisSteps(NeedScale ? periodsSpanEstimate(std::min(omega1, om), n) : TMax,
                        NeedScale ? omega1 + 2 : OmMax))
        return;
    const TColor c = PopColor();
    if (NeedScale)
        scaleToMotion(motion);

    redrawTimeAxes();
    drawTimeCurve(clFuchsia, 1, [&](double t) { return motion.position(t); });
    drawTimeCurve(clBlue, 1, [&](double t) { return motion.forced.position(t); });
    drawTimeCurve(clGreen, 1, [&](double t) { return motion.free.position(t); });
    drawResponse(c, h);
}

void TChild4::scaleToMotion(const ForcedMotion &motion)
{
    // n periods of the slower of the damped free and the forced oscillation.
    TMax = periodsSpan(std::min(motion.free.omega, om), n);
    ui.ImgGraph1->SetWorld(heightWindow(TMax, dampedHeight(motion)));
    ui.ImgGraph1->DrawAxes();
    OmMax = motion.free.omega + 2;
    ui.ImgGraph2->SetWorld(responseWindow(OmMax, dampedResponseTop(F, K, M, motion.free.h)));
    ui.ImgGraph2->DrawAxes();
    NeedScale = false;
}

void TChild4::drawResponse(TColor c, double h)
{
    TImgGraph *graph = ui.ImgGraph2;
    // The loop starts one step in, so the point at zero frequency is the static deflection.
    graph->MoveToXY(0, staticDeflection(F, M, K));
    for (double w = DisplayStep; w <= OmMax; w += DisplayStep)
        graph->LineToXY(c, 2, w, dampedResponse(F, K, M, h, w));
}
