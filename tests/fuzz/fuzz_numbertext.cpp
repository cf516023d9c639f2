// libFuzzer target for the parser of parameter texts: it never crashes, and it
// accepts exactly the texts of its grammar whose value is a finite double, giving
// the value the C library reads from the same digits.

#include "numbertext.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <regex>
#include <string>

namespace {

const std::regex grammar(R"(^ *[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)? *$)");

double readWithPoint(std::string text)
{
    for (char &c : text)
        if (c == ',')
            c = '.';
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text.c_str(), nullptr, c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto parsed = parseNumber(text);
    const bool inGrammar = text.find('\0') == std::string::npos && std::regex_match(text, grammar);
    const double expected = inGrammar ? readWithPoint(text) : 0;
    const bool shouldAccept = inGrammar && std::isfinite(expected);
    if (parsed.has_value() != shouldAccept)
        std::abort();
    if (parsed && !(*parsed == expected || (std::isnan(*parsed) && std::isnan(expected))))
        std::abort();
    if (parsed && !std::isfinite(*parsed))
        std::abort();
    return 0;
}
