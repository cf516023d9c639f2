// The explore panel as the page reads it: its sliders, their positions and
// the preview's segments over each view.
#include "webcase.h"

#include "explorepanel.h"
#include "values.h"

#include <emscripten/bind.h>

#include <map>

using emscripten::val;

// Opened afresh with the edits' texts ({tag: text}).
void WebCase::exploreOpen(val texts)
{
    std::map<int, std::string> typed;
    for (int tag : m_window->tags())
        if (texts.hasOwnProperty(std::to_string(tag).c_str()))
            typed[tag] = texts[std::to_string(tag)].as<std::string>();
    m_workspace->closeExplore();
    m_workspace->openExplore(typed);
}

// [{tag, label, steps, position, text, notables: [{name, text, position}]}]
val WebCase::exploreSliders()
{
    val out = val::array();
    const ExplorePanel *panel = m_workspace->explore();
    if (!panel)
        return out;
    for (const SliderModel &s : panel->sliders()) {
        val slider(SliderValue{s.tag, s.label, s.steps, panel->position(s.tag), panel->text(s.tag)});
        std::vector<NotableValueText> notables;
        for (const NotableValue &n : s.notables)
            notables.push_back({n.name, exactText(n.value), notableText(n), s.nearestPosition(n.value)});
        slider.set("notables", arrayOf(notables));
        out.call<void>("push", slider);
    }
    return out;
}

// The sliders' positions in the order of exploreSliders(), as a view into
// the module's memory: what a drag needs at every move.
val WebCase::explorePositions()
{
    m_positions.clear();
    if (const ExplorePanel *panel = m_workspace->explore())
        for (const SliderModel &s : panel->sliders())
            m_positions.push_back(panel->position(s.tag));
    return val(emscripten::typed_memory_view(m_positions.size(), m_positions.data()));
}

// {refusal, views: [Float64Array of x0, y0, x1, y1, 0xRRGGBB, width per
// segment, ...]}: the preview's segments in each view's pixels, as views
// into the module's memory valid until the next call into the engine (a
// drag asks for thousands of segments at every move).
val WebCase::explorePreview()
{
    val out = val::object();
    const std::optional<Preview> &preview = m_workspace->preview();
    out.set("refusal", preview ? preview->refusal : std::string());
    val views = val::array();
    out.set("views", views);
    if (!preview)
        return out;
    const Preview &p = *preview;
    const std::vector<TImgGraph *> graphs = m_window->views();
    m_segments.assign(graphs.size(), {});
    for (size_t i = 0; i < p.views.size() && i < graphs.size(); ++i) {
        for (const OverlaySegment &s : overlaySegments(p.views[i], graphs[i]->Width(), graphs[i]->Height()))
            m_segments[i].insert(m_segments[i].end(),
                                 {double(s.segment.from.x), double(s.segment.from.y), double(s.segment.to.x),
                                  double(s.segment.to.y),
                                  double(redOf(s.color) << 16 | greenOf(s.color) << 8 | blueOf(s.color)),
                                  double(s.width)});
    }
    for (size_t i = 0; i < p.views.size() && i < graphs.size(); ++i)
        views.call<void>("push", val(emscripten::typed_memory_view(m_segments[i].size(), m_segments[i].data())));
    return out;
}
