#include "kuttamerson.h"

#include "checkedmath.h"

#include <cmath>

namespace {

using Stages = double[5][4];

// One attempt: the five stages, each stored already multiplied by h/3.
void computeStages(Stages &K, const State4 &s, double h, double t, const RightHandSides &f)
{
    auto stage = [&](int j, double time, auto argument) {
        double a[4];
        for (int i = 0; i < 4; ++i)
            a[i] = argument(i);
        for (int i = 0; i < 4; ++i)
            K[j][i] = f[i](time, a[0], a[1], a[2], a[3]) * h / 3;
    };
    stage(0, t, [&](int i) { return s[i]; });
    stage(1, t + h / 3, [&](int i) { return s[i] + K[0][i]; });
    stage(2, t + h / 3, [&](int i) { return s[i] + K[0][i] / 2 + K[1][i] / 2; });
    stage(3, t + h / 2, [&](int i) { return s[i] + 3 * K[0][i] / 8 + 9 * K[2][i] / 8; });
    stage(4, t + h, [&](int i) { return s[i] + 3 * K[0][i] / 2 - 9 * K[2][i] / 2 + 6 * K[3][i]; });
}

enum class Verdict { Accept, AcceptNoDoubling, Reject };

// The error test, component by component; the first failing one ends it.
Verdict testError(const Stages &K, double Eps)
{
    Verdict verdict = Verdict::Accept;
    for (int i = 0; i < 4; ++i) {
        const double e = std::fabs(K[0][i] - 9 * K[2][i] / 2 + 4 * K[3][i] - K[4][i] / 2);
        // Written so that an error that is not a number fails.
        if (!(e <= 5 * Eps))
            return Verdict::Reject;
        if (!(e < 5 * Eps / 32))
            verdict = Verdict::AcceptNoDoubling;
    }
    return verdict;
}

} // namespace

double Runge(State4 &s, double &h, double t, double Eps, const RightHandSides &Deriv)
{
    bool mayDouble = true;
    Stages K;
    for (;;) {
        computeStages(K, s, h, t, Deriv);
        const Verdict verdict = testError(K, Eps);
        if (verdict == Verdict::Accept)
            break;
        mayDouble = false;
        if (verdict == Verdict::AcceptNoDoubling)
            break;
        // Error too big: halve the step and try again from the same state,
        // unless the step is already at the floor, where it is taken anyway.
        if (h <= MinStep)
            break;
        h /= 2;
    }

    const double used = h;
    if (mayDouble)
        h *= 2;
    for (int i = 0; i < 4; ++i)
        s[i] = toDouble(s[i] + (K[0][i] + 4.0L * K[3][i] + K[4][i]) / 2);
    return used;
}
