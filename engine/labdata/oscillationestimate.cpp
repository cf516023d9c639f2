#include "oscillationestimate.h"

#include <algorithm>
#include <cmath>

namespace {

// The least-squares slope of y over x.
double slope(const std::vector<double> &x, const std::vector<double> &y)
{
    const double n = double(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

// The standard deviation of white noise on y, from the median of |Δ²y|
// (Δ²y of noise has variance 6σ²), over at most 20 000 of them.
double noiseLevel(const std::vector<double> &y)
{
    const size_t stride = std::max<size_t>(1, y.size() / 20000);
    std::vector<double> d;
    for (size_t i = 1; i + 1 < y.size(); i += stride)
        d.push_back(std::abs(y[i + 1] - 2 * y[i] + y[i - 1]));
    if (d.empty())
        return 0;
    std::nth_element(d.begin(), d.begin() + long(d.size() / 2), d.end());
    return d[d.size() / 2] / (0.6745 * std::sqrt(6.0));
}

} // namespace

OscillationEstimate estimateOscillation(const std::vector<double> &t, const std::vector<double> &y)
{
    OscillationEstimate e;
    const size_t n = y.size();
    if (n < 4)
        return e;
    double sum = 0;
    for (double v : y)
        sum += v;
    e.mean = sum / double(n);
    double peak = 0;
    for (double v : y)
        peak = std::max(peak, std::abs(v - e.mean));
    if (!(peak > 0))
        return e;
    // A crossing counts once the signal has left a band about the mean, so
    // noise near the mean makes no extra crossings: three times the noise,
    // read from the second differences (which a smooth curve keeps small).
    const double band = std::clamp(3 * noiseLevel(y), 0.01 * peak, 0.3 * peak);
    // Each time the signal leaves the band on the other side: a crossing, and
    // the extreme of the half-cycle it ends.
    struct Crossing {
        double t;
        int side;
        double extreme, extremeTime;
    };
    std::vector<Crossing> crossings;
    int state = 0;
    double extreme = 0, extremeTime = 0;
    for (size_t i = 0; i < n; ++i) {
        const double v = y[i] - e.mean;
        const int side = v > band ? 1 : v < -band ? -1 : 0;
        if (side != 0 && side != state) {
            if (state != 0)
                crossings.push_back({t[i], side, extreme, extremeTime});
            state = side;
            extreme = 0;
        }
        if (state != 0 && std::abs(v) > extreme) {
            extreme = std::abs(v);
            extremeTime = t[i];
        }
    }
    // Once a record has decayed into its noise, the noise alone leaves the
    // band now and then: only half-cycles that stand well above it count.
    std::vector<double> ups, downs, extremeTimes, extremes;
    for (const Crossing &c : crossings) {
        if (c.extreme < 2 * band)
            break;
        (c.side > 0 ? ups : downs).push_back(c.t);
        extremes.push_back(c.extreme);
        extremeTimes.push_back(c.extremeTime);
    }
    e.halfCycles = int(extremes.size());
    double periods = 0, span = 0;
    for (const std::vector<double> *c : {&ups, &downs})
        if (c->size() >= 2) {
            periods += double(c->size() - 1);
            span += c->back() - c->front();
        }
    if (periods == 0 || !(span > 0))
        return e;
    e.omega = 2 * M_PI * periods / span;
    // The first half-cycle may start inside the record, the last is cut by its
    // end: the decrement is read from the whole ones between them.
    if (extremes.size() >= 3) {
        std::vector<double> times(extremeTimes.begin() + 1, extremeTimes.end());
        std::vector<double> logs;
        for (size_t k = 1; k < extremes.size(); ++k)
            logs.push_back(std::log(extremes[k]));
        e.h = std::clamp(-slope(times, logs), -0.5 * e.omega, 0.5 * e.omega);
    }
    return e;
}
