/*
 * Keeps moves and lines in one list in call order; a clear empties it while the revision goes on
 * rising.
 */
#include "graphrecorder.h"

void GraphRecorder::cleared()
{
    m_ops.clear();
    ++m_revision;
}

void GraphRecorder::movedTo(double x, double y)
{
    m_ops.push_back({GraphOp::Move, 0, 0, x, y});
    ++m_revision;
}

void GraphRecorder::lineTo(TColor color, int width, double x, double y)
{
    m_ops.push_back({GraphOp::Line, static_cast<std::int16_t>(width), color, x, y});
    ++m_revision;
}
