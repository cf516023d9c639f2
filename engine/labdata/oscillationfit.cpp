/*
 * Fits a damped oscillation to a series by nonlinear least squares, one minimizer step per call.
 * Construction checks the request and derives starting values from the data; the first step
 * evaluates the start, later ones iterate, and the last judges the outcome and adds the
 * uncertainties. A failure at either end is left as a refusal in the result, and the fit then
 * counts as done. The minimizer sees just the free parameters, which are merged with the fixed
 * ones before the motion is evaluated.
 */
#include "oscillationfit.h"

#include "labmessages.h"
#include "numbertext.h"
#include "oscillationestimate.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/LevenbergMarquardt>

#include <cmath>
#include <complex>

namespace {

using Complex = std::complex<double>;

// The motion as Re[Z·λᵏ·e^(λt)] + offset, with λ = −h + iω1 and
// Z = x0 − i(xx0 + h·x0)/ω1: k = 0 gives x(t), k = 2 gives x''(t). Every
// derivative follows from the one complex form.
struct Motion {
    double M, h, w, x0, v0, offset;
    int k;

    static Motion of(const std::array<double, FitCount> &p, double M, int k)
    {
        // With M = 2, K = 10 and b = 4, h is 1 and ω1 is sqrt(5 − 1) = 2.
        const double h = p[FitB] / (2 * M);
        // Past critical damping there is no oscillation: a tiny ω1 keeps the
        // residuals finite and large, so the minimiser steps back.
        const double w = std::sqrt(std::max(p[FitK] / M - h * h, 1e-12));
        return {M, h, w, p[FitX0], p[FitXX0], p[FitOffset], k};
    }
    Complex lambda() const { return {-h, w}; }
    // Chosen so that for k = 0 the motion starts right: the real part of Z is x0, and that of λZ
    // is −h·x0 + (xx0 + h·x0) = xx0.
    Complex Z() const { return {x0, -(v0 + h * x0) / w}; }
    Complex lambdaK() const { return k == 0 ? Complex(1) : lambda() * lambda(); }

    double at(double t) const { return offset + (Z() * lambdaK() * std::exp(lambda() * t)).real(); }

    // The value at t and its derivatives by K, b, x0, xx0, offset.
    double withGradient(double t, double *g) const
    {
        const Complex l = lambda(), z = Z(), lk = lambdaK();
        const Complex e = std::exp(-h * t) * Complex(std::cos(w * t), std::sin(w * t));
        const Complex base = lk * e;
        const Complex byLambda = (k == 0 ? Complex(0) : 2.0 * l) * e + t * base; // d(λᵏe^(λt))/dλ
        const Complex i(0, 1);
        // Z depends on h and ω1 as λ does, so each derivative has two terms. By h, Z changes at
        // −i·x0/ω1 and λ at −1; by ω1, Z changes at i(xx0 + h·x0)/ω1² and λ at i.
        const double byH = (-i * x0 / w * base - z * byLambda).real();
        const double byW = (i * (v0 + h * x0) / (w * w) * base + i * z * byLambda).real();
        // K acts through ω1 alone, since ω1² = K/M − h²; b moves h directly and ω1 through it,
        // hence its second term.
        g[FitK] = byW / (2 * M * w);
        g[FitB] = byH / (2 * M) - byW * h / (2 * M * w);
        g[FitX0] = (Complex(1, -h / w) * base).real();
        g[FitXX0] = (-i / w * base).real();
        g[FitOffset] = 1;
        return offset + (z * base).real();
    }
};

struct Residuals : Eigen::DenseFunctor<double> {
    const LabSeries &series;
    const FitRequest &request;
    std::vector<int> freeIndex; // the full parameter of each free one
    int k;

    Residuals(const LabSeries &s, const FitRequest &r, std::vector<int> f, int order)
        : DenseFunctor(int(f.size()), int(s.t.size())), series(s), request(r), freeIndex(std::move(f)), k(order)
    {
    }

    std::array<double, FitCount> full(const InputType &p) const
    {
        std::array<double, FitCount> all = request.fixed;
        for (size_t j = 0; j < freeIndex.size(); ++j)
            all[size_t(freeIndex[j])] = p[Eigen::Index(j)];
        return all;
    }

    int operator()(const InputType &p, ValueType &f) const
    {
        const Motion m = Motion::of(full(p), request.M, k);
        const Complex zk = m.Z() * m.lambdaK();
        for (size_t i = 0; i < series.t.size(); ++i) {
            const double t = series.t[i];
            const Complex e = std::exp(-m.h * t) * Complex(std::cos(m.w * t), std::sin(m.w * t));
            // Model minus measurement: df returns the model's own gradient, so turning the sign
            // here alone would send the minimizer the wrong way.
            f[Eigen::Index(i)] = m.offset + (zk * e).real() - series.y[i];
        }
        return 0;
    }

    int df(const InputType &p, JacobianType &J) const
    {
        const Motion m = Motion::of(full(p), request.M, k);
        double g[FitCount];
        for (size_t i = 0; i < series.t.size(); ++i) {
            m.withGradient(series.t[i], g);
            for (size_t j = 0; j < freeIndex.size(); ++j)
                J(Eigen::Index(i), Eigen::Index(j)) = g[freeIndex[j]];
        }
        return 0;
    }
};

// The state and the level that fit best for a given h and ω1: linear least
// squares on the three functions the motion is a sum of.
std::array<double, 3> linearState(const LabSeries &series, double h, double w, int k)
{
    Eigen::Matrix3d A = Eigen::Matrix3d::Zero();
    Eigen::Vector3d rhs = Eigen::Vector3d::Zero();
    const Complex lk = k == 0 ? Complex(1) : Complex(-h, w) * Complex(-h, w);
    for (size_t i = 0; i < series.t.size(); ++i) {
        const double t = series.t[i];
        const Complex e = lk * std::exp(-h * t) * Complex(std::cos(w * t), std::sin(w * t));
        // Re[(C − iS)·λᵏe^(λt)] = C·Re(..) + S·Im(..)
        const Eigen::Vector3d f(e.real(), e.imag(), 1.0);
        A += f * f.transpose();
        rhs += f * series.y[i];
    }
    // Matching C − iS with Z gives x0 = C and xx0 = ω1·S − h·C: for h = 0.5, ω1 = 2, C = 1 and S =
    // 0.5 the velocity is 0.5.
    const Eigen::Vector3d s = A.ldlt().solve(rhs);
    const double C = s[0], S = s[1];
    return {C, -h * C + w * S, s[2]};
}

std::string shortNumber(double v) { return formatNumber("%.3g", v); }

} // namespace

const std::array<std::string, FitCount> &fitNames()
{
    static const std::array<std::string, FitCount> names{"K", "b", "x0", "xx0", "offset"};
    return names;
}

double OscillationFit::at(double t) const
{
    std::array<double, FitCount> p{};
    for (size_t j = 0; j < FitCount; ++j)
        p[j] = parameters[j].value;
    return Motion::of(p, M, kind == MeasuredKind::Position ? 0 : 2).at(t);
}

// What a fit holds between its steps. The residuals refer to the series and
// the request, and the minimizer to the residuals: all live here, in place.
struct OscillationFitter::Run {
    LabSeries series;
    FitRequest request;
    OscillationFit fit;
    std::vector<int> freeIndex;
    std::optional<Residuals> residuals;
    std::optional<Eigen::LevenbergMarquardt<Residuals>> lm;
    Eigen::VectorXd p;
    bool started = false, done = false;

    void begin();
    void finish(Eigen::LevenbergMarquardtSpace::Status status);
};

// Everything before the minimizer's first step: the checks that refuse at
// once, and the start read off the data.
void OscillationFitter::Run::begin()
{
    fit.M = request.M;
    fit.kind = series.kind;
    fit.points = int(series.t.size());
    FitRequest &req = request;
    // Must come before the free list is built, so that b stays out of it and is held at 0.
    if (!req.damped) {
        req.free[FitB] = false;
        req.fixed[FitB] = 0;
    }
    for (int j = 0; j < FitCount; ++j)
        if (req.free[size_t(j)])
            freeIndex.push_back(j);
    // Set early so that each refusal below leaves the fit finished; it is cleared once the
    // minimizer is ready.
    done = true;
    if (freeIndex.empty()) {
        fit.refusal = LabMessages::fitNothingFree();
        return;
    }
    if (!(req.M > 0) || !std::isfinite(req.M)) {
        fit.refusal = LabMessages::fitBadMass();
        return;
    }
    // Five free parameters need 15 points, three or fewer need 10. This also keeps points minus
    // free parameters above zero for the division in finish.
    const int needed = std::max(10, 3 * int(freeIndex.size()));
    if (fit.points < needed) {
        fit.refusal = LabMessages::fitTooFewPoints(fit.points, needed);
        return;
    }
    const OscillationEstimate e = estimateOscillation(series.t, series.y);
    if (!(e.omega > 0) || e.halfCycles < 3) {
        fit.refusal = LabMessages::fitNoOscillation();
        return;
    }
    const int k = series.kind == MeasuredKind::Position ? 0 : 2;

    // Start: what the data say, except what the student fixed.
    std::array<double, FitCount> start = req.fixed;
    // Fixed values take precedence over the estimate, because the state below is solved for the h
    // and ω1 the fit will really start from.
    const double h = req.free[FitB] ? e.h : req.fixed[FitB] / (2 * req.M);
    const double w = req.free[FitK] ? e.omega : std::sqrt(std::max(req.fixed[FitK] / req.M - h * h, 1e-12));
    const std::array<double, 3> state = linearState(series, h, w, k);
    // Turns h and ω1 back into K and b, the inverse of Motion::of: h = 1, ω1 = 2 and M = 2 give K
    // = 10 and b = 4.
    const std::array<double, FitCount> guessed{req.M * (w * w + h * h), 2 * req.M * h, state[0], state[1], state[2]};
    for (int j : freeIndex)
        start[size_t(j)] = guessed[size_t(j)];

    residuals.emplace(series, req, freeIndex, k);
    p.resize(Eigen::Index(freeIndex.size()));
    for (size_t j = 0; j < freeIndex.size(); ++j)
        p[Eigen::Index(j)] = start[size_t(freeIndex[j])];
    lm.emplace(*residuals);
    // Running out of these evaluations gives a status that finish doesn't count as converged.
    lm->setMaxfev(400);
    done = false;
}

// Values are stored before the checks, so a refused fit still carries the last ones reached, with
// sigma 0 unless the refusal came after the covariance step.
void OscillationFitter::Run::finish(Eigen::LevenbergMarquardtSpace::Status status)
{
    done = true;
    const FitRequest &req = request;
    fit.evaluations = int(lm->nfev());

    const std::array<double, FitCount> values = residuals->full(p);
    for (int j = 0; j < FitCount; ++j)
        fit.parameters[size_t(j)] = {values[size_t(j)], 0, req.free[size_t(j)]};

    using namespace Eigen::LevenbergMarquardtSpace;
    const bool converged = status == RelativeReductionTooSmall || status == RelativeErrorTooSmall ||
                           status == RelativeErrorAndReductionTooSmall || status == CosinusTooSmall ||
                           status == FtolTooSmall || status == XtolTooSmall || status == GtolTooSmall;
    // Motion::of puts a floor under ω1², so an overdamped result would look normal there; the true
    // value is tested here.
    const double h1 = values[FitB] / (2 * req.M);
    bool finite = p.allFinite();
    if (!converged || !finite || !(values[FitK] / req.M - h1 * h1 > 0)) {
        fit.refusal = LabMessages::fitNotConverged();
        return;
    }

    Eigen::VectorXd f(Eigen::Index(fit.points));
    (*residuals)(p, f);
    Residuals::JacobianType J(Eigen::Index(fit.points), Eigen::Index(freeIndex.size()));
    residuals->df(p, J);
    const double rss = f.squaredNorm();
    double mean = 0;
    for (double v : series.y)
        mean += v;
    mean /= fit.points;
    double total = 0;
    for (double v : series.y)
        total += (v - mean) * (v - mean);
    // The rms divides by all points, the covariance further down by points less free parameters:
    // rss 0.95 with 100 points and 5 free gives a residual variance of 0.01.
    fit.rms = std::sqrt(rss / fit.points);
    fit.r2 = total > 0 ? 1 - rss / total : 0;
    const Eigen::MatrixXd JtJ = J.transpose() * J;
    const Eigen::MatrixXd covariance =
        JtJ.ldlt().solve(Eigen::MatrixXd::Identity(JtJ.rows(), JtJ.cols())) * (rss / (fit.points - int(freeIndex.size())));
    for (size_t j = 0; j < freeIndex.size(); ++j) {
        const double var = covariance(Eigen::Index(j), Eigen::Index(j));
        // A negative variance becomes NaN, which the negated comparison below refuses for K and b.
        fit.parameters[size_t(freeIndex[j])].sigma = var >= 0 ? std::sqrt(var) : NAN;
    }
    if (!covariance.allFinite() || !std::isfinite(fit.rms)) {
        fit.refusal = LabMessages::fitNotConverged();
        return;
    }
    // The case's own parameters must be known better than their size; the
    // state and the level may well be near zero.
    for (int j : {int(FitK), int(FitB)}) {
        // b = 0.02 with sigma 0.03 is refused; K = 4 with sigma 0.1 passes. Fixed parameters have
        // no sigma to judge.
        const FitParameter &q = fit.parameters[size_t(j)];
        if (q.free && !(q.sigma < std::abs(q.value))) {
            fit.refusal = LabMessages::fitUncertain(fitNames()[size_t(j)], shortNumber(q.value), shortNumber(q.sigma));
            return;
        }
    }
}

OscillationFitter::OscillationFitter(LabSeries series, const FitRequest &request)
    : m_run(std::make_unique<Run>())
{
    // begin reads both, so they are set first. It may refuse at once, and then done() is true
    // before any step.
    m_run->series = std::move(series);
    m_run->request = request;
    m_run->begin();
}

OscillationFitter::~OscillationFitter() = default;

// As LevenbergMarquardt::minimize steps: its start, then a step while it runs.
bool OscillationFitter::step()
{
    Run &r = *m_run;
    if (r.done)
        return true;
    using namespace Eigen::LevenbergMarquardtSpace;
    Status status;
    if (!r.started) {
        r.started = true;
        status = r.lm->minimizeInit(r.p);
        if (status == ImproperInputParameters) {
            r.finish(status);
            return true;
        }
        return false;
    }
    status = r.lm->minimizeOneStep(r.p);
    if (status != Running)
        r.finish(status);
    return r.done;
}

bool OscillationFitter::done() const { return m_run->done; }

// The reference is good while the fitter lives, and parameters are filled in only by finish.
const OscillationFit &OscillationFitter::result() const { return m_run->fit; }

// Runs all steps in one call on its own copy of the series; a request refused at construction ends
// the loop at its first test.
OscillationFit fitOscillation(const LabSeries &series, const FitRequest &request)
{
    OscillationFitter fitter(series, request);
    while (!fitter.step()) {
    }
    return fitter.result();
}
