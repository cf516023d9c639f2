#pragma once
// The pieces of a delimited text: its lines, the fields of a line and the
// number in a cell, with the separator and the decimal mark as data.

#include <string>
#include <string_view>
#include <vector>

enum class Separator { Comma, Semicolon, Tab, Spaces };
enum class DecimalMark { Point, Comma };

// The text's lines without their ends (\n, \r\n or \r).
std::vector<std::string_view> splitLines(std::string_view text);

// The fields of one line. Double quotes group a field (a separator inside
// stays text) and are dropped; blanks around a field are dropped. Spaces
// part fields at every run of blanks and tabs.
void splitFields(std::string_view line, Separator separator, std::vector<std::string_view> &fields);

// A header's field: doubled quotes inside quotes read as one.
std::string unquoted(std::string_view field);

enum class CellKind { Number, Missing, Infinite, Text };

// A cell of a number column: an empty cell or NaN (any case) is missing, so
// that columns padded to a common length read; "inf" and a value beyond a
// double's range are infinite. The grammar is the parameter texts' with the
// given decimal mark only: sign, digits, one mark, exponent.
CellKind readCell(std::string_view cell, DecimalMark mark, double &value);

// "запятая", "точка с запятой", "табуляция", "пробелы"; "точка", "запятая".
std::string separatorName(Separator separator);
std::string decimalMarkName(DecimalMark mark);
