/*
 * Models the sliders beside a case's parameter fields: their ranges, their notable values and the
 * link between a handle's position and a field's text. The panel keeps a text per field as the
 * source of truth, and the numeric value is parsed from it. Each edit changes one text, rebuilds
 * all sliders from the current values, since ranges and notable values depend on other fields, and
 * then recomputes positions. Positions must come after the rebuild because they are measured
 * against the new ranges.
 */
#include "explorepanel.h"

#include "numbertext.h"
#include "parameters.h"

#include <algorithm>
#include <cmath>

namespace {

SliderModel logSlider(int tag, double min, double max)
{
    return {tag, std::string(parameterName(tag)), true, min, max, 1000, {}};
}

SliderModel linearSlider(int tag, double min, double max, int steps)
{
    return {tag, std::string(parameterName(tag)), false, min, max, steps, {}};
}

SliderModel baseSlider(int tag)
{
    switch (tag) {
    case TagM: return logSlider(tag, 0.01, 3); // the window refuses M beyond 3
    case TagK: return logSlider(tag, 0.01, 100);
    // 49 steps over 1 to 50 make each step exactly 1, so the slider lands on whole numbers.
    case Tagn: return linearSlider(tag, 1, 50, 49);
    case Tagb: return logSlider(tag, 0.001, 10);
    case TagF: return logSlider(tag, 0.01, 100);
    case Tagom: return logSlider(tag, 0.01, 100);
    case Tagm: return logSlider(tag, 0.01, 10);
    case Tagk: return logSlider(tag, 0.01, 100);
    // 2000 steps over a span of 20 make each step 0.01.
    default: return linearSlider(tag, -10, 10, 2000); // initial conditions
    }
}

// A range that also holds the field's present value, so that a typed value
// outside the usual range is not silently moved.
void widenTo(SliderModel &s, double v)
{
    // A logarithmic range cannot take in zero or a negative number, so such a value leaves the
    // range as it was.
    if (!std::isfinite(v) || (s.logarithmic && !(v > 0)))
        return;
    // Capping the value keeps M's upper end at 3: a typed 5 counts as 3, while a typed 0.005 still
    // lowers the minimum.
    if (s.tag == TagM)
        v = std::min(v, 3.0);
    s.min = std::min(s.min, v);
    s.max = std::max(s.max, v);
}

void addNotable(SliderModel &s, std::string name, double v)
{
    // Values on or beyond the ends are left out. NaN fails the test as well, so callers may pass a
    // formula that has no real result.
    if (std::isfinite(v) && v > s.min && v < s.max)
        s.notables.push_back({std::move(name), v});
}

} // namespace

std::vector<SliderModel> slidersOf(int caseNumber, const std::map<int, double> &values)
{
    // A field the case lacks reads as 0, which the positivity tests below treat as absent.
    auto at = [&](int tag) {
        auto it = values.find(tag);
        return it == values.end() ? 0.0 : it->second;
    };
    const double M = at(TagM), K = at(TagK), b = at(Tagb), om = at(Tagom), m = at(Tagm), k = at(Tagk);
    const double omega0 = M > 0 && K > 0 ? std::sqrt(K / M) : NAN;
    const double critical = M > 0 && K > 0 ? 2 * std::sqrt(K * M) : NAN;

    std::vector<SliderModel> sliders;
    for (const auto &[tag, v] : values) {
        SliderModel s = baseSlider(tag);
        // With M = 1 and K = 4 the critical friction is 4 and the slider ends at 3.996. The
        // minimum drops to a thousandth of the maximum when that is below 0.001, so the range
        // stays the right way round even for tiny K·M.
        if (tag == Tagb && caseNumber == 2 && std::isfinite(critical)) {
            // The window refuses D >= 0: the slider ends just short of the critical friction.
            s.max = critical * (1 - 1e-3);
            s.min = std::min(s.min, s.max / 1000);
        }
        else {
            widenTo(s, v);
        }
        if (tag == Tagom && caseNumber >= 3) {
            addNotable(s, "ω0 = √(K/M)", omega0);
            const double h = b / (2 * M);
            // With K = 4, M = 1 and b = 1, h is 0.5 and the resonance √(4 − 0.5) ≈ 1.871. Under
            // strong damping the root's argument is negative, and addNotable() drops the NaN.
            // Without friction the value would repeat ω0.
            if (caseNumber == 4 && h != 0)
                addNotable(s, "резонанс √(ω0² − 2h²)", std::sqrt(omega0 * omega0 - 2 * h * h));
            if (caseNumber == 5 && m > 0 && k > 0)
                addNotable(s, "настройка √(k/m)", std::sqrt(k / m));
        }
        if (tag == Tagb && caseNumber == 4)
            addNotable(s, "критическое 2√(KM)", critical);
        // The same tuning condition solved for k instead of om: m = 0.5 and om = 2 give k = 2, and
        // √(2 / 0.5) is 2 again.
        if (tag == Tagk && caseNumber == 5)
            addNotable(s, "настройка m·om²", m * om * om);
        std::sort(s.notables.begin(), s.notables.end(),
                  [](const NotableValue &a, const NotableValue &c) { return a.value < c.value; });
        sliders.push_back(std::move(s));
    }
    return sliders;
}

ExplorePanel::ExplorePanel(const CaseWindow &window) : m_window(window)
{
    for (int tag : window.tags())
        m_texts[tag] = exactText(*window.fieldOfTag(tag));
    rebuild();
    for (const SliderModel &s : m_sliders)
        m_positions[s.tag] = s.nearestPosition(value(s.tag));
}

// The pointer leads into m_sliders and is invalid after rebuild().
const SliderModel *ExplorePanel::slider(int tag) const
{
    for (const SliderModel &s : m_sliders)
        if (s.tag == tag)
            return &s;
    return nullptr;
}

int ExplorePanel::position(int tag) const
{
    auto it = m_positions.find(tag);
    return it == m_positions.end() ? 0 : it->second;
}

// While the text is not a number, the window's own field value stands in, so sliders can still be
// built during typing. The tag must be one of the panel's fields.
double ExplorePanel::value(int tag) const
{
    if (auto v = parseNumber(m_texts.at(tag)))
        return *v;
    return *m_window.fieldOfTag(tag);
}

// Leaves m_positions alone; each caller updates them afterwards against the new ranges.
void ExplorePanel::rebuild()
{
    std::map<int, double> values;
    for (const auto &[tag, text] : m_texts)
        values[tag] = value(tag);
    m_sliders = slidersOf(m_window.number(), values);
}

const std::string &ExplorePanel::slide(int tag, int position, bool snap)
{
    const SliderModel *s = slider(tag);
    if (!s)
        return m_texts.at(tag);
    position = std::clamp(position, 0, s->steps);
    const NotableValue *target = snap ? s->snapTarget(position) : nullptr;
    if (target) {
        // The text gets the exact notable value, which may lie between two positions; the handle
        // goes to the nearest one.
        m_texts[tag] = exactText(target->value);
        m_positions[tag] = s->nearestPosition(target->value);
    }
    else {
        m_texts[tag] = s->textAt(position);
        m_positions[tag] = position;
    }
    settle(tag);
    return m_texts.at(tag);
}

std::string ExplorePanel::snapNearest(int tag, int position)
{
    const SliderModel *s = slider(tag);
    const NotableValue *target = s ? s->nearestNotable(std::clamp(position, 0, s->steps)) : nullptr;
    if (!target)
        return {};
    // The message is composed before settle(), which replaces the sliders that s points into.
    const std::string said = "Особое значение: " + notableText(*target);
    m_texts[tag] = exactText(target->value);
    m_positions[tag] = s->nearestPosition(target->value);
    settle(tag);
    return said;
}

void ExplorePanel::settle(int tag)
{
    // Another field's notable values and ranges follow this one; the other
    // sliders keep their texts and move to where their values now sit.
    rebuild();
    // The moved slider is skipped, keeping the position its caller has just set.
    for (const SliderModel &other : m_sliders)
        if (other.tag != tag)
            m_positions[other.tag] = other.nearestPosition(value(other.tag));
}

void ExplorePanel::type(int tag, const std::string &text)
{
    if (!m_texts.count(tag))
        return;
    // The text is kept as typed, even if it is not a number. Unlike settle(), the loop below also
    // repositions this field's own slider, since typing gives no position.
    m_texts[tag] = text;
    rebuild();
    for (const SliderModel &s : m_sliders)
        m_positions[s.tag] = s.nearestPosition(value(s.tag));
}
