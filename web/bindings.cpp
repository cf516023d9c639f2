// The engine as the page sees it: one case window per panel, driven by the
// page's acts, with its messages handed to JavaScript. The engine paints the
// bound labels itself, the same pixels as on the desktop.

#include "casemenu.h"
#include "casewindow.h"
#include "caseworkspace.h"
#include "motioncontroller.h"
#include "motionframe.h"
#include "explorepanel.h"
#include "formlabels.h"
#include "plotbudget.h"
#include "plotdata.h"
#include "plotscript.h"
#include "plotsvg.h"
#include "readout.h"
#include "reportcontent.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

// A row of a table of quantities, and under it, when there is one, the note on
// why the measurement differs from the theory as a row of one cell.
static void pushRow(val &rows, const std::array<std::string, 4> &cells, const std::string &note)
{
    val row = val::array();
    for (const std::string &cell : cells)
        row.call<void>("push", cell);
    rows.call<void>("push", row);
    if (!note.empty()) {
        val why = val::array();
        why.call<void>("push", note);
        rows.call<void>("push", why);
    }
}

// "--help" in a link: the usage is no drawing.
BadCommandLine helpAsked()
{
    return BadCommandLine(PlotUsage, "--help спрашивает, как писать построения, а не строит");
}

// One case window of the page. The face object answers which edit has the
// focus (activeEdit() -> {tag, text} or null), shows the busy label
// (showBusy(bool)) and the boxes (error(text), fault(text)).
class WebCase : public CaseFace, public MessageSink {
public:
    WebCase(int number, val face) : m_face(std::move(face)) { adopt(createCaseWindow(number)); }

    int number() const { return m_window->number(); }
    int viewCount() { return int(m_window->views().size()); }
    int viewWidth(int i) { return m_window->views().at(size_t(i))->Width(); }
    int viewHeight(int i) { return m_window->views().at(size_t(i))->Height(); }
    // The view's pixels, 0xFFRRGGBB each, as a view into the module's memory:
    // valid until the next call into the engine.
    val pixels(int i)
    {
        const Bitmap &b = m_window->views().at(size_t(i))->bitmap();
        return val(emscripten::typed_memory_view(size_t(b.width()) * b.height(), b.data()));
    }

    bool editExit(int tag, const std::string &text) { return m_workspace->editExit(tag, text); }
    void run(int command) { m_workspace->run(Command(command)); }
    double field(int tag)
    {
        const double *f = m_window->fieldOfTag(tag);
        return f ? *f : 0;
    }

    // A companion command line from a link, on a fresh window within the
    // link's budget. Over it nothing changes and the refusal is the one box;
    // within it the window becomes this panel's, the texts go into the page's
    // edits through 'typed' and every message shows in its box, in order.
    // With 'dump' the companion's JSON comes back ({"error": ...} for a bad
    // line, a refused one, or a JSON over the dump's limit), else "".
    std::string plot(const std::vector<std::string> &arguments, const std::string &caption, val typed,
                     bool dump)
    {
        std::vector<std::string> all{std::to_string(number())};
        all.insert(all.end(), arguments.begin(), arguments.end());
        PlotScript script;
        try {
            script = parsePlotScript(all);
            if (script.help)
                throw helpAsked();
        } catch (const BadCommandLine &bad) {
            return dump ? errorJson(bad.what()) : std::string();
        }
        BudgetedPlot run = runBudgetedPlot(script);
        if (run.refusal) {
            m_face.call<void>("error", *run.refusal);
            return dump ? errorJson(*run.refusal) : std::string();
        }
        adopt(std::move(run.window));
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

    // The readout of a view: snaps to the drawn point nearest the pixel
    // (steps == 0), or moves the last snapped point along its curve; gives
    // {text, x, y, colour} or null when the view shows no curve.
    val readout(int view, int px, int py, int steps)
    {
        GraphReadout &r = m_readouts.at(size_t(view));
        std::optional<ReadoutPoint> &point = m_points.at(size_t(view));
        point = steps == 0 || !point ? r.nearest(px, py) : r.step(*point, steps);
        if (!point)
            return val::null();
        const AxisNames names = m_window->axisNames(size_t(view), r.colour(*point));
        const PixelPoint at = r.pixel(*point);
        val out = val::object();
        out.set("text", r.text(*point, names.horizontal, names.vertical));
        out.set("x", double(at.x));
        out.set("y", double(at.y));
        out.set("colour", colourText(r.colour(*point)));
        return out;
    }

    // The journal as its window shows it: per run its colour, its heading and
    // the rows of the table, in the engine's words.
    val journal()
    {
        val runs = val::array();
        const std::vector<RunRecord> &all = m_window->journal().runs();
        for (size_t i = 0; i < all.size(); ++i) {
            const RunRecord &run = all[i];
            val r = val::object();
            r.set("colour", colourText(run.colour));
            r.set("heading", JournalText::heading(i + 1, run));
            val rows = val::array();
            for (const Quantity &q : run.quantities)
                pushRow(rows, {q.name, JournalText::measured(q), JournalText::theory(q), JournalText::difference(q)},
                        JournalText::note(q));
            r.set("rows", rows);
            r.set("tuning", JournalText::tuning(run));
            runs.call<void>("push", r);
        }
        return runs;
    }

    // The printable report as the desktop's PDF holds it: caption, date line,
    // figures with their captions, the colour key, and the runs.
    val report(const std::string &title, const std::string &date)
    {
        const ReportContent content = reportOf(*m_window, title, date);
        val out = val::object();
        out.set("title", content.title);
        out.set("subtitle", content.subtitle);
        val figures = val::array();
        for (const ReportFigure &f : content.figures) {
            val figure = val::object();
            figure.set("view", int(f.view));
            figure.set("caption", f.caption);
            figures.call<void>("push", figure);
        }
        out.set("figures", figures);
        val key = val::array();
        for (const ReportKeyEntry &k : content.key) {
            val entry = val::object();
            entry.set("colour", colourText(k.colour));
            entry.set("text", k.text);
            key.call<void>("push", entry);
        }
        out.set("key", key);
        out.set("runsHeading", content.runsHeading);
        val runs = val::array();
        for (const ReportRun &r : content.runs) {
            val run = val::object();
            run.set("colour", colourText(r.colour));
            run.set("heading", r.heading);
            val rows = val::array();
            for (const ReportRow &row : r.rows)
                pushRow(rows, row.cells, row.note);
            run.set("rows", rows);
            run.set("tuning", r.tuning);
            runs.call<void>("push", run);
        }
        out.set("runs", runs);
        return out;
    }

    // The window's data as the companion writes it.
    std::string json(const std::string &caption) { return plotJson(plotDataOf(*m_window, caption)); }
    // The CSV, or "" after the refusal's box when it is longer than a data
    // file may be.
    std::string csv(const std::string &caption)
    {
        std::optional<std::string> text = plotCsv(plotDataOf(*m_window, caption), DataFileLimit);
        if (!text) {
            m_face.call<void>("error", oversizedDataText(DataFileLimit));
            return std::string();
        }
        return *text;
    }
    std::string svg(int i) { return viewSvg(*m_window->views().at(size_t(i))); }

    // ---- the motion window: the engine's controller, the page only paints ----

    // Opens (or follows the journal in) the motion window's logic.
    void motionOpen() { m_workspace->openMotion(); }
    void motionClose() { m_workspace->closeMotion(); }
    // What the controls show: {t, text, playing, speed, sliderMax, sliderPos,
    // hasRun, chosen, colour, canSweep, sweeping, sweepText, omega}, with
    // 'lists' also {speeds, rates, runs: [{name, colour, dashed}]}, which
    // change only with the journal and the preview: a frame reads the rest.
    val motionInfo(bool lists)
    {
        MotionController *motion = m_workspace->motion();
        if (!motion)
            return val::null();
        val out = val::object();
        const MotionPlayer &p = motion->player();
        out.set("t", p.time());
        out.set("text", p.timeText());
        out.set("playing", p.playing());
        out.set("speed", p.speedIndex());
        out.set("sliderMax", p.sliderMaximum());
        out.set("sliderPos", p.sliderPosition());
        out.set("hasRun", motion->hasRun());
        out.set("chosen", motion->chosenEntry());
        out.set("colour", colourText(motion->colour()));
        const FrequencySweep *sweep = motion->sweep();
        out.set("canSweep", motion->canSweep());
        out.set("sweeping", sweep != nullptr);
        out.set("sweepText", sweep ? sweep->text() : motion->note());
        out.set("omega", sweep ? sweep->omega() : 0.0);
        if (!lists)
            return out;
        val speeds = val::array();
        for (int i = 0; i < int(MotionPlayer::Speeds.size()); ++i)
            speeds.call<void>("push", MotionPlayer::speedText(i));
        out.set("speeds", speeds);
        val runs = val::array();
        for (const MotionController::Entry &e : motion->entries()) {
            val r = val::object();
            r.set("name", e.name);
            r.set("colour", colourText(e.colour));
            r.set("dashed", e.dashed);
            runs.call<void>("push", r);
        }
        out.set("runs", runs);
        val rates = val::array();
        for (int i = 0; i < int(FrequencySweep::Rates.size()); ++i)
            rates.call<void>("push", FrequencySweep::rateText(i));
        out.set("rates", rates);
        return out;
    }
    // The frequency sweep: on at a rate, or off.
    void motionSweep(bool on, int rate) { m_workspace->setSweep(on, rate); }
    void motionSweepRate(int rate) { m_workspace->setSweepRate(rate); }
    // The picture at the player's time, as the companion's "frame" writes it.
    std::string motionFrame()
    {
        MotionController *motion = m_workspace->motion();
        if (!motion)
            return "null";
        MotionFrame f;
        f.state = motion->state();
        f.t = f.state.t;
        f.damper = m_window->number() == 5;
        f.scene = motion->picture();
        return frameJson(f);
    }
    // The cursor's marks on a view in its pixels: [{kind: "line"|"ring", x, y}].
    val motionMarks(int view)
    {
        val out = val::array();
        MotionController *motion = m_workspace->motion();
        if (!motion)
            return out;
        const TImgGraph &g = *m_window->views().at(size_t(view));
        const WorldWindow &w = g.world();
        if (!(w.XMax > w.XMin) || !(w.YMax > w.YMin))
            return out;
        for (const CursorMark &m : motion->marks(size_t(view))) {
            const bool line = m.kind == CursorMark::Kind::TimeLine;
            const PixelPoint p = g.WorldToPixel(m.x, line ? w.YMin : m.y);
            val o = val::object();
            o.set("kind", std::string(line ? "line" : "ring"));
            o.set("x", double(p.x));
            o.set("y", double(p.y));
            out.call<void>("push", o);
        }
        return out;
    }
    // 0 Space, 1 ←, 2 →, 3 Shift+←, 4 Shift+→, 5 Home and ⏮, 6 End.
    void motionKey(int key)
    {
        static constexpr MotionAct acts[] = {MotionAct::Toggle, MotionAct::StepBack, MotionAct::StepForward,
                                             MotionAct::PeriodBack, MotionAct::PeriodForward, MotionAct::Rewind,
                                             MotionAct::ToEnd};
        if (key >= 0 && key <= 6)
            m_workspace->motionAct(acts[key]);
    }
    bool motionAdvance(double seconds) { return m_workspace->advance(seconds); }
    void motionToggle() { m_workspace->motionAct(MotionAct::Toggle); }
    void motionPause() { m_workspace->motionAct(MotionAct::Pause); }
    void motionSeek(double t) { m_workspace->seek(t); }
    void motionSlider(int position) { m_workspace->seekSlider(position); }
    void motionSpeed(int index) { m_workspace->setSpeed(index); }
    void motionChoose(int index) { m_workspace->chooseRun(index); }
    bool motionDrag(int view, double px) { return m_workspace->dragCursor(size_t(view), px); }

    // The explore panel: opened afresh with the edits' texts ({tag: text}).
    void exploreOpen(val texts)
    {
        std::map<int, std::string> typed;
        for (int tag : m_window->tags())
            if (texts.hasOwnProperty(std::to_string(tag).c_str()))
                typed[tag] = texts[std::to_string(tag)].as<std::string>();
        m_workspace->closeExplore();
        m_workspace->openExplore(typed);
    }
    // [{tag, label, steps, position, text, notables: [{name, value, position}]}]
    val exploreSliders()
    {
        val out = val::array();
        const ExplorePanel *panel = m_workspace->explore();
        if (!panel)
            return out;
        for (const SliderModel &s : panel->sliders()) {
            val slider = val::object();
            slider.set("tag", s.tag);
            slider.set("label", s.label);
            slider.set("steps", s.steps);
            slider.set("position", panel->position(s.tag));
            slider.set("text", panel->text(s.tag));
            val notables = val::array();
            for (const NotableValue &n : s.notables) {
                val notable = val::object();
                notable.set("name", n.name);
                notable.set("text", exactText(n.value));
                notable.set("position", s.nearestPosition(n.value));
                notables.call<void>("push", notable);
            }
            slider.set("notables", notables);
            out.call<void>("push", slider);
        }
        return out;
    }
    std::string exploreSlide(int tag, int position, bool snap) { return m_workspace->slide(tag, position, snap); }
    // The sliders' positions in the order of exploreSliders(), as a view into
    // the module's memory: what a drag needs at every move.
    val explorePositions()
    {
        m_positions.clear();
        if (const ExplorePanel *panel = m_workspace->explore())
            for (const SliderModel &s : panel->sliders())
                m_positions.push_back(panel->position(s.tag));
        return val(emscripten::typed_memory_view(m_positions.size(), m_positions.data()));
    }
    void exploreType(int tag, const std::string &text) { m_workspace->type(tag, text); }
    // The panel closed: its preview ends, and the motion window shows its chosen run again.
    void exploreEnd() { m_workspace->closeExplore(); }
    // "Отобразить" on the panel: the preview ends and each edit is left in
    // turn; the Tag of a refused edit, or 0 (then the page runs the display,
    // with case 5's busy label).
    int exploreLeaveEdits() { return m_workspace->leaveEdits().value_or(0); }
    // {refusal, views: [Float64Array of x0, y0, x1, y1, 0xRRGGBB, width per
    // segment, ...]}: the preview's segments in each view's pixels, as views
    // into the module's memory valid until the next call into the engine (a
    // drag asks for thousands of segments at every move).
    val explorePreview()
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

    std::optional<EditText> activeEdit() const override
    {
        const val edit = m_face.call<val>("activeEdit");
        if (edit.isNull() || edit.isUndefined())
            return std::nullopt;
        return EditText{edit["tag"].as<int>(), edit["text"].as<std::string>()};
    }
    void showBusy(bool shown) override { m_face.call<void>("showBusy", shown); }
    void error(const std::string &text) override { m_face.call<void>("error", text); }
    void fault(const std::string &text) override { m_face.call<void>("fault", text); }

private:
    void adopt(std::unique_ptr<CaseWindow> window)
    {
        // The tools read the window they were made for: a new one, afresh.
        const bool motion = m_workspace && m_workspace->motionOpen();
        m_workspace = std::make_unique<CaseWorkspace>(std::move(window));
        m_window = &m_workspace->window();
        // The page emulates extended precision: its displays and previews
        // have the page's smaller bounds.
        m_window->setWorkBudget(WorkBudget::Page);
        m_window->setFace(this);
        m_window->setMessageSink(this);
        m_readouts.clear();
        for (TImgGraph *view : m_window->views())
            m_readouts.emplace_back(*view);
        m_points.assign(m_readouts.size(), std::nullopt);
        if (motion)
            motionOpen();
    }

    static std::string errorJson(const std::string &text)
    {
        return "{\"error\": " + jsonString(text) + "}";
    }

    std::unique_ptr<CaseWorkspace> m_workspace;
    CaseWindow *m_window = nullptr; // the workspace's
    std::vector<std::vector<double>> m_segments; // the last preview's, per view
    std::vector<int> m_positions;
    val m_face;
    std::vector<GraphReadout> m_readouts;
    std::vector<std::optional<ReadoutPoint>> m_points;
};

// The page's run of the companion reads the case first, to open its window:
// {caseNumber} for a good command line, {error, message} for a bad one: the
// companion's English for the JSON, and the Russian of the box.
val plotCheck(const std::vector<std::string> &arguments)
{
    val out = val::object();
    try {
        const PlotScript script = parsePlotScript(arguments);
        if (script.help)
            throw helpAsked();
        out.set("caseNumber", script.caseNumber);
    } catch (const BadCommandLine &bad) {
        out.set("error", std::string(bad.what()));
        out.set("message", bad.inLink());
    }
    return out;
}

namespace {

std::string menuJson(const std::vector<MenuEntry> &entries)
{
    std::string out = "[";
    for (const MenuEntry &e : entries) {
        out += out.size() > 1 ? ", " : "";
        out += "{\"text\": \"" + e.text + "\", \"name\": \"" + e.name + "\"";
        if (e.command)
            out += ", \"command\": " + std::to_string(int(*e.command));
        if (!e.items.empty())
            out += ", \"items\": " + menuJson(e.items);
        out += "}";
    }
    return out + "]";
}

} // namespace

// The menu line of a case window, as the engine describes it, in JSON.
std::string caseMenusJson(int caseNumber)
{
    return menuJson(caseMenus(caseNumber));
}

// The captions of a form's edits in reading order, from its widgets
// ([{name, kind: 'label' | 'heading' | 'edit', x, y, width, height}]):
// [{edit, label, heading}].
val editCaptionsOf(val widgets)
{
    std::vector<FormWidget> form;
    const int count = widgets["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val w = widgets[i];
        const std::string kind = w["kind"].as<std::string>();
        form.push_back({w["name"].as<std::string>(),
                        kind == "edit" ? FormWidget::Kind::Edit
                        : kind == "heading" ? FormWidget::Kind::Heading
                                            : FormWidget::Kind::Label,
                        w["x"].as<int>(), w["y"].as<int>(), w["width"].as<int>(), w["height"].as<int>()});
    }
    val out = val::array();
    for (const EditCaption &c : editCaptions(form)) {
        val caption = val::object();
        caption.set("edit", c.edit);
        caption.set("label", c.label);
        caption.set("heading", c.heading);
        out.call<void>("push", caption);
    }
    return out;
}

// The column heads of the journal's table.
val journalHeads()
{
    val heads = val::array();
    for (const char *head : JournalText::Heads)
        heads.call<void>("push", std::string(head));
    return heads;
}

EMSCRIPTEN_BINDINGS(talvin)
{
    emscripten::register_vector<std::string>("StringList");
    emscripten::class_<WebCase>("WebCase")
        .constructor<int, val>()
        .function("number", &WebCase::number)
        .function("viewCount", &WebCase::viewCount)
        .function("viewWidth", &WebCase::viewWidth)
        .function("viewHeight", &WebCase::viewHeight)
        .function("pixels", &WebCase::pixels)
        .function("editExit", &WebCase::editExit)
        .function("run", &WebCase::run)
        .function("field", &WebCase::field)
        .function("plot", &WebCase::plot)
        .function("json", &WebCase::json)
        .function("csv", &WebCase::csv)
        .function("svg", &WebCase::svg)
        .function("readout", &WebCase::readout)
        .function("journal", &WebCase::journal)
        .function("report", &WebCase::report)

        .function("motionOpen", &WebCase::motionOpen)
        .function("motionClose", &WebCase::motionClose)
        .function("motionInfo", &WebCase::motionInfo)
        .function("motionFrame", &WebCase::motionFrame)
        .function("motionMarks", &WebCase::motionMarks)
        .function("motionKey", &WebCase::motionKey)
        .function("motionAdvance", &WebCase::motionAdvance)
        .function("motionToggle", &WebCase::motionToggle)
        .function("motionPause", &WebCase::motionPause)
        .function("motionSeek", &WebCase::motionSeek)
        .function("motionSlider", &WebCase::motionSlider)
        .function("motionSpeed", &WebCase::motionSpeed)
        .function("motionChoose", &WebCase::motionChoose)
        .function("motionDrag", &WebCase::motionDrag)
        .function("motionSweep", &WebCase::motionSweep)
        .function("motionSweepRate", &WebCase::motionSweepRate)
        .function("exploreOpen", &WebCase::exploreOpen)
        .function("exploreSliders", &WebCase::exploreSliders)
        .function("exploreSlide", &WebCase::exploreSlide)
        .function("explorePositions", &WebCase::explorePositions)
        .function("exploreType", &WebCase::exploreType)
        .function("exploreEnd", &WebCase::exploreEnd)
        .function("exploreLeaveEdits", &WebCase::exploreLeaveEdits)
        .function("explorePreview", &WebCase::explorePreview);
    emscripten::function("plotCheck", &plotCheck);
    emscripten::function("caseMenusJson", &caseMenusJson);
    emscripten::function("journalHeads", &journalHeads);
    emscripten::function("editCaptions", &editCaptionsOf);
}
