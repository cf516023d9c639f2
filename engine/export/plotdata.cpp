/*
 * Takes a snapshot of a window's views, journal and messages and writes it as JSON or CSV.
 * plotDataOf fills the basic record; the frame, preview and lab parts stay unset there, and
 * plotJson adds their keys only if a caller has supplied them. The writers with a limit measure
 * the text as the drawing calls are appended and return nothing once it is too long. The forms
 * without a limit delegate to them, so both share one format.
 */
#include "plotdata.h"

#include "numbertext.h"

#include <cstdio>

PlotData plotDataOf(CaseWindow &window, std::string caption,
                    std::vector<std::string> messages)
{
    PlotData data;
    data.caseNumber = window.number();
    data.caption = std::move(caption);
    data.messages = std::move(messages);
    data.runs = window.journal().runs();
    const std::vector<TImgGraph *> views = window.views();
    // Names count from 1 while the index counts from 0, so the first view is ImgGraph1. plotJson
    // numbers the preview's views the same way, which lets a reader pair the two lists.
    for (size_t i = 0; i < views.size(); ++i)
        data.views.push_back({"ImgGraph" + std::to_string(i + 1), views[i]->Width(),
                              views[i]->Height(), views[i]->world(), views[i]->drawn().ops()});
    return data;
}

namespace {

// An absent value becomes the JSON word null, so its key remains in the object.
std::string jsonNumber(const std::optional<double> &v)
{
    return v ? exactNumber(*v) : "null";
}

// {KEY: value, ...} over the run's quantities.
template <class Value>
std::string quantityObject(const RunRecord &run, Value value)
{
    // The text starts as one brace, so a size above 1 means an entry is already there and a comma
    // is due.
    std::string out = "{";
    for (const Quantity &q : run.quantities)
        out += (out.size() > 1 ? ", " : "") + jsonString(q.key) + ": " + value(q);
    return out + "}";
}

// One run as a JSON object. Every quantity appears under both "measured" and "theory", with null
// where there is no value; one without a measured value is listed again under "unsupported" with
// its reason. "notes" holds just the quantities that have a note. The keys "unused" and "tuned"
// are left out altogether when the run has nothing for them, unlike "unsupported" and "notes",
// which may be empty objects.
std::string runJson(const RunRecord &run)
{
    std::string out = "{\"colour\": " + jsonString(colourText(run.colour)) + ", \"parameters\": {";
    for (size_t i = 0; i < run.parameters.size(); ++i)
        out += (i ? ", " : "") + jsonString(run.parameters[i].first) + ": " +
               exactNumber(run.parameters[i].second);
    out += "}, \"measured\": " + quantityObject(run, [](const Quantity &q) { return jsonNumber(q.measured); });
    out += ", \"theory\": " + quantityObject(run, [](const Quantity &q) { return jsonNumber(q.theory); });
    std::string unsupported = "{";
    for (const Quantity &q : run.quantities)
        if (!q.measured)
            unsupported += (unsupported.size() > 1 ? ", " : "") + jsonString(q.key) + ": " + jsonString(q.reason);
    out += ", \"unsupported\": " + unsupported + "}";
    std::string notes = "{";
    for (const Quantity &q : run.quantities)
        if (!q.note.empty())
            notes += (notes.size() > 1 ? ", " : "") + jsonString(q.key) + ": " + jsonString(q.note);
    out += ", \"notes\": " + notes + "}";
    if (!run.unused.empty()) {
        out += ", \"unused\": [";
        for (size_t i = 0; i < run.unused.size(); ++i)
            out += (i ? ", " : "") + jsonString(run.unused[i]);
        out += "]";
    }
    if (run.tuned)
        out += std::string(", \"tuned\": ") + (*run.tuned ? "true" : "false");
    return out + "}";
}

std::string opJson(const GraphOp &op)
{
    // A move has no colour or width, so its array has three items against a line's six; the first
    // item tells a reader which to expect.
    if (op.kind == GraphOp::Move)
        return "[\"move\", " + exactNumber(op.x) + ", " + exactNumber(op.y) + "]";
    return "[\"line\", \"" + colourText(op.color) + "\", " + std::to_string(op.width) + ", " +
           exactNumber(op.x) + ", " + exactNumber(op.y) + "]";
}

} // namespace

// Builds the text front to back: case and messages, views, runs, then the optional parts. The
// limit counts bytes, and a text of exactly that length is still returned.
std::optional<std::string> plotJson(const PlotData &data, size_t limit)
{
    std::string out = "{\"case\": " + std::to_string(data.caseNumber) + ", \"messages\": [";
    for (size_t i = 0; i < data.messages.size(); ++i)
        out += (i ? ", " : "") + jsonString(data.messages[i]);
    out += "], \"views\": [";
    for (size_t v = 0; v < data.views.size(); ++v) {
        const ViewRecord &view = data.views[v];
        const WorldWindow &w = view.world;
        out += (v ? ", " : "");
        out += "{\"name\": " + jsonString(view.name) + ", \"width\": " + std::to_string(view.width) +
               ", \"height\": " + std::to_string(view.height) + ", \"world\": [" + exactNumber(w.XMin) +
               ", " + exactNumber(w.XMax) + ", " + exactNumber(w.YMin) + ", " + exactNumber(w.YMax) +
               "], \"ops\": [";
        for (size_t i = 0; i < view.ops.size(); ++i) {
            out += (i ? ", " : "") + opJson(view.ops[i]);
            // The calls are nearly all of a long text: stop as soon as it is too long.
            if (out.size() > limit)
                return std::nullopt;
        }
        out += "]}";
    }
    out += "], \"runs\": [";
    for (size_t r = 0; r < data.runs.size(); ++r)
        out += (r ? ", " : "") + runJson(data.runs[r]);
    out += "]";
    // There are three outcomes: no key when no frame was asked for, null when one was asked for
    // but there is none, and the frame's object otherwise.
    if (data.frameAsked)
        out += ", \"frame\": " + (data.frame ? frameJson(*data.frame) : std::string("null"));
    if (data.preview) {
        out += ", \"preview\": [";
        for (size_t v = 0; v < data.preview->views.size(); ++v) {
            const ViewPreview &view = data.preview->views[v];
            const WorldWindow &w = view.world;
            out += (v ? ", " : "");
            out += "{\"name\": " + jsonString("ImgGraph" + std::to_string(v + 1)) + ", \"world\": [" +
                   exactNumber(w.XMin) + ", " + exactNumber(w.XMax) + ", " + exactNumber(w.YMin) + ", " +
                   exactNumber(w.YMax) + "], \"ops\": [";
            for (size_t i = 0; i < view.ops.size(); ++i) {
                out += (i ? ", " : "") + opJson(view.ops[i]);
                // The preview's calls can be as numerous as those of the views, so they get the
                // same early stop.
                if (out.size() > limit)
                    return std::nullopt;
            }
            out += "]}";
        }
        out += "]";
        // A refused preview has no views, so the output then holds an empty "preview" array
        // followed by this text. An accepted one omits the key.
        if (!data.preview->refusal.empty())
            out += ", \"previewRefusal\": " + jsonString(data.preview->refusal);
    }
    // No separator is written here, so the text from plotLabJson has to bring its own leading
    // comma.
    if (data.lab)
        out += plotLabJson(*data.lab);
    out += "}\n";
    // The checks in the loops see only the text up to the latest call. This one also covers the
    // runs, frame, lab and closing characters, and a text without any calls.
    if (out.size() > limit)
        return std::nullopt;
    return out;
}

std::string plotJson(const PlotData &data)
{
    // No string can be longer than max_size, so the limited form cannot return empty here and the
    // dereference holds.
    return *plotJson(data, std::string().max_size());
}

std::optional<std::string> plotCsv(const PlotData &data, size_t limit)
{
    // The header comes first and the colours carry no "#": readers that take
    // "#" for a comment (numpy, pandas) read the names and every row.
    std::string out = "view,op,colour,width,x,y\n# Тальвин, случай " + std::to_string(data.caseNumber);
    // The caption continues the comment line begun above, so it must not contain a line break: the
    // rest of it would be read as a data row.
    if (!data.caption.empty())
        out += ": " + data.caption;
    out += "\n";
    // Runs are numbered from 1 in journal order. The colour keeps its "#" here, since this is
    // already a comment line; only the data rows drop it.
    for (size_t r = 0; r < data.runs.size(); ++r)
        out += "# построение " + std::to_string(r + 1) + ", цвет " + colourText(data.runs[r].colour) +
               ": " + JournalText::parameters(data.runs[r]) + "\n";
    out += "# x, y: мировые координаты; colour (rrggbb) и width: только у line\n";
    for (const ViewRecord &view : data.views)
        for (const GraphOp &op : view.ops) {
            // A move leaves the colour and width fields empty but keeps their commas, so each row
            // has the six fields the header names. For a line, substr(1) cuts the leading "#" from
            // the colour.
            if (op.kind == GraphOp::Move)
                out += view.name + ",move,,," + exactNumber(op.x) + "," + exactNumber(op.y) + "\n";
            else
                out += view.name + ",line," + colourText(op.color).substr(1) + "," + std::to_string(op.width) +
                       "," + exactNumber(op.x) + "," + exactNumber(op.y) + "\n";
            // Stop as soon as the text is too long, before it is built whole.
            if (out.size() > limit)
                return std::nullopt;
        }
    return out;
}

std::string plotCsv(const PlotData &data)
{
    // As in the JSON form, the limit is beyond any string's length, so a value is always present.
    return *plotCsv(data, std::string().max_size());
}

std::string oversizedDataText(size_t limit)
{
    // The shift turns bytes into whole megabytes: 67108864 is shown as 64.
    return "Данные не сохранены: их текст длиннее " + std::to_string(limit >> 20) +
           " МБ (больше миллиона строк). Уменьшите число периодов n или число построений.";
}
