#pragma once
// The small steps every case's measurements share: a quantity with its reason,
// a closed form that may fault, a share in percent, and a note given only
// where the measurement is off.

#include "checkedmath.h"
#include "journal.h"
#include "numbertext.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

// A measurement further than this from the theory gets a note saying why.
inline constexpr double NotedDifference = 0.02;

namespace QuantityMaking {

// The value of a closed form, or nothing where it faults.
inline std::optional<double> theoryOf(const std::function<double()> &closedForm)
{
    try {
        const double v = closedForm();
        return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    } catch (const ArithmeticFault &) {
        return std::nullopt;
    }
}

inline Quantity quantity(const char *key, const char *name, std::optional<double> measured,
                         std::optional<double> theory, const char *reason)
{
    return {key, name, measured, theory, measured ? std::string() : std::string(reason), {}, {}};
}

// "24 %", "0.5 %".
inline std::string percent(double fraction)
{
    const double p = std::fabs(fraction) * 100;
    return formatNumber(p >= 10 ? "%.0f %%" : "%.1f %%", p);
}

// Gives the note when the measurement is further than NotedDifference from the theory.
inline void noteIfOff(Quantity &q, const std::string &note)
{
    const auto d = q.difference();
    if (d && std::fabs(*d) > NotedDifference)
        q.note = note;
}

} // namespace QuantityMaking
