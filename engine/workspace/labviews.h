#pragma once
// The pictures of a measurement, drawn by the engine as primitives that each
// face only paints: the markers over a case's views (LabSession::markers) and
// the fit window's residual view.

#include "labsession.h"

// The residual view's size in pixels, the same in every face.
inline constexpr int ResidualViewWidth = 420;
inline constexpr int ResidualViewHeight = 140;

// Data minus model at each point, against t (ω for a response), as markers
// in the data's colour about a dashed zero line, in a frame labelled with
// its bounds; empty before a fit.
Scene residualView(const LabSession &lab);
