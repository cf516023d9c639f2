#pragma once
// What Escape and Ctrl+F6 do among the windows of a case, the same in every
// face: Escape closes the innermost thing, Ctrl+F6 visits each open window in
// turn.

#include <cstddef>
#include <optional>

enum class EscapeAct { CloseMenu, CloseToolWindow, Nothing };

// An open menu goes first, then the focused tool window; a case window and the
// main window stay (they close by their own commands, and a stray Escape must
// not throw away a student's typing).
EscapeAct escapeAct(bool menuOpen, bool focusInToolWindow);

// The window Ctrl+F6 (step 1) or Ctrl+Shift+F6 (step -1) brings forward among
// 'count' open windows, in the order they are listed, from 'current' (none:
// the first forward, the last backward). 'count' must be above 0.
std::size_t nextWindow(std::size_t count, std::optional<std::size_t> current, int step);
