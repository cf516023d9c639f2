#pragma once
// The case windows with two graph views and a colour queue (cases 1 to 4).
//
// Successive displays draw in the next colour of the queue, clNavy, clOlive,
// clFuchsia, clGreen; a display that finds the queue empty announces a redraw,
// clears both graphs and starts a fresh series.

#include "casewindow.h"
#include "colors.h"

#include <deque>

class ColorCaseWindow : public CaseWindow {
public:
    TImgGraph ImgGraph1{210, 210};
    TImgGraph ImgGraph2{210, 210};
    // The colours still to be used, the next one first.
    std::deque<TColor> Colors;

    void clearClick() override;
    void masClick() override;
    std::vector<TImgGraph *> views() override { return {&ImgGraph1, &ImgGraph2}; }

protected:
    // The common part of creation, after the window has stored its defaults:
    // NeedScale, a full colour queue, the graph font on both views.
    void FormCreate();

    // Appends the four colours to the (empty) queue.
    void SetColors();
    // An empty queue: "будет перерисовка", then the clear command, which refills it.
    void RefillIfExhausted();
    // Takes the next colour off the queue.
    TColor PopColor();

    // Windows 1 and 2 draw axes on clear only once a display has set the windows.
    virtual bool axesOnClear() const { return !NeedScale; }
};
