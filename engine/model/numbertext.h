#pragma once
// The one parser of parameter texts, and the one writer of numbers.
//
// Grammar: optional blanks, an optional sign, digits with at most one decimal
// separator (a point or a comma) and at least one digit, an optional exponent
// (E or e, an optional sign, digits), optional blanks. Anything else, an empty
// text, or a value beyond the range of a double is refused.

#include <optional>
#include <string>
#include <string_view>

std::optional<double> parseNumber(std::string_view text);

// printf of one double ("%.1f", "%.17g", ...) with a point as the decimal
// separator whatever the locale says.
std::string formatNumber(const char *format, double value);

// A whole number with its thousands parted by no-break spaces: "100 000".
std::string groupedDigits(long long n);
