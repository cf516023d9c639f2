#include "measurements.h"

#include "checkedmath.h"
#include "extrema.h"
#include "numbertext.h"

#include <algorithm>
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
    return {key, name, measured, theory, measured ? std::string() : std::string(reason), {}};
}

// The reason of a curve measured on 'curve': nothing drawn, or the curve's own.
const char *reasonOn(const Curve *curve, const char *own)
{
    return curve ? own : Unsupported::NoCurve;
}

// "24 %", "0.5 %".
std::string percent(double fraction)
{
    const double p = std::fabs(fraction) * 100;
    return formatNumber(p >= 10 ? "%.0f %%" : "%.1f %%", p);
}

// Gives the note when the measurement is further than NotedDifference from the theory.
void noteIfOff(Quantity &q, const std::string &note)
{
    const auto d = q.difference();
    if (d && std::fabs(*d) > NotedDifference)
        q.note = note;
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
                 reasonOn(x, Unsupported::FewMaxima)),
        quantity("A", "Амплитуда A", swingAfter(pointsOf(x), 0), std::fabs(motion.A),
                 reasonOn(x, Unsupported::NoSwingOnCurve)),
    };
}

std::vector<Quantity> measureDampedMotion(const Curve *x, const FreeMotion &motion)
{
    std::vector<Extremum> maxima = maximaOf(pointsOf(x));
    // A strong damping takes the curve down to the last digits of a double,
    // where rounding makes maxima of its own: those are not the motion's.
    if (!maxima.empty()) {
        const double floor = std::fabs(maxima.front().x) * 1e-12;
        std::erase_if(maxima, [floor](const Extremum &e) { return std::fabs(e.x) <= floor; });
    }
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
    Quantity decrement = quantity("delta", "Логарифмический декремент δ", delta,
                                  theoryOf([&] { return motion.h * *T1; }),
                                  reasonOn(x, Unsupported::FewMaxima));
    // A weak damping changes the maxima less over the whole curve than the
    // vertices found between the drawn points can tell.
    if (delta)
        noteIfOff(decrement, "затухание за время графика мало (" +
                                 percent(1 - maxima.back().x / maxima.front().x) +
                                 "), сравнимо с погрешностью вершин по точкам графика");
    return {
        quantity("T1", "Период T1", periodOf(maxima), T1, reasonOn(x, Unsupported::FewMaxima)),
        decrement,
        quantity("A", "Первый максимум", first, firstTheory, reasonOn(x, Unsupported::NoMaximum)),
    };
}

std::vector<Quantity> measureForcedPart(const Curve *forced, const ForcedPart &part, double TMax)
{
    return {quantity("B", "Амплитуда вынужденных колебаний B",
                     swingAfter(pointsOf(forced), LateFraction * TMax), std::fabs(part.B),
                     reasonOn(forced, Unsupported::NoSwing))};
}

std::vector<Quantity> measureResonantGrowth(const Curve *x, double F, double omega0)
{
    const std::vector<Extremum> maxima = maximaOf(pointsOf(x));
    std::optional<double> growth;
    if (maxima.size() >= 2)
        growth = (maxima.back().x - maxima.front().x) / (maxima.back().t - maxima.front().t);
    return {quantity("growth", "Скорость роста огибающей F/(2ω0)", growth,
                     theoryOf([&] { return std::fabs(F) / (2 * omega0); }),
                     reasonOn(x, Unsupported::FewMaxima))};
}

std::vector<Quantity> measureDampedForced(const Curve *x, const Curve *response,
                                          const ForcedMotion &motion, double F, double K,
                                          double M, double TMax, double OmMax)
{
    const double from = LateFraction * TMax;
    const double h = motion.free.h;
    Quantity B = quantity("B", "Установившаяся амплитуда B", swingAfter(pointsOf(x), from),
                          std::fabs(motion.forced.B), reasonOn(x, Unsupported::NoSwing));
    // The free part A·e^(-h·t) at the start of the window, against B.
    if (const auto share = theoryOf([&] {
            return std::fabs(motion.free.A) * std::exp(-h * from) / std::fabs(motion.forced.B);
        }))
        noteIfOff(B, (h < 0    ? "колебания нарастают (трение отрицательно): свободная часть "
                      : h == 0 ? "без трения свободные колебания не затухают: свободная часть "
                               : "переходный процесс не затух: свободная часть ") +
                         percent(*share) + " от B");
    // Without friction the response has a pole at omega0, no top to measure.
    if (h == 0)
        return {B,
                quantity("omega_peak", "Резонансная частота", {}, motion.free.omega,
                         reasonOn(response, Unsupported::Pole)),
                quantity("peak", "Высота резонансного пика", {}, {}, reasonOn(response, Unsupported::Pole))};

    const auto peak = [&]() -> std::optional<ResponsePeak> {
        try {
            return dampedResponsePeak(F, K, M, h);
        } catch (const ArithmeticFault &) {
            return std::nullopt;
        }
    }();
    if (peak && peak->omega == 0) {
        return {B, quantity("omega_peak", "Резонансная частота", {}, {}, Unsupported::NoPeak),
                quantity("peak", "Высота резонансного пика", {}, {}, Unsupported::NoPeak)};
    }
    const std::optional<Extremum> top = peakOf(pointsOf(response));
    Quantity omegaPeak = quantity("omega_peak", "Резонансная частота",
                                  top ? std::optional<double>(top->t) : std::nullopt,
                                  peak ? std::optional<double>(peak->omega) : std::nullopt,
                                  Unsupported::NoCurve);
    Quantity height = quantity("peak", "Высота резонансного пика",
                               top ? std::optional<double>(top->x) : std::nullopt,
                               peak ? std::optional<double>(peak->height) : std::nullopt,
                               Unsupported::NoCurve);
    if (peak && peak->omega > OmMax) {
        noteIfOff(omegaPeak, "пик за пределами оси частот");
        noteIfOff(height, "пик за пределами оси частот");
    }
    return {B, omegaPeak, height};
}

std::vector<Quantity> measureDamper(const Trajectory &motion, bool completed,
                                    const DamperParameters &p, double TMax)
{
    const auto steady = [&]() -> std::optional<SteadyMotion> {
        try {
            return damperSteadyMotion(p);
        } catch (const ArithmeticFault &) {
            return std::nullopt;
        }
    }();
    const double from = LateFraction * TMax;
    const bool drawn = motion.nodes().size() >= 2;

    // 'component' 0 is the load's position, 2 the damper's.
    auto amplitude = [&](const char *key, const char *name, int component) {
        std::optional<double> theory;
        if (steady)
            theory = std::abs(component == 0 ? steady->X : steady->Y);
        if (!drawn)
            return quantity(key, name, {}, theory, Unsupported::NoCurve);
        if (!completed)
            return quantity(key, name, {}, theory, Unsupported::Stopped);
        // Half the swing between the highest maximum and the lowest minimum: a
        // ripple of the steps around a slow peak adds pairs of extrema near
        // the top, which would drag means of the extrema towards the middle.
        std::optional<double> top, bottom;
        for (const TrajectoryExtremum &e : motion.extrema(component, from, motion.end())) {
            if (e.maximum)
                top = std::max(top.value_or(e.value), e.value);
            else
                bottom = std::min(bottom.value_or(e.value), e.value);
        }
        std::optional<double> swing;
        if (top && bottom)
            swing = (*top - *bottom) / 2;
        Quantity q = quantity(key, name, swing, theory, Unsupported::NoSwing);
        if (!swing)
            return q;
        if (!steady) {
            q.note = "резонанс без трения: установившегося движения нет, колебания нарастают";
            return q;
        }
        // How far the run still is from the steady motion in the window.
        double deviation = 0;
        for (const TrajectoryNode &n : motion.nodes())
            if (n.t >= from)
                deviation = std::max(deviation, std::fabs(n.s[component] -
                                                          (component == 0 ? steady->x(n.t)
                                                                          : steady->y(n.t))));
        const std::string lead = "переходный процесс не затух: отклонение от установившегося движения ";
        if (*theory == 0) {
            if (*swing > 0)
                q.note = lead + JournalText::number(deviation);
        } else {
            noteIfOff(q, lead + percent(deviation / *theory) + " от " + key);
        }
        return q;
    };
    return {amplitude("X", "Амплитуда груза X", 0), amplitude("Y", "Амплитуда гасителя Y", 2)};
}
