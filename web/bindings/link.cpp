// A companion command line in the page's link: checked first, to open the
// case's window, then run in it within the link's budget.
#include "link.h"

#include "motionframe.h"
#include "plotbudget.h"
#include "plotdata.h"
#include "plotscript.h"
#include "webcase.h"

using emscripten::val;

namespace {

// "--help" in a link: the usage is no drawing.
BadCommandLine helpAsked()
{
    return BadCommandLine(PlotUsage, "--help спрашивает, как писать построения, а не строит");
}

std::string errorJson(const std::string &text)
{
    return "{\"error\": " + jsonString(text) + "}";
}

} // namespace

val plotCheck(const std::vector<std::string> &arguments)
{
    val out = val::object();
    try {
        const PlotScript script = parsePlotScript(arguments);
        if (script.help)
            throw helpAsked();
        refuseDataInLink(script);
        out.set("caseNumber", script.caseNumber);
    } catch (const BadCommandLine &bad) {
        out.set("error", std::string(bad.what()));
        out.set("message", bad.inLink());
    }
    return out;
}

// On a fresh window within the link's budget. Over it nothing changes and the
// refusal is the one box; within it the window becomes this panel's, the
// texts go into the page's edits through 'typed' and every message shows in
// its box, in order. With 'dump' the companion's JSON comes back ({"error":
// ...} for a bad line, a refused one, or a JSON over the dump's limit), else "".
std::string WebCase::plot(const std::vector<std::string> &arguments, const std::string &caption, val typed, bool dump)
{
    std::vector<std::string> all{std::to_string(number())};
    all.insert(all.end(), arguments.begin(), arguments.end());
    PlotScript script;
    try {
        script = parsePlotScript(all);
        if (script.help)
            throw helpAsked();
        refuseDataInLink(script);
    } catch (const BadCommandLine &bad) {
        return dump ? errorJson(bad.what()) : std::string();
    }
    // Drawn at the screen's density from its first paint, as the desktop draws it.
    std::vector<std::unique_ptr<DensePicture>> dense;
    BudgetedPlot run = runBudgetedPlot(script, LinkPointBudget,
                                       [&](CaseWindow &w) { dense = densePicturesOf(w, density()); });
    if (run.refusal) {
        m_face.call<void>("error", *run.refusal);
        return dump ? errorJson(*run.refusal) : std::string();
    }
    adopt(std::move(run.window), std::move(dense));
    for (const PlotStep &step : script.steps)
        if (step.assignment)
            typed(step.tag, step.text);
    std::vector<std::string> texts;
    for (const PlotMessage &m : run.messages) {
        texts.push_back(m.text);
        m_face.call<void>(m.fault ? "fault" : "error", m.text);
    }
    if (!dump)
        return std::string();
    PlotData data = plotDataOf(*m_window, caption, texts);
    if (script.frame) {
        data.frameAsked = true;
        data.frame = lastRunFrame(*m_window, *script.frame);
    }
    data.preview = std::move(run.preview);
    std::optional<std::string> json = plotJson(data, LinkDumpLimit);
    if (!json) {
        m_face.call<void>("error", oversizedDumpText(LinkDumpLimit));
        return errorJson(oversizedDumpText(LinkDumpLimit));
    }
    return *json;
}
