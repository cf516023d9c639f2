/*
 * Finds the drawn point nearest a pixel and answers for it: neighbours along the curve, position,
 * colour and caption. A point travels as two indices into a copy of the view's curves, which is
 * rebuilt when the drawing's revision number changes. Such a pair belongs to the drawing it was
 * taken from; after a redraw it may be out of range or name a different point.
 */
#include "readout.h"

#include "checkedmath.h"
#include "journal.h"

#include <algorithm>
#include <limits>

const std::vector<Curve> &GraphReadout::curves()
{
    if (m_revision != m_view.drawn().revision()) {
        m_curves = curvesOf(m_view);
        m_revision = m_view.drawn().revision();
    }
    return m_curves;
}

bool GraphReadout::valid(ReadoutPoint p)
{
    // curves() has to run first: it refreshes m_curves, which the right-hand side and then step()
    // index directly.
    return p.curve < curves().size() && p.index < m_curves[p.curve].points.size();
}

std::optional<ReadoutPoint> GraphReadout::nearest(std::int64_t px, std::int64_t py)
{
    std::optional<ReadoutPoint> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    try {
        const std::vector<Curve> &all = curves();
        for (std::size_t c = 0; c < all.size(); ++c)
            for (std::size_t i = 0; i < all[c].points.size(); ++i) {
                const WorldPoint &w = all[c].points[i];
                const PixelPoint p = m_view.WorldToPixel(w.x, w.y);
                const double dx = double(p.x - px), dy = double(p.y - py);
                // The square orders distances as the root would, so no root is taken.
                const double distance = dx * dx + dy * dy;
                // Later curves lie on top, so they win a tie.
                if (distance <= bestDistance) {
                    bestDistance = distance;
                    best = ReadoutPoint{c, i};
                }
            }
    } catch (const ArithmeticFault &) {
        return std::nullopt; // a window with no extent maps nothing
    }
    return best;
}

std::optional<ReadoutPoint> GraphReadout::step(ReadoutPoint p, long steps)
{
    if (!valid(p))
        return std::nullopt;
    const long last = long(m_curves[p.curve].points.size()) - 1;
    // Clamped at both ends: with 10 points, index 8 moved by 5 gives 9, and moved by -20 gives 0.
    const long index = std::min(last, std::max(0L, long(p.index) + steps));
    return ReadoutPoint{p.curve, std::size_t(index)};
}

WorldPoint GraphReadout::world(ReadoutPoint p)
{
    return curves()[p.curve].points[p.index];
}

PixelPoint GraphReadout::pixel(ReadoutPoint p)
{
    const WorldPoint w = world(p);
    return m_view.WorldToPixel(w.x, w.y);
}

TColor GraphReadout::colour(ReadoutPoint p)
{
    return curves()[p.curve].color;
}

std::string GraphReadout::text(ReadoutPoint p, const std::string &horizontal,
                               const std::string &vertical)
{
    const WorldPoint w = world(p);
    return horizontal + " = " + JournalText::number(w.x) + ", " + vertical + " = " +
           JournalText::number(w.y) + " (" + colourName(colour(p)) + ")";
}
