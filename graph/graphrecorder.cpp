/*
 * Keeps moves and lines as ops in call order; a clear drops them all, so the list holds what was
 * drawn since the last clear.
 */
#include "graphrecorder.h"

#include <algorithm>

void GraphRecorder::cleared()
{
    m_ops.clear();
}

void GraphRecorder::movedTo(double x, double y)
{
    m_ops.push_back({GraphOp::Move, 0, 0, x, y});
}

void GraphRecorder::lineTo(TColor color, int width, double x, double y)
{
    m_ops.push_back({GraphOp::Line, color, width, x, y});
}

int GraphRecorder::lineCount() const
{
    return int(std::count_if(m_ops.begin(), m_ops.end(),
                             [](const GraphOp &op) { return op.kind == GraphOp::Line; }));
}
