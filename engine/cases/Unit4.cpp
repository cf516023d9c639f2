#include "Unit4.h"

#include "checkedmath.h"
#include "forcedmotion.h"
#include "parametertags.h"
#include "peakrefinement.h"

#include <algorithm>
#include <cmath>

TChild4::TChild4()
{
    bind(TagM, M);
    bind(TagK, K);
    bind(Tagb, b);
    bind(TagF, F);
    bind(Tagom, om);
    bind(Tagx0, x0);
    bind(Tagxx0, xx0);
    bind(Tagn, n);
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
    // Without friction the motion is the undamped one of case 3, and its
    // response has a pole at omega0; with the force at omega0 itself the forced
    // part grows without bound, on top of the free oscillation from x0, xx0.
    const bool frictionless = h == 0;
    const double omega0 = naturalFrequency(K, M);
    const bool resonant = frictionless && om == omega0;
    const ForcedMotion motion = resonant       ? ForcedMotion{{}, freeMotion(M, K, x0, xx0)}
                                : frictionless ? conservativeForcedMotion(M, K, F, om, x0, xx0)
                                               : dampedForcedMotion(M, K, h, F, om, x0, xx0);
    const auto forced = [&](double t) {
        return resonant ? resonantPosition(F, omega0, t) : motion.forced.position(t);
    };
    const double omega1 = motion.free.omega;
    const double step = displayTimeStep(shortestPeriod(omega1, om));
    if (!checkAxisSteps(NeedScale ? periodsSpanEstimate(std::min(omega1, om), n) : TMax, step,
                        NeedScale ? omega1 + 2 : OmMax))
        return;
    const TColor c = PopColor();
    if (NeedScale)
        scaleToMotion(motion, resonant);

    redrawTimeAxes();
    drawTimeCurve(clFuchsia, 1, step, [&](double t) { return motion.free.position(t) + forced(t); });
    drawTimeCurve(clBlue, 1, step, forced);
    drawTimeCurve(clGreen, 1, step, [&](double t) { return motion.free.position(t); });
    if (frictionless)
        drawPoleResponse(c, omega1, std::fabs(staticDeflection(F, M, K)),
                         [&](double w) { return conservativeResponse(F, K, M, w); });
    else
        drawResponse(c, h);

    const std::vector<Curve> motions = curvesOf(ImgGraph1);
    const std::vector<Curve> responses = curvesOf(ImgGraph2);
    auto law = std::make_shared<MotionLaw>();
    law->kind = resonant ? MotionLaw::Kind::Resonant : MotionLaw::Kind::Forced;
    law->free = motion.free;
    law->forced = motion.forced;
    law->F = F;
    law->om = om;
    law->omega0 = omega0;
    law->TMax = TMax;
    law->friction = !frictionless;
    completeLaw(*law);
    RunRecord facts;
    facts.law = std::move(law);
    record(c,
           resonant ? measureResonantForced(lastCurveOf(motions, clBlue),
                                            lastCurveOf(responses, c), F, omega0)
                    : measureDampedForced(lastCurveOf(motions, clFuchsia),
                                          lastCurveOf(responses, c), motion, F, K, M, TMax, OmMax),
           {}, std::move(facts));
}

void TChild4::scaleToMotion(const ForcedMotion &motion, bool resonant)
{
    // n periods of the slower of the damped free and the forced oscillation.
    TMax = periodsSpan(std::min(motion.free.omega, om), n);
    // At resonance the forced part's envelope reaches |F|·TMax/(2·omega0) at the end.
    ImgGraph1.SetFreshWorld(heightWindow(
        TMax, resonant ? std::fabs(motion.free.A) +
                             std::fabs(resonantHeight(F, TMax, motion.free.omega))
                       : forcedHeight(motion)));
    ImgGraph1.DrawAxes();
    OmMax = motion.free.omega + 2;
    ImgGraph2.SetFreshWorld(responseWindow(OmMax, responseTop(motion.free.h)));
    ImgGraph2.DrawAxes();
    NeedScale = false;
}

double TChild4::responseTop(double h) const
{
    // Without friction, case 3's rule: the response a step past the pole.
    if (h == 0)
        return conservativeResponse(F, K, M, naturalFrequency(K, M) + DisplayStep);
    // The formula's top falls below the true peak as K/M grows: the peak would be cut off.
    const double top = dampedResponseTop(std::fabs(F), K, M, h);
    const double peak = dampedResponsePeak(F, K, M, h).height;
    return std::fabs(top) < peak ? std::copysign(peak, top) : top;
}

void TChild4::drawResponse(TColor c, double h)
{
    auto R = [&](double w) { return dampedAmplitude(F, K, M, h, w); };
    std::vector<SamplePoint> points{{0, std::fabs(staticDeflection(F, M, K))}};
    auto draw = [&] {
        ImgGraph2.MoveToXY(points.front().x, points.front().y);
        for (size_t i = 1; i < points.size(); ++i)
            ImgGraph2.LineToXY(c, 2, points[i].x, points[i].y);
    };
    try {
        for (double w = DisplayStep; w <= OmMax; w += DisplayStep)
            points.push_back({w, R(w)});
        const ResponsePeak peak = dampedResponsePeak(F, K, M, h);
        if (peak.omega > 0)
            refineAcrossPeak(points, R, peak.omega, peak.height);
    } catch (const ArithmeticFault &) {
        // Drawn up to the fault, as every other curve.
        draw();
        throw;
    }
    draw();
}
