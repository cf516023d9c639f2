/*
 * Turns scene primitives into the text forms used in exported data: a fixed name for a kind, and a
 * nested array for a list of points.
 */
#include "sceneprimitives.h"

#include "jsontext.h"

const char *kindName(ScenePrimitive::Kind kind)
{
    switch (kind) {
    case ScenePrimitive::Kind::Line:
        return "line";
    case ScenePrimitive::Kind::Polyline:
        return "polyline";
    case ScenePrimitive::Kind::Rect:
        return "rect";
    case ScenePrimitive::Kind::Polygon:
        return "polygon";
    case ScenePrimitive::Kind::Text:
        return "text";
    case ScenePrimitive::Kind::Ellipse:
        return "ellipse";
    }
    return "line";
}

std::string pointsJson(const std::vector<ScenePoint> &points)
{
    // Each later point brings its own leading comma, so no trailing one appears and an empty list
    // gives "[]".
    std::string out = "[";
    for (size_t i = 0; i < points.size(); ++i)
        out += (i ? ", [" : "[") + exactNumber(points[i].x) + ", " + exactNumber(points[i].y) + "]";
    return out + "]";
}
