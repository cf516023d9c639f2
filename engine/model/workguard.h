#pragma once
// The bound on the work of one display, so that no input can freeze the program.

// The time and frequency step of the closed-form displays (the double nearest 0.1).
constexpr double DisplayStep = 0.1;

constexpr double MaxAxisSteps = 1e6;

// True when an axis of the given span, walked in steps of 'step', needs at most
// MaxAxisSteps steps. A span that is not a finite number never fits.
inline bool fitsStepBudget(double span, double step)
{
    return span / step <= MaxAxisSteps;
}
