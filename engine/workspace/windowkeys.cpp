/*
 * Pure decisions for the two keys; the faces carry them out.
 */
#include "windowkeys.h"

EscapeAct escapeAct(bool menuOpen, bool focusInToolWindow)
{
    if (menuOpen)
        return EscapeAct::CloseMenu;
    return focusInToolWindow ? EscapeAct::CloseToolWindow : EscapeAct::Nothing;
}

std::size_t nextWindow(std::size_t count, std::optional<std::size_t> current, int step)
{
    if (!current || *current >= count)
        return step >= 0 ? 0 : count - 1;
    // Adding count before subtracting keeps the unsigned index from wrapping: 0 of 3 gives 2.
    return step >= 0 ? (*current + 1) % count : (*current + count - 1) % count;
}
