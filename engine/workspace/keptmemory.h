#pragma once
// What a case window keeps between the student's acts, in bytes, and the most
// it may keep. Every display's work is bounded (the axes' steps, case 5's
// integration steps), a window overlays at most four runs before it clears
// (case 5 keeps one), and the sliders keep one preview: so what a window
// keeps is bounded too, whatever is typed and however long the session.

#include "casewindow.h"

#include <cstddef>

class CaseWorkspace;

struct KeptMemory {
    std::size_t drawing = 0; // the views' drawing calls since they were last cleared
    std::size_t steps = 0;   // the integrated steps of the runs the journal keeps
    std::size_t preview = 0; // the sliders' preview: its drawing calls and steps
    std::size_t total() const { return drawing + steps + preview; }
    // A student's measurement (its text while previewed, table and points),
    // bounded on its own by the file's size limit: LabSession::keptBound().
    std::size_t measurement = 0;
};

KeptMemory keptMemory(const CaseWorkspace &workspace);

// The bound of the runs' total for a window of the case under the budget of
// a face.
std::size_t keptMemoryBound(int caseNumber, WorkBudget budget);
