/*
 * Draws one free motion on both views and records it with its measurements. The work check comes
 * first, then the colour, the scaling if needed, the curves and the journal entry. Measuring comes
 * last because it reads the curve just drawn, found by its colour.
 */
#include "phasecasewindow.h"

#include "curves.h"
#include "workguard.h"

void PhaseCaseWindow::displayMotion(const FreeMotion &motion, double n, double x0, double xx0)
{
    const double step = displayTimeStep(shortestPeriod(motion.omega));
    // A rescaling display has not set TMax yet, so an estimate is checked instead. Returning here
    // leaves the colour queue and the scale untouched.
    if (!checkTimeSteps(NeedScale ? periodsSpanEstimate(motion.omega, n) : TMax, step))
        return;
    const TColor c = PopColor();
    if (NeedScale)
        scaleToMotion(motion, n);
    drawMotion(motion, c, x0, xx0, step);
    auto law = std::make_shared<MotionLaw>();
    law->free = motion;
    law->x0 = x0;
    law->xx0 = xx0;
    law->TMax = TMax;
    law->friction = motion.h != 0;
    completeLaw(*law);
    RunRecord facts;
    facts.law = std::move(law);
    record(c, measure(lastCurveOf(curvesOf(ImgGraph1), c), motion), {}, std::move(facts));
}

AxisNames PhaseCaseWindow::axisNames(size_t view, TColor) const
{
    return view == 0 ? AxisNames{"t", "x"} : AxisNames{"x", "x′"};
}

void PhaseCaseWindow::scaleToMotion(const FreeMotion &motion, double n)
{
    TMax = periodsSpan(motion.omega, n);
    ImgGraph1.SetFreshWorld(timeWindow(TMax, motion.A));
    ImgGraph1.DrawAxes();
    ImgGraph2.SetFreshWorld(phaseWindow(motion));
    ImgGraph2.DrawAxes();
    NeedScale = false;
}

void PhaseCaseWindow::drawMotion(const FreeMotion &motion, TColor c, double x0, double xx0,
                                 double step)
{
    ImgGraph1.MoveToXY(0, x0);
    ImgGraph2.MoveToXY(x0, xx0);
    // With TMax = 0.25 and a step of 0.1 the points fall at 0.1 and 0.2. A TMax of 0 or less draws
    // no segment, yet the run is still recorded.
    for (double t = step; t <= TMax; t += step) {
        const double x = motion.position(t);
        ImgGraph1.LineToXY(c, 2, t, x);
        ImgGraph2.LineToXY(c, 2, x, motion.velocity(t));
    }
}
