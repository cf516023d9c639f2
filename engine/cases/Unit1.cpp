/*
 * Binds the free oscillator's edits to its fields and, on a display, commits the typed value and
 * checks the parameters before anything is drawn.
 */
#include "Unit1.h"

#include "parametertags.h"

TChild1::TChild1()
{
    bind(TagM, M);
    bind(TagK, K);
    bind(Tagx0, x0);
    bind(Tagxx0, xx0);
    bind(Tagn, n);
    FormCreate();
}

void TChild1::FormCreate()
{
    M = 1;
    K = 1;
    x0 = 3;
    xx0 = 0;
    n = 3;
    ColorCaseWindow::FormCreate();
}

void TChild1::viewClick()
{
    if (!CommitActiveEdit())
        return;
    RefillIfExhausted();
    if (!checkMass(M) || !checkStiffness(K) || !checkInitialConditions(x0, xx0))
        return;
    displayMotion(freeMotion(M, K, x0, xx0), n, x0, xx0);
}
