#include "measurements.h"

#include "checkedmath.h"
#include "extrema.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// The value of a closed form, or nothing where it faults.
std::optional<double> theoryOf(const std::function<double()> &closedForm)
{
    try {
        const double v = closedForm();
        return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    } catch (const ArithmeticFault &) {
        return std::nullopt;
    }
}

Quantity quantity(const char *key, const char *name, std::optional<double> measured,
                  std::optional<double> theory, const char *reason)
{
    return {key, name, measured, theory, measured ? std::string() : std::string(reason)};
}

const std::vector<WorldPoint> &pointsOf(const Curve *c)
{
    static const std::vector<WorldPoint> none;
    return c ? c->points : none;
}

double mean(const std::vector<Extremum> &e, double Extremum::*field)
{
    double sum = 0;
    for (const Extremum &x : e)
        sum += x.*field;
    return sum / double(e.size());
}

// The mean spacing of successive maxima, from two maxima on.
std::optional<double> periodOf(const std::vector<Extremum> &maxima)
{
    if (maxima.size() < 2)
        return std::nullopt;
    return (maxima.back().t - maxima.front().t) / double(maxima.size() - 1);
}

} // namespace

std::optional<double> swingAfter(const std::vector<WorldPoint> &points, double from)
{
    const std::vector<WorldPoint> late = pointsFrom(points, from);
    const std::vector<Extremum> maxima = maximaOf(late), minima = minimaOf(late);
    if (maxima.empty() || minima.empty())
        return std::nullopt;
    return (mean(maxima, &Extremum::x) - mean(minima, &Extremum::x)) / 2;
}

std::vector<Quantity> measureFreeMotion(const Curve *x, const FreeMotion &motion)
{
    const std::vector<Extremum> maxima = maximaOf(pointsOf(x));
    return {
        quantity("T", "Период T", periodOf(maxima), theoryOf([&] { return TwoPi / motion.omega; }),
                 Unsupported::FewPeriods),
        quantity("A", "Амплитуда A", swingAfter(pointsOf(x), 0), std::fabs(motion.A),
                 Unsupported::FewPeriods),
    };
}

std::vector<Quantity> measureDampedMotion(const Curve *x, const FreeMotion &motion)
{
    const std::vector<Extremum> maxima = maximaOf(pointsOf(x));
    const auto T1 = theoryOf([&] { return TwoPi / motion.omega; });

    std::optional<double> delta;
    if (maxima.size() >= 2 && maxima.front().x > 0 && maxima.back().x > 0)
        delta = std::log(maxima.front().x / maxima.back().x) / double(maxima.size() - 1);

    // x'(t) = 0 where omega*t - phi = -atan(h/omega) + k*pi; the first maximum
    // is the stationary point nearest to the measured one.
    std::optional<double> first, firstTheory;
    if (!maxima.empty()) {
        first = maxima.front().x;
        firstTheory = theoryOf([&] {
            const double lag = std::atan(motion.h / motion.omega);
            const double k = std::round((motion.omega * maxima.front().t - motion.phi + lag) /
                                        std::numbers::pi);
            return motion.position((k * std::numbers::pi + motion.phi - lag) / motion.omega);
        });
    }
    return {
        quantity("T1", "Период T1", periodOf(maxima), T1, Unsupported::FewPeriods),
        quantity("delta", "Логарифмический декремент δ", delta,
                 theoryOf([&] { return motion.h * *T1; }), Unsupported::FewPeriods),
        quantity("A", "Первый максимум", first, firstTheory, Unsupported::NoMaximum),
    };
}

std::vector<Quantity> measureForcedPart(const Curve *forced, const ForcedPart &part, double TMax)
{
    return {quantity("B", "Амплитуда вынужденных колебаний B",
                     swingAfter(pointsOf(forced), LateFraction * TMax), std::fabs(part.B),
                     Unsupported::FewPeriods)};
}

std::vector<Quantity> measureResonantGrowth(const Curve *x, double F, double omega0)
{
    const std::vector<Extremum> maxima = maximaOf(pointsOf(x));
    std::optional<double> growth;
    if (maxima.size() >= 2)
        growth = (maxima.back().x - maxima.front().x) / (maxima.back().t - maxima.front().t);
    return {quantity("growth", "Скорость роста огибающей F/(2ω0)", growth,
                     theoryOf([&] { return std::fabs(F) / (2 * omega0); }),
                     Unsupported::FewPeriods)};
}

std::vector<Quantity> measureDampedForced(const Curve *x, const Curve *response,
                                          const ForcedMotion &motion, double F, double K,
                                          double M, double TMax)
{
    const std::optional<Extremum> top = peakOf(pointsOf(response));
    const double h = motion.free.h;
    return {
        quantity("B", "Установившаяся амплитуда B", swingAfter(pointsOf(x), LateFraction * TMax),
                 std::fabs(motion.forced.B), Unsupported::FewPeriods),
        quantity("omega_peak", "Резонансная частота",
                 top ? std::optional<double>(top->t) : std::nullopt,
                 theoryOf([&] { return dampedResponsePeak(F, K, M, h).omega; }),
                 Unsupported::NoCurve),
        quantity("peak", "Высота резонансного пика",
                 top ? std::optional<double>(top->x) : std::nullopt,
                 theoryOf([&] { return dampedResponsePeak(F, K, M, h).height; }),
                 Unsupported::NoCurve),
    };
}

std::vector<Quantity> measureDamper(const Curve *x, const Curve *y, const DamperParameters &p,
                                    double TMax)
{
    const auto steady = [&]() -> std::optional<SteadyAmplitudes> {
        try {
            return damperSteadyAmplitudes(p);
        } catch (const ArithmeticFault &) {
            return std::nullopt;
        }
    }();
    const double from = LateFraction * TMax;
    return {
        quantity("X", "Амплитуда груза X", swingAfter(pointsOf(x), from),
                 steady ? std::optional<double>(steady->X) : std::nullopt, Unsupported::FewPeriods),
        quantity("Y", "Амплитуда гасителя Y", swingAfter(pointsOf(y), from),
                 steady ? std::optional<double>(steady->Y) : std::nullopt, Unsupported::FewPeriods),
    };
}
