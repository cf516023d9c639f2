#pragma once
// The pieces of JSON text every writer uses: strings and exact numbers.

#include <string>

// A JSON string of UTF-8 text, quoted and escaped.
std::string jsonString(const std::string &s);

// A number with 17 significant digits and a point.
std::string exactNumber(double v);
