#pragma once
// What the page's link says of its parameters beside the companion's command
// line: a value outside what the parameter takes is refused by name, and a
// parameter that has nothing to act on says so.

#include <optional>
#include <string>
#include <vector>

// &play= takes 1 (start the motion) or 0; anything else is refused.
std::optional<std::string> linkPlayRefusal(const std::string &play);
// &t= past the end of the run it would show: refused, naming the time as
// typed and the run's span.
std::optional<std::string> linkTimeRefusal(const std::string &typed, double t, double end);
// t, play or dump without plot: nothing to act on (names as in the link).
std::string linkIgnoredText(const std::vector<std::string> &names);
