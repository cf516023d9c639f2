// One case window of the page: the engine's case workspace (the case window,
// its motion window's logic and its explore panel), driven by the page's
// acts, with its messages handed to JavaScript. The engine paints the bound
// labels itself, the same pixels as on the desktop.
#pragma once

#include "casefactory.h"
#include "casewindow.h"
#include "caseworkspace.h"
#include "densepicture.h"
#include "readout.h"

#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Pictures of a window's views at a density of 2 or 3, each following every
// paint of its view from now on; none at density 1.
std::vector<std::unique_ptr<DensePicture>> densePicturesOf(CaseWindow &window, int density);

// The face object answers which edit has the focus (activeEdit() -> {tag,
// text} or null), shows the busy label (showBusy(bool)) and the boxes
// (error(text), fault(text)).
class WebCase : public CaseFace, public MessageSink {
public:
    WebCase(int number, emscripten::val face);

    int number() const { return m_window->number(); }
    int viewCount() { return int(m_window->views().size()); }
    int viewWidth(int i) { return m_window->views().at(size_t(i))->Width(); }
    int viewHeight(int i) { return m_window->views().at(size_t(i))->Height(); }
    // The view's pixels, 0xFFRRGGBB each, as a view into the module's memory:
    // valid until the next call into the engine.
    emscripten::val pixels(int i);
    // The views drawn from now on also at the screen's density (1, 2 or 3).
    void setDensity(int density);
    int density() const { return m_density; }
    // The view's picture at that density (density times its size each way),
    // as pixels() gives the exact one.
    emscripten::val densePixels(int i);

    bool editExit(int tag, const std::string &text) { return m_workspace->editExit(tag, text); }
    // True when the focus must go back to the edit left ('givenBack': left
    // because a box gave the focus back to another edit).
    bool leaveEdit(int tag, const std::string &text, bool givenBack)
    {
        return m_workspace->leaveEdit(tag, text, givenBack ? CaseWorkspace::LeftBy::FocusGivenBack
                                                           : CaseWorkspace::LeftBy::Student);
    }
    void run(int command) { m_workspace->run(Command(command)); }
    double field(int tag);

    // ---- the link (link.cpp) ----
    std::string plot(const std::vector<std::string> &arguments, const std::string &caption, emscripten::val typed,
                     bool dump);

    // The readout of a view: snaps to the drawn point nearest the pixel
    // (steps == 0), or moves the last snapped point along its curve; gives
    // {text, x, y, colour} or null when the view shows no curve.
    emscripten::val readout(int view, int px, int py, int steps);
    // The journal as its window shows it, in the engine's words.
    emscripten::val journal();
    // The printable report as the desktop's PDF holds it.
    emscripten::val report(const std::string &title, const std::string &date);
    // A view in words, {name, text}, for its accessible name and description.
    emscripten::val describeView(int view);
    // The window's data as the companion writes it.
    std::string json(const std::string &caption);
    // The CSV, or "" after the refusal's box when it is longer than a data
    // file may be.
    std::string csv(const std::string &caption);
    std::string svg(int i);

    // ---- the motion window (webmotion.cpp): the engine's controller, the page only paints ----
    void motionOpen() { m_workspace->openMotion(); }
    void motionClose() { m_workspace->closeMotion(); }
    emscripten::val motionInfo(bool lists);
    void motionSweep(bool on, int rate) { m_workspace->setSweep(on, rate); }
    void motionSweepRate(int rate) { m_workspace->setSweepRate(rate); }
    std::string motionFrame();
    // × on the case window: its motion and its preview end with it.
    void caseClosed() { m_workspace->closeCase(); }
    // What the window keeps and the most it may keep, in bytes:
    // {drawing, steps, preview, total, bound}.
    emscripten::val kept() const;
    // The time cursor over the view'th view, as the engine's primitives.
    std::string motionMarks(int view);
    void motionKey(int key);
    bool motionAdvance(double seconds) { return m_workspace->advance(seconds); }
    void motionToggle() { m_workspace->motionAct(MotionAct::Toggle); }
    void motionPause() { m_workspace->motionAct(MotionAct::Pause); }
    void motionSeek(double t) { m_workspace->seek(t); }
    // A link's &t=: the cursor there, or the refusal's text when it is past
    // the run (webmotion.cpp).
    std::string linkSeek(double t, const std::string &typed);
    void motionSlider(int position) { m_workspace->seekSlider(position); }
    void motionSpeed(int index) { m_workspace->setSpeed(index); }
    void motionChoose(int index) { m_workspace->chooseRun(index); }
    bool motionDrag(int view, double px) { return m_workspace->dragCursor(size_t(view), px); }

    // ---- the explore panel (webexplore.cpp) ----
    void exploreOpen(emscripten::val texts);
    emscripten::val exploreSliders();
    std::string exploreSlide(int tag, int position, bool snap) { return m_workspace->slide(tag, position, snap); }
    // ◆: what it says of the value it went to, "" where there is none.
    std::string exploreSnap(int tag, int position) { return m_workspace->snapNearest(tag, position); }
    emscripten::val explorePositions();
    void exploreType(int tag, const std::string &text) { m_workspace->type(tag, text); }
    // The panel closed: its preview ends, and the motion window shows its chosen run again.
    void exploreEnd() { m_workspace->closeExplore(); }
    // "Отобразить" on the panel: the preview ends and each edit is left in
    // turn; the Tag of a refused edit, or 0 (then the page runs the display,
    // with case 5's busy label).
    int exploreLeaveEdits() { return m_workspace->leaveEdits().value_or(0); }
    emscripten::val explorePreview();

    // ---- a student's measurement (weblab.cpp): the page reads the file, the engine the rest ----
    // The preview of a file's bytes (a Uint8Array; an archive's tables through
    // the page's reader, null for a file that is no archive) as {format,
    // summary, headers, rows, dataSets, separator, decimal, dataSet, kinds,
    // units}, or null after its refusal's box.
    emscripten::val labOpen(const std::string &name, emscripten::val bytes, emscripten::val archive);
    // The captions of the preview and the fit's window, for this case.
    emscripten::val labCaptions() const;
    // The same text read with a corrected separator, mark or data set (indices).
    emscripten::val labReread(int separator, int decimal, int dataSet);
    // The preview accepted ({time, value, kind, unit, shift, toMaximum, sort},
    // columns and choices as indices, shift as typed): false after its box.
    bool labShow(emscripten::val choice);
    bool labFit();
    std::string labFitStart();
    std::string labFitStep();
    // "Перенести в поля": [[tag, text]], each already left in its field.
    emscripten::val labTransfer();
    emscripten::val labLines();
    std::string labMarkers(int view);
    // The fit window's check boxes (weblabfit.cpp): [{index, caption, free}],
    // and a box ticked or cleared; its residual view as a scene.
    emscripten::val labOffers() const;
    void labSetFree(int index, bool free);
    std::string labResiduals() const;

    std::optional<EditText> activeEdit() const override;
    void showBusy(bool shown) override;
    void error(const std::string &text) override;
    void fault(const std::string &text) override;

private:
    std::string fitState(const FitStep &step);
    // The tools read the window they were made for: a new one, afresh. Its
    // views' pictures at the screen's density, when it was drawn into with
    // them already (a link), come with it.
    void adopt(std::unique_ptr<CaseWindow> window,
               std::optional<std::vector<std::unique_ptr<DensePicture>>> dense = std::nullopt);

    std::unique_ptr<CaseWorkspace> m_workspace;
    CaseWindow *m_window = nullptr; // the workspace's
    std::vector<std::vector<double>> m_segments; // the last preview's, per view
    std::vector<int> m_positions;
    emscripten::val m_face;
    std::vector<GraphReadout> m_readouts;
    std::vector<std::optional<ReadoutPoint>> m_points;
    int m_density = 1;
    std::vector<std::unique_ptr<DensePicture>> m_dense; // per view, above density 1
};
