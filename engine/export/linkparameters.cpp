/*
 * Composes the Russian replies to a page link's parameters; the two refusal functions return an
 * empty optional when the value is accepted.
 */
#include "linkparameters.h"

#include <cstdio>

std::optional<std::string> linkPlayRefusal(const std::string &play)
{
    if (play == "1" || play == "0")
        return std::nullopt;
    return "Ссылка: «play=" + play + "» не выполнено: play бывает 1 (пустить движение) или 0.";
}

std::optional<std::string> linkTimeRefusal(const std::string &typed, double t, double end)
{
    // A time equal to the end is still accepted, while NaN fails the comparison and is refused.
    if (t <= end)
        return std::nullopt;
    char span[64];
    std::snprintf(span, sizeof span, "от 0.0 до %.1f", end);
    return "Ссылка: время «t=" + typed + "» за концом построения, курсор не поставлен: время идёт " + span + ".";
}

std::string linkIgnoredText(const std::vector<std::string> &names)
{
    // The separator goes in only once the list has text, so t and play give "t, play" with the
    // plural wording.
    std::string list;
    for (const std::string &n : names)
        list += (list.empty() ? "" : ", ") + n;
    return std::string("Ссылка без plot= ничего не строит: ") + (names.size() > 1 ? "параметры " : "параметр ") +
           list + (names.size() > 1 ? " не действуют." : " не действует.");
}
