#pragma once
// The journal of a case window: one entry per display that drew, with its
// colour, the parameters it used and its measurements, each beside the value
// the theory gives. "Очистить" and a new colour series start it afresh.

#include "colors.h"
#include "motionlaw.h"
#include "trajectory.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A quantity measured on the drawn curves and its theoretical value.
struct Quantity {
    std::string key;                // "T", "delta", "B", ...: the name in exported data
    std::string name;               // what a table shows: "Период T, с"
    std::optional<double> measured; // nothing when the run cannot support it
    std::optional<double> theory;   // nothing where the closed form has no finite value
    std::string reason;             // why nothing was measured
    std::string note;               // why the measurement cannot equal the theory, when it differs
    // How finely the drawing lets the quantity be known, where that is coarse:
    // a difference within it is no difference.
    std::optional<double> resolution;

    // (measured - theory) / |theory|, when both exist, theory is not 0 and
    // they differ by more than the resolution.
    std::optional<double> difference() const;
};

struct RunRecord {
    TColor colour = 0;
    std::vector<std::pair<std::string, double>> parameters; // name, value, in Tag order
    std::vector<Quantity> quantities;
    std::optional<bool> tuned; // case 5: whether m*om² equals k
    // Case 5: the accepted steps of the run with their derivatives, from
    // which its state at any time is interpolated.
    std::shared_ptr<const Trajectory> motion;
    // Parameters the drawn curves do not depend on (case 3 at resonance: x0, xx0).
    std::vector<std::string> unused;
    // How the run moves, for its state at any time (null: a run that cannot say).
    std::shared_ptr<const MotionLaw> law;
};

class Journal {
public:
    void add(RunRecord run) { m_runs.push_back(std::move(run)); }
    void clear() { m_runs.clear(); }
    const std::vector<RunRecord> &runs() const { return m_runs; }

private:
    std::vector<RunRecord> m_runs;
};

// What every face shows of a run, in the same words.
namespace JournalText {
// "M = 1, K = 1, x0 = 3, ...", an unused one marked "(не используется)".
std::string parameters(const RunRecord &run);
// "2. оливковый: M = 1, K = 1, ...", for the run numbered from 1.
std::string heading(size_t number, const RunRecord &run);
// A value with 5 significant digits and a point.
std::string number(double value);
// The measured value, or the reason there is none.
std::string measured(const Quantity &q);
// The theoretical value, or "не определена".
std::string theory(const Quantity &q);
// "+0.12 %", or "—" when there is no difference to give.
std::string difference(const Quantity &q);
// Why the measured value differs from the theory, or nothing.
inline const std::string &note(const Quantity &q) { return q.note; }
// "Гаситель настроен (m·ω² = k)" or "Гаситель не настроен", for case 5 only.
std::string tuning(const RunRecord &run);
// The column heads of the table of quantities.
inline constexpr const char *Heads[4] = {"Величина", "Измерено", "Теория", "Разница"};
} // namespace JournalText

// The colour's name in Russian ("тёмно-синий"), or its "#rrggbb".
std::string colourName(TColor c);
// "#rrggbb", lowercase.
std::string colourText(TColor c);
