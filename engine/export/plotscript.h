#pragma once
// The companion's command line, for every face: a case, then NAME=VALUE (type
// VALUE into the edit of parameter NAME and leave it) and COMMAND (a menu
// command) in order, and output options. A robot user who never keeps the
// focus: a bad text gives its message and the field keeps its value.

#include "casefactory.h"
#include "casewindow.h"
#include "plotlab.h"
#include "preview.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that cannot be run; what() says why in English, as a
// command-line tool does, and inLink() in Russian, for a student who followed
// a teacher's link to the page.
struct BadCommandLine : std::runtime_error {
    BadCommandLine(const std::string &english, std::string russian)
        : std::runtime_error(english), m_russian(std::move(russian))
    {
    }
    // "Ссылка не выполнена: <why>."
    std::string inLink() const { return "Ссылка не выполнена: " + m_russian + "."; }

private:
    std::string m_russian;
};

struct PlotStep {
    bool assignment = false;
    int tag = 0;           // an assignment's parameter
    std::string text;      // an assignment's text
    Command command{};     // otherwise, the command
    bool preview = false;  // "preview NAME=VALUE...": what a display with these texts would draw
    std::map<int, std::string> texts; // a preview's texts by Tag
    bool fit = false;      // "fit": the measurement fitted with the window's parameters
};

struct PlotScript {
    bool help = false; // "--help": only the usage is wanted
    int caseNumber = 0;
    std::vector<PlotStep> steps;
    std::map<std::string, std::string> outputs; // "--json" -> file
    std::optional<double> frame;                // "--frame T": the moment to export
    std::optional<PlotDataRequest> data;        // "data FILE ...": a measurement
};

// The output options the script knows; each takes a file.
inline const std::vector<std::string> PlotOutputs{"--png", "--json", "--csv", "--svg", "--report",
                                                 "--views-png"};

inline const std::string PlotUsage =
    "usage: talvin-plot CASE [NAME=VALUE | COMMAND]... [--png FILE] [--json FILE] [--csv FILE] "
    "[--svg FILE] [--report FILE.pdf] [--views-png FILE] [--frame T] [preview NAME=VALUE...] "
    "[data FILE [time=COLUMN] [value=COLUMN] [kind=x|a] [scale=S] [shift=T|max] [set=N] fit]";

// Reads the arguments (without the program's name). Without any command, one
// "view" follows the assignments (before the first "preview", which is no
// command: it changes nothing). "preview" takes the NAME=VALUE items after it. Each output names its own file, "-" being
// standard output; a picture's or a report's file ends in its format's
// extension unless it is a device or a pipe. "--help" anywhere asks only for
// the usage.
PlotScript parsePlotScript(const std::vector<std::string> &arguments);

// Runs the steps on the window. 'typed' lets a face show the text in its edit
// before the edit is left. Returns the last preview's result, if any;
// 'previewObserver' sees the previews' drawing calls; 'lab', the measurement
// read from the file "data" names, is fitted at each "fit".
std::optional<Preview> runPlotScript(CaseWindow &window, const PlotScript &script,
                                     const std::function<void(int tag, const std::string &text)> &typed = {},
                                     GraphObserver *previewObserver = nullptr, PlotLab *lab = nullptr);

// A link names no file on the student's disk: "data" in one is refused.
void refuseDataInLink(const PlotScript &script);
