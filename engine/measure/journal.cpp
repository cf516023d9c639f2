/*
 * Puts measured quantities, their theory and the run's parameters into text for a journal.
 * Quantity::difference decides whether a comparison has a meaning, and JournalText::difference
 * prints its result or a dash.
 */
#include "journal.h"

#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::optional<double> Quantity::difference() const
{
    if (!measured || !theory || *theory == 0)
        return std::nullopt;
    // A gap within the resolution counts as no difference to report, and prints as a dash, not as
    // zero.
    if (resolution && std::fabs(*measured - *theory) <= *resolution)
        return std::nullopt;
    // Dividing by |theory| keeps the sign as the direction: −1.9 against −2 gives +5 %.
    return (*measured - *theory) / std::fabs(*theory);
}

namespace JournalText {

std::string number(double value)
{
    return formatNumber("%.5g", value);
}

std::string parameters(const RunRecord &run)
{
    std::string text;
    for (const auto &[name, value] : run.parameters) {
        text += (text.empty() ? "" : ", ") + name + " = " + number(value);
        if (std::find(run.unused.begin(), run.unused.end(), name) != run.unused.end())
            text += " (не используется)";
    }
    return text;
}

std::string heading(size_t number, const RunRecord &run)
{
    return std::to_string(number) + ". " + colourName(run.colour) + ": " + parameters(run);
}

std::string measured(const Quantity &q)
{
    return q.measured ? number(*q.measured) : q.reason;
}

std::string theory(const Quantity &q)
{
    return q.theory ? number(*q.theory) : "не определена";
}

std::string difference(const Quantity &q)
{
    const auto d = q.difference();
    if (!d)
        return "—";
    // No sign on a difference that rounds to nothing.
    return std::fabs(*d * 100) < 0.005 ? "0.00 %" : formatNumber("%+.2f %%", *d * 100);
}

std::string tuning(const RunRecord &run)
{
    // Unset means that tuning does not apply, which differs from a false value.
    if (!run.tuned)
        return {};
    return *run.tuned ? "Гаситель настроен (m·ω² = k)" : "Гаситель не настроен (m·ω² ≠ k)";
}

} // namespace JournalText

std::string colourName(TColor c)
{
    switch (c) {
    case clNavy: return "тёмно-синий";
    case clOlive: return "оливковый";
    case clFuchsia: return "фуксия";
    case clGreen: return "зелёный";
    case clBlue: return "синий";
    case clRed: return "красный";
    case clBlack: return "чёрный";
    default: return colourText(c);
    }
}

std::string colourText(TColor c)
{
    // '#', six hex digits and the terminating null fill the 8 bytes.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
    return text;
}
