/*
 * Converts slider positions to parameter values and back, and finds short decimal texts for them.
 * scaled and unscaled let one interpolation serve linear and logarithmic sliders; textAt compares
 * a candidate text with the neighbours' values, and the snap search measures distance in
 * positions. A logarithmic slider needs a min above zero.
 */
#include "slidermodel.h"

#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The slider's scale: the logarithm where it is logarithmic.
double scaled(const SliderModel &s, double v)
{
    return s.logarithmic ? std::log(v) : v;
}

double unscaled(const SliderModel &s, double u)
{
    return s.logarithmic ? std::exp(u) : u;
}

std::string withDecimals(int decimals, double value)
{
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", decimals);
    std::string text = formatNumber(format, value);
    return text == "-0" ? "0" : text;
}

} // namespace

double SliderModel::valueAt(int position) const
{
    position = std::clamp(position, 0, steps);
    // The ends are returned as stored, so rounding in log and exp cannot move the limits. In
    // between, a logarithmic slider from 0.01 to 100 with 1000 steps gives about 1 at position
    // 500.
    if (position == 0)
        return min;
    if (position == steps)
        return max;
    const double lo = scaled(*this, min);
    const double hi = scaled(*this, max);
    return unscaled(*this, lo + (hi - lo) * position / steps);
}

int SliderModel::nearestPosition(double value) const
{
    // Values at or below min leave before any logarithm is taken, and the negated test sends NaN
    // to position 0 as well.
    if (!(value > min))
        return 0;
    if (!(value < max))
        return steps;
    const double lo = scaled(*this, min);
    const double hi = scaled(*this, max);
    const double p = std::nearbyint((scaled(*this, value) - lo) / (hi - lo) * steps);
    return std::clamp(static_cast<int>(p), 0, steps);
}

std::string SliderModel::textAt(int position) const
{
    position = std::clamp(position, 0, steps);
    const double v = valueAt(position);
    // The half-way points to the neighbours, in the slider's scale.
    const double u = scaled(*this, v);
    // At either end the missing neighbour is replaced by the position's own value, so the text
    // cannot read outside the range. For a linear slider from 0 to 10 with 1000 steps, position
    // 333 is bounded by 3.325 and 3.335: "3" and "3.3" fail, "3.33" is returned.
    const double below = position > 0 ? (u + scaled(*this, valueAt(position - 1))) / 2 : u;
    const double above = position < steps ? (u + scaled(*this, valueAt(position + 1))) / 2 : u;
    for (int decimals = 0; decimals <= 17; ++decimals) {
        const std::string text = withDecimals(decimals, v);
        const std::optional<double> read = parseNumber(text);
        if (!read)
            continue;
        // Few decimals can round a small value to 0, which has no logarithm; the next round tries
        // one decimal more.
        if (logarithmic && !(*read > 0))
            continue;
        const double r = scaled(*this, *read);
        if (r >= below && r <= above)
            return text;
    }
    return exactText(v);
}

const NotableValue *SliderModel::snapTarget(int position, int reach) const
{
    const NotableValue *best = nullptr;
    // Starting one past reach makes a distance of exactly reach count. The strict comparison
    // leaves a tie with the earlier notable, the lower one in an ascending list.
    int distance = reach + 1;
    for (const NotableValue &n : notables) {
        const int d = std::abs(nearestPosition(n.value) - position);
        if (d < distance) {
            distance = d;
            best = &n;
        }
    }
    return best;
}

const NotableValue *SliderModel::nearestNotable(int position) const
{
    // Two positions on the slider are at most steps apart, so this reach excludes no notable.
    return snapTarget(position, steps + 1);
}

std::string notableText(const NotableValue &notable)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3g", notable.value);
    // Reading the rounded text back decides the sign: 0.5 survives and gets "=", while 0.79057
    // becomes 0.791 and gets "≈".
    const bool whole = std::strtod(buf, nullptr) == notable.value;
    return notable.name + (whole ? " = " : " ≈ ") + buf;
}

std::string exactText(double value)
{
    // Seventeen significant digits identify any finite double, so the loop ends with a match for
    // those; the line after it serves values such as NaN that equal nothing.
    for (int digits = 1; digits <= 17; ++digits) {
        char format[16];
        std::snprintf(format, sizeof format, "%%.%dg", digits);
        const std::string text = formatNumber(format, value);
        if (parseNumber(text) == value)
            return text;
    }
    return formatNumber("%.17g", value);
}
