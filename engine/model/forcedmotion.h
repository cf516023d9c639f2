#pragma once
// Periodically forced motion of a load on a spring, x'' + 2h*x' + omega0²*x =
// F*cos(om*t), in closed form: a forced part B*cos(om*t - psi) plus a free part
// (a FreeMotion) that meets the initial state. F is a force per unit mass.
//
// Every function throws ArithmeticFault where a value leaves the double range,
// a root is taken of a negative number or a division has a zero divisor.

#include "freemotion.h"

struct ForcedPart {
    double B = 0;     // amplitude, signed like F (case 3: negative above resonance)
    double omega = 0; // forcing frequency om, 1/s
    double psi = 0;   // phase lag, radians

    double position(double t) const;
};

struct ForcedMotion {
    ForcedPart forced;
    FreeMotion free;

    double position(double t) const { return free.position(t) + forced.position(t); }
};

// Without friction, off resonance (omega0 != om): B = F/(K/M - om²);
// A = ±sqrt((x0-B)² + xx0²·M/K), positive when x0 >= B; phi = atan(xx0/((x0-B)·omega0)).
ForcedMotion conservativeForcedMotion(double M, double K, double F, double om, double x0,
                                      double xx0);

// Without friction at exact resonance, from rest at 0: F*t*sin(omega0*t)/(2*omega0).
double resonantPosition(double F, double omega0, double t);

// With friction h below omega0: B = F/sqrt((K/M - om²)² + 4om²h²) and the lag
// psi, the angle of (K/M - om², 2h·om) (pi/2 when omega0 equals om exactly); with
// P = x0 - B·cos(psi), Q = xx0 - B·om·sin(psi):
// A = sqrt(P² + ((Q + hP)/omega1)²), negative when P < 0; phi = atan((Q/P + h)/omega1).
ForcedMotion dampedForcedMotion(double M, double K, double h, double F, double om, double x0,
                                double xx0);

// The amplitude-frequency response without friction, |F/(K/M - w²)|.
double conservativeResponse(double F, double K, double M, double w);

// The signed response with friction, F/sqrt((K/M - w²)² + 4w²h²).
double dampedResponse(double F, double K, double M, double h, double w);

// The amplitude of the damped response, |F|/sqrt((K/M - w²)² + 4w²h²): the
// curve drawn for any sign of F.
double dampedAmplitude(double F, double K, double M, double h, double w);

// The top of the damped response's window: (F/2/h) / sqrt(h² + (K/M - 2h²)²).
double dampedResponseTop(double F, double K, double M, double h);

// x(t) over [0, TMax] between -height and height.
WorldWindow heightWindow(double TMax, double height);

// The response over [0, OmMax] between 0 and top.
WorldWindow responseWindow(double OmMax, double top);

// Half the height of x(t)'s window, with or without friction: |A| + |B|. A
// negative F is the same force half a period later, and as tall.
double forcedHeight(const ForcedMotion &m);

// Half the height of the resonant x(t)'s window, F*TMax/(2*omega0), signed like F.
double resonantHeight(double F, double TMax, double omega0);

// The response at rest, F*M/K, signed like F.
double staticDeflection(double F, double M, double K);

// The top of the damped response |B(w)| over w >= 0: at sqrt(K/M - 2h²) with
// height |F|/(2|h|·sqrt(K/M - h²)) when K/M > 2h², else at 0 with |F*M/K|.
struct ResponsePeak {
    double omega = 0;
    double height = 0;
};
ResponsePeak dampedResponsePeak(double F, double K, double M, double h);
