#pragma once
// A response curve sampled at a fixed frequency step misses a peak narrower
// than the step. The samples around such a peak are refined at a finer step
// until the highest of them is within PeakTolerance of the true height.

#include <functional>
#include <vector>

struct SamplePoint {
    double x = 0;
    double y = 0;
};

// How far below the true peak the highest drawn sample may lie.
constexpr double PeakTolerance = 0.02;

// At most 2^MaxPeakHalvings pieces per refined step.
constexpr int MaxPeakHalvings = 12;

// 'points' are samples of 'value' in increasing x. When their highest |y| lies
// more than PeakTolerance below 'height', the three intervals around 'xPeak'
// gain points at the step of the samples halved k times, the smallest k that
// brings the highest sample within the tolerance (the peak point itself is
// added if MaxPeakHalvings do not suffice). Nothing changes when the samples
// already reach the peak or when xPeak lies outside them.
void refineAcrossPeak(std::vector<SamplePoint> &points, const std::function<double(double)> &value,
                      double xPeak, double height);
