/*
 * Sets up the damped oscillator's parameters and draws its motion once every check has passed.
 */
#include "Unit2.h"

#include "parametertags.h"

TChild2::TChild2()
{
    bind(TagM, M);
    bind(TagK, K);
    bind(Tagb, b);
    bind(Tagx0, x0);
    bind(Tagxx0, xx0);
    bind(Tagn, n);
    FormCreate();
}

void TChild2::FormCreate()
{
    M = 1;
    K = 1;
    b = 0.18;
    x0 = 0.8;
    xx0 = 1.25;
    n = 7;
    ColorCaseWindow::FormCreate();
}

void TChild2::viewClick()
{
    if (!CommitActiveEdit())
        return;
    RefillIfExhausted();
    if (!checkMass(M) || !checkStiffness(K))
        return;
    // M and K are checked first because the damping rate and the natural frequency compared here
    // are computed from them.
    const double h = dampingRate(b, M);
    if (!checkUnderdamped(h, naturalFrequency(K, M)) || !checkInitialConditions(x0, xx0))
        return;
    displayMotion(dampedMotion(M, K, h, x0, xx0), n, x0, xx0);
}
