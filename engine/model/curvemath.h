#pragma once
// The circular functions of the curves, evaluated once per drawn point.
//
// The angle is formed in extended precision, the function evaluated in double:
// the extended-precision functions cost several times as much (their argument
// reduction dominated a display) for digits that no pixel shows.

#include <cmath>

inline long double cosOf(long double angle)
{
    return std::cos(static_cast<double>(angle));
}

inline long double sinOf(long double angle)
{
    return std::sin(static_cast<double>(angle));
}

// e^(-h*t), exactly 1 without damping.
inline long double decay(double h, double t)
{
    return h == 0 ? 1.0L : std::exp(-(long double)h * t);
}
