#pragma once
// One case window with the logic of its tool windows, for every face: the
// case window, and while they are open its motion controller and explore
// panel, with every rule of how they act on each other. A face forwards the
// student's acts here and repaints what changed; tool windows never call
// each other.

#include "casewindow.h"
#include "explorepanel.h"
#include "labsession.h"
#include "motioncontroller.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The acts of the motion window's controls and keys, each with one meaning.
enum class MotionAct {
    Toggle,        // ▶/❚❚, Space
    Rewind,        // ⏮, Home: t = 0, or ω back to the sweep's start; paused
    StepBack,      // ←: 0.1 s
    StepForward,   // →
    PeriodBack,    // Shift+←: a period
    PeriodForward, // Shift+→
    ToEnd,         // End
    Pause,         // the window hidden, minimised, or the page out of sight
};

class CaseWorkspace {
public:
    explicit CaseWorkspace(std::unique_ptr<CaseWindow> window);

    CaseWindow &window() { return *m_window; }
    const CaseWindow &window() const { return *m_window; }
    int caseNumber() const { return m_window->number(); }

    // What has changed, counted: a face repaints a part when its count moved.
    struct Revision {
        std::uint64_t journal = 0;  // the runs (a command of the window)
        std::uint64_t motion = 0;   // the player, the sweep, the run shown
        std::uint64_t preview = 0;  // the explore panel's texts and preview
        std::uint64_t lab = 0;      // the measurement shown and its fit
    };
    const Revision &revision() const { return m_revision; }
    // Called after every act that changed something (one listener: the face).
    void setListener(std::function<void()> listener) { m_listener = std::move(listener); }

    // ---- the case window ----
    // A menu command; then the motion window follows the journal, and a
    // preview ends (what it showed was the next display of the window as it was).
    void run(Command command);
    // The student left an edit: false when its text was refused.
    bool editExit(int tag, std::string_view text);
    // How an edit was left: moved from by the student, or left because a box
    // gave the focus back to another edit.
    enum class LeftBy { Student, FocusGivenBack };
    // Leaves an edit (its box shown when refused); true when the focus must
    // go back to it. A focus given back to another edit never pulls it here
    // again: two refused edits would hand it, and a box, to each other for ever.
    bool leaveEdit(int tag, std::string_view text, LeftBy by);

    // ---- the motion window ----
    void openMotion();
    void closeMotion();
    // The case window is closed: its tool windows go with it, the motion
    // and any preview with them, so that nothing plays on behind it.
    void closeCase();
    bool motionOpen() const { return m_motion != nullptr; }
    // The controller, following the explore panel's latest preview first
    // (once per picture asked for, not at every slider move).
    MotionController *motion();
    void motionAct(MotionAct act);
    void setSpeed(int index);
    void chooseRun(int index);
    void seekSlider(int position);
    // A time given from outside (a link's &t=), held inside the run.
    void seek(double t);
    // A press or drag across a time view; false when it is not the cursor's.
    bool dragCursor(std::size_t view, double px);
    void setSweep(bool on, int rateIndex);
    void setSweepRate(int index);
    // One frame of the face's clock; true while the motion goes on.
    bool advance(double realSeconds);

    // The motion window's picture: the setup at the player's time and, with
    // position data shown, the measured load at that time beside the model's.
    Scene motionPicture();

    // ---- the explore panel ----
    // Opened with the edits' texts as the student sees them.
    void openExplore(const std::map<int, std::string> &texts);
    void closeExplore();
    bool exploreOpen() const { return m_explore != nullptr; }
    const ExplorePanel *explore() const { return m_explore.get(); }
    // A slider moved (snapping or not): the edit's new text, and the preview.
    const std::string &slide(int tag, int position, bool snap);
    // ◆ on a slider: what it says of the notable value it went to (the
    // edit's text is then explore()->text(tag)); empty where there is none.
    std::string snapNearest(int tag, int position);
    // The student typed into an edit while the panel is open.
    void type(int tag, const std::string &text);
    // What "Отобразить" would draw now; empty until a slider or an edit moves.
    const std::optional<Preview> &preview() const { return m_preview; }
    // "Отобразить" on the panel: each edit is left with its text in turn,
    // then the display runs. The Tag of a refused edit, which gets the focus.
    std::optional<int> commit();
    // The first half of commit(), for a face that paints a busy label before
    // the display: the preview ends and each edit is left.
    std::optional<int> leaveEdits();

    // ---- a student's measurement ----
    LabSession &lab() { return m_lab; }
    const LabSession &lab() const { return m_lab; }
    // The preview accepted: the points shown from now on. The refusal, if any.
    std::optional<std::string> showData(const SeriesChoice &choice);
    // "Подобрать параметры" with the window's M; the refusal, if any.
    std::optional<std::string> fitData();
    // The same in steps (LabSession::startFit): the views change once it is done.
    FitStep startFitData();
    FitStep fitDataStep();
    // "Перенести в поля": each fitted value left in its edit as if typed;
    // the Tags and texts, for the face's edits.
    std::vector<std::pair<int, std::string>> transferFit();

private:
    void changed();
    FitStep fitDone(FitStep step);
    // The player, the sweep or the run shown changed.
    void motionChanged();
    void previewNow();
    void endPreview();

    std::unique_ptr<CaseWindow> m_window;
    std::unique_ptr<MotionController> m_motion;
    std::unique_ptr<ExplorePanel> m_explore;
    LabSession m_lab;
    std::optional<Preview> m_preview;
    // The motion window has not yet followed the latest preview.
    bool m_followPending = false;
    Revision m_revision;
    std::function<void()> m_listener;
};
