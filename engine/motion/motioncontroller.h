#pragma once
// The motion window's logic over a case window's journal, for every face:
// which run is shown (the last by default, any by its colour), the player,
// the state and the picture at the player's time, and the time cursor's
// marks on each view. Faces only show what it gives and forward acts.

#include "casewindow.h"
#include "frequencysweep.h"
#include "motionplayer.h"
#include "scene.h"
#include "timecursor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MotionController {
public:
    explicit MotionController(CaseWindow &window) : m_window(window) { refresh(); }

    // Follows the journal: a new or cleared journal shows its last run.
    void refresh();

    // The runs by their heading ("1. тёмно-синий"), the chosen one, its colour.
    std::vector<std::string> runNames() const;
    std::vector<TColor> runColours() const;
    int chosen() const { return m_chosen; }
    void choose(int index);

    // What the chooser lists: the runs, and while a preview shows, the
    // preview after them, chosen, with a dashed swatch as on the views.
    struct Entry {
        std::string name;
        TColor colour = 0;
        bool dashed = false;
        bool operator==(const Entry &) const = default;
    };
    std::vector<Entry> entries() const;
    int chosenEntry() const;
    bool hasRun() const { return shown() != nullptr; }
    // The colour of the run shown: the chosen one's, or the preview's.
    TColor colour() const { return m_preview ? m_previewColour : m_colour; }

    // The explore panel's preview: while it lasts the picture, the state and
    // the cursors follow the run those values would draw, at the player's
    // time, in the colour the display would give it; a null law (a refused
    // value) or endPreview() brings the chosen run back. A preview stops a
    // sweep; choosing a run or a new run in the journal ends it.
    void showPreview(std::shared_ptr<const MotionLaw> law, TColor colour);
    void endPreview();
    bool previewing() const { return m_preview != nullptr; }

    // ▶/❚❚ and ⏮. In a sweep ⏮ returns ω to its start, paused, and ▶ at
    // the sweep's end starts it again; otherwise they play and pause the
    // time and go back to t = 0.
    void toggle();
    void rewind();

    MotionPlayer &player() { return m_player; }
    const MotionPlayer &player() const { return m_player; }

    // The state and the picture at the player's time (an empty picture of
    // the window's setup when there is no run).
    MotionState state() const;
    Scene picture() const;
    // How the picture shows the run it follows (its scale), for what is laid over it.
    const SceneSetup &pictureSetup() const { return shownSetup(); }
    // The cursor's marks on view 'view', none without a run, and none on a
    // view that no longer holds the run shown (the x(t) of cases 3 and 4
    // keeps the last run only).
    std::vector<CursorMark> marks(std::size_t view) const;
    // A word under the stage when a view cannot show where the run is.
    std::string note() const;
    // The time at a horizontal pixel of a time view, inside the run.
    std::optional<double> timeAtPixel(std::size_t view, double px) const;
    // Moves the cursor to the time at a pixel of a time view (a press or a drag).
    bool dragTo(std::size_t view, double px);

    int caseNumber() const { return m_window.number(); }

    // The frequency sweep of the shown run (cases 3 to 5): while it runs the
    // picture shows the steady motion at its ω, the response view its ring,
    // and the time views no cursor.
    bool canSweep() const { return m_law && FrequencySweep::available(m_window.number()); }
    void startSweep();
    void stopSweep() { m_sweep.reset(); }
    FrequencySweep *sweep() { return m_sweep ? &*m_sweep : nullptr; }
    const FrequencySweep *sweep() const { return m_sweep ? &*m_sweep : nullptr; }
    // One frame: the player's time, or the sweep, by the real time elapsed.
    // True while it goes on.
    bool advance(double realSeconds);

private:
    // The player on the chosen run, or stopped at 0 without one.
    void playChosen();
    // The law the picture follows: the preview's while there is one.
    const MotionLaw *shown() const { return m_preview ? m_preview.get() : m_law.get(); }
    const SceneSetup &shownSetup() const { return m_preview ? m_previewSetup : m_setup; }
    // Whether view 'view' holds the curve of the run shown.
    bool viewHoldsShown(std::size_t view) const;

    CaseWindow &m_window;
    MotionPlayer m_player;
    std::shared_ptr<const MotionLaw> m_law;
    SceneSetup m_setup;
    TColor m_colour = 0;
    int m_chosen = -1;
    std::size_t m_seen = 0;
    std::optional<FrequencySweep> m_sweep;
    std::shared_ptr<const MotionLaw> m_preview;
    SceneSetup m_previewSetup;
    TColor m_previewColour = 0;
};
