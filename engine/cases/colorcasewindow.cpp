/*
 * Resets both graphs, the colour queue and the journal together, so a new series starts with four
 * colours and no recorded runs.
 */
#include "colorcasewindow.h"

#include "messages.h"

void ColorCaseWindow::FormCreate()
{
    NeedScale = true;
    Colors.clear();
    SetColors();
    ImgGraph1.canvas().font = GraphFont;
    ImgGraph2.canvas().font = GraphFont;
}

void ColorCaseWindow::SetColors()
{
    Colors.insert(Colors.end(), {clNavy, clOlive, clFuchsia, clGreen});
}

void ColorCaseWindow::RefillIfExhausted()
{
    if (!Colors.empty())
        return;
    message(Messages::Redraw);
    clearClick();
}

TColor ColorCaseWindow::PopColor()
{
    // The queue must not be empty here, so RefillIfExhausted has to come first.
    const TColor c = Colors.front();
    Colors.pop_front();
    return c;
}

void ColorCaseWindow::clearClick()
{
    ImgGraph1.ClearGraph();
    ImgGraph2.ClearGraph();
    if (axesOnClear()) {
        ImgGraph1.DrawAxes();
        ImgGraph2.DrawAxes();
    }
    Colors.clear();
    SetColors();
    newJournal();
}

void ColorCaseWindow::masClick()
{
    // Clearing comes before NeedScale is set because the default axesOnClear reads that flag and
    // would otherwise skip the axes.
    clearClick();
    NeedScale = true;
    viewClick();
}
