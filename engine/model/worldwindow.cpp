#include "worldwindow.h"

#include "checkedmath.h"

#include <cmath>

std::int64_t roundToEven(long double v)
{
    // A display rounds two coordinates per point, and where long double is done
    // in software (the page) that rounding cost more than the point: round the
    // nearest double instead. Below 2^51 every half-integer is a double, so v
    // and its double lie on the same side of each; only a double that is a half
    // itself needs v to break the tie.
    const double d = static_cast<double>(v);
    if (std::fabs(d) < 0x1p51) {
        // rint rounds in the current mode, to the nearest with halves to even:
        // no switch of the rounding mode as a cast needs, and no saving of the
        // floating-point environment as nearbyint does.
        const double r = std::rint(d);
        if (std::fabs(d - r) != 0.5 || v == d)
            return static_cast<std::int64_t>(r);
        return static_cast<std::int64_t>(v < d ? d - 0.5 : d + 0.5);
    }
    return std::llrint(v);
}

std::int64_t roundPixel(long double v)
{
    if (std::isnan(v))
        throw ArithmeticFault(ArithmeticFault::InvalidOperation);
    if (v > PixelLimit)
        return PixelLimit;
    if (v < -PixelLimit)
        return -PixelLimit;
    return roundToEven(v);
}

PixelMapping pixelMapping(const WorldWindow &w, int width, int height)
{
    return {w, width, height, quotient(width - 2 * GraphMargin, (long double)w.XMax - w.XMin),
            quotient(height - 2 * GraphMargin, (long double)w.YMax - w.YMin)};
}

PixelPoint PixelMapping::operator()(double x, double y) const
{
    return {roundPixel(sx * ((long double)x - world.XMin)) + GraphMargin,
            roundPixel(sy * ((long double)world.YMax - y)) + GraphMargin};
}

PixelPoint worldToPixel(const WorldWindow &w, int width, int height, double x, double y)
{
    return pixelMapping(w, width, height)(x, y);
}

void scaleAxis(WorldWindow &w, char axis, double factor)
{
    if (!(factor > 0))
        return;
    // Both products are formed before either bound changes, so an overflow
    // leaves the window as it was.
    if (axis == 'H') {
        const double lo = toDouble((long double)w.XMin * factor);
        const double hi = toDouble((long double)w.XMax * factor);
        w.XMin = lo;
        w.XMax = hi;
    } else if (axis == 'V') {
        const double lo = toDouble((long double)w.YMin * factor);
        const double hi = toDouble((long double)w.YMax * factor);
        w.YMin = lo;
        w.YMax = hi;
    }
}
