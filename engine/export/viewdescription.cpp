/*
 * Puts a graph view into words: the colours of its lines, in drawing order, yield both the curve
 * names and the colour list, and the world window supplies the bounds.
 */
#include "viewdescription.h"

#include "journal.h"
#include "reportcontent.h"

#include <cstdio>
#include <vector>

namespace {

// "t от 0.0 до 50.0": a bound as the view's labels write it.
std::string span(const std::string &axis, double from, double to)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, " от %.1f до %.1f", from, to);
    return axis + buf;
}

} // namespace

ViewDescription describeView(CaseWindow &window, std::size_t view)
{
    const TImgGraph &graph = *window.views().at(view);
    const std::vector<TColor> colours = coloursOf(graph);
    ViewDescription out{"График " + joined(namesOf(window, view, colours)), {}};
    std::vector<std::string> names;
    for (const TColor c : colours)
        names.push_back(colourName(c));
    out.text = names.empty() ? "Кривых нет." : "Кривые: " + joined(names) + ".";
    const WorldWindow &w = graph.world();
    if (w.XMin != 0 || w.XMax != 0 || w.YMin != 0 || w.YMax != 0) {
        // Axis names are asked for by curve colour, so the first line drawn decides them; with no
        // lines clNavy stands in, because front() on an empty vector is undefined.
        const AxisNames axes = window.axisNames(view, colours.empty() ? clNavy : colours.front());
        out.text += " Окно: " + span(axes.horizontal, w.XMin, w.XMax) + ", " + span(axes.vertical, w.YMin, w.YMax) + ".";
    }
    return out;
}
