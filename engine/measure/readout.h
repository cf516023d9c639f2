#pragma once
// The readout under the cursor: the drawn point nearest to a pixel of a view,
// snapped onto its curve, stepped along it by keys, and the words that name
// it. It reads the view's record of drawing calls and paints nothing.

#include "Imggraph.h"
#include "curves.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ReadoutPoint {
    std::size_t curve = 0;
    std::size_t index = 0;
    friend bool operator==(const ReadoutPoint &, const ReadoutPoint &) = default;
};

class GraphReadout {
public:
    explicit GraphReadout(const TImgGraph &view) : m_view(view) {}

    // The drawn point nearest to the pixel, by distance on the screen, or
    // nothing when the view shows no curve.
    std::optional<ReadoutPoint> nearest(std::int64_t px, std::int64_t py);
    // 'steps' points further along the same curve, stopping at its ends;
    // nothing when the point is no longer drawn.
    std::optional<ReadoutPoint> step(ReadoutPoint p, long steps);

    // Only for a point nearest() or step() gave since the view last changed.
    WorldPoint world(ReadoutPoint p);
    PixelPoint pixel(ReadoutPoint p);
    TColor colour(ReadoutPoint p);

    // "t = 6.2832, x = 3 (тёмно-синий)".
    std::string text(ReadoutPoint p, const std::string &horizontal, const std::string &vertical);

private:
    const std::vector<Curve> &curves();
    bool valid(ReadoutPoint p);

    const TImgGraph &m_view;
    std::vector<Curve> m_curves;
    std::uint64_t m_revision = ~std::uint64_t(0);
};
