#pragma once
// The explore panel of a case window, without its widgets: one slider per
// parameter, the text each edit holds, and the preview of those texts.
// Moving a slider types the short text of its position into the edit;
// typing moves the slider to its nearest position and never rewrites the text.

#include "preview.h"
#include "slidermodel.h"

#include <map>
#include <string>
#include <vector>

class ExplorePanel {
public:
    // The edits start with the window's fields as exact texts.
    explicit ExplorePanel(const CaseWindow &window);

    // The sliders in the window's Tag order, their ranges and notable values
    // from the values the edits hold now.
    const std::vector<SliderModel> &sliders() const { return m_sliders; }
    const SliderModel *slider(int tag) const;
    int position(int tag) const;
    const std::string &text(int tag) const { return m_texts.at(tag); }
    const std::map<int, std::string> &texts() const { return m_texts; }

    // The slider of a Tag moved to a position: its edit gets the position's
    // short text, or, with snap near a notable value, that value exactly.
    // Returns the new text.
    const std::string &slide(int tag, int position, bool snap = false);
    // ◆: the slider of a Tag to the notable value nearest its position,
    // however far, its edit to that value exactly. Returns what it says of
    // the value ("Особое значение: ω0 = √(K/M) ≈ 0.791"), empty where the
    // slider has none.
    std::string snapNearest(int tag, int position);
    // The student typed into the edit of a Tag: the slider follows if the
    // text reads as a number; the text stays as typed.
    void type(int tag, const std::string &text);

    // What the display would draw with the edits' texts.
    Preview preview() const { return previewDisplay(m_window, m_texts); }

private:
    // The value an edit's text stands for, or the window's field when it
    // does not read.
    double value(int tag) const;
    void rebuild();
    // The other sliders follow a slider that moved.
    void settle(int tag);

    const CaseWindow &m_window;
    std::map<int, std::string> m_texts;
    std::map<int, int> m_positions;
    std::vector<SliderModel> m_sliders;
};

// The sliders of a case window with the given values of its fields.
std::vector<SliderModel> slidersOf(int caseNumber, const std::map<int, double> &values);
