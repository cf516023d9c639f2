#pragma once
// The windows of unforced motion (cases 1 and 2): x(t) on the left view, the
// phase portrait on the right, both drawn in one colour over n periods.

#include "colorcasewindow.h"
#include "curves.h"
#include "freemotion.h"

class PhaseCaseWindow : public ColorCaseWindow {
public:
    double TMax = 0; // end of the time axis, set by a rescaling display

    // t and x on the left view, x and x′ on the phase portrait.
    AxisNames axisNames(size_t view, TColor) const override;

protected:
    // The display of a motion that passed its checks: the work guard, the
    // colour, the world windows when NeedScale is set, the curves.
    void displayMotion(const FreeMotion &motion, double n, double x0, double xx0);
    // The measurements of a run on its x(t) curve (the case's own quantities).
    virtual std::vector<Quantity> measure(const Curve *x, const FreeMotion &motion) const = 0;

private:
    // TMax, both world windows and their axes from the motion; clears NeedScale.
    void scaleToMotion(const FreeMotion &motion, double n);
    // From the initial state, points every 'step' (0.1 unless that would
    // alias) up to TMax on both views.
    void drawMotion(const FreeMotion &motion, TColor c, double x0, double xx0, double step);
};
