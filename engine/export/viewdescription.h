#pragma once
// A graph view in words, for those who cannot see it: its name as the
// report captions it and what it shows (the curves' colours, the world
// window), for every face's accessible names.

#include "casewindow.h"

#include <cstddef>
#include <string>

struct ViewDescription {
    std::string name; // "График x(t)"
    std::string text; // "Кривые: тёмно-синий, оливковый. Окно: t от 0.0 до 50.0, x от -1.0 до 1.0."
};

ViewDescription describeView(CaseWindow &window, std::size_t view);
