#pragma once
// A picture of the setup at one state, as vector primitives every face paints
// the same way (antialiased): the support, the spring stretched to the load,
// the dashpot where there is friction, the load, the force arrow, case 5's
// damper mass on its own spring, and a scale with its 0 at the equilibrium.
// Coordinates are the picture's own units, y growing downwards like x.

#include "motionlaw.h"
#include "sceneprimitives.h"

// What a run's picture shows and how far it moves, fixed for the run.
struct SceneSetup {
    bool friction = false;
    bool force = false;
    bool damper = false;
    double scale = 0;      // picture units per unit of x (and y)
    double forceUnit = 0;  // picture units per unit of force
};

// The setup of a run: its whole swing fits the picture.
SceneSetup sceneSetup(const MotionLaw &law);
// The same for a swing and a force amplitude given directly (the sweep).
SceneSetup sceneSetup(bool friction, bool force, bool damper, double swing, double forceAmplitude);

// The picture at a state.
Scene scene(const SceneSetup &setup, const MotionState &state);

// A measured load at x beside the model's: the load's outline, dashed in
// 'colour' over the picture, and its word «опыт» to its left; both held at
// the edge of the room as the load is.
void addGhostLoad(Scene &picture, const SceneSetup &setup, double x, const char *colour);

// The equilibrium's height of the load's top edge, for tests and overlays.
double loadRestTop(const SceneSetup &setup);
