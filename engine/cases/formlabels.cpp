/*
 * Pairs each edit with a label and a heading purely by position, then sorts the results into
 * reading order. For every edit, labelOf searches all widgets, and headingOf then starts from the
 * label found, so an edit without a label gets no heading either.
 */
#include "formlabels.h"

#include <algorithm>
#include <cstdlib>

namespace {

int right(const FormWidget &w) { return w.x + w.width; }

// Twice the vertical middle, to stay in integers.
int middle2(const FormWidget &w) { return 2 * w.y + w.height; }

// Among labels on the line, the one with the rightmost end wins; on a tie the earlier in the list
// stays. The end may overlap the edit by up to 4 px.
const FormWidget *labelOf(const FormWidget &edit, const std::vector<FormWidget> &widgets)
{
    const FormWidget *best = nullptr;
    for (const FormWidget &l : widgets) {
        if (l.kind != FormWidget::Kind::Label || right(l) > edit.x + 4)
            continue;
        // On the edit's line: the middles within half the edit's height and 2 px.
        if (std::abs(middle2(l) - middle2(edit)) > edit.height + 4)
            continue;
        if (!best || right(l) > right(*best))
            best = &l;
    }
    return best;
}

// Takes the lowest heading above the label whose left edge is within 4 px of the label's, so
// stacked groups in one column each keep their own heading.
const FormWidget *headingOf(const FormWidget &label, const std::vector<FormWidget> &widgets)
{
    const FormWidget *best = nullptr;
    for (const FormWidget &h : widgets)
        if (h.kind == FormWidget::Kind::Heading && std::abs(h.x - label.x) <= 4 && h.y < label.y &&
            (!best || h.y > best->y))
            best = &h;
    return best;
}

} // namespace

std::vector<EditCaption> editCaptions(const std::vector<FormWidget> &widgets)
{
    struct Placed {
        EditCaption caption;
        int column;
        int y;
    };
    std::vector<Placed> placed;
    for (const FormWidget &edit : widgets) {
        if (edit.kind != FormWidget::Kind::Edit)
            continue;
        // Column 0 stands for no heading, so such edits sort ahead of columns whose heading has a
        // positive x.
        Placed p{{edit.name, {}, {}}, 0, edit.y};
        if (const FormWidget *label = labelOf(edit, widgets)) {
            p.caption.label = label->name;
            if (const FormWidget *heading = headingOf(*label, widgets)) {
                p.caption.heading = heading->name;
                p.column = heading->x;
            }
        }
        placed.push_back(std::move(p));
    }
    // Edits equal in column and y keep their order from the form.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.column != b.column ? a.column < b.column : a.y < b.y;
    });
    std::vector<EditCaption> out;
    for (Placed &p : placed)
        out.push_back(std::move(p.caption));
    return out;
}
