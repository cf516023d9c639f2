#include "reportcontent.h"

#include <algorithm>

std::string curveName(const AxisNames &names)
{
    // The velocity as the window's label writes it, with a dot.
    const std::string v = names.vertical == "x′" ? "ẋ" : names.vertical;
    if (v.size() > 2 && v.front() == '|' && v.back() == '|')
        return v.substr(0, v.size() - 1) + "(" + names.horizontal + ")|";
    return v + "(" + names.horizontal + ")";
}

namespace {

template <class T>
void addOnce(std::vector<T> &list, const T &item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// The colours of the lines a view shows, in the order they were drawn.
std::vector<TColor> coloursOf(const TImgGraph &view)
{
    std::vector<TColor> colours;
    for (const GraphOp &op : view.drawn().ops())
        if (op.kind == GraphOp::Line)
            addOnce(colours, op.color);
    return colours;
}

// A view's curve names over its colours: one for most views, "x(t)" and
// "y(t)" for the load and the damper of case 5.
std::vector<std::string> namesOf(const CaseWindow &window, std::size_t view, const std::vector<TColor> &colours)
{
    std::vector<std::string> names;
    for (const TColor c : colours)
        addOnce(names, curveName(window.axisNames(view, c)));
    if (names.empty())
        names.push_back(curveName(window.axisNames(view, clNavy)));
    return names;
}

std::string joined(const std::vector<std::string> &parts)
{
    std::string out;
    for (const std::string &p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

} // namespace

ReportContent reportOf(CaseWindow &window, const std::string &title, const std::string &date)
{
    ReportContent report;
    report.title = title;
    report.subtitle = "Тальвин, случай " + std::to_string(window.number()) + " · " + date;
    const std::vector<TImgGraph *> views = window.views();
    const std::vector<RunRecord> &runs = window.journal().runs();

    // The key: each colour drawn, named by its runs, or by its curve where
    // one view holds curves of different quantities.
    std::vector<TColor> colours;
    std::vector<std::vector<std::string>> labels;
    for (std::size_t v = 0; v < views.size(); ++v) {
        const std::vector<TColor> drawn = coloursOf(*views[v]);
        const std::vector<std::string> names = namesOf(window, v, drawn);
        report.figures.push_back({v, joined(names)});
        for (const TColor c : drawn) {
            const std::size_t at = std::size_t(std::find(colours.begin(), colours.end(), c) - colours.begin());
            if (at == colours.size()) {
                colours.push_back(c);
                labels.emplace_back();
            }
            if (names.size() > 1)
                addOnce(labels[at], curveName(window.axisNames(v, c)));
        }
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (labels[i].empty())
            for (std::size_t r = 0; r < runs.size(); ++r)
                if (runs[r].colour == colours[i])
                    labels[i].push_back("построение " + std::to_string(r + 1));
        report.key.push_back({colours[i], colourName(colours[i]) + (labels[i].empty() ? "" : " — " + joined(labels[i]))});
    }

    report.runsHeading = runs.empty() ? "Построений нет: ни одно отображение не выполнено после очистки."
                                      : "Построения";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RunRecord &run = runs[i];
        ReportRun out{run.colour, JournalText::heading(i + 1, run), {}, JournalText::tuning(run)};
        for (const Quantity &q : run.quantities)
            out.rows.push_back({q.name, JournalText::measured(q), JournalText::theory(q), JournalText::difference(q)});
        report.runs.push_back(std::move(out));
    }
    return report;
}
