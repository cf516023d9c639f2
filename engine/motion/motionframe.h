#pragma once
// One moment of a run for export: its time, state and the picture of the
// setup, as the companion's "--frame T" and a page link's "&t=T" give it.

#include "casewindow.h"
#include "scene.h"

#include <optional>
#include <string>

struct MotionFrame {
    double t = 0;       // the time shown
    // The time asked for, when it lies outside the run and the frame is held
    // at the run's nearer end (case 5 ends at its last step, short of TMax).
    std::optional<double> requested;
    MotionState state;
    bool damper = false; // the state has y and y′
    Scene scene;
};

// The last run of the window's journal at t, held inside the run's time
// (from 0 to its end: TMax, or case 5's last step); nothing when the journal
// has no run that can say.
std::optional<MotionFrame> lastRunFrame(const CaseWindow &window, double t);

// {"t": T[, "held": true, "requested": T asked], "state": {"x", "v"[, "y", "w"]}, "size": [w, h], "scene": [{"role",
// "kind", "points": [[x, y], ...], "stroke", "fill", "width"[, "text",
// "fontSize", "bold", "italic"]}, ...]}
std::string frameJson(const MotionFrame &frame);
