#pragma once
// The lab report of a case window, as every face prints it: its caption and
// date, each graph view under its caption, a key to the colours, and each
// run's parameters with the table of measured against theoretical values.
// The faces only lay it out (the desktop's PDF, the page's printable page).

#include "caseworkspace.h"
#include "casewindow.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct ReportFigure {
    std::size_t view = 0; // the graph view shown, from 0
    std::string caption;  // "x(t)", "|B(ω)|", "x(t), y(t)"
};

struct ReportKeyEntry {
    TColor colour = 0;
    std::string text; // "тёмно-синий — построение 1", "красный — y(t)"
};

struct ReportRow {
    std::array<std::string, 4> cells; // quantity, measured, theory, difference
    std::string note;                 // why the measurement cannot equal the theory, or nothing
};

struct ReportRun {
    TColor colour = 0;
    std::string heading; // as the journal's
    std::vector<ReportRow> rows;
    std::string tuning; // case 5 only
};

struct ReportContent {
    std::string title;
    std::string subtitle; // "Тальвин, случай 2 · 17 декабря 2026"
    std::vector<ReportFigure> figures;
    std::vector<ReportKeyEntry> key; // nothing before the first display
    std::string runsHeading;
    std::vector<ReportRun> runs;
    // The student's measurement, when one is shown: its table.
    std::string measurementHeading;
    std::vector<std::array<std::string, 2>> measurement;
};

// 'date' as the face writes today's date in Russian.
ReportContent reportOf(CaseWindow &window, const std::string &title, const std::string &date);
// The same with the measurement shown in the window, if any: its table
// («Данные опыта») after the runs. The points themselves are on the
// pictures, which the faces take with their markers.
ReportContent reportOf(CaseWorkspace &workspace, const std::string &title, const std::string &date);

// The colours of the lines a view shows, in the order they were drawn.
std::vector<TColor> coloursOf(const TImgGraph &view);
// A view's curve names over its colours: one for most views, "x(t)" and
// "y(t)" for the load and the damper of case 5.
std::vector<std::string> namesOf(const CaseWindow &window, std::size_t view, const std::vector<TColor> &colours);
// "a, b, c".
std::string joined(const std::vector<std::string> &parts);

// "x(t)" from the axes t and x; "ẋ(x)" from x and x′; "|B(ω)|" from ω and |B|.
std::string curveName(const AxisNames &names);
