#include "damperexact.h"

#include "checkedmath.h"

#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 6>, 6>;

Matrix product(const Matrix &a, const Matrix &b)
{
    Matrix c{};
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < 6; ++k)
            if (a[i][k] != 0)
                for (int j = 0; j < 6; ++j)
                    c[i][j] += a[i][k] * b[k][j];
    return c;
}

double norm(const Matrix &a)
{
    double n = 0;
    for (const auto &row : a) {
        double sum = 0;
        for (const double v : row)
            sum += std::fabs(v);
        n = std::max(n, sum);
    }
    return n;
}

// e^(A·d) by scaling and squaring: the Taylor series of A·d/2^s, whose norm
// is at most 1/4, summed to the last digit of a double, then squared s
// times.
Matrix exponential(const Matrix &A, double d)
{
    Matrix B = A;
    const double size = norm(A) * std::fabs(d);
    if (!std::isfinite(size))
        throw ArithmeticFault(ArithmeticFault::Overflow);
    int s = 0;
    if (size > 0.25)
        s = int(std::ceil(std::log2(size / 0.25)));
    const double scale = std::ldexp(d, -s);
    for (auto &row : B)
        for (double &v : row)
            v *= scale;

    Matrix E{}, term{};
    for (int i = 0; i < 6; ++i)
        E[i][i] = term[i][i] = 1;
    for (int n = 1; n <= 30; ++n) {
        term = product(term, B);
        for (auto &row : term)
            for (double &v : row)
                v /= n;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                E[i][j] += term[i][j];
        if (norm(term) <= 1e-18 * norm(E))
            break;
    }
    for (int i = 0; i < s; ++i)
        E = product(E, E);
    return E;
}

// The step lengths of an integrated run are a few values 0.1·2^j, each met
// with the last bits of a sum of doubles: 32 bits of mantissa tell them apart
// and put them together, and the time lost so is far below what a share of
// a percent can show.
double rounded(double d)
{
    int e = 0;
    const double m = std::frexp(d, &e);
    return std::ldexp(std::nearbyint(std::ldexp(m, 32)), e - 32);
}

} // namespace

DamperExactMotion::DamperExactMotion(const DamperParameters &p, const State4 &start)
{
    const double M = p.M, m = p.m;
    if (M == 0 || m == 0)
        throw ArithmeticFault(ArithmeticFault::DivisionByZero);
    // Rows: x, v, y, w, F·cos ωt, F·sin ωt.
    m_A[0][1] = 1;
    m_A[1][0] = -((double)p.K + p.k) / M;
    m_A[1][1] = -(double)p.b / M;
    m_A[1][2] = (double)p.k / M;
    m_A[1][4] = 1 / M;
    m_A[2][3] = 1;
    m_A[3][0] = (double)p.k / m;
    m_A[3][2] = -(double)p.k / m;
    m_A[4][5] = -(double)p.om;
    m_A[5][4] = p.om;
    m_z = {start[0], start[1], start[2], start[3], p.F, 0};
}

const DamperExactMotion::Matrix &DamperExactMotion::propagator(double d)
{
    const auto found = m_propagators.find(d);
    if (found != m_propagators.end())
        return found->second;
    if (m_propagators.size() >= 64)
        m_propagators.clear();
    return m_propagators.emplace(d, exponential(m_A, d)).first->second;
}

State4 DamperExactMotion::at(double t)
{
    if (t > m_t) {
        const double d = rounded(t - m_t);
        const Matrix &E = propagator(d);
        std::array<double, 6> z{};
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                z[i] += E[i][j] * m_z[j];
        m_z = z;
        m_t += d;
    }
    return {toDouble(m_z[0]), toDouble(m_z[1]), toDouble(m_z[2]), toDouble(m_z[3])};
}
