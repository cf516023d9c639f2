#pragma once
// A companion command line from outside (a link handed out on the web): its
// displays together may draw a bounded number of points, so no link can hold
// the page for long. The line runs on a fresh window of its own; a line over
// the budget is stopped as soon as it passes it and refused whole, with
// nothing shown, and a line within it hands over its window and its messages.

#include "plotscript.h"

#include <cstdint>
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
};

// The points all displays of one link may draw together: each segment of a
// curve is one point, so a step of case 5 (one call of Runge) draws two. A
// fifth of the million steps the work guard lets one display take: in the
// browser, where case 5's extended precision is emulated and a step costs
// several microseconds, a link at the budget still runs in about a second.
constexpr std::int64_t LinkPointBudget = 200'000;

// The longest JSON a link may ask for (&dump=json), in bytes. The page lays
// it out as text under the desk, which costs Chromium about half a second a
// megabyte on this machine; with the run before it, a dump at the limit still
// keeps the page busy for well under two seconds. Any display within the
// budget that a teacher hands out (hundreds of periods) fits.
constexpr size_t LinkDumpLimit = size_t(2) << 20;

// The refusal of a JSON longer than 'limit' bytes.
std::string oversizedDumpText(size_t limit);

// The refusal of a line whose displays would draw more than 'budget' points.
std::string overBudgetText(std::int64_t budget);

// Runs the script on a new window of its case. 'budget' bounds the points.
BudgetedPlot runBudgetedPlot(const PlotScript &script, std::int64_t budget = LinkPointBudget);
