/*
 * Cuts delimited text into lines, lines into fields, and judges whether a cell is a number,
 * without choosing the separator or decimal mark itself. splitLines and splitFields return views
 * into the caller's text, so that text must outlive them. Quoted fields come out with doubled
 * quotes still in place, and unquoted makes the readable copy. readCell rewrites a cell with a
 * point as its decimal mark before parsing, so both marks share one parser.
 */
#include "delimited.h"

#include <fast_float.h>

#include <cmath>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char separatorChar(Separator separator)
{
    switch (separator) {
    case Separator::Comma: return ',';
    case Separator::Semicolon: return ';';
    case Separator::Tab: return '\t';
    default: return ' ';
    }
}

bool equalsNoCase(std::string_view s, std::string_view lower)
{
    // Setting bit 0x20 turns an ASCII capital into its small letter ('N' 0x4E becomes 'n' 0x6E).
    // Only the first argument is folded, so the second must already be in lower case.
    if (s.size() != lower.size())
        return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (char(s[i] | 0x20) != lower[i])
            return false;
    return true;
}

} // namespace

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        // A \r\n pair is one line end; without this step it would add an empty line and shift
        // every later line number.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A line end at the very end of the text opens no further line: "a\n\nb\n" gives "a", "" and
    // "b".
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

void splitFields(std::string_view line, Separator separator, std::vector<std::string_view> &fields)
{
    // The caller's vector is reused from line to line. An empty line leaves it empty for Spaces,
    // but gives one empty field for the other separators.
    fields.clear();
    const char sep = separatorChar(separator);
    size_t i = 0;
    const size_t n = line.size();
    if (separator == Separator::Spaces) {
        while (i < n) {
            while (i < n && isBlank(line[i]))
                ++i;
            if (i == n)
                break;
            size_t start = i;
            if (line[i] == '"') {
                const size_t close = line.find('"', i + 1);
                // With no closing quote the field runs to the end of the line.
                const size_t end = close == std::string_view::npos ? n : close;
                fields.push_back(line.substr(i + 1, end - i - 1));
                i = end == n ? n : end + 1;
                continue;
            }
            while (i < n && !isBlank(line[i]))
                ++i;
            fields.push_back(line.substr(start, i - start));
        }
        return;
    }
    for (;;) {
        size_t start = i;
        // Only spaces are skipped here, not tabs: a tab may be the separator itself, and skipping
        // it would lose an empty field.
        while (start < n && line[start] == ' ')
            ++start;
        if (start < n && line[start] == '"') {
            // A quoted field runs to the quote not doubled.
            size_t j = start + 1;
            // A doubled quote is stepped over as a pair, so only a single one closes the field: in
            // "a ""b"", c",d the field ends at the quote before ,d and keeps the comma inside.
            while (j < n && !(line[j] == '"' && (j + 1 == n || line[j + 1] != '"')))
                j += line[j] == '"' ? 2 : 1;
            fields.push_back(line.substr(start + 1, std::min(j, n) - start - 1));
            i = j < n ? j + 1 : n;
            // Whatever stands between the closing quote and the next separator is dropped.
            while (i < n && line[i] != sep)
                ++i;
        } else {
            i = start;
            while (i < n && line[i] != sep)
                ++i;
            fields.push_back(trimmed(line.substr(start, i - start)));
        }
        if (i >= n)
            break;
        ++i; // past the separator; a separator at the end leaves an empty field
        // So "a,b," has three fields, the last one empty, and agrees with the column count of
        // "a,b,c".
        if (i == n) {
            fields.push_back({});
            break;
        }
    }
}

std::string unquoted(std::string_view field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // Keeps the first quote of a pair and skips the second, so a ""b"" becomes a "b".
        out += field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"')
            ++i;
    }
    return std::string(trimmed(out));
}

CellKind readCell(std::string_view cell, DecimalMark mark, double &value)
{
    cell = trimmed(cell);
    if (cell.empty() || equalsNoCase(cell, "nan") || equalsNoCase(cell, "-nan") || equalsNoCase(cell, "+nan")) {
        value = NAN;
        return CellKind::Missing;
    }
    std::string_view body = cell;
    // The sign is taken off only for the infinity test; the number is read from cell, which keeps
    // it. A lone sign leaves body empty and ends as Text below for want of digits.
    if (body.front() == '+' || body.front() == '-')
        body.remove_prefix(1);
    if (equalsNoCase(body, "inf") || equalsNoCase(body, "infinity") || body == "\u221e")
        return CellKind::Infinite;

    const char point = mark == DecimalMark::Point ? '.' : ',';
    // Numbers are short; a longer cell is text however it looks.
    char normal[64];
    // Each character copied into normal consumes one of the cell, so this length test is what
    // bounds all the writes below.
    if (cell.size() >= sizeof normal)
        return CellKind::Text;
    size_t pos = 0, out = 0, mantissaDigits = 0;
    if (cell[pos] == '+' || cell[pos] == '-')
        normal[out++] = cell[pos++];
    while (pos < cell.size() && isDigit(cell[pos])) {
        normal[out++] = cell[pos++];
        ++mantissaDigits;
    }
    // Only the chosen mark is accepted: with a decimal comma "1,5" becomes "1.5", while "1.5"
    // stops at the point and ends as Text.
    if (pos < cell.size() && cell[pos] == point) {
        normal[out++] = '.';
        ++pos;
        while (pos < cell.size() && isDigit(cell[pos])) {
            normal[out++] = cell[pos++];
            ++mantissaDigits;
        }
    }
    // Digits on either side of the mark are enough: "5." and ".5" pass, "." does not.
    if (mantissaDigits == 0)
        return CellKind::Text;
    if (pos < cell.size() && (cell[pos] == 'e' || cell[pos] == 'E')) {
        normal[out++] = 'e';
        ++pos;
        if (pos < cell.size() && (cell[pos] == '+' || cell[pos] == '-'))
            normal[out++] = cell[pos++];
        size_t exponentDigits = 0;
        while (pos < cell.size() && isDigit(cell[pos])) {
            normal[out++] = cell[pos++];
            ++exponentDigits;
        }
        // A bare "1e" must be refused here, since the parser could read it as 1 and leave the
        // letter.
        if (exponentDigits == 0)
            return CellKind::Text;
    }
    // Leftover characters, as in "12 s" or "1.2.3", make the whole cell text rather than a number
    // cut short.
    if (pos != cell.size())
        return CellKind::Text;
    // The grammar above is the parser's: a cell that passed it reads whole
    // (from_chars takes no plus sign).
    const char *first = normal[0] == '+' ? normal + 1 : normal;
    const auto read = fast_float::from_chars(first, normal + out, value);
    if (read.ptr != normal + out)
        return CellKind::Text;
    // Overflow is recognised by its result: "1e999" passes the grammar and reads as infinity.
    return std::isinf(value) ? CellKind::Infinite : CellKind::Number;
}

std::string separatorName(Separator separator)
{
    switch (separator) {
    case Separator::Comma: return "запятая";
    case Separator::Semicolon: return "точка с запятой";
    case Separator::Tab: return "табуляция";
    default: return "пробелы";
    }
}

std::string decimalMarkName(DecimalMark mark) { return mark == DecimalMark::Point ? "точка" : "запятая"; }
