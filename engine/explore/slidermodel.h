#pragma once
// The slider of a parameter: its range (logarithmic where the parameter spans
// decades, linear for initial conditions and n), its notable values, and the
// text each position stands for. Positions run from 0 to 'steps'.

#include <string>
#include <vector>

struct NotableValue {
    std::string name;  // as the tick's tip shows it, e.g. "ω0 = √(K/M)"
    double value = 0;
};

struct SliderModel {
    int tag = 0;
    std::string label;  // the parameter's name, as the value's text shows it ("b = 0.5")
    bool logarithmic = false;
    double min = 0;
    double max = 0;
    int steps = 1000;
    std::vector<NotableValue> notables;  // inside the range, ascending

    double valueAt(int position) const;
    // The position whose value is nearest the given one (in the slider's
    // scale), clamped to the range.
    int nearestPosition(double value) const;
    // The shortest decimal text whose value the position stands for: nearer
    // to its value than to a neighbour's.
    std::string textAt(int position) const;
    // The notable value within 'reach' positions of the given one, nearest
    // first; null when there is none.
    const NotableValue *snapTarget(int position, int reach = 15) const;
    // The notable value nearest the position however far, for ◆; null
    // when the slider has none.
    const NotableValue *nearestNotable(int position) const;
};

// "ω0 = √(K/M) ≈ 0.791": a notable value as its tip and ◆ name it, to three
// significant digits ("=" where those are the whole value).
std::string notableText(const NotableValue &notable);

// The shortest decimal text that reads back as exactly this value.
std::string exactText(double value);
