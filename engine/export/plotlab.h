#pragma once
// A measurement on the companion's command line ("data FILE [time=COLUMN]
// [value=COLUMN] [kind=x|a] [scale=S] [shift=T|max] [set=N] fit"): read from the
// file's text, which the face reads, fitted with the window's M, and written
// into the JSON as "data" and "fit".

#include "casewindow.h"
#include "labarchive.h"
#include "labseries.h"
#include "oscillationfit.h"
#include "responsefit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlotScript;

struct PlotDataRequest {
    std::string file;
    SeriesChoice choice;
    int dataSet = 0; // "set=N": an archive's table, or a curve of Talvin's CSV
};

struct PlotLab {
    PlotDataRequest request;
    std::string format;
    std::string dataSet; // the chosen set's name, in a file of several
    std::optional<LabSeries> series;
    std::optional<std::string> error; // why nothing was read
    std::optional<OscillationFit> fit;
    std::optional<ResponseFit> response; // cases 3 and 4: ω and the amplitude
};

// The parser's part: "data FILE" and the items after it (time=, value=,
// kind=, scale=, shift=, set=), each checked; "fit" only after "data" in a case
// that fits. Bad items throw BadCommandLine.
bool isDataItem(const std::string &item);
void takeDataItem(const std::vector<std::string> &arguments, size_t &i, PlotScript &script);
void checkFit(const PlotScript &script);

// Reads the series the request names from the file's bytes: a text, or a
// ZIP archive's table unpacked by the face's reader.
PlotLab loadPlotLab(const PlotDataRequest &request, std::string text, ArchiveReader *archive = nullptr);

// The cases whose parameters a measurement fits.
bool caseFitsData(int caseNumber);

// Fits the read series with the window's M (case 1 keeps b = 0); in cases 3
// and 4 the series is a response (ω, amplitude), fitted with M and F.
void fitPlotLab(PlotLab &lab, CaseWindow &window);

// "data": {"file", "format", "columns": {"time", "value"}, "kind": "x"|"a",
// "rows", "span": [t0, t1], "skipped"} or {"file", "error"}; and, after a
// fit, "fit": {"parameters": {NAME: {"value", "sigma"}}, "rms", "r2",
// "points"} or {"refusal": text}. Both keys with their leading ", ".
std::string plotLabJson(const PlotLab &lab);
