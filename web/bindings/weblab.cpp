// A student's measurement in a case window of the page: the file's text goes
// to the workspace's session, and back come the preview, the refusals (in the
// page's box), the journal's lines, the fitted texts and the markers.
#include "webcase.h"

#include "labmessages.h"
#include "webarchive.h"
#include "numbertext.h"
#include "values.h"

#include <emscripten/bind.h>

#include <algorithm>

using emscripten::val;

namespace {

// The position in this array is the number the page sends and receives for a separator: 0 is
// Comma, 3 is Spaces. previewValue's loop bound of 4 and labReread's clamp to 3 both repeat its
// length, so a new entry needs those two changed as well.
const Separator Separators[] = {Separator::Comma, Separator::Semicolon, Separator::Tab, Separator::Spaces};

template <typename T>
val strings(const std::vector<T> &items)
{
    val out = val::array();
    for (const auto &s : items)
        out.call<void>("push", val(s));
    return out;
}

val captionsValue(const PreviewCaptions &c)
{
    val out = val::object();
    out.set("separator", c.separator);
    out.set("decimal", c.decimal);
    out.set("dataSet", c.dataSet);
    out.set("argument", c.argument);
    out.set("value", c.value);
    out.set("kind", c.kind);
    out.set("units", c.units);
    out.set("release", c.release);
    out.set("toMaximum", c.toMaximum);
    out.set("sort", c.sort);
    out.set("show", c.show);
    out.set("cancel", c.cancel);
    out.set("fit", c.fit);
    out.set("fitting", c.fitting);
    out.set("transfer", c.transfer);
    out.set("freeParameters", c.freeParameters);
    return out;
}

// Gathers the session's current table and its preview into one object, with the reading choices as
// indexes into the lists sent beside them. labOpen and labReread both answer with it, so the page
// redraws the same way after either.
val previewValue(const LabSession &lab, int caseNumber)
{
    const LabTable &table = lab.table();
    const DataPreview p = lab.preview();
    val out = val::object();
    out.set("format", table.format);
    out.set("summary", p.summary);
    out.set("headers", strings(p.headers));
    val rows = val::array();
    for (const auto &row : p.rows)
        rows.call<void>("push", strings(row));
    out.set("rows", rows);
    out.set("dataSets", strings(p.dataSets));
    out.set("dataSet", table.dataSet);
    // A table separator that is not in Separators leaves this at 0, so the page shows Comma
    // selected.
    int separator = 0;
    for (int i = 0; i < 4; ++i)
        if (Separators[i] == table.separator)
            separator = i;
    out.set("separator", separator);
    // 0 and 1 follow the order of the marks list below, and labReread maps the same numbers back.
    out.set("decimal", table.decimal == DecimalMark::Point ? 0 : 1);
    val separators = val::array(), marks = val::array(), units = val::array();
    for (Separator s : Separators)
        separators.call<void>("push", separatorName(s));
    for (DecimalMark m : {DecimalMark::Point, DecimalMark::Comma})
        marks.call<void>("push", decimalMarkName(m));
    for (const UnitChoice &u : unitChoices())
        units.call<void>("push", u.name);
    out.set("separators", separators);
    out.set("marks", marks);
    out.set("kinds", strings(kindNames()));
    out.set("units", units);
    out.set("captions", captionsValue(previewCaptions(caseNumber)));
    return out;
}

} // namespace

// Null tells the page that no preview came back; by then the refusal has already gone to error().
val WebCase::labOpen(const std::string &name, val bytes, val archive)
{
    LabSession &lab = m_workspace->lab();
    PageArchiveReader reader(std::move(archive));
    if (const auto refusal = lab.open(name, bytesOf(bytes), {}, &reader)) {
        error(*refusal);
        return val::null();
    }
    return previewValue(lab, number());
}

// Unlike labOpen, a refusal here still returns a preview, built from whatever table the session
// holds after the failed reading, so the page's controls can fall back to it.
val WebCase::labReread(int separator, int decimal, int dataSet)
{
    LabSession &lab = m_workspace->lab();
    ReadChoice read;
    // Out-of-range numbers go to the nearest end: -1 reads as Comma, 7 as Spaces.
    read.separator = Separators[std::clamp(separator, 0, 3)];
    read.decimal = decimal == 1 ? DecimalMark::Comma : DecimalMark::Point;
    read.dataSet = dataSet;
    if (const auto refusal = lab.reread(read))
        error(*refusal);
    return previewValue(lab, number());
}

bool WebCase::labShow(val choice)
{
    SeriesChoice c;
    // The page counts columns from 0, while the choice holds a column as text counted from 1:
    // index 0 becomes "1".
    c.time = std::to_string(choice["time"].as<int>() + 1);
    c.value = std::to_string(choice["value"].as<int>() + 1);
    c.kind = choice["kind"].as<int>() == 0 ? MeasuredKind::Position : MeasuredKind::Acceleration;
    // The clamp keeps the index within 0 to 2; at() would still throw if unitChoices() had fewer
    // than three entries.
    c.scale = unitChoices().at(size_t(std::clamp(choice["unit"].as<int>(), 0, 2))).scale;
    c.toFirstMaximum = choice["toMaximum"].as<bool>();
    c.sortByTime = choice["sort"].as<bool>();
    // The typed shift is read only when the series is not taken to its first maximum. Otherwise
    // its text is ignored, even if it is no number, and c.shift keeps its default.
    if (!c.toFirstMaximum) {
        const std::string shift = choice["shift"].as<std::string>();
        const auto value = parseNumber(shift);
        if (!value) {
            error(LabMessages::badShift(shift));
            return false;
        }
        c.shift = *value;
    }
    if (const auto refusal = m_workspace->showData(c)) {
        error(*refusal);
        return false;
    }
    return true;
}

// Runs the whole fit within one call, so the page cannot respond until it ends; labFitStart and
// labFitStep divide the work.
bool WebCase::labFit()
{
    if (const auto refusal = m_workspace->fitData()) {
        error(*refusal);
        return false;
    }
    return true;
}

// A fit in steps, so that the page answers between them: "running" while
// more remain, then "done", or "refused" after its refusal's box.
std::string WebCase::labFitStart() { return fitState(m_workspace->startFitData()); }

std::string WebCase::labFitStep() { return fitState(m_workspace->fitDataStep()); }

// done is tested first, so a refusal counts only on a finished step; one carried by an unfinished
// step would read as "running".
std::string WebCase::fitState(const FitStep &step)
{
    if (!step.done)
        return "running";
    if (step.refusal) {
        error(*step.refusal);
        return "refused";
    }
    return "done";
}

// Returns an array of [tag, text] pairs in the order transferFit() gives them.
val WebCase::labTransfer()
{
    val out = val::array();
    for (const auto &[tag, text] : m_workspace->transferFit()) {
        val pair = val::array();
        pair.call<void>("push", tag);
        pair.call<void>("push", text);
        out.call<void>("push", pair);
    }
    return out;
}

val WebCase::labLines() { return strings(m_workspace->lab().journalLines()); }

// A view out of range throws from at(), a negative one too, since the cast makes it huge. The
// markers are computed for the graph's present world and pixel size, so a change of either calls
// for a new request.
std::string WebCase::labMarkers(int view)
{
    const TImgGraph &g = *m_window->views().at(size_t(view));
    return sceneJson(m_workspace->lab().markers(m_window->number(), size_t(view), g.world(), g.Width(), g.Height()));
}

val WebCase::labCaptions() const
{
    return captionsValue(previewCaptions(number()));
}
