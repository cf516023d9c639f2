#pragma once
// A scratch copy of a case window: the same case with the same fields, colour
// queue, scale flag and world windows, but its own blank views, no face and
// its own messages. A display run on it draws exactly what the window's next
// display would, and the window is not touched.

#include "casewindow.h"

#include <memory>

std::unique_ptr<CaseWindow> scratchCopy(const CaseWindow &window);
