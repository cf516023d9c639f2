/*
 * Keeps the free oscillator's parameters and supplies the measurements taken from its drawn curve.
 */
#pragma once
// TChild1: the autonomous conservative linear oscillator M*x'' + K*x = 0.

#include "measurements.h"
#include "phasecasewindow.h"

class TChild1 : public PhaseCaseWindow {
public:
    TChild1();
    int number() const override { return 1; }

    void viewClick() override;

    // These zeros last only until the constructor calls FormCreate, which sets the starting
    // values.
    double M = 0;
    double K = 0;
    double x0 = 0;
    double xx0 = 0;
    double n = 0;

protected:
    std::vector<Quantity> measure(const Curve *x, const FreeMotion &motion) const override
    {
        return measureFreeMotion(x, motion);
    }

private:
    void FormCreate();
};
