#pragma once
// Vector primitives that a face paints without deciding anything: the picture
// of the setup in the motion window, and the marks laid over a graph view
// (the time cursor, a preview's dashed curves). Coordinates are the scene's
// own units, y growing downwards like x; over a graph view they are its pixels.

#include <string>
#include <vector>

struct ScenePoint {
    double x = 0, y = 0;
};

struct ScenePrimitive {
    enum class Kind { Line, Polyline, Rect, Polygon, Text, Ellipse };
    std::string role; // support, spring, …, scale; cursor, ring, preview
    Kind kind = Kind::Line;
    // Line: its two ends; Polyline, Polygon: the vertices; Rect, Ellipse: two
    // opposite corners of the box; Text: its anchor, the middle of its baseline.
    std::vector<ScenePoint> points;
    std::string stroke; // "#rrggbb", empty: none
    std::string fill;   // "#rrggbb", empty: none
    double width = 1;   // of the stroke
    std::string text;   // Text only
    double fontSize = 0;
    bool bold = false, italic = false;
    // How the stroke is laid. The setup: round ends and joins, smoothed. The
    // marks over a view: square ends and bevelled joins, as a plain pen draws
    // them; a preview's curves dashed, unsmoothed like the view's own lines.
    bool roundEnds = true;
    bool dashed = false;
    bool antialiased = true;
    int alpha = 255; // the stroke's opacity, 0 to 255
    // The rectangle it is clipped to, two opposite corners; empty: none.
    std::vector<ScenePoint> clip;
};

// The picture's size in its units; faces scale it to fit, keeping its shape.
struct SceneSize {
    double width = 0, height = 0;
};

struct Scene {
    SceneSize size;
    std::vector<ScenePrimitive> items;
};

// The kind's name in exported data: "line", "polyline", "rect", "polygon", "text", "ellipse".
const char *kindName(ScenePrimitive::Kind kind);

// Points in exported data: [[x, y], ...], each number exact.
std::string pointsJson(const std::vector<ScenePoint> &points);
