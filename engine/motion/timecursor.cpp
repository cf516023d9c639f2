#include "timecursor.h"

#include <cmath>

bool isTimeView(int caseNumber, std::size_t view)
{
    (void)caseNumber;
    return view == 0;
}

std::vector<CursorMark> cursorMarks(int caseNumber, std::size_t view, const MotionLaw &law,
                                    const MotionState &state)
{
    using K = CursorMark::Kind;
    std::vector<CursorMark> marks;
    if (isTimeView(caseNumber, view)) {
        marks.push_back({K::TimeLine, state.t, 0});
        marks.push_back({K::Ring, state.t, state.x});
        if (law.hasDamper())
            marks.push_back({K::Ring, state.t, state.y});
        return marks;
    }
    if (caseNumber == 1 || caseNumber == 2) {
        marks.push_back({K::Ring, state.x, state.v});
    } else if ((caseNumber == 3 || caseNumber == 4) && law.kind == MotionLaw::Kind::Forced) {
        // The response curves are amplitudes |B|; at exact resonance case 3
        // has no point to ring.
        const double B = law.forced.B;
        if (std::isfinite(B))
            marks.push_back({K::Ring, law.om, std::fabs(B)});
    }
    return marks;
}
