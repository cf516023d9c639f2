#include "responsepeak.h"

#include "extrema.h"

#include "checkedmath.h"

#include <cmath>

namespace {

// Halvings enough to take a step of 0.1 below 1e-12 of it.
constexpr int MaxHalvings = 45;

} // namespace

std::optional<DrawnPeak> drawnPeak(const std::vector<WorldPoint> &points,
                                   const std::function<double(double)> &response)
{
    if (points.empty())
        return std::nullopt;
    const size_t best = farthestPoint(points);
    DrawnPeak peak{points[best].x, std::fabs(points[best].y), {}};
    if (points.size() < 2)
        return peak;

    // The step of the drawing on either side of the top, and the curve's ends.
    const double lo = points.front().x, hi = points.back().x;
    double step = 0;
    if (best > 0)
        step = points[best].x - points[best - 1].x;
    if (best + 1 < points.size())
        step = std::max(step, points[best + 1].x - points[best].x);

    double place = peak.place, top = peak.height;
    try {
        for (int k = 0; k < MaxHalvings; ++k) {
            step /= 2;
            if (place != 0 && step <= 1e-12 * std::fabs(place))
                break;
            double left = -1, right = -1;
            if (place - step >= lo)
                left = std::fabs(response(place - step));
            if (place + step <= hi)
                right = std::fabs(response(place + step));
            // Rounding has flattened the curve here: the top lies somewhere
            // within this step, and no finer sample can tell where.
            if (left == top || right == top) {
                peak.resolution = step;
                break;
            }
            if (left > top && left >= right)
                place -= step, top = left;
            else if (right > top)
                place += step, top = right;
        }
    } catch (const ArithmeticFault &) {
        peak.resolution = step;
    }
    peak.place = place;
    return peak;
}
