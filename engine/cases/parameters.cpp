/*
 * Translates between tags and field names through one array indexed by tag minus FirstTag.
 */
#include "parameters.h"

#include <array>

namespace {
// The order must follow ParameterTag: TagM = 1 reads index 0 and Tagyy0 = 12 reads index 11.
constexpr std::array<std::string_view, LastTag> Names{"M", "K", "x0", "xx0", "n", "b",
                                                      "F", "om", "m", "k", "y0", "yy0"};
} // namespace

std::string_view parameterName(int tag)
{
    return tag >= FirstTag && tag <= LastTag ? Names[tag - FirstTag] : std::string_view{};
}

int tagOfParameter(std::string_view name)
{
    for (int tag = FirstTag; tag <= LastTag; ++tag)
        if (Names[tag - FirstTag] == name)
            return tag;
    return 0;
}
