#include "sceneprimitives.h"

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
