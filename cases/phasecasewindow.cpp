/*
 * Draws a free motion twice at once, as position over time and as velocity over position.
 * displayMotion takes a colour without refilling the queue, so its caller must first make sure one
 * is left.
 */
#include "phasecasewindow.h"

#include "Imggraph.h"
#include "paintbox.h"
#include "workguard.h"

void PhaseCaseWindow::attachPhaseLabel(TPaintBox *box)
{
    box->OnPaint = PaintBxxPaint;
}

void PhaseCaseWindow::displayMotion(const FreeMotion &motion, double n, double x0, double xx0)
{
    // A refused span returns before a colour is used or the scale changes.
    if (!checkTimeSteps(NeedScale ? periodsSpanEstimate(motion.omega, n) : TMax))
        return;
    const TColor c = PopColor();
    if (NeedScale)
        scaleToMotion(motion, n);
    drawMotion(motion, c, x0, xx0);
}

void PhaseCaseWindow::scaleToMotion(const FreeMotion &motion, double n)
{
    TMax = periodsSpan(motion.omega, n);
    graph1()->SetWorld(timeWindow(TMax, motion.A));
    graph1()->DrawAxes();
    graph2()->SetWorld(phaseWindow(motion));
    graph2()->DrawAxes();
    NeedScale = false;
}

void PhaseCaseWindow::drawMotion(const FreeMotion &motion, TColor c, double x0, double xx0)
{
    // The loop starts at DisplayStep, so the initial state itself is the first point of both
    // curves.
    graph1()->MoveToXY(0, x0);
    graph2()->MoveToXY(x0, xx0);
    for (double t = DisplayStep; t <= TMax; t += DisplayStep) {
        const double x = motion.position(t);
        graph1()->LineToXY(c, 2, t, x);
        graph2()->LineToXY(c, 2, x, motion.velocity(t));
    }
}
