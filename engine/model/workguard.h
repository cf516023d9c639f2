#pragma once
// The bound on the work of one display, so that no input can freeze the program,
// and the time step of the closed-form displays.

#include <cmath>

// The time and frequency step of the closed-form displays (the double nearest 0.1).
constexpr double DisplayStep = 0.1;

constexpr double MaxAxisSteps = 1e6;

// The page emulates extended precision and runs the closed forms several
// times slower: its axes hold a tenth of the desktop's steps.
constexpr double PageAxisSteps = 1e5;

// A time curve drawn with fewer points a period than this would alias.
constexpr double StepsPerPeriod = 12;

// True when an axis of the given span, walked in steps of 'step', needs at most
// 'limit' steps. A span that is not a finite number never fits.
inline bool fitsStepBudget(double span, double step, double limit = MaxAxisSteps)
{
    return span / step <= limit;
}

// The time step of a display whose fastest oscillation has the given period:
// 0.1/2^k for the smallest k that puts at least StepsPerPeriod steps in a
// period, so a fast motion is drawn as it is and not as a slow alias of it.
// 0.1 itself whenever a period already spans that many steps.
inline double displayTimeStep(double period)
{
    double step = DisplayStep;
    if (!(period > 0) || !std::isfinite(period))
        return step;
    // Halving 0.1 is exact, so the accumulated sum stays the same rule; the
    // bound keeps the step a normal number (the work guard refuses it long before).
    for (int k = 0; k < 960 && period / step < StepsPerPeriod; ++k)
        step /= 2;
    return step;
}

// The shortest period among circular frequencies (those not above 0 ignored).
inline double shortestPeriod(double omega1, double omega2 = 0)
{
    const double fastest = std::fmax(omega1, omega2);
    return fastest > 0 ? 2 * 3.14159265358979323846 / fastest : 0;
}
