/*
 * Builds the picture of a setup as a flat list of primitives in fixed picture units. sceneSetup
 * turns a run's swing and force amplitude into two scales once, and scene then maps each state
 * through them to offsets from the rest heights. The small builders above them fill in single
 * shapes, while dashpot and arrow append several. The damper flag selects the whole layout, so a
 * picture and anything laid over it must use the same setup.
 */
#include "scene.h"

#include <algorithm>
#include <cmath>

namespace {

// The picture's layout, in its units.
constexpr double Width = 260;
constexpr double SupportTop = 10, SupportBottom = 18;
constexpr double LoadWidth = 46, LoadHeight = 30;
constexpr double DamperWidth = 36, DamperHeight = 22;
constexpr double ForceReach = 44;  // the longest force arrow
constexpr double Centre = 140;     // the load's middle
constexpr int Coils = 8, DamperCoils = 6;
constexpr double SpringHalfWidth = 11;

const char *const SupportColour = "#606060";
const char *const SpringColour = "#808080";
const char *const DamperColour = "#505050";
const char *const LoadColour = "#000000";
const char *const DamperLoadColour = "#800000";
const char *const ForceColour = "#0000c0";
const char *const ScaleColour = "#ff0000";

// The room each moving part may swing through, either side of its rest.
double reach(const SceneSetup &s) { return s.damper ? 48 : 70; }
// Rest of the load's top; of the damper mass's top (case 5).
double restTop(const SceneSetup &s) { return s.damper ? 118 : 150; }
// The mass rests 78 units below the load's bottom, the rest length of the lower spring: 118 + 30 +
// 78 = 226.
double damperRestTop(const SceneSetup &s) { return restTop(s) + LoadHeight + 78; }
double height(const SceneSetup &s)
{
    // With a damper the height is 226 + 22 + 48 + 14 = 310, otherwise 150 + 30 + 70 + 40 = 290.
    return s.damper ? damperRestTop(s) + DamperHeight + reach(s) + 14
                    : restTop(s) + LoadHeight + reach(s) + 40; // room for the force arrow below
}

ScenePrimitive line(const char *role, ScenePoint a, ScenePoint b, const char *colour, double width)
{
    ScenePrimitive p;
    p.role = role;
    p.kind = ScenePrimitive::Kind::Line;
    p.points = {a, b};
    p.stroke = colour;
    p.width = width;
    return p;
}

ScenePrimitive rect(const char *role, ScenePoint a, ScenePoint b, const char *fill)
{
    ScenePrimitive p;
    p.role = role;
    p.kind = ScenePrimitive::Kind::Rect;
    p.points = {a, b};
    p.fill = fill;
    p.width = 0;
    return p;
}

// The colour goes into fill, not stroke, and the lettering is bold throughout.
ScenePrimitive text(const char *role, ScenePoint at, std::string s, const char *colour,
                    double size, bool italic = false)
{
    ScenePrimitive p;
    p.role = role;
    p.kind = ScenePrimitive::Kind::Text;
    p.points = {at};
    p.fill = colour;
    p.text = std::move(s);
    p.fontSize = size;
    p.bold = true;
    p.italic = italic;
    return p;
}

// A spring of 'coils' zigzags between two heights at x, its leads straight.
ScenePrimitive spring(const char *role, double x, double top, double bottom, int coils,
                      double width)
{
    ScenePrimitive p;
    p.role = role;
    p.kind = ScenePrimitive::Kind::Polyline;
    p.stroke = SpringColour;
    p.width = width;
    // A lead is 8 units, but a spring shorter than 48 gives each lead a sixth of its length, so
    // the two never use up more than a third and the zigzag keeps some room.
    const double lead = std::min(8.0, (bottom - top) / 6);
    const double from = top + lead, to = bottom - lead;
    p.points.push_back({x, top});
    p.points.push_back({x, from});
    const int halves = 2 * coils;
    for (int i = 0; i < halves; ++i) {
        // Corners sit in the middle of equal slices, alternating left and right. For 8 coils from
        // 18 to 150 the zigzag spans 26 to 142, its 16 slices are 7.25 high, and the first corner
        // falls at 29.625. The number of corners stays fixed, so stretching changes just their
        // spacing.
        const double y = from + (to - from) * (i + 0.5) / halves;
        p.points.push_back({x + (i % 2 == 0 ? -SpringHalfWidth : SpringHalfWidth), y});
    }
    p.points.push_back({x, to});
    p.points.push_back({x, bottom});
    return p;
}

// A dashpot: a cylinder hung from 'top', its piston on a rod down to 'rodEnd'.
void dashpot(std::vector<ScenePrimitive> &items, double x, double top, double cylinderBottom,
             double piston, double rodEnd)
{
    constexpr double half = 9;
    items.push_back(line("damper", {x, top}, {x, top + 10}, DamperColour, 2));
    ScenePrimitive cylinder;
    cylinder.role = "damper";
    cylinder.kind = ScenePrimitive::Kind::Polyline;
    cylinder.stroke = DamperColour;
    cylinder.width = 2;
    // The outline runs up the left wall, across the top and down the right wall, leaving the
    // bottom open for the rod.
    cylinder.points = {{x - half, cylinderBottom}, {x - half, top + 10}, {x + half, top + 10},
                       {x + half, cylinderBottom}};
    items.push_back(cylinder);
    items.push_back(line("damper", {x - half + 3, piston}, {x + half - 3, piston}, DamperColour, 3));
    items.push_back(line("damper", {x, piston}, {x, rodEnd}, DamperColour, 2));
}

// A vertical arrow from 'from' by 'length' (down when positive).
void arrow(std::vector<ScenePrimitive> &items, const char *role, ScenePoint from, double length,
           const char *colour)
{
    // Near a zero crossing of the force the arrow disappears instead of shrinking to a speck.
    if (std::fabs(length) < 1)
        return;
    const double dir = length > 0 ? 1 : -1;
    // A short arrow gets a head no longer than itself, so the head never reaches back past the
    // starting point.
    const double head = std::min(10.0, std::fabs(length));
    const ScenePoint tip{from.x, from.y + length};
    // The shaft ends inside the head, so its thick stroke neither blunts the tip nor leaves a gap.
    // For a length of 44 the head covers 34 to 44 and the shaft stops at 37.
    items.push_back(line(role, from, {tip.x, tip.y - dir * head * 0.7}, colour, 3));
    ScenePrimitive p;
    p.role = role;
    p.kind = ScenePrimitive::Kind::Polygon;
    p.fill = colour;
    p.width = 0;
    p.points = {{tip.x - 6, tip.y - dir * head}, {tip.x + 6, tip.y - dir * head}, tip};
    items.push_back(p);
}

} // namespace

SceneSetup sceneSetup(bool friction, bool force, bool damper, double swing, double forceAmplitude)
{
    SceneSetup s;
    s.friction = friction;
    s.force = force;
    s.damper = damper;
    // reach reads s.damper, so the flag has to be set before this line. A swing of 3.5 without a
    // damper gives 70 / 3.5 = 20 units per unit of x; a zero or non-finite swing gives scale 0,
    // which draws the parts at rest.
    s.scale = swing > 0 && std::isfinite(swing) ? reach(s) / swing : 0;
    // The absolute value leaves the direction to the state's own force: for an amplitude of -2 the
    // unit is 22, and a force of -2 draws 44 units upwards.
    s.forceUnit = forceAmplitude != 0 && std::isfinite(forceAmplitude)
                      ? ForceReach / std::fabs(forceAmplitude)
                      : 0;
    return s;
}

SceneSetup sceneSetup(const MotionLaw &law)
{
    return sceneSetup(law.friction, law.hasForce(), law.hasDamper(), law.swing(), law.F);
}

void addGhostLoad(Scene &picture, const SceneSetup &setup, double x, const char *colour)
{
    // Must match the room used in scene, or the outline and the load would stop at different
    // edges.
    const double room = reach(setup) + 4;
    const double top = restTop(setup) + std::clamp(x * setup.scale, -room, room);
    ScenePrimitive outline;
    outline.role = "ghost";
    outline.kind = ScenePrimitive::Kind::Rect;
    // Three units wider on each side than the load, so the outline's sides stay visible when both
    // stand at the same x.
    outline.points = {{Centre - LoadWidth / 2 - 3, top}, {Centre + LoadWidth / 2 + 3, top + LoadHeight}};
    outline.stroke = colour;
    outline.width = 2;
    outline.dashed = true;
    picture.items.push_back(outline);
    // On the left: the dashpot stands on the right, the scale farther left.
    picture.items.push_back(text("ghost", {Centre - LoadWidth / 2 - 24, top + 19}, "опыт", colour, 12));
}

double loadRestTop(const SceneSetup &setup)
{
    return restTop(setup);
}

Scene scene(const SceneSetup &setup, const MotionState &state)
{
    Scene out;
    out.size = {Width, height(setup)};
    auto &items = out.items;
    // A swing beyond the room (a state past the run's own) is held at its edge.
    const double room = reach(setup) + 4;
    // The run's own swing ends at reach, and 4 more units are allowed before holding. At scale 20
    // without a damper, x = 4 asks for 80 and is held at 74, putting the load's top at 224.
    const double dx = std::clamp(state.x * setup.scale, -room, room);
    const double loadTop = restTop(setup) + dx;
    const double loadBottom = loadTop + LoadHeight;

    // The scale: an axis down the left with its 0 at the load's rest and a
    // marker at the load's top edge.
    const double axisX = 46;
    const double rest = restTop(setup);
    items.push_back(line("scale", {axisX, rest - reach(setup) - 6}, {axisX, rest + reach(setup) + 6},
                         ScaleColour, 2));
    items.push_back(line("scale", {axisX - 8, rest}, {axisX + 22, rest}, ScaleColour, 1));
    items.push_back(text("scale", {axisX - 20, rest + 5}, "0", ScaleColour, 13));
    items.push_back(text("scale", {axisX - 20, rest + reach(setup) + 6}, "x", ScaleColour, 15, true));
    {
        ScenePrimitive marker;
        marker.role = "scale";
        marker.kind = ScenePrimitive::Kind::Polygon;
        marker.fill = ScaleColour;
        marker.width = 0;
        // The marker's tip takes its height from loadTop, so it is held at the edge together with
        // the load.
        marker.points = {{axisX + 2, loadTop}, {axisX + 12, loadTop - 6}, {axisX + 12, loadTop + 6}};
        items.push_back(marker);
    }

    // The support, the spring, and the dashpot beside the load, its rod
    // joined to the load's side.
    items.push_back(rect("support", {Centre - 50, SupportTop}, {Centre + 50, SupportBottom},
                         SupportColour));
    // The upper end is fixed and the lower one follows loadTop, which is what makes the spring
    // stretch and shorten.
    items.push_back(spring("spring", Centre, SupportBottom, loadTop, Coils, 3));
    items.push_back(text("spring", {Centre - 28, SupportBottom + 52}, "K", "#404040", 15));
    if (setup.friction) {
        const double x = Centre + LoadWidth / 2 + 16;
        const double joint = loadTop + LoadHeight / 2;
        // The piston rides 20 above the load's top, so this is its height at full downward swing.
        // The cylinder reaches 8 lower, which still covers the 4 extra units of the clamp: without
        // a damper the piston gets to 204 at most and the wall ends at 208.
        const double lowestPiston = rest + reach(setup) - 20;
        dashpot(items, x, SupportBottom, lowestPiston + 8, loadTop - 20, joint);
        items.push_back(line("damper", {x, joint}, {Centre + LoadWidth / 2, joint}, DamperColour, 2));
        items.push_back(text("damper", {x + 22, SupportBottom + 40}, "b", "#404040", 15, true));
    }

    // The load.
    items.push_back(rect("load", {Centre - LoadWidth / 2, loadTop},
                         {Centre + LoadWidth / 2, loadBottom}, LoadColour));
    // Added after the black rectangle, since the white letter must be painted over it.
    items.push_back(text("load", {Centre, loadTop + 21}, "M", "#ffffff", 16));

    // The force on the load, an arrow beside its left side.
    if (setup.force) {
        const double fx = Centre - LoadWidth / 2 - 16;
        const double joint = loadTop + LoadHeight / 2;
        items.push_back(line("force", {Centre - LoadWidth / 2, joint}, {fx, joint}, ForceColour, 1));
        // Positive force points down, as x does. The arrow starts at the moving joint, and the
        // height leaves space for it: at full swing without a damper it ends at 150 + 70 + 15 + 44
        // = 279 of 290.
        arrow(items, "force", {fx, joint}, state.force * setup.forceUnit, ForceColour);
        items.push_back(text("force", {fx - 14, joint + 5}, "F", ForceColour, 13, true));
    }

    // Case 5: the damper's mass on its own spring under the load.
    if (setup.damper) {
        // y shares the scale of x, so the two swings can be compared by eye, but it is measured
        // from the mass's own rest.
        const double dy = std::clamp(state.y * setup.scale, -room, room);
        const double top = damperRestTop(setup) + dy;
        // Both ends move, so the length shows the two displacements together: with the load 20
        // down and the mass 5 down, the spring runs from 168 to 231, 63 long instead of 78.
        items.push_back(spring("damper spring", Centre, loadBottom, top, DamperCoils, 2));
        items.push_back(text("damper spring", {Centre - 24, (loadBottom + top) / 2 + 5}, "k",
                             "#404040", 14, true));
        items.push_back(rect("damper load", {Centre - DamperWidth / 2, top},
                             {Centre + DamperWidth / 2, top + DamperHeight}, DamperLoadColour));
        items.push_back(text("damper load", {Centre, top + 16}, "m", "#ffffff", 14));
        // A second zero mark, at the rest of the mass's top edge, because the main scale's 0
        // belongs to the load.
        const double drest = damperRestTop(setup);
        items.push_back(line("scale", {Centre - DamperWidth / 2 - 30, drest},
                             {Centre - DamperWidth / 2 - 4, drest}, ScaleColour, 1));
        items.push_back(text("scale", {Centre - DamperWidth / 2 - 38, drest + 5}, "0", ScaleColour, 13));
    }
    return out;
}
