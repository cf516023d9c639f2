/*
 * Turns the state of a motion into marks in world coordinates, then turns those marks into pixel
 * primitives laid over a view. cursorMarks chooses the marks from the case, the view and the law,
 * while cursorScene needs just the marks, the graph's world window and a colour. No state is kept
 * between the two, and the graph is only read.
 */
#include "timecursor.h"

#include "journal.h"

#include <algorithm>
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
        // B is signed but the curve is an amplitude, so B = -0.3 at om = 2 is ringed at (2, 0.3).
        if (std::isfinite(B))
            marks.push_back({K::Ring, law.om, std::fabs(B)});
    }
    return marks;
}

Scene cursorScene(const TImgGraph &graph, const std::vector<CursorMark> &marks, TColor colour)
{
    const int width = graph.Width(), height = graph.Height();
    Scene out;
    out.size = {double(width), double(height)};
    const WorldWindow &w = graph.world();
    // Negated comparisons also catch a NaN bound. The scene then has its size but no items.
    if (!(w.XMax > w.XMin) || !(w.YMax > w.YMin))
        return out;
    auto mark = [&](const char *role, ScenePrimitive::Kind kind, std::vector<ScenePoint> points,
                    std::string stroke, double strokeWidth) {
        ScenePrimitive p;
        p.role = role;
        p.kind = kind;
        p.points = std::move(points);
        p.stroke = std::move(stroke);
        p.width = strokeWidth;
        p.roundEnds = false;
        return p;
    };
    for (const CursorMark &m : marks) {
        // A time line has no y, so the window's lower edge gives the mapping a valid one; the
        // result's y goes unused.
        const PixelPoint p = graph.WorldToPixel(m.x, m.kind == CursorMark::Kind::TimeLine ? w.YMin : m.y);
        // Pixel centres; a mark far outside stays just outside the view.
        const double x = std::clamp<double>(double(p.x), -10, width + 10) + 0.5;
        if (m.kind == CursorMark::Kind::TimeLine) {
            ScenePrimitive line = mark("cursor", ScenePrimitive::Kind::Line, {{x, 0}, {x, double(height)}}, "#606060", 1);
            line.alpha = 200;
            out.items.push_back(std::move(line));
            continue;
        }
        // The margin of 10 must exceed the ring's radius plus half the halo. With height 300 a far
        // mark lands at 310.5, and its halo reaches up only to 303.5.
        const double y = std::clamp<double>(double(p.y), -10, height + 10) + 0.5;
        const std::vector<ScenePoint> box{{x - RingRadius, y - RingRadius}, {x + RingRadius, y + RingRadius}};
        // A white halo first, so that the ring stands out on its own curve.
        out.items.push_back(mark("ring", ScenePrimitive::Kind::Ellipse, box, "#ffffff", 4));
        out.items.push_back(mark("ring", ScenePrimitive::Kind::Ellipse, box, colourText(colour), 2));
    }
    return out;
}
