#pragma once
// One moment of a run for export: its time, state and the picture of the
// setup, as the companion's "--frame T" and a page link's "&t=T" give it.

#include "casewindow.h"
#include "scene.h"

#include <optional>
#include <string>

struct MotionFrame {
    double t = 0;
    MotionState state;
    bool damper = false; // the state has y and y′
    Scene scene;
};

// The last run of the window's journal at t (held inside [0, TMax]);
// nothing when the journal has no run that can say.
std::optional<MotionFrame> lastRunFrame(const CaseWindow &window, double t);

// {"t": T, "state": {"x", "v"[, "y", "w"]}, "size": [w, h], "scene": [{"role",
// "kind", "points": [[x, y], ...], "stroke", "fill", "width"[, "text",
// "fontSize", "bold", "italic"]}, ...]}
std::string frameJson(const MotionFrame &frame);
