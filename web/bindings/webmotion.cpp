// The motion window as the page reads it: the player's state, the picture at
// its time and the cursor's marks on the views.
#include "webcase.h"

#include "casetraits.h"
#include "linkparameters.h"
#include "motioncontroller.h"
#include "motionframe.h"
#include "timecursor.h"
#include "values.h"

using emscripten::val;

// {t, text, playing, speed, sliderMax, sliderPos, hasRun, chosen, colour,
// canSweep, sweeping, sweepText, omega}, with 'lists' also {speeds, rates,
// runs: [{name, colour, dashed}]}, which change only with the journal and
// the preview: a frame reads the rest.
val WebCase::motionInfo(bool lists)
{
    MotionController *motion = m_workspace->motion();
    if (!motion)
        return val::null();
    const MotionPlayer &p = motion->player();
    const FrequencySweep *sweep = motion->sweep();
    val out(MotionStateValue{p.time(), p.timeText(), p.playing(), p.speedIndex(), p.sliderMaximum(),
                             p.sliderPosition(), motion->hasRun(), motion->chosenEntry(), colourText(motion->colour()),
                             motion->canSweep(), sweep != nullptr, sweep ? sweep->text() : motion->note(),
                             sweep ? sweep->omega() : 0.0});
    if (!lists)
        return out;
    std::vector<std::string> speeds;
    for (int i = 0; i < int(MotionPlayer::Speeds.size()); ++i)
        speeds.push_back(MotionPlayer::speedText(i));
    out.set("speeds", arrayOf(speeds));
    std::vector<RunEntryValue> runs;
    for (const MotionController::Entry &e : motion->entries())
        runs.push_back({e.name, colourText(e.colour), e.dashed});
    out.set("runs", arrayOf(runs));
    std::vector<std::string> rates;
    for (int i = 0; i < int(FrequencySweep::Rates.size()); ++i)
        rates.push_back(FrequencySweep::rateText(i));
    out.set("rates", arrayOf(rates));
    return out;
}

std::string WebCase::linkSeek(double t, const std::string &typed)
{
    MotionController *motion = m_workspace->motion();
    if (motion && motion->hasRun())
        if (auto refusal = linkTimeRefusal(typed, t, motion->player().end()))
            return *refusal;
    m_workspace->seek(t);
    return {};
}

// The picture at the player's time, as the companion's "frame" writes it.
std::string WebCase::motionFrame()
{
    MotionController *motion = m_workspace->motion();
    if (!motion)
        return "null";
    MotionFrame f;
    f.state = motion->state();
    f.t = f.state.t;
    f.damper = caseTraits(m_window->number()).damperMass;
    f.scene = m_workspace->motionPicture();
    return frameJson(f);
}

// The cursor's marks on a view in its pixels: [{kind: "line"|"ring", x, y}].
std::string WebCase::motionMarks(int view)
{
    MotionController *motion = m_workspace->motion();
    const TImgGraph &g = *m_window->views().at(size_t(view));
    return sceneJson(motion ? cursorScene(g, motion->marks(size_t(view)), motion->colour()) : Scene{});
}

// 0 Space, 1 ←, 2 →, 3 Shift+←, 4 Shift+→, 5 Home and ⏮, 6 End.
void WebCase::motionKey(int key)
{
    static constexpr MotionAct acts[] = {MotionAct::Toggle, MotionAct::StepBack, MotionAct::StepForward,
                                         MotionAct::PeriodBack, MotionAct::PeriodForward, MotionAct::Rewind,
                                         MotionAct::ToEnd};
    if (key >= 0 && key <= 6)
        m_workspace->motionAct(acts[key]);
}
