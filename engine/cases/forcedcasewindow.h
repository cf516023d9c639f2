#pragma once
// The windows of forced motion (cases 3 and 4): x(t) with its forced and free
// parts on the left view, redrawn alone on every display, and the
// amplitude-frequency response on the right, one curve per display in the
// colours of the queue.

#include "colorcasewindow.h"
#include "curves.h"
#include "measurements.h"
#include "workguard.h"

class ForcedCaseWindow : public ColorCaseWindow {
public:
    double TMax = 0;  // end of the time axis, set by a rescaling display
    double OmMax = 0; // end of the frequency axis, set by a rescaling display

    // t and x on the left view, ω and |B| on the response.
    AxisNames axisNames(size_t view, TColor) const override
    {
        return view == 0 ? AxisNames{"t", "x"} : AxisNames{"ω", "|B|"};
    }

protected:
    // The clear command draws the axes whether or not the windows are set.
    bool axesOnClear() const override { return true; }

    // The work guard of both axes, the time axis walked in steps of 'timeStep';
    // only the first failing one is reported.
    bool checkAxisSteps(double timeSpan, double timeStep, double frequencySpan)
    {
        return checkTimeSteps(timeSpan, timeStep) && checkFrequencySteps(frequencySpan);
    }

    // ClearGraph and DrawAxes on the x(t) view.
    void redrawTimeAxes()
    {
        ImgGraph1.ClearGraph();
        ImgGraph1.DrawAxes();
    }

    // One curve on the x(t) view: from its value at 0, a point every 'step'
    // (0.1 unless that would alias) up to TMax.
    template <class Position>
    void drawTimeCurve(TColor c, int width, double step, Position x)
    {
        ImgGraph1.MoveToXY(0, x(0.0));
        for (double t = step; t <= TMax; t += step)
            ImgGraph1.LineToXY(c, width, t, x(t));
    }

    // A response without friction, infinite at omega0: from its value at rest,
    // a point every 0.1 up to just below omega0, the pen lifted across the
    // pole, and on from omega0 + 0.1 to OmMax.
    template <class Response>
    void drawPoleResponse(TColor c, double omega0, double atRest, Response R)
    {
        ImgGraph2.MoveToXY(0, atRest);
        double w = DisplayStep;
        for (; w < omega0 - 1e-4 && w < OmMax; w += DisplayStep)
            ImgGraph2.LineToXY(c, 2, w, R(w));
        if (omega0 + DisplayStep < OmMax) {
            w = omega0 + DisplayStep;
            ImgGraph2.MoveToXY(w, R(w));
            w += DisplayStep;
        }
        for (; w <= OmMax; w += DisplayStep)
            ImgGraph2.LineToXY(c, 2, w, R(w));
    }
};
