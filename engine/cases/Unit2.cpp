#include "Unit2.h"

TChild2::TChild2()
{
    bind(1, M);
    bind(2, K);
    bind(6, b);
    bind(3, x0);
    bind(4, xx0);
    bind(5, n);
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
    const double h = dampingRate(b, M);
    if (!checkUnderdamped(h, naturalFrequency(K, M)) || !checkInitialConditions(x0, xx0))
        return;
    displayMotion(dampedMotion(M, K, h, x0, xx0), n, x0, xx0);
}
