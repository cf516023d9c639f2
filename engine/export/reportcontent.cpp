/*
 * Gathers the texts, colour key and tables of a report from what a case window has already drawn
 * and journalled; it draws nothing, so displays must be run beforehand. The colours found in each
 * view give its curve names, which become the figure's caption and also decide whether the key
 * names runs or curves. The run tables come from the journal, and the workspace form adds the
 * measurement's rows to the same report.
 */
#include "reportcontent.h"

#include <algorithm>

std::string curveName(const AxisNames &names)
{
    // The velocity as the window's label writes it, with a dot.
    const std::string v = names.vertical == "x′" ? "ẋ" : names.vertical;
    // The argument goes inside the bars: "|A|" over "t" gives "|A(t)|". A bare "||" is too short
    // and takes the ordinary form.
    if (v.size() > 2 && v.front() == '|' && v.back() == '|')
        return v.substr(0, v.size() - 1) + "(" + names.horizontal + ")|";
    return v + "(" + names.horizontal + ")";
}

namespace {

// Keeps the order of first appearance, which a set would lose; captions and key follow that order.
template <class T>
void addOnce(std::vector<T> &list, const T &item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

} // namespace

// Only line operations count, so a colour used solely by other drawing calls does not reach the
// key.
std::vector<TColor> coloursOf(const TImgGraph &view)
{
    std::vector<TColor> colours;
    for (const GraphOp &op : view.drawn().ops())
        if (op.kind == GraphOp::Line)
            addOnce(colours, op.color);
    return colours;
}

// Several runs of one quantity differ in colour but share a name, so they give a single entry;
// more than one entry means different quantities.
std::vector<std::string> namesOf(const CaseWindow &window, std::size_t view, const std::vector<TColor> &colours)
{
    std::vector<std::string> names;
    for (const TColor c : colours)
        addOnce(names, curveName(window.axisNames(view, c)));
    if (names.empty())
        names.push_back(curveName(window.axisNames(view, clNavy)));
    return names;
}

namespace {

// What a curve of a colour that is no run's own shows: cases 3 and 4 draw
// the motion of x(t) with its two parts in fixed colours.
std::string curveRole(const CaseWindow &window, std::size_t view, TColor colour)
{
    // An empty result means the colour has no fixed role, and reportOf then leaves it out of the
    // key.
    if ((window.number() != 3 && window.number() != 4) || view != 0)
        return {};
    return colour == clFuchsia ? "x(t)"
           : colour == clBlue  ? "вынужденные колебания"
           : colour == clGreen ? "свободные колебания"
                               : "";
}

} // namespace

std::string joined(const std::vector<std::string> &parts)
{
    std::string out;
    for (const std::string &p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

ReportContent reportOf(CaseWindow &window, const std::string &title, const std::string &date)
{
    ReportContent report;
    report.title = title;
    report.subtitle = "Тальвин, случай " + std::to_string(window.number()) + " · " + date;
    const std::vector<TImgGraph *> views = window.views();
    const std::vector<RunRecord> &runs = window.journal().runs();

    // The key: each run's colour, then every other colour drawn, named by
    // what its curve shows. Where one view holds curves of different
    // quantities (case 5: the load's x(t), the damper's y(t)), each colour
    // is named by its curve alone.
    std::vector<std::vector<std::string>> names;
    bool byCurve = false;
    for (std::size_t v = 0; v < views.size(); ++v) {
        names.push_back(namesOf(window, v, coloursOf(*views[v])));
        report.figures.push_back({v, joined(names.back())});
        // One view with two names, such as x(t) and y(t), switches the whole report to naming by
        // curve, and later views cannot switch it back.
        byCurve = byCurve || names.back().size() > 1;
    }
    std::vector<TColor> named;
    // When naming by curve the loop ends at once and "named" stays empty, so no colour is withheld
    // from the loop below.
    for (std::size_t r = 0; r < runs.size() && !byCurve; ++r) {
        named.push_back(runs[r].colour);
        report.key.push_back({runs[r].colour, colourName(runs[r].colour) + " — построение " + std::to_string(r + 1)});
    }
    for (std::size_t v = 0; v < views.size(); ++v)
        for (const TColor c : coloursOf(*views[v])) {
            const std::string role = byCurve ? curveName(window.axisNames(v, c)) : curveRole(window, v, c);
            // A colour is explained once: if a run or an earlier view has named it, that name
            // stands.
            if (role.empty() || std::find(named.begin(), named.end(), c) != named.end())
                continue;
            named.push_back(c);
            report.key.push_back({c, colourName(c) + " — " + role});
        }

    report.runsHeading = runs.empty() ? "Построений нет: ни одно отображение не выполнено после очистки."
                                      : "Построения";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RunRecord &run = runs[i];
        // Numbered from 1, as in the key, so a colour's entry there leads to its table.
        ReportRun out{run.colour, JournalText::heading(i + 1, run), {}, JournalText::tuning(run)};
        for (const Quantity &q : run.quantities)
            out.rows.push_back({{q.name, JournalText::measured(q), JournalText::theory(q), JournalText::difference(q)},
                                JournalText::note(q)});
        report.runs.push_back(std::move(out));
    }
    return report;
}

ReportContent reportOf(CaseWorkspace &workspace, const std::string &title, const std::string &date)
{
    ReportContent report = reportOf(workspace.window(), title, date);
    report.measurement = workspace.lab().summaryRows(workspace.caseNumber());
    // The heading is set only when there are rows, so a report without a measurement has no title
    // over an empty table.
    if (!report.measurement.empty())
        report.measurementHeading = "Данные опыта";
    return report;
}
