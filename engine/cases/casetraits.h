#pragma once
// What sets the five cases apart, in one table: which parts the setup has,
// which views the windows keep, whether a frequency sweep applies. Code asks
// a trait by its name instead of testing case numbers.

#include <cstddef>

struct CaseTraits {
    bool friction;        // a damper piston (cases 2, 4, 5)
    bool force;           // a periodic force F·cos ωt (cases 3 to 5)
    bool damperMass;      // a second mass on its own spring (case 5)
    bool frequencySweep;  // the motion window's sweep over ω (cases 3 to 5)
    // The response |B(ω)| view, when the window has one (cases 3 and 4).
    bool responseView;
    // The x(t) view is cleared by every display, so it holds the last run
    // only (cases 3 and 4); the other windows overlay their runs there.
    bool timeViewHoldsLastRunOnly;
};

// The traits of case 1 to 5; any other number gets case 1's.
const CaseTraits &caseTraits(int caseNumber);

// The view a time cursor runs along (x(t), the left one in every case).
constexpr std::size_t TimeView = 0;
// The right view of cases 1 to 4: the phase portrait, or the response.
constexpr std::size_t SecondView = 1;
