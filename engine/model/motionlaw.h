#pragma once
// What a run of the journal needs to give its state at any time later: the
// closed form the display drew with (cases 1 to 4) or the accepted steps of
// its integration (case 5), and the few facts of the setup a picture of it
// shows. The state at a drawn time equals the drawn point exactly.

#include "forcedmotion.h"
#include "freemotion.h"
#include "trajectory.h"

#include <memory>
#include <optional>

struct MotionState {
    double t = 0;
    double x = 0, v = 0; // the load
    double y = 0, w = 0; // the damper's mass (case 5)
    double force = 0;    // F·cos(ω·t), 0 where the case has no force
};

struct MotionLaw {
    enum class Kind { Free, Forced, Resonant, Damper };
    Kind kind = Kind::Free;
    FreeMotion free;     // Free; the free part of Forced
    ForcedPart forced;   // Forced
    double x0 = 0, xx0 = 0; // Free: the drawn point at t = 0
    double F = 0;        // the force's amplitude as entered (cases 3 to 5)
    double om = 0;       // its circular frequency
    double omega0 = 0;   // Resonant: sqrt(K/M)
    double TMax = 0;     // the end of the time axis the run was drawn on
    std::shared_ptr<const Trajectory> trajectory; // Damper

    // What the picture of the setup shows.
    bool friction = false;
    bool hasForce() const { return kind != Kind::Free; }
    bool hasDamper() const { return kind == Kind::Damper; }
    // The largest |x| (and |y|) over [0, TMax]: the swing the picture must hold.
    // Sampled on first use, once the law is complete: only a picture of the
    // motion needs it, and a display (or a slider's preview) would pay for it.
    double swing() const;
    // One period of the slowest motion of the run, for a step of "one period".
    double period = 0;

private:
    mutable std::optional<double> m_swing;
};

// The state of the run at t (held at the ends outside [0, TMax]).
MotionState motionState(const MotionLaw &law, double t);

// Sets the period from the law; call once the rest is set.
void completeLaw(MotionLaw &law);
