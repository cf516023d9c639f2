/*
 * Decides which motion is shown and drives it in time. A chosen run, a preview laid over it and a
 * frequency sweep compete for the picture: a sweep comes first, then a preview, then the chosen
 * run. The player supplies play, pause, speed and time; during a sweep its time stands still and
 * the sweep keeps its own. refresh() follows the journal and chooses the latest run when it has
 * changed, while picture(), marks() and note() derive what is drawn from the current choice.
 */
#include "motioncontroller.h"

#include "casetraits.h"

#include <cmath>

void MotionController::refresh()
{
    const auto &runs = m_window.journal().runs();
    // Nothing new keeps the run chosen, and a preview with it.
    const bool same = runs.size() == m_seen &&
                      (m_chosen < 0 ? runs.empty()
                                    : size_t(m_chosen) < runs.size() && runs[m_chosen].law == m_law);
    m_seen = runs.size();
    // For an empty journal this passes -1, which choose() takes as no run.
    if (!same)
        choose(int(runs.size()) - 1);
}

void MotionController::choose(int index)
{
    // Both are dropped before the new choice, since either would otherwise still take precedence
    // over it in the picture.
    m_sweep.reset();
    m_preview.reset();
    const auto &runs = m_window.journal().runs();
    if (index < 0 || size_t(index) >= runs.size() || !runs[index].law) {
        m_chosen = -1;
        m_law.reset();
    } else {
        m_chosen = index;
        m_law = runs[index].law;
        m_colour = runs[index].colour;
        m_setup = sceneSetup(*m_law);
    }
    playChosen();
}

void MotionController::playChosen()
{
    if (m_law) {
        m_player.setRun(m_law->TMax, m_law->period);
    } else {
        // Without a law nothing may keep playing, so the player is stopped and given a run of zero
        // length.
        m_player.pause();
        m_player.setRun(0, 0);
    }
}

void MotionController::showPreview(std::shared_ptr<const MotionLaw> law, TColor colour)
{
    if (!law) {
        endPreview();
        return;
    }
    m_sweep.reset();
    m_preview = std::move(law);
    m_previewColour = colour;
    m_previewSetup = sceneSetup(*m_preview);
    m_player.setRun(m_preview->TMax, m_preview->period);
}

void MotionController::endPreview()
{
    // Leaving early matters: playChosen() would set the player's run anew although nothing had
    // changed.
    if (!m_preview)
        return;
    m_preview.reset();
    playChosen();
}

std::vector<std::string> MotionController::runNames() const
{
    std::vector<std::string> names;
    const auto &runs = m_window.journal().runs();
    for (size_t i = 0; i < runs.size(); ++i)
        names.push_back(std::to_string(i + 1) + ". " + colourName(runs[i].colour));
    return names;
}

std::vector<TColor> MotionController::runColours() const
{
    std::vector<TColor> colours;
    for (const RunRecord &r : m_window.journal().runs())
        colours.push_back(r.colour);
    return colours;
}

std::vector<MotionController::Entry> MotionController::entries() const
{
    std::vector<Entry> out;
    const auto names = runNames();
    const auto colours = runColours();
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back({names[i], colours[i], false});
    if (m_preview)
        out.push_back({"предпросмотр", m_previewColour, true});
    return out;
}

int MotionController::chosenEntry() const
{
    // entries() puts the preview behind all runs, so with three runs its index is 3, the journal's
    // size.
    return m_preview ? int(m_window.journal().runs().size()) : m_chosen;
}

void MotionController::toggle()
{
    if (!hasRun())
        return;
    // A sweep that has stopped at its end would pause again at the next advance, so playing it
    // once more begins from the start.
    if (m_sweep && !m_player.playing() && !(m_sweep->omega() < m_sweep->end()))
        m_sweep->setOmega(m_sweep->start());
    m_player.toggle();
}

void MotionController::rewind()
{
    if (!hasRun())
        return;
    if (m_sweep)
        m_sweep->setOmega(m_sweep->start());
    m_player.key(MotionKey::Home);
}

void MotionController::startSweep()
{
    if (!canSweep())
        return;
    // Comes before the sweep is made, so that the player is back on the chosen run and no preview
    // returns when the sweep goes.
    endPreview();
    // Cases 3 and 4 sweep their frequency axis; case 5 has none.
    double OmMax = 0;
    // Case 5 keeps OmMax at 0, which makes FrequencySweep work out its own end, and takes its
    // scale from the first view.
    double top = m_window.views()[0]->world().YMax;
    if (m_window.number() != 5 && m_window.views().size() > 1) {
        OmMax = m_window.views()[1]->world().XMax;
        top = m_window.views()[1]->world().YMax;
    }
    m_sweep.emplace(m_window.number(), m_window.journal().runs().at(size_t(m_chosen)), OmMax, top);
    m_player.play();
}

bool MotionController::advance(double realSeconds)
{
    if (!m_sweep) {
        m_player.advance(realSeconds);
        return m_player.playing();
    }
    if (!m_player.playing())
        return false;
    // The player's speed scales the motion's time alone; the frequency gets the plain real
    // seconds. Reaching the end pauses the player, so this call already returns false.
    if (!m_sweep->advance(realSeconds, realSeconds * m_player.speed()))
        m_player.pause();
    return m_player.playing();
}

MotionState MotionController::state() const
{
    if (m_sweep)
        return m_sweep->state();
    const MotionLaw *law = shown();
    return law ? motionState(*law, m_player.time()) : MotionState{};
}

Scene MotionController::picture() const
{
    if (m_sweep)
        return scene(m_sweep->setup(), m_sweep->state());
    if (shown())
        return scene(shownSetup(), state());
    // With no run to show, the picture is the case's setup at rest, its parts taken from the
    // case's traits.
    const CaseTraits &c = caseTraits(m_window.number());
    return scene(sceneSetup(c.friction, c.force, c.damperMass, 0, 0), MotionState{});
}

std::vector<CursorMark> MotionController::marks(std::size_t view) const
{
    if (m_sweep) {
        // Only the response has a point at the sweep's ω; it is drawn as |B(ω)|.
        const auto r = m_sweep->response();
        if (view == SecondView && r && caseTraits(m_window.number()).responseView)
            return {{CursorMark::Kind::Ring, m_sweep->omega(), *r}};
        return {};
    }
    const MotionLaw *law = shown();
    if (!law || !viewHoldsShown(view))
        return {};
    return cursorMarks(m_window.number(), view, *law, state());
}

bool MotionController::viewHoldsShown(std::size_t view) const
{
    // A preview is drawn over every view; a chosen run is on the x(t) of
    // cases 3 and 4 only while it is the last.
    if (m_preview || view != TimeView || !caseTraits(m_window.number()).timeViewHoldsLastRunOnly)
        return true;
    // With three runs in the journal this holds for m_chosen = 2 alone.
    return m_chosen >= 0 && size_t(m_chosen) + 1 == m_window.journal().runs().size();
}

std::string MotionController::note() const
{
    if (m_sweep || !shown() || viewHoldsShown(TimeView))
        return {};
    return "на графике x(t) — только последнее построение";
}

std::optional<double> MotionController::timeAtPixel(std::size_t view, double px) const
{
    const auto views = m_window.views();
    if (!shown() || view >= views.size() || !isTimeView(m_window.number(), view))
        return std::nullopt;
    const TImgGraph &g = *views[view];
    const WorldWindow &w = g.world();
    // The negated comparison also turns away NaN bounds, besides an empty or reversed axis.
    if (!(w.XMax > w.XMin))
        return std::nullopt;
    const double p0 = double(g.WorldToPixel(w.XMin, w.YMin).x);
    const double p1 = double(g.WorldToPixel(w.XMax, w.YMin).x);
    if (!(p1 > p0))
        return std::nullopt;
    // The straight line through both axis ends, inverted: for times 0 to 20 on pixels 10 to 410,
    // px = 210 gives 200 * 20 / 400 = 10. A pixel outside the axis gives a time outside the
    // window, as nothing is clamped here.
    return w.XMin + (px - p0) * (w.XMax - w.XMin) / (p1 - p0);
}

bool MotionController::dragTo(std::size_t view, double px)
{
    const auto t = timeAtPixel(view, px);
    // All refusals come before the pause, so a drag that is turned down leaves the playback
    // running.
    if (!t || m_sweep || !viewHoldsShown(view))
        return false;
    m_player.pause();
    m_player.seek(*t);
    return true;
}
