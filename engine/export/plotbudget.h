#pragma once
// A companion command line from outside (a link handed out on the web): its
// displays together may draw a bounded number of points, so no link can hold
// the page for long. The line runs on a fresh window of its own; a line over
// the budget is stopped as soon as it passes it and refused whole, with
// nothing shown, and a line within it hands over its window and its messages.

#include "plotscript.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One message of the run: 'fault' for the default error box of an arithmetic
// fault, else the error box.
struct PlotMessage {
    bool fault = false;
    std::string text;
    friend bool operator==(const PlotMessage &, const PlotMessage &) = default;
};

struct BudgetedPlot {
    std::unique_ptr<CaseWindow> window; // null when refused
    std::vector<PlotMessage> messages;  // in the order the commands raised them
    std::optional<std::string> refusal; // set when refused
    std::int64_t points = 0;            // drawn by the run (up to the refusal)
    std::optional<Preview> preview;     // the last "preview", counted in the budget too
};

// The points all displays of one link may draw together: each segment of a
// curve is one point. A step of case 5 (one call of Runge, two segments)
// counts four: it integrates before it draws, in extended precision that the
// browser emulates, and costs about four points of the closed forms there. A
// tenth of the million steps the work guard lets one display take: a link at
// the budget keeps the page busy for about a second on this machine under
// load.
constexpr std::int64_t LinkPointBudget = 100'000;

// The longest JSON a link may ask for (&dump=json), in bytes. Memory is not
// what bounds it (the page holds a few copies for a moment): the page lays
// the text out under the desk, and Chromium's time for that grows faster than
// the text, from a third of a second for half a megabyte to a second or more
// for one on this machine under load. With the run before it, a dump at this
// limit keeps the page busy well under two seconds; the JSON of any display a
// lesson needs (tens of periods) is a few hundred kilobytes at most.
constexpr size_t LinkDumpLimit = size_t(512) << 10;

// What one segment of a curve counts against the budget in a case.
std::int64_t pointsPerSegment(int caseNumber);

// The refusal of a JSON longer than 'limit' bytes.
std::string oversizedDumpText(size_t limit);

// The refusal of a line whose displays would draw more than 'budget' points.
std::string overBudgetText(std::int64_t budget);

// Runs the script on a new window of its case. 'budget' bounds the points;
// 'prepare' sees the new window before anything is drawn (a face that also
// draws its views at a screen's density attaches its pictures there).
BudgetedPlot runBudgetedPlot(const PlotScript &script, std::int64_t budget = LinkPointBudget,
                             const std::function<void(CaseWindow &)> &prepare = {});
