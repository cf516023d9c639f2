#pragma once
// TChild3: the periodically forced conservative oscillator
// x'' + (K/M)*x = F*cos(om*t), with its resonance when om equals sqrt(K/M).

#include "forcedcasewindow.h"

struct ForcedMotion;

class TChild3 : public ForcedCaseWindow {
public:
    TChild3();
    int number() const override { return 3; }

    void viewClick() override;

    double M = 0;
    double K = 0;
    double x0 = 0;
    double xx0 = 0;
    double n = 0;
    double F = 0;
    double om = 0;

private:
    void FormCreate();
    void scaleToMotion(double omega0, bool resonant, const ForcedMotion &motion);
    void drawResponse(TColor c, double omega0);
};
