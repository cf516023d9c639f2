// The page's run of the companion from its link.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

// Reads the case first, to open its window: {caseNumber} for a good command
// line, {error, message} for a bad one: the companion's English for the
// JSON, and the Russian of the box.
emscripten::val plotCheck(const std::vector<std::string> &arguments);
