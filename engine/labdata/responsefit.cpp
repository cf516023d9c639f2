/*
 * Fits the steady amplitude of a forced oscillation to measured points by least squares on its
 * logarithm. logAmplitude holds the model and its derivatives, and LogResiduals hands both to
 * Eigen's Levenberg–Marquardt. fitResponse checks the input, reads a starting point off the peak,
 * minimises, then derives the uncertainties and the quality of the fit; ResponseFit::at evaluates
 * the same model with the fitted values.
 */
#include "responsefit.h"

#include "labmessages.h"
#include "numbertext.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/LevenbergMarquardt>

#include <cmath>

namespace {

// ln R and its derivatives by K and b.
double logAmplitude(double omega, double K, double b, double M, double F, bool damped, double *g)
{
    const double k = K / M, d = k - omega * omega;
    if (!damped) {
        g[0] = -1 / (M * d);
        g[1] = 0;
        return std::log(std::abs(F) / std::max(std::abs(d), 1e-300));
    }
    // ln R = ln|F| − ½·ln D; the chain rule brings 1/M from d into g[0] and 1/(2M) from h into
    // g[1].
    const double h = b / (2 * M), D = d * d + 4 * h * h * omega * omega;
    g[0] = -d / (M * D);
    g[1] = -2 * h * omega * omega / (M * D);
    return std::log(std::abs(F)) - 0.5 * std::log(D);
}

// Keeps a reference to the series, which must outlive it.
struct LogResiduals : Eigen::DenseFunctor<double> {
    const LabSeries &s;
    double M, F;
    bool damped;
    LogResiduals(const LabSeries &series, double m, double f, bool d)
        : DenseFunctor(d ? 2 : 1, int(series.t.size())), s(series), M(m), F(f), damped(d)
    {
    }
    // Model minus measurement, so df passes the model's derivatives on without a change of sign.
    // The logarithm needs y above 0, which fitResponse checks first.
    int operator()(const InputType &p, ValueType &r) const
    {
        double g[2];
        for (size_t i = 0; i < s.t.size(); ++i)
            r[Eigen::Index(i)] = logAmplitude(s.t[i], p[0], damped ? p[1] : 0, M, F, damped, g) - std::log(s.y[i]);
        return 0;
    }
    int df(const InputType &p, JacobianType &J) const
    {
        double g[2];
        for (size_t i = 0; i < s.t.size(); ++i) {
            logAmplitude(s.t[i], p[0], damped ? p[1] : 0, M, F, damped, g);
            J(Eigen::Index(i), 0) = g[0];
            if (damped)
                J(Eigen::Index(i), 1) = g[1];
        }
        return 0;
    }
};

} // namespace

double ResponseFit::at(double omega) const
{
    double g[2];
    return std::exp(logAmplitude(omega, K, b, M, F, damped, g));
}

ResponseFit fitResponse(const LabSeries &series, double M, double F, bool damped)
{
    ResponseFit fit;
    fit.damped = damped;
    fit.M = M;
    fit.F = F;
    fit.points = int(series.t.size());
    const int free = damped ? 2 : 1;
    if (!(M > 0) || !std::isfinite(M)) {
        fit.refusal = LabMessages::fitBadMass();
        return fit;
    }
    if (F == 0 || !std::isfinite(F)) {
        fit.refusal = LabMessages::fitNoForce();
        return fit;
    }
    // 5 points for K alone, 8 for K and b; this also keeps the divisor points − free positive and
    // gives the peak a neighbour.
    if (fit.points < 3 * free + 2) {
        fit.refusal = LabMessages::fitTooFewPoints(fit.points, 3 * free + 2);
        return fit;
    }
    // The comparisons are negated so that a NaN is refused too.
    for (size_t i = 0; i < series.y.size(); ++i)
        if (!(series.y[i] > 0) || !(series.t[i] >= 0)) {
            fit.refusal = LabMessages::fitBadResponse(series.lines[i]);
            return fit;
        }
    // The peak: ω0 between the highest amplitude and its higher neighbour,
    // where 1/R, nearly |ω0² − ω²| there, would vanish (never on a measured ω,
    // where case 3's response has its pole); h from the height F / (2·h·ω0).
    size_t peak = 0;
    for (size_t i = 1; i < series.y.size(); ++i)
        if (series.y[i] > series.y[peak])
            peak = i;
    const size_t last = series.y.size() - 1;
    const size_t beside = peak == 0 ? 1 : peak == last ? last - 1 : series.y[peak - 1] > series.y[peak + 1] ? peak - 1 : peak + 1;
    const double a = 1 / series.y[peak], c = 1 / series.y[beside];
    const double wp = series.t[peak], wq = series.t[beside];
    // 1/R is taken as linear in ω² with opposite signs at the two points, and this is its zero.
    // Amplitudes 4 at ω = 2 and 1 at ω = 3 give a = 0.25, c = 1 and ω0² = (4 + 2.25) / 1.25 = 5.
    const double w0 = std::sqrt(std::max((c * wp * wp + a * wq * wq) / (a + c), 1e-12));
    Eigen::VectorXd p(free);
    p[0] = M * w0 * w0;
    if (damped)
        p[1] = 2 * M * std::abs(F) / (2 * w0 * series.y[peak]);

    LogResiduals residuals(series, M, F, damped);
    Eigen::LevenbergMarquardt<LogResiduals> lm(residuals);
    lm.setMaxfev(400);
    const auto status = lm.minimize(p);
    using namespace Eigen::LevenbergMarquardtSpace;
    // Running out of the 400 evaluations is not in this list, so it ends in a refusal.
    const bool converged = status == RelativeReductionTooSmall || status == RelativeErrorTooSmall ||
                           status == RelativeErrorAndReductionTooSmall || status == CosinusTooSmall ||
                           status == FtolTooSmall || status == XtolTooSmall || status == GtolTooSmall;
    fit.K = p[0];
    fit.b = damped ? p[1] : 0;
    if (!converged || !p.allFinite() || !(fit.K > 0)) {
        fit.refusal = LabMessages::fitNotConverged();
        return fit;
    }
    // A friction found below zero is the same response: its sign is not seen.
    fit.b = std::abs(fit.b);
    // p[1] may still be negative here: the residuals depend on b², and the sign flips a column of
    // J but not the variances on the diagonal.
    Eigen::VectorXd r(fit.points);
    residuals(p, r);
    LogResiduals::JacobianType J(fit.points, free);
    residuals.df(p, J);
    const Eigen::MatrixXd JtJ = J.transpose() * J;
    const Eigen::MatrixXd covariance =
        JtJ.ldlt().solve(Eigen::MatrixXd::Identity(free, free)) * (r.squaredNorm() / (fit.points - free));
    fit.sigmaK = std::sqrt(std::max(covariance(0, 0), 0.0));
    if (damped)
        fit.sigmaB = std::sqrt(std::max(covariance(1, 1), 0.0));
    // Unlike the minimised sum, these compare amplitudes, not logarithms, so r2 can fall below 0.
    double mean = 0, total = 0, rss = 0;
    for (double v : series.y)
        mean += v / fit.points;
    for (size_t i = 0; i < series.y.size(); ++i) {
        total += (series.y[i] - mean) * (series.y[i] - mean);
        const double e = fit.at(series.t[i]) - series.y[i];
        rss += e * e;
    }
    fit.rms = std::sqrt(rss / fit.points);
    fit.r2 = total > 0 ? 1 - rss / total : 0;
    if (!covariance.allFinite()) {
        fit.refusal = LabMessages::fitNotConverged();
        return fit;
    }
    // An uncertainty as large as its value, or a NaN, refuses the fit; the numbers stay beside the
    // refusal.
    if (!(fit.sigmaK < fit.K))
        fit.refusal = LabMessages::fitUncertain("K", formatNumber("%.3g", fit.K), formatNumber("%.3g", fit.sigmaK));
    else if (damped && !(fit.sigmaB < fit.b))
        fit.refusal = LabMessages::fitUncertain("b", formatNumber("%.3g", fit.b), formatNumber("%.3g", fit.sigmaB));
    return fit;
}
