#pragma once
// A GraphObserver that keeps the calls made since the view was last cleared.

#include "graphobserver.h"

#include <cstdint>
#include <vector>

struct GraphOp {
    enum Kind : std::uint8_t { Move, Line } kind;
    std::int16_t width; // lines only
    TColor color;       // lines only
    double x;
    double y;
};

class GraphRecorder : public GraphObserver {
public:
    void cleared() override;
    void movedTo(double x, double y) override;
    void lineTo(TColor color, int width, double x, double y) override;

    const std::vector<GraphOp> &ops() const { return m_ops; }
    // Gives back the room kept beyond the calls (a vector grows ahead, and
    // keeps its room when cleared).
    void trim() { m_ops.shrink_to_fit(); }
    // Changes with every call seen, so a reader can tell its copy is stale.
    std::uint64_t revision() const { return m_revision; }

private:
    std::vector<GraphOp> m_ops;
    std::uint64_t m_revision = 0;
};
