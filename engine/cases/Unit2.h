#pragma once
// TChild2: the damped harmonic oscillator M*x'' + b*x' + K*x = 0, drawn only
// while it oscillates (damping below the critical one).

#include "measurements.h"
#include "phasecasewindow.h"

class TChild2 : public PhaseCaseWindow {
public:
    TChild2();
    int number() const override { return 2; }

    void viewClick() override;

    double M = 0;
    double K = 0;
    double b = 0;
    double x0 = 0;
    double xx0 = 0;
    double n = 0;

protected:
    std::vector<Quantity> measure(const Curve *x, const FreeMotion &motion) const override
    {
        return measureDampedMotion(x, motion);
    }

private:
    void FormCreate();
};
