/*
 * Turns the session's points into drawing primitives and interpolates between them. For the case
 * views, drawnAt decides whether a point belongs on a view and where in world coordinates,
 * plottedAt maps it to a pixel inside the plot area, and markers thins the result into a scene.
 * residualView scales and frames its own picture but shares the marker shape and the cell
 * thinning. Positions have the fitted equilibrium taken off in both drawnAt and positionAt, so the
 * two must keep using the same level. The session is only read here.
 */
#include "labviews.h"

#include "numbertext.h"
#include "worldwindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The box is 4 pixels wide and centred on the middle of pixel (x, y): x = 10 spans 8.5 to 12.5,
// around 10.5.
ScenePrimitive marker(double x, double y, const std::vector<ScenePoint> &clip)
{
    ScenePrimitive m;
    m.role = "data";
    m.kind = ScenePrimitive::Kind::Ellipse;
    m.points = {{x - 1.5, y - 1.5}, {x + 2.5, y + 2.5}};
    m.stroke = DataColour;
    m.fill = DataColour;
    m.width = 1;
    m.clip = clip;
    return m;
}

// Dense records would bury the curve: one marker in each cell of 2 × 2 pixels.
class Cells {
public:
    // The extra column and row let x = width and y = height still find a cell. m_width must stay
    // declared before m_taken, whose size is computed from it.
    Cells(int width, int height) : m_width(width / 2 + 1), m_taken(std::size_t(m_width) * std::size_t(height / 2 + 1)) {}
    // True for the first point of a cell, false afterwards: (10, 7) and (11, 6) share column 5,
    // row 3. Nothing is range-checked, so callers pass only coordinates from 0 to the width and
    // height.
    bool take(std::int64_t x, std::int64_t y)
    {
        const std::size_t cell = std::size_t(y / 2) * std::size_t(m_width) + std::size_t(x / 2);
        if (m_taken[cell])
            return false;
        m_taken[cell] = true;
        return true;
    }

private:
    int m_width;
    std::vector<bool> m_taken;
};

ScenePrimitive text(const std::string &s, double x, double y)
{
    ScenePrimitive t;
    t.role = "label";
    t.kind = ScenePrimitive::Kind::Text;
    t.points = {{x, y}};
    t.fill = "#000000";
    t.text = s;
    t.fontSize = 10;
    return t;
}

} // namespace

// The index i is not checked against the series. In cases 1 and 2, view 0 is position over time
// and view 1 is velocity over position.
std::optional<WorldPoint> LabSession::drawnAt(int caseNumber, std::size_t view, std::size_t i) const
{
    if (!m_series)
        return std::nullopt;
    const LabSeries &s = *m_series;
    if (caseNumber == 3 || caseNumber == 4)
        return view == 1 ? std::optional<WorldPoint>(WorldPoint{s.t[i], s.y[i]}) : std::nullopt;
    if ((caseNumber != 1 && caseNumber != 2) || s.kind != MeasuredKind::Position || view > 1)
        return std::nullopt;
    // Before a fit the level is 0 and the points lie as measured; with a fitted level of 0.5, a
    // reading of 0.52 is drawn at 0.02.
    const double level = m_fit ? m_fit->parameters[FitOffset].value : 0;
    if (view == 0)
        return WorldPoint{s.t[i], s.y[i] - level};
    // A point without an estimated velocity is missing from the phase plane only. m_velocity is
    // indexed like the series, so it must have an entry for each point.
    if (!std::isfinite(m_velocity[i]))
        return std::nullopt;
    return WorldPoint{s.y[i] - level, m_velocity[i]};
}

std::optional<PixelPoint> LabSession::plottedAt(int caseNumber, std::size_t view, std::size_t i, const PixelMapping &map,
                                                int width, int height) const
{
    const std::optional<WorldPoint> w = drawnAt(caseNumber, view, i);
    if (!w)
        return std::nullopt;
    const PixelPoint p = map(w->x, w->y);
    if (p.x < GraphMargin || p.x > width - GraphMargin || p.y < GraphMargin || p.y > height - GraphMargin)
        return std::nullopt;
    return p;
}

Scene LabSession::markers(int caseNumber, std::size_t view, const WorldWindow &world, int width, int height) const
{
    Scene out;
    out.size = {double(width), double(height)};
    // A window with no extent along an axis gives no scale to map with.
    if (!m_series || world.XMin == world.XMax || world.YMin == world.YMax)
        return out;
    const PixelMapping map = pixelMapping(world, width, height);
    // The far corner lies one past the last pixel plottedAt accepts, so that pixel is still inside
    // the clip.
    const std::vector<ScenePoint> clip{{double(GraphMargin), double(GraphMargin)},
                                       {double(width - GraphMargin + 1), double(height - GraphMargin + 1)}};
    // Over time, at most one marker a pixel column; over the phase plane,
    // where the points come back, one a cell.
    const bool phase = view == 1 && caseNumber != 3 && caseNumber != 4;
    Cells cells(width, height);
    // A value no plotted column has, so the first visible point is never taken for a repeat.
    std::int64_t lastColumn = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0; i < m_series->t.size(); ++i) {
        const std::optional<PixelPoint> at = plottedAt(caseNumber, view, i, map, width, height);
        if (!at)
            continue;
        const PixelPoint p = *at;
        // Comparing with the last drawn column alone is enough because the points run in order of
        // t: columns 50, 50, 51 give two markers, the first point of column 50 winning.
        if (phase ? !cells.take(p.x, p.y) : p.x == lastColumn)
            continue;
        lastColumn = p.x;
        out.items.push_back(marker(double(p.x), double(p.y), clip));
    }
    return out;
}

// Nonempty residuals imply a series, which is why series() is read only after the empty check.
// Residual i is paired with s.t[i].
Scene residualView(const LabSession &lab)
{
    const int width = ResidualViewWidth, height = ResidualViewHeight;
    Scene out;
    out.size = {double(width), double(height)};
    const std::vector<double> r = lab.residuals();
    if (r.empty())
        return out;
    const LabSeries &s = lab.series();
    const bool response = lab.lastResponse().has_value();
    double reach = 0;
    for (double v : r)
        if (std::isfinite(v))
            reach = std::max(reach, std::abs(v));
    // With all residuals zero or not finite there is no scale; 1 keeps py from dividing by zero
    // and puts zero residuals on the centre line.
    if (!(reach > 0))
        reach = 1;
    // Room for the bounds' labels on the left and below.
    const double left = 56, right = width - 10, top = 18, bottom = height - 20;
    // When the data have no span, an interval of 1 is used so that px does not divide by zero.
    const double x0 = s.t.front(), x1 = s.t.back() > x0 ? s.t.back() : x0 + 1;
    const auto px = [&](double x) { return std::nearbyint(left + (x - x0) / (x1 - x0) * (right - left)); };
    // With top 18 and bottom 120 the centre is 69: a residual of +reach lands on 18, 0 on 69 and
    // −reach on 120.
    const auto py = [&](double y) { return std::nearbyint((top + bottom) / 2 - y / reach * (bottom - top) / 2); };

    ScenePrimitive frame;
    frame.role = "frame";
    frame.kind = ScenePrimitive::Kind::Rect;
    frame.points = {{left, top}, {right, bottom}};
    frame.stroke = "#000000";
    frame.antialiased = false;
    frame.roundEnds = false;
    out.items.push_back(frame);
    ScenePrimitive zero;
    zero.role = "zero";
    zero.kind = ScenePrimitive::Kind::Line;
    zero.points = {{left, py(0)}, {right, py(0)}};
    zero.stroke = "#808080";
    zero.dashed = true;
    zero.antialiased = false;
    zero.roundEnds = false;
    out.items.push_back(zero);

    const std::string unit = s.kind == MeasuredKind::Acceleration ? " м/с²" : " м";
    out.items.push_back(text("остатки: данные − модель," + unit, width / 2.0, 13));
    out.items.push_back(text(formatNumber("%.3g", reach), left / 2, top + 8));
    out.items.push_back(text("0", left / 2, py(0) + 4));
    out.items.push_back(text(formatNumber("%.3g", -reach), left / 2, bottom));
    const char *axis = response ? "ω, 1/с" : "t, с";
    out.items.push_back(text(formatNumber("%.4g", x0), left, height - 5));
    out.items.push_back(text(axis, (left + right) / 2, height - 5));
    out.items.push_back(text(formatNumber("%.4g", x1), right - 10, height - 5));

    const std::vector<ScenePoint> clip{{left, top}, {right + 1, bottom + 1}};
    Cells cells(width, height);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const double x = px(s.t[i]), y = py(r[i]);
        // The finite test must come before the casts, since converting NaN to an integer is
        // undefined.
        if (!std::isfinite(x) || !std::isfinite(y) || !cells.take(std::int64_t(x), std::int64_t(y)))
            continue;
        out.items.push_back(marker(x, y, clip));
    }
    return out;
}

std::optional<double> LabSession::positionAt(int caseNumber, double t) const
{
    if (!m_series || (caseNumber != 1 && caseNumber != 2) || m_series->kind != MeasuredKind::Position)
        return std::nullopt;
    const std::vector<double> &ts = m_series->t, &ys = m_series->y;
    // Written as a negation so that a NaN t is refused too.
    if (!(t >= ts.front() && t <= ts.back()))
        return std::nullopt;
    // The first sample strictly later than t. As t is not before the first sample, 'after' is at
    // least 1; at the very last time it equals the size, and the last value is returned without
    // interpolation.
    const std::size_t after = std::size_t(std::upper_bound(ts.begin(), ts.end(), t) - ts.begin());
    const double level = m_fit ? m_fit->parameters[FitOffset].value : 0;
    if (after >= ts.size())
        return ys.back() - level;
    const std::size_t before = after - 1;
    // ts[before] <= t < ts[after], so the divisor is above zero even among repeated times. Between
    // (1.0, 0.10) and (1.2, 0.20), t = 1.05 gives k = 0.25 and a position of 0.125 before the
    // level is taken off.
    const double k = (t - ts[before]) / (ts[after] - ts[before]);
    return ys[before] + k * (ys[after] - ys[before]) - level;
}
