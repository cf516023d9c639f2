#pragma once
// The case windows with two graph views and a colour queue (cases 1 to 4).
//
// Successive displays draw in the next colour of the queue, clNavy, clOlive,
// clFuchsia, clGreen; a display that finds the queue empty announces a redraw,
// clears both graphs and starts a fresh series.

#include "casewindow.h"
#include "colors.h"

#include <deque>

class QPainter;
class TImgGraph;

class ColorCaseWindow : public CaseWindow {
    Q_OBJECT
public:
    void clearClick() override;
    void masClick() override;

    const std::deque<TColor> &colors() const { return Colors; }
    TImgGraph *graph1() const { return m_graph1; }
    TImgGraph *graph2() const { return m_graph2; }

protected:
    using CaseWindow::CaseWindow;

    // The views the commands draw on; called once the form is set up.
    void attachGraphs(TImgGraph *graph1, TImgGraph *graph2);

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

    // The label "x(x)" with a dot over the first x: velocity against position.
    static void PaintBxxPaint(QPainter &painter);

    std::deque<TColor> Colors;

private:
    TImgGraph *m_graph1 = nullptr;
    TImgGraph *m_graph2 = nullptr;
};
