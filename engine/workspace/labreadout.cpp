// The readout of a measurement's points over a view.
#include "labsession.h"

#include "journal.h"

#include <algorithm>

std::optional<MeasuredReadout> LabSession::readPoint(CaseWindow &window, std::size_t view, PixelPoint pointer,
                                                     std::optional<PixelPoint> curve) const
{
    if (!m_series || view >= window.views().size())
        return std::nullopt;
    const TImgGraph &graph = *window.views()[view];
    const WorldWindow world = graph.world();
    const int width = graph.Width(), height = graph.Height(), caseNumber = window.number();
    if (world.XMin == world.XMax || world.YMin == world.YMax)
        return std::nullopt;
    const AxisNames names = window.axisNames(view, 0);
    // The pointer on a marker (within 3 pixels of its point) reads it, since
    // the marker lies on top of the curve; otherwise a point within 8 pixels
    // that is no farther than the curve.
    constexpr double OnMarker = 3, Reach = 8;
    const auto distance2 = [&pointer](PixelPoint p) {
        const double dx = double(p.x - pointer.x), dy = double(p.y - pointer.y);
        return dx * dx + dy * dy;
    };
    double best = curve ? std::clamp(distance2(*curve), OnMarker * OnMarker, Reach * Reach) : Reach * Reach;
    const PixelMapping map = pixelMapping(world, width, height);
    std::optional<std::size_t> nearest;
    std::optional<WorldPoint> at;
    for (std::size_t i = 0; i < m_series->t.size(); ++i) {
        const std::optional<PixelPoint> p = plottedAt(caseNumber, view, i, map, width, height);
        if (!p)
            continue;
        const double d = distance2(*p);
        if (d <= best && (!nearest || d < best)) {
            best = d;
            nearest = i;
            at = drawnAt(caseNumber, view, i);
        }
    }
    if (!nearest)
        return std::nullopt;
    // The velocity of the phase portrait is estimated from the positions.
    const bool estimated = view == 1 && caseNumber != 3 && caseNumber != 4;
    return MeasuredReadout{names.horizontal + " = " + JournalText::number(at->x) + ", " + names.vertical +
                               (estimated ? " ≈ " : " = ") + JournalText::number(at->y) + " (измерено, строка " +
                               std::to_string(m_series->lines[*nearest]) + ")",
                           map(at->x, at->y)};
}
