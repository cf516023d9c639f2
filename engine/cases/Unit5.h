#pragma once
// TChild5: the load with a linear resonant dynamic damper, integrated step by
// step with the adaptive Kutta–Merson method; x(t) of the load in navy and y(t)
// of the damper in red on one view, erased at every display.

#include "casewindow.h"
#include "dampermodel.h"
#include "trajectory.h"

#include <memory>

// How many steps one display (or preview) may integrate, by face. Each stored
// step keeps its state with its derivatives (72 bytes) and four drawing calls
// (96 bytes). The desktop's million takes about 1.5 s and 170 MB at most; the
// page's budget keeps a display within about 2 s on a slow machine
// (bench/RESULTS.md) and 4.2 MB.
inline constexpr int DesktopStepBudget = 1'000'000;
inline constexpr int PageStepBudget = 25'000;

class TChild5 : public CaseWindow, public DamperParameters {
public:
    TChild5();
    int number() const override { return 5; }

    TImgGraph ImgGraph1{497, 202};

    void viewClick() override;
    void clearClick() override; // "Очистить": the view only
    void masClick() override;
    void IncMasClick();
    void DecMasClick();
    std::vector<TImgGraph *> views() override { return {&ImgGraph1}; }
    // t on both; x for the load (navy), y for the damper (red).
    AxisNames axisNames(size_t, TColor colour) const override
    {
        return {"t", colour == clRed ? "y" : "x"};
    }

    // One integration step with the given local error tolerance and this
    // window's equations.
    double Runge(State4 &s, double &h, double t, double tolerance) const;

    // M, K, b, F, om, m, k come with DamperParameters.
    double x0 = 0;
    double xx0 = 0;
    double n = 0;
    double y0 = 0;
    double yy0 = 0;
    double TMax = 0;  // end of the time axis, set by a rescaling display
    double Eps = 0;   // local error tolerance of the integrator, for amplitudes of 1 and more
    RightHandSides Deriv;

    // A display stops after this many steps, so that no input can freeze it.
    int maxSteps = DesktopStepBudget;
    // The page's budget of steps is smaller, with its own message.
    void setWorkBudget(WorkBudget budget) override;

protected:
    void dispatch(Command command) override;

private:
    void FormCreate();
    // m > 0 and k >= 0, or their message.
    bool checkDamper();
    // Steps from the initial state up to TMax, drawing both positions; false
    // when the step budget ran out first.
    bool integrate(double h, double tolerance);
    // Keeps the state at the end of a step, with its derivative, for the run's record.
    void keepNode(double t, const State4 &s);
    // Measures this display, the only one the view shows, on its interpolated motion.
    void recordRun(bool completed);

    // The refusal of a display that ran out of steps, in the budget's words.
    std::string tooManyStepsText() const;

    std::shared_ptr<Trajectory> m_motion; // the steps of the display running now
    // The same equations as Deriv, for the derivatives kept at the steps:
    // Deriv serves Runge alone, so its calls stay those of the integration.
    const RightHandSides m_rates = damperEquations(this);
};

// The tolerance of a display whose amplitude estimate is A: Eps*min(1, |A|),
// so that a small motion is integrated as finely, relative to its size, as a
// motion of 1. A zero estimate gives nothing to scale by, and Eps stays.
double stepTolerance(double Eps, double A);
