/*
 * Runs the colour queue and the two graphs shared by its derived windows. A display calls
 * RefillIfExhausted before PopColor, and clearing empties both graphs and restores the full queue.
 */
#include "colorcasewindow.h"

#include "Imggraph.h"
#include "messagebox.h"

#include <QPainter>

void ColorCaseWindow::attachGraphs(TImgGraph *graph1, TImgGraph *graph2)
{
    m_graph1 = graph1;
    m_graph2 = graph2;
}

void ColorCaseWindow::FormCreate()
{
    NeedScale = true;
    Colors.clear();
    SetColors();
    // Both pointers are null until attachGraphs has run, so that call must come first.
    for (TImgGraph *graph : {m_graph1, m_graph2}) {
        graph->canvas().setFontName(QStringLiteral("TimesNewRoman"));
        graph->canvas().setFontSize(6);
    }
}

void ColorCaseWindow::SetColors()
{
    Colors.insert(Colors.end(), {clNavy, clOlive, clFuchsia, clGreen});
}

void ColorCaseWindow::RefillIfExhausted()
{
    if (!Colors.empty())
        return;
    MessageDlg(this, Messages::Redraw);
    clearClick();
}

TColor ColorCaseWindow::PopColor()
{
    // Calling front on an empty deque is undefined, so the queue must hold a colour here.
    const TColor c = Colors.front();
    Colors.pop_front();
    return c;
}

void ColorCaseWindow::clearClick()
{
    m_graph1->ClearGraph();
    m_graph2->ClearGraph();
    if (axesOnClear()) {
        m_graph1->DrawAxes();
        m_graph2->DrawAxes();
    }
    Colors.clear();
    SetColors();
}

void ColorCaseWindow::masClick()
{
    // Clearing comes first because axesOnClear by default reads NeedScale: set earlier, it would
    // suppress the axes.
    clearClick();
    NeedScale = true;
    viewClick();
}

void ColorCaseWindow::PaintBxxPaint(QPainter &painter)
{
    const QColor ink = painter.pen().color();
    // drawText takes the baseline, hence the added ascent.
    painter.drawText(1, 2 + painter.fontMetrics().ascent(), QStringLiteral("x(x)"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(5, 1, 2, 2));
}
