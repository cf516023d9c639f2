/*
 * Draws an undamped oscillator under a periodic force: its motion over time on one view, its
 * response against frequency on the other. A display commits the typed value, checks the input and
 * the axes, rescales if NeedScale is set, draws both views, then measures a drawn curve and
 * records it with the motion's law. TMax and OmMax persist between displays, so without a rescale
 * new curves keep the old axes.
 */
#include "Unit3.h"

#include "forcedmotion.h"
#include "parametertags.h"

#include <algorithm>
#include <cmath>

TChild3::TChild3()
{
    bind(TagM, M);
    bind(TagK, K);
    bind(TagF, F);
    bind(Tagom, om);
    bind(Tagx0, x0);
    bind(Tagxx0, xx0);
    bind(Tagn, n);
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
    // The comparison is exact: M = 1 and K = 4 give omega0 = 2, so om = 2 is resonant and the
    // starting value 3 is not.
    const bool resonant = omega0 == om;
    const ForcedMotion motion =
        resonant ? ForcedMotion{} : conservativeForcedMotion(M, K, F, om, x0, xx0);
    const double step = displayTimeStep(shortestPeriod(omega0, om));
    // Tests the axes this display would use, the estimated new ones or the kept ones, before a
    // colour is popped or the scale changes, so a refusal leaves both as they were.
    if (!checkAxisSteps(NeedScale ? periodsSpanEstimate(std::min(omega0, om), n) : TMax, step,
                        NeedScale ? omega0 + 2 : OmMax))
        return;
    const TColor c = PopColor();
    if (NeedScale)
        scaleToMotion(omega0, resonant, motion);

    redrawTimeAxes();
    if (resonant) {
        drawTimeCurve(clFuchsia, 2, step, [&](double t) { return resonantPosition(F, omega0, t); });
    } else {
        drawTimeCurve(clFuchsia, 2, step, [&](double t) { return motion.position(t); });
        drawTimeCurve(clBlue, 1, step, [&](double t) { return motion.forced.position(t); });
        drawTimeCurve(clGreen, 1, step, [&](double t) { return motion.free.position(t); });
    }
    drawResponse(c, omega0);

    const std::vector<Curve> drawn = curvesOf(ImgGraph1);
    // At resonance the motion starts from rest whatever x0 and xx0 say.
    RunRecord facts;
    if (resonant)
        facts.unused = {"x0", "xx0"};
    auto law = std::make_shared<MotionLaw>();
    law->kind = resonant ? MotionLaw::Kind::Resonant : MotionLaw::Kind::Forced;
    law->free = motion.free;
    law->forced = motion.forced;
    law->F = F;
    law->om = om;
    law->omega0 = omega0;
    law->TMax = TMax;
    completeLaw(*law);
    facts.law = std::move(law);
    record(c,
           resonant ? measureResonantGrowth(lastCurveOf(drawn, clFuchsia), F, omega0)
                    : measureForcedPart(lastCurveOf(drawn, clBlue), motion.forced, TMax),
           {}, std::move(facts));
}

void TChild3::scaleToMotion(double omega0, bool resonant, const ForcedMotion &motion)
{
    // n periods of the slower of the free and the forced oscillation.
    TMax = periodsSpan(std::min(omega0, om), n);
    // TMax has to be set before this call: it gives the window's width and, at resonance, its
    // height too.
    ImgGraph1.SetFreshWorld(heightWindow(
        TMax, resonant ? resonantHeight(F, TMax, omega0) : forcedHeight(motion)));
    ImgGraph1.DrawAxes();
    OmMax = omega0 + 2;
    // Topped by the response at the first point drawn past the resonance.
    ImgGraph2.SetFreshWorld(
        responseWindow(OmMax, conservativeResponse(F, K, M, omega0 + DisplayStep)));
    ImgGraph2.DrawAxes();
    NeedScale = false;
}

void TChild3::drawResponse(TColor c, double omega0)
{
    drawPoleResponse(c, omega0, std::fabs(staticDeflection(F, M, K)),
                     [&](double w) { return conservativeResponse(F, K, M, w); });
}
