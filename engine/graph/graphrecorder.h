#pragma once
// A GraphObserver that keeps the calls made since the view was last cleared.

#include "graphobserver.h"

#include <vector>

struct GraphOp {
    enum Kind { Move, Line } kind;
    TColor color; // lines only
    int width;    // lines only
    double x;
    double y;
};

class GraphRecorder : public GraphObserver {
public:
    void cleared() override;
    void movedTo(double x, double y) override;
    void lineTo(TColor color, int width, double x, double y) override;

    const std::vector<GraphOp> &ops() const { return m_ops; }

private:
    std::vector<GraphOp> m_ops;
};
