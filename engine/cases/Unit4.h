#pragma once
// TChild4: the periodically forced damped oscillator
// x'' + (b/M)*x' + (K/M)*x = F*cos(om*t), drawn only below critical damping.

#include "forcedcasewindow.h"

struct ForcedMotion;

class TChild4 : public ForcedCaseWindow {
public:
    TChild4();
    int number() const override { return 4; }

    void viewClick() override;

    double M = 0;
    double K = 0;
    double x0 = 0;
    double xx0 = 0;
    double n = 0;
    double b = 0;
    double F = 0;
    double om = 0;

private:
    void FormCreate();
    void scaleToMotion(const ForcedMotion &motion, bool resonant);
    // The top of the response's window for the damping rate h.
    double responseTop(double h) const;
    void drawResponse(TColor c, double h);
};
