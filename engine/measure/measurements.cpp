#include "measurements.h"

#include "extrema.h"
#include "quantitymaking.h"
#include "responsepeak.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace QuantityMaking;

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// The reason of a curve measured on 'curve': nothing drawn, or the curve's own.
const char *reasonOn(const Curve *curve, const char *own)
{
    return curve ? own : Unsupported::NoCurve;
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

// The first maximum of x(t) after t = 0: x' = 0 where omega*t - phi =
// -atan(h/omega) + k*pi, a maximum where x is positive there. Nothing when
// the motion has none (a stationary start at 0 is no maximum after it).
std::optional<double> firstMaximumTime(const FreeMotion &m)
{
    const double lag = std::atan(m.h / m.omega);
    const double T = TwoPi / m.omega;
    const double k0 = std::ceil((m.omega * 1e-9 * T - m.phi + lag) / std::numbers::pi);
    for (double k = k0; k < k0 + 3; ++k) {
        const double t = (k * std::numbers::pi + m.phi - lag) / m.omega;
        if (t > 1e-9 * T && m.position(t) > 0)
            return t;
    }
    return std::nullopt;
}

// Case 2's A: the drawn curve's first maximum against the closed form at the
// motion's first maximum. A strong damping may put that maximum before the
// curve's second point, where the drawn curve has no vertex for it; and the
// vertex through three points cannot follow a peak that decays fast between
// them.
Quantity firstMaximum(const std::vector<WorldPoint> &points, const std::vector<Extremum> &maxima,
                      const FreeMotion &motion)
{
    const char *name = "Первый максимум";
    std::optional<double> at;
    try {
        at = firstMaximumTime(motion);
    } catch (const ArithmeticFault &) {
    }
    const auto theory = at ? theoryOf([&] { return motion.position(*at); }) : std::nullopt;
    if (points.empty())
        return quantity("A", name, {}, theory, Unsupported::NoCurve);
    const double T1 = TwoPi / motion.omega;
    if (at && (maxima.empty() || std::fabs(maxima.front().t - *at) >= T1 / 2)) {
        const double step = points.size() > 1 ? points[1].x - points[0].x : 0;
        Quantity q = quantity("A", name, {}, theory, "");
        q.reason = "первый максимум (t = " + JournalText::number(*at) + ") " +
                   (*at < step ? "раньше второй точки графика (t = " + JournalText::number(step) + ")"
                               : std::string("не виден на графике"));
        return q;
    }
    if (maxima.empty())
        return quantity("A", name, {}, theory, Unsupported::NoMaximum);
    Quantity q = quantity("A", name, maxima.front().x, theory, "");
    if (points.size() > 1)
        noteIfOff(q, "вершина между точками графика (шаг по времени " +
                         JournalText::number(points[1].x - points[0].x) + ")");
    return q;
}

// The last whole periods of the force on a time curve: as many as the last
// quarter of the axis holds, and at least the last one.
struct LateWindow {
    double from = 0;
    bool whole = true; // the axis holds a whole period
    std::optional<double> swing;
};
LateWindow lateForcePeriods(const std::vector<WorldPoint> &points, double TMax, double period)
{
    LateWindow w;
    const double periods = std::floor((1 - LateFraction) * TMax / period * (1 + 1e-12));
    w.from = std::max(0.0, TMax - std::max(1.0, periods) * period);
    w.whole = period <= TMax * (1 + 1e-12);
    if (w.whole && !points.empty())
        w.swing = halfSwingWithin(points, w.from, points.back().x);
    return w;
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

    const Quantity first = firstMaximum(pointsOf(x), maxima, motion);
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
        first,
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
    // The growing part starts from rest at 0, so its envelope passes through
    // the origin: the last maximum over its time. There the sine is within
    // 1/(2(omega0*t)²) of 1, where the first maximum lies well below the
    // envelope and tilted a slope between maxima by 1.4 %.
    std::optional<double> growth;
    if (maxima.size() >= 2)
        growth = maxima.back().x / maxima.back().t;
    return {quantity("growth", "Скорость роста огибающей F/(2ω0)", growth,
                     theoryOf([&] { return std::fabs(F) / (2 * omega0); }),
                     reasonOn(x, Unsupported::FewMaxima))};
}

namespace {

// Without friction the response has a pole at omega0, no top to measure.
std::vector<Quantity> poleRows(const Curve *response, double omega0)
{
    return {quantity("omega_peak", "Резонансная частота", {}, omega0,
                     reasonOn(response, Unsupported::Pole)),
            quantity("peak", "Высота резонансного пика", {}, {}, reasonOn(response, Unsupported::Pole))};
}

} // namespace

std::vector<Quantity> measureResonantForced(const Curve *forced, const Curve *response, double F,
                                            double omega0)
{
    std::vector<Quantity> rows = measureResonantGrowth(forced, F, omega0);
    for (Quantity &q : poleRows(response, omega0))
        rows.push_back(std::move(q));
    return rows;
}

std::vector<Quantity> measureDampedForced(const Curve *x, const Curve *response,
                                          const ForcedMotion &motion, double F, double K,
                                          double M, double TMax, double OmMax)
{
    const double h = motion.free.h;
    const LateWindow late = lateForcePeriods(pointsOf(x), TMax, TwoPi / motion.forced.omega);
    Quantity B = quantity("B", "Установившаяся амплитуда B", late.swing, std::fabs(motion.forced.B),
                          x && late.whole ? Unsupported::NoSwing
                                          : (x ? Unsupported::NoForcePeriod : Unsupported::NoCurve));
    // The free part A·e^(-h·t) at the start of the window, against B.
    if (const auto share = theoryOf([&] {
            return std::fabs(motion.free.A) * std::exp(-h * late.from) / std::fabs(motion.forced.B);
        }))
        noteIfOff(B, (h < 0    ? "колебания нарастают (трение отрицательно): свободная часть "
                      : h == 0 ? "без трения свободные колебания не затухают: свободная часть "
                               : "переходный процесс не затух: свободная часть ") +
                         percent(*share) + " от B");
    if (h == 0) {
        std::vector<Quantity> rows{B};
        for (Quantity &q : poleRows(response, motion.free.omega))
            rows.push_back(std::move(q));
        return rows;
    }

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
    const std::optional<DrawnPeak> top = drawnPeak(
        pointsOf(response), [&](double w) { return dampedResponse(F, K, M, h, w); });
    Quantity omegaPeak = quantity("omega_peak", "Резонансная частота",
                                  top ? std::optional<double>(top->place) : std::nullopt,
                                  peak ? std::optional<double>(peak->omega) : std::nullopt,
                                  Unsupported::NoCurve);
    Quantity height = quantity("peak", "Высота резонансного пика",
                               top ? std::optional<double>(top->height) : std::nullopt,
                               peak ? std::optional<double>(peak->height) : std::nullopt,
                               Unsupported::NoCurve);
    // A place known only to a step that a difference of 0.1 % could hide in.
    if (top && top->resolution && *top->resolution >= 1e-3 * std::fabs(top->place)) {
        omegaPeak.resolution = top->resolution;
        omegaPeak.note = "шаг по частоте " + JournalText::number(*top->resolution);
    }
    if (peak && peak->omega > OmMax) {
        noteIfOff(omegaPeak, "пик за пределами оси частот");
        noteIfOff(height, "пик за пределами оси частот");
    }
    return {B, omegaPeak, height};
}
