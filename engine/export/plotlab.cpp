/*
 * Carries a measurement from command-line words to JSON, first through the script's data request
 * and then through a PlotLab. While the words are parsed, takeDataItem fills the request and
 * checkFit refuses a fit that comes before it. loadPlotLab then turns the file's text into a
 * series or an error, fitPlotLab adds one of two kinds of fit to it, and plotLabJson writes
 * whatever stage was reached. Bad words throw BadCommandLine, while a failed reading is kept as
 * text in the PlotLab, so the JSON can still report it.
 */
#include "plotlab.h"

#include <algorithm>

#include "jsontext.h"
#include "labmessages.h"
#include "numbertext.h"
#include "parametertags.h"
#include "plotscript.h"

namespace {

const std::vector<std::string> DataKeys{"time", "value", "kind", "scale", "shift", "set"};

// Without "=" find gives npos and substr returns the whole item, so "data" is its own key;
// "time=3" gives "time".
std::string keyOf(const std::string &item) { return item.substr(0, item.find('=')); }

BadCommandLine badValue(const std::string &item, const std::string &english, const std::string &russian)
{
    return BadCommandLine("\"" + item + "\": " + english, "«" + item + "»: " + russian);
}

} // namespace

bool isDataItem(const std::string &item)
{
    return item.find('=') != std::string::npos &&
           std::find(DataKeys.begin(), DataKeys.end(), keyOf(item)) != DataKeys.end();
}

// Takes either "data" or an item that passed isDataItem, and the latter only once script.data is
// set, because the request is dereferenced unchecked; the parser's dataItems flag ensures that.
// The index is shared with the caller's loop: "data" moves it on to the file name, so the name is
// not parsed again as an item.
void takeDataItem(const std::vector<std::string> &arguments, size_t &i, PlotScript &script)
{
    const std::string &item = arguments[i];
    if (item == "data") {
        if (script.data)
            throw BadCommandLine("data given twice", "данные опыта (data) указаны дважды");
        if (i + 1 == arguments.size())
            throw BadCommandLine("data needs a file", "после data нужно имя файла");
        script.data = PlotDataRequest{arguments[++i], {}};
        return;
    }
    SeriesChoice &choice = script.data->choice;
    // The split is at the first "=", so a column called "a=b" survives in "time=a=b"; "time="
    // leaves an empty value.
    const std::string key = keyOf(item), value = item.substr(key.size() + 1);
    if (key == "time" || key == "value") {
        if (value.empty())
            throw badValue(item, "a column's name or number is missing", "не указан столбец");
        (key == "time" ? choice.time : choice.value) = value;
    } else if (key == "kind") {
        if (value != "x" && value != "a")
            throw badValue(item, "kind is x (position) or a (acceleration)",
                           "kind — x (положение) или a (ускорение)");
        choice.kind = value == "x" ? MeasuredKind::Position : MeasuredKind::Acceleration;
    } else if (key == "scale") {
        const auto scale = parseNumber(value);
        // The negated comparison also refuses NaN, which a test for "<= 0" would let through.
        if (!scale || !(*scale > 0))
            throw badValue(item, "scale is a positive number (0.01 for cm)",
                           "масштаб — положительное число (0.01 для см)");
        choice.scale = *scale;
    } else if (key == "set") {
        const auto set = parseNumber(value);
        // The range is tested before the cast, because converting a double beyond int's range is
        // undefined. 2.5 casts to 2, differs from itself and is refused.
        if (!set || *set < 1 || *set > 1e6 || *set != double(int(*set)))
            throw badValue(item, "set is a data set's number from 1", "набор — номер набора данных от 1");
        // Counted from 1 by the user and from 0 inside: "set=1" stores 0, the same as giving no
        // set.
        script.data->dataSet = int(*set) - 1;
    } else {
        // Only "shift" is left here, since isDataItem admits no other key.
        const auto shift = parseNumber(value);
        if (value != "max" && !shift)
            throw badValue(item, "shift is a time or max (the first maximum)",
                           "сдвиг — время или max (первый максимум)");
        // Both fields are written each time, so a later "shift=2" cancels an earlier "shift=max".
        choice.toFirstMaximum = value == "max";
        choice.shift = shift.value_or(0);
    }
}

// Called when the parser reaches "fit", so a "data" further along the line does not count.
void checkFit(const PlotScript &script)
{
    if (!script.data)
        throw BadCommandLine("fit needs a measurement: data FILE before it",
                             "для подбора (fit) нужны данные опыта: data ФАЙЛ перед ним");
    if (!caseFitsData(script.caseNumber))
        throw BadCommandLine("fit fits cases 1 to 4", "подбор (fit) есть в случаях 1–4");
}

// Looks at the parsed script, so it belongs after parsing and before the file is opened. A "fit"
// needs no test here, as checkFit lets none through without data.
void refuseDataInLink(const PlotScript &script)
{
    if (script.data)
        throw BadCommandLine("a link cannot open a file: data is for the command line",
                             "ссылка не открывает файлы с компьютера (data ФАЙЛ)");
}

PlotLab loadPlotLab(const PlotDataRequest &request, std::string text, ArchiveReader *archive)
{
    PlotLab lab;
    // Stored before anything can fail, because the JSON names the file in its error form too.
    lab.request = request;
    const SourceRead source = measurementSource(std::move(text), archive);
    if (!source.source) {
        lab.error = source.refusal;
        return lab;
    }
    ReadChoice choice;
    choice.dataSet = request.dataSet;
    const LabRead read = readSource(*source.source, choice);
    if (!read.table) {
        lab.error = read.error->text;
        return lab;
    }
    lab.format = read.table->format;
    // The index is used only when the table lists its sets. Otherwise the name stays empty and
    // plotLabJson leaves out "set".
    if (!read.table->dataSets.empty())
        lab.dataSet = read.table->dataSets[size_t(read.table->dataSet)];
    SeriesRead series = seriesOf(*read.table, request.choice);
    if (!series.series) {
        lab.error = series.error->text;
        return lab;
    }
    lab.series = std::move(series.series);
    return lab;
}

bool caseFitsData(int caseNumber) { return caseNumber >= 1 && caseNumber <= 4; }

// Without a series it does nothing, and the JSON then shows the reading error alone. M and F are
// read from the window at the moment of the call, so the values typed before this "fit" are the
// ones used. Both fields must exist in the window, as their pointers are dereferenced directly.
void fitPlotLab(PlotLab &lab, CaseWindow &window)
{
    if (!lab.series)
        return;
    const int number = window.number();
    if (number == 3 || number == 4) {
        // Only case 4 passes true here; case 3 is fitted by the same function with false.
        lab.response = fitResponse(*lab.series, *window.fieldOfTag(TagM), *window.fieldOfTag(TagF), number == 4);
        return;
    }
    FitRequest request;
    request.M = *window.fieldOfTag(TagM);
    request.damped = number == 2;
    lab.fit = fitOscillation(*lab.series, request);
}

std::string plotLabJson(const PlotLab &lab)
{
    std::string out = ", \"data\": {\"file\": " + jsonString(lab.request.file);
    if (!lab.series)
        return out + ", \"error\": " + jsonString(lab.error.value_or("")) + "}";
    const LabSeries &s = *lab.series;
    out += ", \"format\": " + jsonString(lab.format);
    if (!lab.dataSet.empty())
        out += ", \"set\": " + jsonString(lab.dataSet);
    // The series must hold at least one time, since front() and back() are undefined on an empty
    // vector.
    out += ", \"columns\": {\"time\": " + jsonString(s.timeName) +
           ", \"value\": " + jsonString(s.valueName) + "}, \"kind\": " +
           (s.kind == MeasuredKind::Position ? "\"x\"" : "\"a\"") + ", \"rows\": " + std::to_string(s.t.size()) +
           ", \"span\": [" + exactNumber(s.t.front()) + ", " + exactNumber(s.t.back()) +
           "], \"skipped\": " + std::to_string(s.skipped) + "}";
    // fitPlotLab fills either the response or the oscillation fit for a given case, so at most one
    // "fit" key is written.
    if (lab.response) {
        const ResponseFit &r = *lab.response;
        if (r.refusal)
            return out + ", \"fit\": {\"refusal\": " + jsonString(*r.refusal) + "}";
        out += ", \"fit\": {\"parameters\": {\"K\": {\"value\": " + exactNumber(r.K) + ", \"sigma\": " +
               exactNumber(r.sigmaK) + "}";
        // An undamped response has no "b" at all, rather than a zero a reader could take for a
        // fitted value.
        if (r.damped)
            out += ", \"b\": {\"value\": " + exactNumber(r.b) + ", \"sigma\": " + exactNumber(r.sigmaB) + "}";
        return out + "}, \"rms\": " + exactNumber(r.rms) + ", \"r2\": " + exactNumber(r.r2) +
               ", \"points\": " + std::to_string(r.points) + "}";
    }
    if (!lab.fit)
        return out;
    const OscillationFit &fit = *lab.fit;
    if (fit.refusal)
        return out + ", \"fit\": {\"refusal\": " + jsonString(*fit.refusal) + "}";
    out += ", \"fit\": {\"parameters\": {";
    // The comma depends on what has been written, not on j: if parameter 0 is held fixed and
    // skipped, parameter 1 must still come without a comma.
    bool first = true;
    for (int j = 0; j < FitCount; ++j) {
        const FitParameter &p = fit.parameters[size_t(j)];
        if (!p.free)
            continue;
        out += std::string(first ? "" : ", ") + jsonString(fitNames()[size_t(j)]) + ": {\"value\": " +
               exactNumber(p.value) + ", \"sigma\": " + exactNumber(p.sigma) + "}";
        first = false;
    }
    return out + "}, \"rms\": " + exactNumber(fit.rms) + ", \"r2\": " + exactNumber(fit.r2) +
           ", \"points\": " + std::to_string(fit.points) + "}";
}
