/*
 * Finds peaks, troughs and swings of a sampled curve and refines them between samples. vertex does
 * the refining for the other functions: extremaOf picks the middle samples by a comparison that
 * maximaOf and minimaOf supply, while peakOf and halfSwingWithin look for the extreme sample
 * themselves.
 */
#include "extrema.h"

#include <algorithm>
#include <cmath>

namespace {

// The vertex of the parabola through a, b, c (b the middle sample), kept
// within the span of the three; b itself when they lie on a line.
Extremum vertex(WorldPoint a, WorldPoint b, WorldPoint c)
{
    const double u0 = a.x - b.x, u2 = c.x - b.x;
    const double d0 = a.y - b.y, d2 = c.y - b.y;
    if (u0 == 0 || u2 == 0 || u2 == u0)
        return {b.x, b.y};
    // With u measured from b, the parabola is b.y + p·u + q·u². Points (0, 0), (1, 3), (2, 2) give
    // q = −2, p = 1 and u = 0.25, so the vertex is (1.25, 3.125).
    const double q = (d2 / u2 - d0 / u0) / (u2 - u0);
    if (q == 0 || !std::isfinite(q))
        return {b.x, b.y};
    const double p = d0 / u0 - q * u0;
    // halfSwingWithin may pass a sample on a slope at the window's edge, whose vertex can lie far
    // off; the clamp holds it within the three.
    const double u = std::clamp(-p / (2 * q), std::min(u0, u2), std::max(u0, u2));
    return {b.x + u, b.y + p * u + q * u * u};
}

template <class Above>
std::vector<Extremum> extremaOf(const std::vector<WorldPoint> &p, Above above)
{
    std::vector<Extremum> found;
    // Strict on the left and not on the right, so a flat top 1, 3, 3, 2 counts once. End samples
    // are not tested.
    for (size_t i = 1; i + 1 < p.size(); ++i)
        if (above(p[i].y, p[i - 1].y) && !above(p[i + 1].y, p[i].y))
            found.push_back(vertex(p[i - 1], p[i], p[i + 1]));
    return found;
}

} // namespace

std::vector<Extremum> maximaOf(const std::vector<WorldPoint> &points)
{
    return extremaOf(points, [](double a, double b) { return a > b; });
}

std::vector<Extremum> minimaOf(const std::vector<WorldPoint> &points)
{
    return extremaOf(points, [](double a, double b) { return a < b; });
}

size_t farthestPoint(const std::vector<WorldPoint> &points)
{
    size_t best = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (std::fabs(points[i].y) > std::fabs(points[best].y))
            best = i;
    return best;
}

std::optional<Extremum> peakOf(const std::vector<WorldPoint> &points)
{
    if (points.empty())
        return std::nullopt;
    const size_t best = farthestPoint(points);
    if (best == 0 || best + 1 == points.size())
        return Extremum{points[best].x, std::fabs(points[best].y)};
    // Magnitudes are refined, so a trough of −3 comes back as a positive peak.
    auto magnitude = [&](size_t i) { return WorldPoint{points[i].x, std::fabs(points[i].y)}; };
    return vertex(magnitude(best - 1), magnitude(best), magnitude(best + 1));
}

std::optional<double> halfSwingWithin(const std::vector<WorldPoint> &p, double from, double to)
{
    size_t count = 0;
    std::optional<size_t> high, low;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i].x < from || p[i].x > to)
            continue;
        ++count;
        if (!high || p[i].y > p[*high].y)
            high = i;
        if (!low || p[i].y < p[*low].y)
            low = i;
    }
    if (count < 2)
        return std::nullopt;
    // Neighbours may lie outside [from, to]; only the ends of the whole curve go unrefined. The
    // max and min keep the parabola from shrinking the swing below the samples.
    auto refined = [&](size_t i, bool top) {
        if (i == 0 || i + 1 == p.size())
            return p[i].y;
        const double v = vertex(p[i - 1], p[i], p[i + 1]).x;
        return top ? std::max(v, p[i].y) : std::min(v, p[i].y);
    };
    return (refined(*high, true) - refined(*low, false)) / 2;
}

std::vector<WorldPoint> pointsFrom(const std::vector<WorldPoint> &points, double from)
{
    std::vector<WorldPoint> late;
    std::copy_if(points.begin(), points.end(), std::back_inserter(late),
                 [from](const WorldPoint &p) { return p.x >= from; });
    return late;
}
