#pragma once
// Cases 3 and 4 fitted to a measured response: rows of the forcing frequency
// ω and the amplitude of the steady motion. K (and b in case 4) are fitted
// with M and F as typed, on the logarithm of the amplitude, since a
// resonance spans decades and a meter's error grows with its reading. From
// the data: ω0 from the highest amplitude, h from its height.

#include "labseries.h"

#include <optional>
#include <string>

struct ResponseFit {
    double K = 0, sigmaK = 0;
    double b = 0, sigmaB = 0; // case 4 only
    bool damped = false;
    double M = 1, F = 1;
    double rms = 0; // of the amplitudes, in their units
    double r2 = 0;  // of the amplitudes
    int points = 0;
    std::optional<std::string> refusal;

    // The model's amplitude at ω: |F / (K/M − ω²)|, or F / √((K/M − ω²)² + 4h²ω²).
    double at(double omega) const;
};

// series.t: ω, series.y: the amplitude (every one above 0).
ResponseFit fitResponse(const LabSeries &series, double M, double F, bool damped);
