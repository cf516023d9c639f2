/*
 * Runs the window of an undamped oscillator under a harmonic force, drawing motion against time on
 * one graph and response against force frequency on the other. A view command validates the input,
 * picks the resonant or the ordinary solution, and rescales both graphs if NeedScale is set. TMax
 * and OmMax outlive the command, so later displays draw into the windows set by the last
 * rescaling.
 */
#include "Unit3.h"

#include "forcedmotion.h"
#include "picture.h"

#include <algorithm>

TChild3::TChild3(QWidget *parent) : ForcedCaseWindow(parent)
{
    ui.setupUi(this);
    placeWindow(42, 6, 538, 420);
    ui.ImagePic->setPixmap(svgPicture(QStringLiteral(":/setup3.svg"), ui.ImagePic->size()));
    attachResponseLabel(ui.ImageB_om);
    bindEdit(ui.MEdit, M);
    bindEdit(ui.KEdit, K);
    bindEdit(ui.FEdit, F);
    bindEdit(ui.omEdit, om);
    bindEdit(ui.x0Edit, x0);
    bindEdit(ui.xx0Edit, xx0);
    bindEdit(ui.nEdit, n);
    attachGraphs(ui.ImgGraph1, ui.ImgGraph2);
    FormCreate();
}

void TChild3::FormCreate()
{
    M = 1;
    K = 4;
    F = 2.5;
    om = 3;
    x0 = 0.3;
    xx0 = 0.2;
    n = 3;
    ColorCaseWindow::FormCreate();
}

void TChild3::viewClick()
{
    if (!CommitActiveEdit())
        return;
    if (!checkMass(M) || !checkStiffness(K) || !checkFrequency(om))
        return;
    RefillIfExhausted();
    const double omega0 = naturalFrequency(K, M);
    // An exact comparison: M = 1, K = 4, om = 2 is resonant, while om = 2.001 takes the ordinary
    // solution. The latter is not computed at resonance, where its amplitude has no finite value.
    const bool resonant = omega0 == om;
    const ForcedMotion motion =
        resonant ? ForcedMotion{} : conservativeForcedMotion(M, K, F, om, x0, xx0);
    // Checked before a colour is popped, so a refused display uses none up. Without rescaling, the
    // limits kept from the earlier scaling are what will be drawn.
    if (!checkAxisSteps(NeedScale ? periodsSpanEstimate(std::min(omega0, om), n) : TMax,
                        NeedScale ? omega0 + 2 : OmMax))
        return;
    const TColor c = PopColor();
    if (NeedScale)
        scaleToMotion(omega0, resonant, motion);

    redrawTimeAxes();
    if (resonant) {
        drawTimeCurve(clFuchsia, 2, [&](double t) { return resonantPosition(F, omega0, t); });
    } else {
        drawTimeCurve(clFuchsia, 2, [&](double t) { return motion.position(t); });
        drawTimeCurve(clBlue, 1, [&](double t) { return motion.forced.position(t); });
        drawTimeCurve(clGreen, 1, [&](double t) { return motion.free.position(t); });
    }
    drawResponse(c, omega0);
}

// With the defaults ω0 = 2 and om = 3, the slower is 2, so three periods give TMax = 3π ≈ 9.42,
// and OmMax becomes 4.
void TChild3::scaleToMotion(double omega0, bool resonant, const ForcedMotion &motion)
{
    // n periods of the slower of the free and the forced oscillation.
    TMax = periodsSpan(std::min(omega0, om), n);
    ui.ImgGraph1->SetWorld(heightWindow(
        TMax, resonant ? resonantHeight(F, TMax, omega0) : conservativeHeight(motion)));
    ui.ImgGraph1->DrawAxes();
    OmMax = omega0 + 2;
    // Topped by the response at the first point drawn past the resonance.
    ui.ImgGraph2->SetWorld(
        responseWindow(OmMax, conservativeResponse(F, K, M, omega0 + DisplayStep)));
    ui.ImgGraph2->DrawAxes();
    NeedScale = false;
}

void TChild3::drawResponse(TColor c, double omega0)
{
    auto R = [&](double w) { return conservativeResponse(F, K, M, w); };
    TImgGraph *graph = ui.ImgGraph2;
    graph->MoveToXY(0, std::fabs(staticDeflection(F, M, K)));
    double w = DisplayStep;
    // The 1e-4 margin stops a w that rounding has left just short of ω0 from being drawn as a huge
    // peak. The OmMax test matters when a kept window ends below the new ω0.
    for (; w < omega0 - 1e-4 && w < OmMax; w += DisplayStep)
        graph->LineToXY(c, 2, w, R(w));
    // The pen is lifted across the resonance, which the response cannot reach.
    if (omega0 + DisplayStep < OmMax) {
        w = omega0 + DisplayStep;
        graph->MoveToXY(w, R(w));
        // The pen already stands at this point, so the curve goes on from the next one.
        w += DisplayStep;
    }
    for (; w <= OmMax; w += DisplayStep)
        graph->LineToXY(c, 2, w, R(w));
}
