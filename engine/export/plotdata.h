#pragma once
// What a case window shows, as data: the drawing calls of its views since they
// were last cleared, in world coordinates, its messages and its journal.
// Written as JSON (every number with 17 significant digits, so it reads back
// to the same double) or as CSV with a commented heading.

#include "casewindow.h"
#include "graphrecorder.h"
#include "journal.h"
#include "jsontext.h"
#include "motionframe.h"
#include "plotlab.h"
#include "preview.h"
#include "worldwindow.h"

#include <optional>
#include <string>
#include <vector>

struct ViewRecord {
    std::string name; // "ImgGraph1", ...
    int width = 0;
    int height = 0;
    WorldWindow world;
    std::vector<GraphOp> ops;
};

struct PlotData {
    int caseNumber = 0;
    std::string caption; // the window's caption
    std::vector<std::string> messages;
    std::vector<ViewRecord> views;
    std::vector<RunRecord> runs;
    // The moment asked for, with "--frame T" or "&t=T"; null when the
    // journal has no run to show.
    bool frameAsked = false;
    std::optional<MotionFrame> frame;
    std::optional<Preview> preview; // asked for by "preview NAME=VALUE..."
    std::optional<PlotLab> lab;     // asked for by "data FILE ... [fit]"
};

// The views and the journal of a window as they are now.
PlotData plotDataOf(CaseWindow &window, std::string caption,
                    std::vector<std::string> messages = {});

// {"case": N, "messages": [...], "views": [{"name", "width", "height", "world",
// "ops": [["move", x, y], ["line", "#rrggbb", width, x, y], ...]}, ...],
// "runs": [{"colour", "parameters": {NAME: v}, "measured": {Q: v or null},
// "theory": {Q: v or null}, "unsupported": {Q: reason}, "notes": {Q: why it differs},
// "unused": [NAME] (when some), "tuned" (case 5)}][, "frame": {see frameJson} or null], and after a
// preview "preview": [{"name", "world", "ops"}, ...] (empty when the display would be refused, with
// "previewRefusal": its text), and after "data" its "data" and "fit" (see plotLabJson).
std::string plotJson(const PlotData &data);
// The same, or nothing once the text passes 'limit' bytes: a text too long
// for its reader is never built whole.
std::optional<std::string> plotJson(const PlotData &data, size_t limit);

// The header "view,op,colour,width,x,y", comment lines ("# ...") naming the
// case and each run's colour and parameters, then one row per call, its
// colour as "rrggbb".
std::string plotCsv(const PlotData &data);
// The same, or nothing once the text passes 'limit' bytes.
std::optional<std::string> plotCsv(const PlotData &data, size_t limit);

// The longest data file a face saves ("Сохранить данные…"), in bytes: about a
// million rows, as many as a spreadsheet opens. A case 5 run at the
// desktop's million steps would write four million.
constexpr size_t DataFileLimit = size_t(64) << 20;

// The refusal of data longer than 'limit' bytes.
std::string oversizedDataText(size_t limit);

