#pragma once
// The velocity of measured positions, for the phase portrait: a central
// difference across a fixed span, wide enough that the noise of single
// samples does not dominate and narrow enough to follow the oscillation.
//
// The span reaches a twentieth of a period to either side (δ = T/20, at least
// one sample). A central difference of a sine of frequency ω across ±δ is its
// derivative times sin(ωδ)/(ωδ) (0.984 at δ = T/20); that factor is divided
// out with the span actually used, so a sine's velocity comes out exact and a
// noise σ of the positions becomes about σ/(√2·δ) in the velocity.

#include <vector>

// t increasing; omega the oscillation's circular frequency (> 0). The
// velocity at each point, NaN where the span would leave the data.
std::vector<double> estimateVelocity(const std::vector<double> &t, const std::vector<double> &x, double omega);
