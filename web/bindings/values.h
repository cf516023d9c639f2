// The engine's answers as the page reads them: plain records registered with
// Embind as value objects (each crosses as a JavaScript object of the same
// fields), and arrays of them.
#pragma once

#include "taskbox.h"

#include <emscripten/val.h>

#include <array>
#include <string>
#include <vector>

struct ReportContent;
struct RunRecord;
struct Scene;

// A point read off a view: its text, its pixel and its curve's colour.
struct ReadoutValue {
    std::string text;
    double x = 0, y = 0;
    std::string colour;
};

// The names of an edit's label and heading ("" where it has none).
struct CaptionValue {
    std::string edit, label, heading;
};

// A run the motion window can choose.
struct RunEntryValue {
    std::string name, colour;
    bool dashed = false;
};

// The player's state, which each frame reads.
struct MotionStateValue {
    double t = 0;
    std::string text;
    bool playing = false;
    int speed = 0, sliderMax = 0, sliderPos = 0;
    bool hasRun = false;
    int chosen = -1;
    std::string colour;
    bool canSweep = false, sweeping = false;
    std::string sweepText;
    double omega = 0;
};

// A slider of the explore panel, its notable values apart.
struct SliderValue {
    int tag = 0;
    std::string label;
    int steps = 0, position = 0;
    std::string text;
};

struct NotableValueText {
    std::string name, text, said;
    int position = 0;
};

struct FigureValue {
    int view = 0;
    std::string caption;
};

struct KeyValue {
    std::string colour, text;
};

// A picture as primitives, as the page's one scene painter takes it, in
// JSON: {"size": [w, h], "scene": [{"kind", "points", "stroke", "fill",
// "width", "roundEnds", "dashed", "alpha", "clip"[, "text", "fontSize",
// "bold", "italic"]}]}. One string crosses to the page where an object
// built field by field would cross a hundred times: the time cursor's
// marks are asked for on every frame.
std::string sceneJson(const Scene &scene);

// Registers the records above; called once from the module's table.
void registerValues();

// A JavaScript array of the items, each converted as its registered type.
template <typename T>
emscripten::val arrayOf(const std::vector<T> &items)
{
    emscripten::val out = emscripten::val::array();
    for (const T &item : items)
        out.call<void>("push", emscripten::val(item));
    return out;
}

// A row of a table of quantities, and under it, when there is one, the note on
// why the measurement differs from the theory as a row of one cell.
void pushRow(emscripten::val &rows, const std::array<std::string, 4> &cells, const std::string &note);

// The journal's runs: [{colour, heading, rows, tuning}].
emscripten::val journalRuns(const std::vector<RunRecord> &runs, const TaskBox *task = nullptr);

// The report: {title, subtitle, figures, key, runsHeading, runs}.
emscripten::val reportValue(const ReportContent &content);
