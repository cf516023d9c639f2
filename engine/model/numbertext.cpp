/*
 * Converts between text and doubles so that neither direction depends on the user's locale.
 * Parsing walks the text once with a shared position, copying each accepted part into a normal
 * form with a point; a text that fits the grammar to its last character goes on to strtod_l.
 * Printing works the other way round: snprintf writes with the current locale's separator, which
 * is then turned into a point.
 */
#include "numbertext.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits into out; returns how many there were.
std::size_t digits(std::string_view s, std::size_t &pos, std::string &out)
{
    const std::size_t start = pos;
    while (pos < s.size() && isDigit(s[pos]))
        out += s[pos++];
    return pos - start;
}

// The C locale, so the conversion never depends on the user's regional settings.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

} // namespace

std::optional<double> parseNumber(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    const std::string_view s = text.substr(begin, end - begin);

    std::string normal; // the same number with a point, for the C conversion
    std::size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        normal += s[pos++];
    std::size_t mantissaDigits = digits(s, pos, normal);
    if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
        normal += '.';
        ++pos;
        mantissaDigits += digits(s, pos, normal);
    }
    // Digits on both sides of the separator count together, so "5," and ",5" pass while "-" or "."
    // alone stops here.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        normal += 'e';
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
            normal += s[pos++];
        if (digits(s, pos, normal) == 0)
            return std::nullopt;
    }
    if (pos != s.size())
        return std::nullopt;

    const double value = strtod_l(normal.c_str(), nullptr, cLocale());
    // "1e999" converts to infinity and is refused; a value too small for a double is not.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

std::string formatNumber(const char *format, double value)
{
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    const char point = *std::localeconv()->decimal_point;
    for (char *c = text; *c; ++c)
        if (*c == point)
            *c = '.';
    return text;
}

std::string groupedDigits(long long n)
{
    const std::string digits = std::to_string(n);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space precedes a digit when a multiple of three digits is left: in 100000 that is i =
        // 3, as 6 - 3 = 3. The sign test matters for -100000, where i = 1 leaves 6 and would part
        // the minus from its number.
        if (i && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0)
            out += "\u00a0";
        out += digits[i];
    }
    return out;
}
