/*
 * Wraps division, square root and narrowing to double so that each returns a finite value or
 * throws an ArithmeticFault of the matching kind.
 */
#include "checkedmath.h"

#include <cfloat>
#include <cmath>

ArithmeticFault::ArithmeticFault(Kind kind)
    : std::runtime_error(kind == DivisionByZero     ? "division by zero"
                         : kind == InvalidOperation ? "invalid operation"
                                                    : "overflow"),
      m_kind(kind)
{
}

long double quotient(long double a, long double b)
{
    if (b == 0)
        throw ArithmeticFault(a == 0 || std::isnan(a) ? ArithmeticFault::InvalidOperation
                                                      : ArithmeticFault::DivisionByZero);
    const long double q = a / b;
    if (std::isnan(q))
        throw ArithmeticFault(ArithmeticFault::InvalidOperation);
    // An infinite a over a finite b also ends here, as an overflow.
    if (std::isinf(q))
        throw ArithmeticFault(ArithmeticFault::Overflow);
    return q;
}

long double root(long double x)
{
    // Negated so that a NaN, which fails every comparison, is rejected along with negatives.
    if (!(x >= 0))
        throw ArithmeticFault(ArithmeticFault::InvalidOperation);
    if (std::isinf(x))
        throw ArithmeticFault(ArithmeticFault::Overflow);
    return std::sqrt(x);
}

double toDouble(long double x)
{
    // Must precede the range test: a NaN would enter that branch, fail isinf and be returned.
    if (std::isnan(x))
        throw ArithmeticFault(ArithmeticFault::InvalidOperation);
    if (!(std::fabs(x) <= DBL_MAX)) {
        // Rounding to the nearest double may still land on DBL_MAX.
        if (std::isinf(static_cast<double>(x)))
            throw ArithmeticFault(ArithmeticFault::Overflow);
    }
    return static_cast<double>(x);
}
