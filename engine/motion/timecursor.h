#pragma once
// The time cursor over a case window's views while the motion window is
// open, in world coordinates: a vertical line at t and a ring on the run's
// curve on a time view, a ring at (x, x') on the phase portrait, a ring at
// (ω, response) on the response view of cases 3 and 4. Overlays only: the
// views' pictures and drawing calls are not touched.

#include "Imggraph.h"
#include "motionlaw.h"
#include "sceneprimitives.h"

#include <cstddef>
#include <vector>

struct CursorMark {
    enum class Kind { TimeLine, Ring };
    Kind kind = Kind::Ring;
    double x = 0, y = 0; // TimeLine: x only
};

// The marks on view 'view' (0: the left one) of case 'caseNumber'.
std::vector<CursorMark> cursorMarks(int caseNumber, std::size_t view, const MotionLaw &law,
                                    const MotionState &state);

// Whether a press and drag across the view moves the cursor (a time view).
bool isTimeView(int caseNumber, std::size_t view);

// The marks as primitives over a view of 'graph', in its pixels, mapped by
// its world window as it stands: a thin translucent grey line across the
// view, a ring of radius RingRadius in the run's colour on a white halo.
// Nothing while the view has no world window.
Scene cursorScene(const TImgGraph &graph, const std::vector<CursorMark> &marks, TColor colour);
constexpr double RingRadius = 5;
