#include "velocityestimate.h"

#include <cmath>
#include <limits>

std::vector<double> estimateVelocity(const std::vector<double> &t, const std::vector<double> &x, double omega)
{
    const std::size_t n = t.size();
    std::vector<double> v(n, std::numeric_limits<double>::quiet_NaN());
    if (n < 3 || !(omega > 0) || !std::isfinite(omega))
        return v;
    const double delta = 2 * M_PI / omega / 20;
    // back: the last sample at least δ before t[i]; ahead: the first at least
    // δ after. Both only move forward as i does.
    std::size_t back = n, ahead = 1;
    for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t next = back == n ? 0 : back + 1; next < i && t[i] - t[next] >= delta; ++next)
            back = next;
        ahead = std::max(ahead, i + 1);
        while (ahead < n && t[ahead] - t[i] < delta)
            ++ahead;
        if (ahead == n)
            break;
        if (back == n)
            continue;
        const double span = t[ahead] - t[back];
        const double half = omega * span / 2;
        const double attenuation = std::sin(half) / half;
        // Samples sparser than a quarter period tell no velocity.
        if (!(attenuation > 0.5))
            continue;
        v[i] = (x[ahead] - x[back]) / span / attenuation;
    }
    return v;
}
