#pragma once
// The frequency sweep of cases 3, 4 and 5: the forcing frequency ω runs from
// near 0 to the end of the frequency axis (case 5, which has none: to
// 2.5·√(K/M)) at a chosen rate, and the setup moves in its steady state at
// the current ω, from the closed forms (case 5 from the complex amplitudes of
// the load and the damper). Case 3 has no steady state at its resonance: in
// the gap the drawn response leaves there, the sweep says so instead.

#include "journal.h"
#include "motionlaw.h"
#include "scene.h"

#include <array>
#include <optional>
#include <string>

class FrequencySweep {
public:
    // The rates ω may run at, in 1/s per second.
    static constexpr std::array<double, 5> Rates{0.02, 0.05, 0.1, 0.2, 0.5};

    // Whether a case has a sweep.
    static bool available(int caseNumber) { return caseNumber >= 3 && caseNumber <= 5; }
    // A run's sweep; 'OmMax' is the end of the window's frequency axis (cases
    // 3 and 4), 'top' the largest swing the picture holds: the top of the
    // response view (cases 3, 4) or of the time view (case 5), what the
    // student sees drawn. A larger swing is held at the picture's edge and the
    // text says so.
    FrequencySweep(int caseNumber, const RunRecord &run, double OmMax, double top);

    double start() const { return m_start; }
    double end() const { return m_end; }
    double omega() const { return m_omega; }
    void setOmega(double omega);
    int rateIndex() const { return m_rate; }
    void setRateIndex(int index);
    // "0.05 1/с за секунду".
    static std::string rateText(int index);

    // ω moves on by the rate and the motion's own time by 'modelSeconds';
    // false once ω has reached the end.
    bool advance(double realSeconds, double modelSeconds);

    // The steady state at the current ω (at rest in case 3's gap).
    MotionState state() const;
    // No steady swing: case 3 within its resonance gap, or a case 5 without
    // friction at a natural frequency.
    bool unbounded() const;
    // The response at the current ω, as its view draws it (cases 3, 4).
    std::optional<double> response() const;
    // Case 5: the steady amplitudes |X| and |Y| at the current ω.
    double amplitudeX() const;
    double amplitudeY() const;
    // "ω = 1.23", and what the picture cannot show or case 5's amplitudes.
    std::string text() const;

    // The picture's setup, its scale fixed so the largest swing of the sweep fits.
    const SceneSetup &setup() const { return m_setup; }

private:
    struct Steady {
        bool unbounded = false;
        double amplitude = 0;  // of x, or the larger of |X| and |Y|
    };
    Steady steadyAt(double omega) const;

    int m_case;
    double M = 1, K = 1, b = 0, F = 0, m = 0, k = 0;
    double m_start = 0, m_end = 0, m_omega = 0, m_tau = 0;
    int m_rate = 1;
    SceneSetup m_setup;
    double m_top = 0;
};
