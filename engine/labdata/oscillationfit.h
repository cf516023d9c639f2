#pragma once
// Cases 1 and 2 fitted to a measurement: K and b (M as typed: the load is
// weighed), the state x0, xx0 at the data's t = 0 and the level of the
// equilibrium, by Levenberg–Marquardt (Eigen) from values read off the data.
// Each value comes with its standard uncertainty: the covariance (JᵀJ)⁻¹
// scaled by the residual variance.

#include "labseries.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum FitIndex { FitK, FitB, FitX0, FitXX0, FitOffset, FitCount };

// "K", "b", "x0", "xx0", "offset": the first four are the case's parameters.
const std::array<std::string, FitCount> &fitNames();

struct FitRequest {
    double M = 1;
    bool damped = true; // case 2; case 1 keeps b = 0
    std::array<bool, FitCount> free{true, true, true, true, true};
    std::array<double, FitCount> fixed{}; // the value of a parameter not free
};

struct FitParameter {
    double value = 0;
    double sigma = 0; // 0 for a fixed parameter
    bool free = false;
};

struct OscillationFit {
    std::array<FitParameter, FitCount> parameters{};
    double M = 1;
    MeasuredKind kind = MeasuredKind::Position;
    double rms = 0; // root mean square of the residuals, in the data's units
    double r2 = 0;
    int points = 0;
    int evaluations = 0;
    std::optional<std::string> refusal; // set instead of numbers to trust

    // The fitted model at t: x(t), or x''(t) for acceleration data, with the offset.
    double at(double t) const;
};

OscillationFit fitOscillation(const LabSeries &series, const FitRequest &request);

// The same fit a step of Levenberg–Marquardt at a time, for a face that
// answers its user between steps (the page has one thread): the steps are
// those fitOscillation takes, so the result is the same to the bit.
class OscillationFitter {
public:
    OscillationFitter(LabSeries series, const FitRequest &request);
    ~OscillationFitter();
    OscillationFitter(const OscillationFitter &) = delete;
    OscillationFitter &operator=(const OscillationFitter &) = delete;

    // One step; true once the fit is done and result() holds it.
    bool step();
    bool done() const;
    const OscillationFit &result() const;

private:
    struct Run;
    std::unique_ptr<Run> m_run;
};
