/*
 * Creates a fresh window of the same case and copies in the state a display depends on: the tagged
 * fields, the scale flag, the work budget, the settings particular to the case and the world
 * windows. The journal, the pictures, the face and the message sink are not carried over, so a
 * caller that wants the messages sets its own sink before running a command.
 */
#include "scratchwindow.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "casefactory.h"

namespace {

void copyViews(const CaseWindow &from, CaseWindow &to)
{
    // views() is not const, but reading the world windows changes nothing.
    auto source = const_cast<CaseWindow &>(from).views();
    auto target = to.views();
    for (size_t i = 0; i < source.size() && i < target.size(); ++i)
        target[i]->SetWorld(source[i]->world());
}

// The casts are unchecked: Window must be the class that belongs to the window's number. The
// switch in scratchCopy picks it, and both windows share that number.
template <class Window>
void copyColors(const CaseWindow &from, CaseWindow &to)
{
    auto &source = static_cast<const Window &>(from);
    auto &target = static_cast<Window &>(to);
    target.Colors = source.Colors;
    target.TMax = source.TMax;
}

} // namespace

std::unique_ptr<CaseWindow> scratchCopy(const CaseWindow &window)
{
    std::unique_ptr<CaseWindow> copy = createCaseWindow(window.number());
    for (int tag : window.tags())
        *copy->fieldOfTag(tag) = *window.fieldOfTag(tag);
    copy->NeedScale = window.NeedScale;
    copy->setWorkBudget(window.workBudget());
    switch (window.number()) {
    case 1:
        copyColors<TChild1>(window, *copy);
        break;
    case 2:
        copyColors<TChild2>(window, *copy);
        break;
    case 3:
        copyColors<TChild3>(window, *copy);
        static_cast<TChild3 &>(*copy).OmMax = static_cast<const TChild3 &>(window).OmMax;
        break;
    case 4:
        copyColors<TChild4>(window, *copy);
        static_cast<TChild4 &>(*copy).OmMax = static_cast<const TChild4 &>(window).OmMax;
        break;
    // Case 5 bypasses copyColors: its integration settings Eps and maxSteps travel with TMax, and
    // no colour queue is copied.
    case 5: {
        auto &source = static_cast<const TChild5 &>(window);
        auto &target = static_cast<TChild5 &>(*copy);
        target.TMax = source.TMax;
        target.Eps = source.Eps;
        target.maxSteps = source.maxSteps;
        break;
    }
    }
    copyViews(window, *copy);
    return copy;
}
