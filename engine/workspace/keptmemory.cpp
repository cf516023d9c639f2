#include "keptmemory.h"

#include "Unit5.h"
#include "caseworkspace.h"
#include "graphrecorder.h"
#include "labsession.h"
#include "trajectory.h"
#include "workguard.h"

#include <set>

namespace {

std::size_t callBytes(std::size_t calls)
{
    return calls * sizeof(GraphOp);
}

std::size_t stepBytes(const Trajectory &t)
{
    return t.nodes().capacity() * sizeof(TrajectoryNode);
}

// Each stored trajectory once, however many runs and laws share it.
struct Steps {
    std::set<const Trajectory *> seen;
    std::size_t bytes = 0;
    void add(const std::shared_ptr<const Trajectory> &t)
    {
        if (t && seen.insert(t.get()).second)
            bytes += stepBytes(*t);
    }
};

// The calls of one display on one view: a step of the axis each, a move to
// start each curve, and the few extra points a refined resonance peak takes.
constexpr std::size_t ExtraCallsPerView = 256;

} // namespace

KeptMemory keptMemory(const CaseWorkspace &workspace)
{
    KeptMemory kept;
    // Reading the views changes nothing; only their list is not const.
    CaseWindow &window = const_cast<CaseWorkspace &>(workspace).window();
    for (const TImgGraph *view : window.views())
        kept.drawing += callBytes(view->drawn().ops().capacity());
    Steps steps;
    for (const RunRecord &run : window.journal().runs()) {
        steps.add(run.motion);
        if (run.law)
            steps.add(run.law->trajectory);
    }
    kept.steps = steps.bytes;
    if (const auto &preview = workspace.preview()) {
        for (const ViewPreview &view : preview->views)
            kept.preview += callBytes(view.ops.capacity());
        Steps previewSteps = steps;
        if (preview->law)
            previewSteps.add(preview->law->trajectory);
        kept.preview += previewSteps.bytes - steps.bytes;
    }
    kept.measurement = workspace.lab().keptBytes();
    return kept;
}

std::size_t keptMemoryBound(int caseNumber, WorkBudget budget)
{
    const bool page = budget == WorkBudget::Page;
    if (caseNumber == 5) {
        // One run and one preview: four calls a step (the load's curve and
        // the damper's, each a move and a line), and the step itself.
        const std::size_t maxSteps = page ? PageStepBudget : DesktopStepBudget;
        const std::size_t run = callBytes(4 * maxSteps + ExtraCallsPerView) + (maxSteps + 1) * sizeof(TrajectoryNode);
        return 2 * run;
    }
    // Four runs overlaid on each of two views, and a preview of one more.
    const std::size_t axisSteps = std::size_t(page ? PageAxisSteps : MaxAxisSteps);
    const std::size_t display = 2 * callBytes(axisSteps + ExtraCallsPerView);
    return 5 * display;
}
