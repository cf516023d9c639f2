/*
 * Carries the student's acts to the case window, its motion controller, the explore panel and the
 * measurement, raising revision counts and calling the listener when something shown may have
 * changed. The preview reaches the motion controller lazily: previewNow and endPreview only set
 * m_followPending, and motion() hands the latest state over when the controller is next asked for.
 * Acts on the player therefore fetch the controller through motion(), which is null while the
 * motion window is closed.
 */
#include "caseworkspace.h"

// The window must not be null: caseNumber() and the acts below dereference it unchecked.
CaseWorkspace::CaseWorkspace(std::unique_ptr<CaseWindow> window) : m_window(std::move(window)) {}

void CaseWorkspace::changed()
{
    // The listener runs inside this call, so a count must be raised before it or the listener
    // would compare the old one.
    if (m_listener)
        m_listener();
}

void CaseWorkspace::motionChanged()
{
    ++m_revision.motion;
    changed();
}

void CaseWorkspace::run(Command command)
{
    endPreview();
    m_window->run(command);
    // What the views keep is their calls, not the room grown ahead of them.
    for (TImgGraph *view : m_window->views())
        view->trimDrawn();
    ++m_revision.journal;
    // Refreshed directly, not through motion(): a preview ended above stays pending until the
    // controller is next asked for. The motion count may then rise by two in one act, which is
    // harmless as only a difference matters.
    if (m_motion) {
        m_motion->refresh();
        ++m_revision.motion;
    }
    changed();
}

bool CaseWorkspace::editExit(int tag, std::string_view text)
{
    return m_window->EditExit(tag, text);
}

bool CaseWorkspace::leaveEdit(int tag, std::string_view text, LeftBy by)
{
    // The text is handed to the window however the edit was left. Only a refusal with
    // LeftBy::Student gives true; a refusal after FocusGivenBack gives false.
    return !editExit(tag, text) && by == LeftBy::Student;
}

void CaseWorkspace::openMotion()
{
    if (!m_motion) {
        m_motion = std::make_unique<MotionController>(*m_window);
        // Opened while the sliders preview: it shows the preview at once.
        m_followPending = m_preview.has_value();
    }
    m_motion->refresh();
    motionChanged();
}

void CaseWorkspace::closeMotion()
{
    // Closing twice raises no count and calls no listener.
    if (!m_motion)
        return;
    m_motion.reset();
    motionChanged();
}

void CaseWorkspace::closeCase()
{
    // The explore panel goes first, as closing it also ends the preview. Each call does nothing
    // when its tool is not open.
    closeExplore();
    closeMotion();
}

MotionController *CaseWorkspace::motion()
{
    // Three slider moves between two pictures set the flag three times but cost one showPreview,
    // with the last preview. While no controller exists the flag just stays, and openMotion sets
    // it anew.
    if (m_motion && m_followPending) {
        m_followPending = false;
        if (m_preview)
            m_motion->showPreview(m_preview->law, m_preview->colour);
        else
            m_motion->endPreview();
    }
    return m_motion.get();
}

void CaseWorkspace::motionAct(MotionAct act)
{
    MotionController *c = motion();
    if (!c)
        return;
    MotionPlayer &p = c->player();
    switch (act) {
    case MotionAct::Toggle: c->toggle(); break;
    case MotionAct::Rewind: c->rewind(); break;
    case MotionAct::Pause: p.pause(); break;
    // Steps move the time of a run; a sweep has none to step.
    case MotionAct::StepBack: if (c->hasRun()) p.key(MotionKey::Left); break;
    case MotionAct::StepForward: if (c->hasRun()) p.key(MotionKey::Right); break;
    case MotionAct::PeriodBack: if (c->hasRun()) p.key(MotionKey::PeriodLeft); break;
    case MotionAct::PeriodForward: if (c->hasRun()) p.key(MotionKey::PeriodRight); break;
    case MotionAct::ToEnd: if (c->hasRun()) p.key(MotionKey::End); break;
    }
    motionChanged();
}

void CaseWorkspace::setSpeed(int index)
{
    if (MotionController *c = motion()) {
        c->player().setSpeedIndex(index);
        motionChanged();
    }
}

void CaseWorkspace::chooseRun(int index)
{
    MotionController *c = motion();
    if (!c)
        return;
    // The preview's own entry stands after the runs: choosing it changes nothing.
    if (c->previewing() && index == c->chosenEntry())
        return;
    c->choose(index);
    motionChanged();
}

void CaseWorkspace::seekSlider(int position)
{
    if (MotionController *c = motion()) {
        // Paused before the seek, so that play does not carry the time away from where the slider
        // is held.
        c->player().pause();
        c->player().seekSlider(position);
        motionChanged();
    }
}

void CaseWorkspace::seek(double t)
{
    if (MotionController *c = motion()) {
        c->player().seek(t);
        motionChanged();
    }
}

bool CaseWorkspace::dragCursor(std::size_t view, double px)
{
    MotionController *c = motion();
    // A refused drag returns before any count is raised, so nothing is repainted for it.
    if (!c || !c->dragTo(view, px))
        return false;
    motionChanged();
    return true;
}

void CaseWorkspace::setSweep(bool on, int rateIndex)
{
    MotionController *c = motion();
    if (!c)
        return;
    if (on) {
        c->startSweep();
        // The sweep is asked for after the start and may still be null; the rate is then dropped.
        if (FrequencySweep *sw = c->sweep())
            sw->setRateIndex(rateIndex);
    } else {
        c->stopSweep();
        c->player().pause();
    }
    motionChanged();
}

void CaseWorkspace::setSweepRate(int index)
{
    MotionController *c = motion();
    // The rate alone raises no count; the next advance() reports the motion.
    if (c && c->sweep())
        c->sweep()->setRateIndex(index);
}

bool CaseWorkspace::advance(double realSeconds)
{
    MotionController *c = motion();
    if (!c)
        return false;
    // The result is kept until after the notice, so that the last frame, where this is false, is
    // also repainted.
    const bool going = c->advance(realSeconds);
    motionChanged();
    return going;
}

void CaseWorkspace::openExplore(const std::map<int, std::string> &texts)
{
    // The texts count only on first opening; a panel already open keeps its own. They go straight
    // to the panel, past type(), so that opening makes no preview.
    if (!m_explore) {
        m_explore = std::make_unique<ExplorePanel>(*m_window);
        for (const auto &[tag, text] : texts)
            m_explore->type(tag, text);
    }
    ++m_revision.preview;
    changed();
}

void CaseWorkspace::closeExplore()
{
    if (!m_explore)
        return;
    endPreview();
    m_explore.reset();
    changed();
}

const std::string &CaseWorkspace::slide(int tag, int position, bool snap)
{
    // Static because a reference is returned: a local string would be gone before the caller read
    // it.
    static const std::string none;
    if (!m_explore)
        return none;
    const std::string &text = m_explore->slide(tag, position, snap);
    previewNow();
    changed();
    return text;
}

std::string CaseWorkspace::snapNearest(int tag, int position)
{
    if (!m_explore)
        return {};
    std::string said = m_explore->snapNearest(tag, position);
    if (said.empty())
        return said;
    previewNow();
    changed();
    return said;
}

void CaseWorkspace::type(int tag, const std::string &text)
{
    if (!m_explore)
        return;
    m_explore->type(tag, text);
    previewNow();
    changed();
}

std::optional<int> CaseWorkspace::commit()
{
    if (!m_explore)
        return std::nullopt;
    if (const std::optional<int> refused = leaveEdits())
        return refused;
    // The preview has already ended in leaveEdits, so the endPreview inside run does nothing here.
    run(Command::View);
    return std::nullopt;
}

std::optional<int> CaseWorkspace::leaveEdits()
{
    if (!m_explore)
        return std::nullopt;
    endPreview();
    std::optional<int> refused;
    // Stops at the first refusal: edits before it have been left with their texts, and those after
    // it are untouched.
    for (const auto &[tag, text] : m_explore->texts())
        if (!m_window->EditExit(tag, text)) {
            refused = tag;
            break;
        }
    changed();
    return refused;
}

void CaseWorkspace::previewNow()
{
    // Callers must have checked m_explore. Both counts rise, since the motion window shows the
    // preview too.
    m_preview = m_explore->preview();
    m_followPending = true;
    ++m_revision.preview;
    ++m_revision.motion;
}

void CaseWorkspace::endPreview()
{
    if (!m_preview)
        return;
    m_preview.reset();
    m_followPending = true;
    ++m_revision.preview;
    ++m_revision.motion;
}

std::optional<std::string> CaseWorkspace::showData(const SeriesChoice &choice)
{
    // A refused choice leaves the series on show as it was, so there is nothing to count.
    std::optional<std::string> refusal = m_lab.accept(choice);
    if (!refusal) {
        ++m_revision.lab;
        changed();
    }
    return refusal;
}

std::optional<std::string> CaseWorkspace::fitData()
{
    std::optional<std::string> refusal = m_lab.fit(*m_window);
    ++m_revision.lab;
    changed();
    return refusal;
}

FitStep CaseWorkspace::startFitData()
{
    return fitDone(m_lab.startFit(*m_window));
}

FitStep CaseWorkspace::fitDataStep()
{
    return fitDone(m_lab.fitStep());
}

FitStep CaseWorkspace::fitDone(FitStep step)
{
    // Unfinished steps stay silent, so a long fit causes no repaint until its last step, whether
    // that brings a result or a refusal.
    if (step.done) {
        ++m_revision.lab;
        changed();
    }
    return step;
}

std::vector<std::pair<int, std::string>> CaseWorkspace::transferFit()
{
    const std::vector<std::pair<int, std::string>> texts = m_lab.fittedTexts(caseNumber());
    for (const auto &[tag, text] : texts)
        m_window->EditExit(tag, text);
    changed();
    return texts;
}

Scene CaseWorkspace::motionPicture()
{
    // Fetched through motion() so that a pending preview is followed before the picture is made.
    MotionController *controller = motion();
    if (!controller)
        return {};
    Scene picture = controller->picture();
    if (controller->hasRun())
        if (const auto x = m_lab.positionAt(caseNumber(), controller->state().t))
            addGhostLoad(picture, controller->pictureSetup(), *x, DataColour);
    return picture;
}
