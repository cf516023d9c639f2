#pragma once
// The parameter fields by Tag, one numbering for all five windows.

#include "parametertags.h"

#include <string_view>

constexpr int FirstTag = TagM;
constexpr int LastTag = Tagyy0;

// The field's name ("M", "K", "x0", "xx0", "n", "b", "F", "om", "m", "k", "y0",
// "yy0" for Tags 1 to 12), or empty for any other Tag.
std::string_view parameterName(int tag);

// The Tag of a field's name, or 0.
int tagOfParameter(std::string_view name);
