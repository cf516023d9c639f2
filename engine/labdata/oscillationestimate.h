#pragma once
// Starting values read off the data themselves, so that a fit never needs a
// second try or typed guesses: the circular frequency from the crossings of
// the mean (same-direction crossings, so a band's delay cancels), the damping
// rate from the logarithmic decrement of the half-cycles' extremes.

#include <vector>

struct OscillationEstimate {
    double omega = 0; // circular frequency of the oscillation, 0 when none is seen
    double h = 0;     // damping rate: the envelope goes as e^(-h t)
    double mean = 0;  // the level it oscillates about
    int halfCycles = 0;
};

// t increasing; y of the same length.
OscillationEstimate estimateOscillation(const std::vector<double> &t, const std::vector<double> &y);
