/*
 * Converts the engine's records into values that JavaScript can read, by three routes. Flat
 * records are registered once with Embind and then cross whole, singly or through arrayOf. The
 * journal and the report hold tables within runs, so their objects and arrays are built by hand,
 * both using pushRow for the rows. A scene is written as one JSON string that the page parses.
 * Registration has to come before the first record is handed over.
 */
#include "values.h"

#include "journal.h"
#include "jsontext.h"
#include "reportcontent.h"
#include "sceneprimitives.h"

#include <emscripten/bind.h>

using emscripten::val;

// Each field is listed by hand: one added to a struct in values.h does not reach the page until it
// has a line here, and nothing warns of the omission. The quoted names are the property names in
// JavaScript.
void registerValues()
{
    using emscripten::value_object;
    value_object<ReadoutValue>("ReadoutValue")
        .field("text", &ReadoutValue::text)
        .field("x", &ReadoutValue::x)
        .field("y", &ReadoutValue::y)
        .field("colour", &ReadoutValue::colour);
    value_object<CaptionValue>("CaptionValue")
        .field("edit", &CaptionValue::edit)
        .field("label", &CaptionValue::label)
        .field("heading", &CaptionValue::heading);
    value_object<RunEntryValue>("RunEntryValue")
        .field("name", &RunEntryValue::name)
        .field("colour", &RunEntryValue::colour)
        .field("dashed", &RunEntryValue::dashed);
    value_object<MotionStateValue>("MotionStateValue")
        .field("t", &MotionStateValue::t)
        .field("text", &MotionStateValue::text)
        .field("playing", &MotionStateValue::playing)
        .field("speed", &MotionStateValue::speed)
        .field("sliderMax", &MotionStateValue::sliderMax)
        .field("sliderPos", &MotionStateValue::sliderPos)
        .field("hasRun", &MotionStateValue::hasRun)
        .field("chosen", &MotionStateValue::chosen)
        .field("colour", &MotionStateValue::colour)
        .field("canSweep", &MotionStateValue::canSweep)
        .field("sweeping", &MotionStateValue::sweeping)
        .field("sweepText", &MotionStateValue::sweepText)
        .field("omega", &MotionStateValue::omega);
    value_object<SliderValue>("SliderValue")
        .field("tag", &SliderValue::tag)
        .field("label", &SliderValue::label)
        .field("steps", &SliderValue::steps)
        .field("position", &SliderValue::position)
        .field("text", &SliderValue::text);
    value_object<NotableValueText>("NotableValueText")
        .field("name", &NotableValueText::name)
        .field("text", &NotableValueText::text)
        .field("said", &NotableValueText::said)
        .field("position", &NotableValueText::position);
    value_object<FigureValue>("FigureValue")
        .field("view", &FigureValue::view)
        .field("caption", &FigureValue::caption);
    value_object<KeyValue>("KeyValue")
        .field("colour", &KeyValue::colour)
        .field("text", &KeyValue::text);
}

// Appends to the caller's array: one row of four cells, then, if the note is not empty, a row of
// one. The page can tell them apart by length, and the number of rows may exceed the number of
// quantities.
void pushRow(val &rows, const std::array<std::string, 4> &cells, const std::string &note)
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

// With no task the cells are the journal's own; no runs give an empty array.
val journalRuns(const std::vector<RunRecord> &all, const TaskBox *task)
{
    val runs = val::array();
    for (size_t i = 0; i < all.size(); ++i) {
        const RunRecord &run = all[i];
        val r = val::object();
        r.set("colour", colourText(run.colour));
        // Runs are numbered from 1 in their headings, so the record at index 0 is run 1.
        r.set("heading", JournalText::heading(i + 1, run));
        val rows = val::array();
        for (const Quantity &q : run.quantities) {
            std::array<std::string, 4> cells{q.name, JournalText::measured(q), JournalText::theory(q),
                                             JournalText::difference(q)};
            // A task receives the ordinary cells and returns those to show in their place. The
            // note is added the same way with or without a task.
            pushRow(rows, task ? task->journalCells(q, cells) : cells, JournalText::note(q));
        }
        r.set("rows", rows);
        r.set("tuning", JournalText::tuning(run));
        runs.call<void>("push", r);
    }
    return runs;
}

// Figures and key entries are flat, so they go through registered records; the runs and the
// measurement are nested and are built by hand. Every property is set even when its list is empty,
// so the page needs no test for a missing one.
val reportValue(const ReportContent &content)
{
    val out = val::object();
    out.set("title", content.title);
    out.set("subtitle", content.subtitle);
    std::vector<FigureValue> figures;
    for (const ReportFigure &f : content.figures)
        figures.push_back({int(f.view), f.caption});
    out.set("figures", arrayOf(figures));
    std::vector<KeyValue> key;
    for (const ReportKeyEntry &k : content.key)
        key.push_back({colourText(k.colour), k.text});
    out.set("key", arrayOf(key));
    out.set("runsHeading", content.runsHeading);
    val runs = val::array();
    for (const ReportRun &r : content.runs) {
        val run = val::object();
        run.set("colour", colourText(r.colour));
        run.set("heading", r.heading);
        val rows = val::array();
        // The cells come ready in the report's content, so no task is consulted here as it is in
        // journalRuns.
        for (const ReportRow &row : r.rows)
            pushRow(rows, row.cells, row.note);
        run.set("rows", rows);
        run.set("tuning", r.tuning);
        runs.call<void>("push", run);
    }
    out.set("runs", runs);
    out.set("measurementHeading", content.measurementHeading);
    val measurement = val::array();
    // Each pair becomes a row of two cells, [name, value], in the order of the content.
    for (const auto &[name, value] : content.measurement) {
        val row = val::array();
        row.call<void>("push", name);
        row.call<void>("push", value);
        measurement.call<void>("push", row);
    }
    out.set("measurement", measurement);
    return out;
}

namespace {

// JSON wants the words, while std::to_string(true) would give "1".
const char *boolText(bool b) { return b ? "true" : "false"; }

} // namespace

// Written by hand in a fixed order of keys. A scene without items gives {"size": [w, h], "scene":
// []}.
std::string sceneJson(const Scene &scene)
{
    std::string out = "{\"size\": [" + exactNumber(scene.size.width) + ", " + exactNumber(scene.size.height) +
                      "], \"scene\": [";
    for (size_t i = 0; i < scene.items.size(); ++i) {
        const ScenePrimitive &p = scene.items[i];
        // The separator goes before each item but the first, so no comma is left at the end.
        out += (i ? ", {" : "{");
        out += "\"kind\": \"" + std::string(kindName(p.kind)) + "\", \"points\": " + pointsJson(p.points) +
               ", \"stroke\": " + jsonString(p.stroke) + ", \"fill\": " + jsonString(p.fill) +
               ", \"width\": " + exactNumber(p.width) + ", \"roundEnds\": " + boolText(p.roundEnds) +
               ", \"dashed\": " + boolText(p.dashed) + ", \"alpha\": " + std::to_string(p.alpha) +
               ", \"clip\": " + pointsJson(p.clip);
        // Only a text primitive has these four keys; the painter must look at "kind" before
        // reading them. The keys above are written for each primitive, even where the points or
        // the clip are empty.
        if (p.kind == ScenePrimitive::Kind::Text)
            out += ", \"text\": " + jsonString(p.text) + ", \"fontSize\": " + exactNumber(p.fontSize) +
                   ", \"bold\": " + boolText(p.bold) + ", \"italic\": " + boolText(p.italic);
        out += "}";
    }
    return out + "]}";
}
