/*
 * Freezes the newest run of a journal at one time and writes that moment as JSON. lastRunFrame
 * works out the state first and draws the picture from it, so numbers and drawing share one
 * instant. frameJson then needs nothing but the filled frame.
 */
#include "motionframe.h"

#include "jsontext.h"

std::optional<MotionFrame> lastRunFrame(const CaseWindow &window, double t)
{
    const auto &runs = window.journal().runs();
    if (runs.empty() || !runs.back().law)
        return std::nullopt;
    const MotionLaw &law = *runs.back().law;
    MotionFrame f;
    f.state = motionState(law, t);
    f.t = f.state.t;
    // motionState clamps the time, so a difference means the request lay outside the run: with an
    // end of 40, asking for 50 gives t 40 and requested 50, while asking for 40 leaves requested
    // empty.
    if (f.t != t)
        f.requested = t;
    f.damper = law.hasDamper();
    f.scene = scene(sceneSetup(law), f.state);
    return f;
}

std::string frameJson(const MotionFrame &frame)
{
    const MotionState &s = frame.state;
    std::string out = "{\"t\": " + exactNumber(frame.t);
    if (frame.requested)
        out += ", \"held\": true, \"requested\": " + exactNumber(*frame.requested);
    out += ", \"state\": {\"x\": " + exactNumber(s.x) + ", \"v\": " + exactNumber(s.v);
    // y and w are left out without a damper, so a reader must test for the keys.
    if (frame.damper)
        out += ", \"y\": " + exactNumber(s.y) + ", \"w\": " + exactNumber(s.w);
    out += "}, \"force\": " + exactNumber(s.force);
    out += ", \"size\": [" + exactNumber(frame.scene.size.width) + ", " +
           exactNumber(frame.scene.size.height) + "], \"scene\": [";
    for (size_t i = 0; i < frame.scene.items.size(); ++i) {
        const ScenePrimitive &p = frame.scene.items[i];
        out += (i ? ", " : "");
        out += "{\"role\": " + jsonString(p.role) + ", \"kind\": \"" + kindName(p.kind) +
               "\", \"points\": " + pointsJson(p.points) + ", \"stroke\": " + jsonString(p.stroke) +
               ", \"fill\": " + jsonString(p.fill) + ", \"width\": " + exactNumber(p.width);
        if (p.kind == ScenePrimitive::Kind::Text)
            out += ", \"text\": " + jsonString(p.text) + ", \"fontSize\": " + exactNumber(p.fontSize) +
                   ", \"bold\": " + (p.bold ? "true" : "false") +
                   ", \"italic\": " + (p.italic ? "true" : "false");
        out += "}";
    }
    return out + "]}";
}
