#include "graphrecorder.h"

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
