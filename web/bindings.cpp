// The engine as the page sees it: one case window per panel, driven by the
// page's acts, with its messages and text painting handed to JavaScript.

#include "casemenu.h"
#include "casewindow.h"
#include "plotdata.h"
#include "plotscript.h"
#include "plotsvg.h"
#include "readout.h"
#include "reportcontent.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

// The text of the bound labels, measured and painted by the page's canvas.
EM_JS(int, talvinMeasureText, (const char *font, int points, const char *text, int *height), {
    const size = Module.talvinText.measure(UTF8ToString(font), points, UTF8ToString(text));
    HEAP32[height >> 2] = size.height;
    return size.width;
});

// The page rasterizes the glyphs; a glyph pixel darker than half is painted
// in the font's colour, as the desktop paints them without antialiasing.
EM_JS(void, talvinPaintText,
      (unsigned *pixels, int width, int height, int x, int y, const char *font, int points,
       int colour, const char *text),
      {
          const glyphs = Module.talvinText.glyphs(UTF8ToString(font), points, UTF8ToString(text));
          const base = pixels >> 2;
          for (let j = 0; j < glyphs.height; ++j) {
              const py = y + j;
              if (py < 0 || py >= height)
                  continue;
              for (let i = 0; i < glyphs.width; ++i) {
                  const px = x + i;
                  if (px >= 0 && px < width && glyphs.ink[j * glyphs.width + i])
                      HEAPU32[base + py * width + px] = (0xFF000000 | colour) >>> 0;
              }
          }
      });

namespace {

class CanvasTextPainter : public TextPainter {
public:
    TextSize measure(const Font &font, std::string_view text) override
    {
        const std::string t(text);
        int height = 0;
        const int width = talvinMeasureText(font.name.c_str(), font.points, t.c_str(), &height);
        return {width, height};
    }
    void paint(Bitmap &bitmap, int x, int y, const Font &font, std::string_view text) override
    {
        const std::string t(text);
        talvinPaintText(bitmap.data(), bitmap.width(), bitmap.height(), x, y, font.name.c_str(), font.points,
                        int(pixelOf(font.color) & 0xFFFFFF), t.c_str());
    }
};

CanvasTextPainter &textPainter()
{
    static CanvasTextPainter painter;
    return painter;
}

} // namespace

// One case window of the page. The face object answers which edit has the
// focus (activeEdit() -> {tag, text} or null), shows the busy label
// (showBusy(bool)) and the boxes (error(text), fault(text)).
class WebCase : public CaseFace, public MessageSink {
public:
    WebCase(int number, val face) : m_window(createCaseWindow(number)), m_face(std::move(face))
    {
        m_window->setFace(this);
        m_window->setMessageSink(this);
        m_window->setTextPainter(&textPainter());
        for (TImgGraph *view : m_window->views())
            m_readouts.emplace_back(*view);
        m_points.resize(m_readouts.size());
    }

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

    bool editExit(int tag, const std::string &text) { return m_window->EditExit(tag, text); }
    void run(int command) { m_window->run(Command(command)); }
    double field(int tag)
    {
        const double *f = m_window->fieldOfTag(tag);
        return f ? *f : 0;
    }

    // The companion's command line on this window: the texts go into the
    // page's edits through 'typed', the messages are kept, not shown, and the
    // companion's JSON comes back; a bad command line gives {"error": ...}.
    std::string plot(const std::vector<std::string> &arguments, const std::string &caption, val typed)
    {
        std::vector<std::string> all{std::to_string(number())};
        all.insert(all.end(), arguments.begin(), arguments.end());
        try {
            const PlotScript script = parsePlotScript(all);
            if (script.help)
                throw BadCommandLine(PlotUsage);
            m_recording = true;
            m_recorded.clear();
            runPlotScript(*m_window, script, [&typed](int tag, const std::string &text) { typed(tag, text); });
            m_recording = false;
            return plotJson(plotDataOf(*m_window, caption, m_recorded));
        } catch (const BadCommandLine &bad) {
            m_recording = false;
            return std::string("{\"error\": \"") + bad.what() + "\"}";
        }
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
            for (const Quantity &q : run.quantities) {
                val row = val::array();
                row.call<void>("push", q.name, JournalText::measured(q), JournalText::theory(q),
                               JournalText::difference(q));
                rows.call<void>("push", row);
            }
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
            for (const auto &cells : r.rows) {
                val row = val::array();
                for (const std::string &cell : cells)
                    row.call<void>("push", cell);
                rows.call<void>("push", row);
            }
            run.set("rows", rows);
            run.set("tuning", r.tuning);
            runs.call<void>("push", run);
        }
        out.set("runs", runs);
        return out;
    }

    // The window's data as the companion writes it.
    std::string json(const std::string &caption) { return plotJson(plotDataOf(*m_window, caption)); }
    std::string csv(const std::string &caption) { return plotCsv(plotDataOf(*m_window, caption)); }
    std::string svg(int i) { return viewSvg(*m_window->views().at(size_t(i))); }

    std::optional<EditText> activeEdit() const override
    {
        const val edit = m_face.call<val>("activeEdit");
        if (edit.isNull() || edit.isUndefined())
            return std::nullopt;
        return EditText{edit["tag"].as<int>(), edit["text"].as<std::string>()};
    }
    void showBusy(bool shown) override { m_face.call<void>("showBusy", shown); }
    void error(const std::string &text) override
    {
        if (m_recording)
            m_recorded.push_back(text);
        else
            m_face.call<void>("error", text);
    }
    void fault(const std::string &text) override
    {
        if (m_recording)
            m_recorded.push_back(text);
        else
            m_face.call<void>("fault", text);
    }

private:
    std::unique_ptr<CaseWindow> m_window;
    val m_face;
    std::vector<GraphReadout> m_readouts;
    std::vector<std::optional<ReadoutPoint>> m_points;
    bool m_recording = false;
    std::vector<std::string> m_recorded;
};

// The page's run of the companion reads the case first, to open its window:
// {caseNumber} for a good command line, {error} for a bad one.
val plotCheck(const std::vector<std::string> &arguments)
{
    val out = val::object();
    try {
        const PlotScript script = parsePlotScript(arguments);
        if (script.help)
            out.set("error", PlotUsage);
        else
            out.set("caseNumber", script.caseNumber);
    } catch (const BadCommandLine &bad) {
        out.set("error", std::string(bad.what()));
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
        .function("report", &WebCase::report);
    emscripten::function("plotCheck", &plotCheck);
    emscripten::function("caseMenusJson", &caseMenusJson);
    emscripten::function("journalHeads", &journalHeads);
}
