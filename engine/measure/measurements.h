#pragma once
// Each case's measurements on the curves it drew, beside the closed forms.
// A curve is given as drawn (null when there is none); the theory comes as a
// function, so a closed form without a finite value leaves that quantity
// without theory instead of stopping the display.

#include "curves.h"
#include "dampermodel.h"
#include "forcedmotion.h"
#include "freemotion.h"
#include "journal.h"
#include "quantitymaking.h"
#include "trajectory.h"

#include <vector>

// Why a measurement has no value.
namespace Unsupported {
inline constexpr const char *FewMaxima = "меньше двух максимумов на графике";
inline constexpr const char *NoSwing = "в последней четверти оси нет максимума и минимума";
inline constexpr const char *NoMaximum = "нет максимума на графике";
inline constexpr const char *NoCurve = "нет кривой";
inline constexpr const char *NoPeriods = "нет кривой: n ≤ 0";
inline constexpr const char *NoSwingOnCurve = "на графике нет максимума и минимума между концами";
inline constexpr const char *NoPeak = "резонансного пика нет";
inline constexpr const char *Pole = "без трения отклик при ω0 бесконечен";
inline constexpr const char *Stopped = "расчёт остановлен раньше конца оси времени";
inline constexpr const char *NoForcePeriod = "на оси времени нет целого периода силы";
} // namespace Unsupported


// The late part of a time curve: its last quarter, where a damped free part
// has died away.
inline constexpr double LateFraction = 0.75;

// Case 1: the period T from successive maxima of x(t) against 2π/ω, and the
// amplitude, half the swing between the maxima and the minima, against |A|.
std::vector<Quantity> measureFreeMotion(const Curve *x, const FreeMotion &motion);

// Case 2: the period T1 against 2π/ω1, the logarithmic decrement δ from
// successive maxima against h·T1, and the first maximum against the closed
// form at its exact time.
std::vector<Quantity> measureDampedMotion(const Curve *x, const FreeMotion &motion);

// Case 3 off resonance: the late swing of the forced part against |B|.
std::vector<Quantity> measureForcedPart(const Curve *forced, const ForcedPart &part, double TMax);

// Case 3 at resonance: the growth rate of the envelope, from its maxima,
// against |F|/(2·ω0).
std::vector<Quantity> measureResonantGrowth(const Curve *x, double F, double omega0);

// Case 4 without friction with the force at omega0: the growth of the forced
// part's envelope, as in case 3, and the response's pole.
std::vector<Quantity> measureResonantForced(const Curve *forced, const Curve *response, double F,
                                            double omega0);

// Case 4: half the swing of the full motion over the last whole periods of
// the force (as many as the last quarter of the axis holds, at least one)
// against |B|, with the free part's share at the start of that window as the
// note when they differ; the response's highest drawn point and the place of
// its top, refined on the response around it, against the closed form
// ("резонансного пика нет" where 2h² >= K/M).
std::vector<Quantity> measureDampedForced(const Curve *x, const Curve *response,
                                          const ForcedMotion &motion, double F, double K,
                                          double M, double TMax, double OmMax);

// Case 5: the late swings of the load and the damper, on the interpolated
// motion between the accepted steps, against the steady amplitudes of the
// two-mass system. Where one differs, the note names each cause that passes
// 1 % of the theory, found against the exact motion over the same window:
// the run's own integration error (with the tolerance Eps) and the free
// motion not yet died away. A run stopped before TMax measures nothing.
std::vector<Quantity> measureDamper(const Trajectory &motion, bool completed,
                                    const DamperParameters &p, double TMax, double Eps);

// Half the swing of the points after 'from': (mean of maxima - mean of minima)/2,
// or nothing without a maximum and a minimum there.
std::optional<double> swingAfter(const std::vector<WorldPoint> &points, double from);
