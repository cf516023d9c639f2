/*
 * Adds samples around one peak of a sampled curve when the existing ones fall short of its height.
 * It picks the intervals next to the peak, splits them ever finer in a separate list until a
 * sample comes high enough, and then puts that list in place of the old inner samples.
 */
#include "peakrefinement.h"

#include <algorithm>
#include <cmath>

namespace {

double highest(const std::vector<SamplePoint> &points)
{
    double top = 0;
    for (const SamplePoint &p : points)
        top = std::max(top, std::fabs(p.y));
    return top;
}

} // namespace

void refineAcrossPeak(std::vector<SamplePoint> &points, const std::function<double(double)> &value,
                      double xPeak, double height)
{
    const double enough = (1 - PeakTolerance) * std::fabs(height);
    const double top = highest(points);
    if (points.size() < 2 || !(top < enough))
        return;
    const auto after = std::upper_bound(points.begin(), points.end(), xPeak,
                                        [](double x, const SamplePoint &p) { return x < p.x; });
    // A peak before the first sample or at or beyond the last one has no interval around it.
    if (after == points.begin() || after == points.end())
        return;
    // The interval holding the peak and one on each side of it, for its flanks.
    const size_t lo = size_t(std::max<long>(0, long(after - points.begin()) - 2));
    // With after at index 5 the peak lies between samples 4 and 5, so lo = 3 and hi = 6.
    const size_t hi = std::min(points.size() - 1, size_t(after - points.begin()) + 1);

    std::vector<SamplePoint> refined;
    for (int k = 1; k <= MaxPeakHalvings; ++k) {
        const int pieces = 1 << k;
        // Each pass starts again from the original samples, so the last one alone may call value 3
        // * 4095 times.
        refined.clear();
        double best = top;
        for (size_t i = lo; i < hi; ++i) {
            refined.push_back(points[i]);
            for (int j = 1; j < pieces; ++j) {
                const double x = points[i].x + (points[i + 1].x - points[i].x) * j / pieces;
                refined.push_back({x, value(x)});
                best = std::max(best, std::fabs(refined.back().y));
            }
        }
        if (best >= enough)
            break;
        if (k == MaxPeakHalvings) {
            const auto at = std::upper_bound(refined.begin(), refined.end(), xPeak,
                                             [](double x, const SamplePoint &p) { return x < p.x; });
            // xPeak is not below points[lo].x, so this never lands before refined's first element,
            // which the insertion at the end skips.
            refined.insert(at, {xPeak, value(xPeak)});
        }
    }
    // refined runs from points[lo] up to just before points[hi]: it replaces
    // the samples between those two.
    points.erase(points.begin() + long(lo) + 1, points.begin() + long(hi));
    points.insert(points.begin() + long(lo) + 1, refined.begin() + 1, refined.end());
}
