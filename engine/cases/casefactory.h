#pragma once
// The case windows by number, for every place that makes one: the faces, the
// companion, a preview's scratch copy.

#include "casewindow.h"

#include <memory>

// The engine of case 1 to 5; null for any other number.
std::unique_ptr<CaseWindow> createCaseWindow(int number);
