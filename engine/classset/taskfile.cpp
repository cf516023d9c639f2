/*
 * Parses the teacher's task file line by line into a ClassTask and supplies the grid arithmetic
 * and tolerance test that go with it. Each line is checked for form as it is read; names are
 * checked after the last line, because the case they depend on may be given anywhere in the file.
 * Line numbers are kept in Lines so that these late errors still point at the right place. Grid
 * values are held as scaled integers, and textAt turns them back into decimal text without
 * rounding.
 */
#include "taskfile.h"

#include "casefactory.h"
#include "numbertext.h"
#include "parameters.h"
#include "textsplit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The carriage return is stripped too, so files with CRLF line ends read the same.
std::string trimmed(const std::string &s)
{
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> words(const std::string &s)
{
    return textWords(s);
}

// Being noreturn, it lets callers use a value straight after the check and lets decimalsOf end
// without a return.
[[noreturn]] void fail(int line, const std::string &why)
{
    throw TaskError("строка " + std::to_string(line) + ": " + why);
}

double numberOf(int line, const std::string &text)
{
    const auto v = parseNumber(text);
    if (!v)
        fail(line, "«" + text + "» — не число");
    return *v;
}

// The fewest decimals (up to 9) that write the value exactly as a decimal
// text reads it.
int decimalsOf(int line, double v)
{
    // Tries ever longer texts until one reads back to the same double. For 0.25, no decimals and
    // one decimal both give another number and two give "0.25", so the result is 2.
    for (int d = 0; d <= 9; ++d) {
        const double scaled = v * std::pow(10.0, d);
        // The 1e15 bound keeps the scaled value where a double still holds every integer exactly,
        // which the rounding in varied() depends on.
        if (std::fabs(scaled) < 1e15 && parseNumber(formatNumber(("%." + std::to_string(d) + "f").c_str(), v)) == v)
            return d;
    }
    fail(line, "в числе " + formatNumber("%.17g", v) + " больше 9 знаков после запятой");
}

std::string joined(const std::vector<std::string> &items)
{
    std::string out;
    for (const std::string &s : items)
        out += (out.empty() ? "" : ", ") + s;
    return out;
}

// "vary K = 1 .. 4 step 0.5"
VariedParameter varied(int line, const std::string &name, const std::string &rest)
{
    const std::vector<std::string> w = words(rest);
    // For "1 .. 4 step 0.5" the five words are the start, "..", the end, "step" and the step, so
    // ".." has to be a word of its own.
    if (w.size() != 5 || w[1] != ".." || w[3] != "step")
        fail(line, "ожидается «vary " + name + " = ОТ .. ДО step ШАГ»");
    const double lo = numberOf(line, w[0]), hi = numberOf(line, w[2]), step = numberOf(line, w[4]);
    if (!(step > 0))
        fail(line, "шаг должен быть больше 0");
    if (hi < lo)
        fail(line, "конец сетки " + w[2] + " меньше её начала " + w[0]);
    VariedParameter p;
    p.name = name;
    // All three numbers share one scale, the finest of them. For 1 .. 4 step 0.5 that is one
    // decimal: first 10, step 5, last 40, and count (40 - 10) / 5 + 1 = 7.
    p.decimals = std::max({decimalsOf(line, lo), decimalsOf(line, hi), decimalsOf(line, step)});
    const double scale = std::pow(10.0, p.decimals);
    p.first = std::llround(lo * scale);
    p.step = std::llround(step * scale);
    const std::int64_t last = std::llround(hi * scale);
    if (p.step <= 0)
        fail(line, "шаг должен быть больше 0");
    // The division drops a remainder, so an end that is off the grid is not reached: 1 .. 4.2 step
    // 0.5 also has 7 values and stops at 4.
    p.count = (last - p.first) / p.step + 1;
    if (p.count > MaxGridSize)
        fail(line, "больше " + groupedDigits(MaxGridSize) + " значений на сетке");
    return p;
}

Tolerance toleranceOf(int line, const std::string &text)
{
    Tolerance t;
    t.text = text;
    std::string number = text;
    if (!number.empty() && number.back() == '%') {
        number.pop_back();
        t.relative = true;
        t.amount = numberOf(line, number) / 100;
    } else {
        t.relative = false;
        t.amount = numberOf(line, number);
    }
    // Refuses zero, negatives, NaN and infinity; an infinite tolerance would accept any finite
    // answer.
    if (!(t.amount > 0) || !std::isfinite(t.amount))
        fail(line, "допуск должен быть больше 0");
    return t;
}

// "NAME = VALUE": the name and the text after '='.
std::pair<std::string, std::string> assignment(int line, const std::string &rest, const std::string &form)
{
    // Splits at the first "=". The name must be one word, while the value may come back empty and
    // is left to the caller to check.
    const size_t eq = rest.find('=');
    if (eq == std::string::npos)
        fail(line, "ожидается «" + form + "»");
    const std::string name = trimmed(rest.substr(0, eq));
    if (name.empty() || name.find_first_of(" \t") != std::string::npos)
        fail(line, "ожидается «" + form + "»");
    return {name, trimmed(rest.substr(eq + 1))};
}

// Where things stood in the file. Lines count from 1, so 0 means not given yet; asked runs
// parallel to task.asked.
struct Lines {
    int title = 0, caseNumber = 0;
    std::vector<std::pair<int, std::string>> parameters; // line, name
    std::vector<int> asked;
};

// Names checked once the case is known, each against its own line.
void checkNames(const ClassTask &task, const Lines &lines)
{
    // The case's window is created just to ask for its parameter tags and is gone after this
    // statement.
    const std::vector<int> tags = createCaseWindow(task.caseNumber)->tags();
    std::vector<std::string> names;
    for (int tag : tags)
        names.emplace_back(parameterName(tag));
    std::vector<std::string> seen;
    for (const auto &[line, name] : lines.parameters) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            fail(line, "в случае " + std::to_string(task.caseNumber) + " нет параметра «" + name +
                           "»; есть " + joined(names));
        // Fixed and varied parameters share this list, so a name that is both fixed and varied is
        // caught as well as one given twice.
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            fail(line, "параметр «" + name + "» уже задан выше");
        seen.push_back(name);
    }
    const std::vector<std::string> keys = journalKeys(task.caseNumber);
    for (size_t i = 0; i < task.asked.size(); ++i) {
        const std::string &key = task.asked[i].key;
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            fail(lines.asked[i], "неизвестная величина \"" + key + "\"; в случае " +
                                     std::to_string(task.caseNumber) + " есть " + joined(keys));
        // Compares only with earlier questions, so the error falls on the repeated line and not on
        // the first.
        for (size_t j = 0; j < i; ++j)
            if (task.asked[j].key == key)
                fail(lines.asked[i], "величина \"" + key + "\" уже спрошена выше");
    }
}

} // namespace

bool Tolerance::accepts(double answer, double value) const
{
    // A relative bound grows with the size of the value, whatever its sign: 2% of 6.3 allows 0.126
    // either way. For a value of 0 it shrinks to 0 and only an exact answer passes.
    const double allowed = relative ? amount * std::fabs(value) : amount;
    // A hair of rounding over the bound still counts: "2%" of 6.3 is not exact in binary.
    return std::fabs(answer - value) <= allowed * (1 + 1e-12);
}

// i is expected to run from 0 to count - 1 and is not checked. With first 10, step 5 and one
// decimal, i = 1 gives 15 and "1.5", i = 2 gives 20 and "2".
std::string VariedParameter::textAt(std::int64_t i) const
{
    const std::int64_t scaled = first + i * step;
    std::string digits = std::to_string(scaled < 0 ? -scaled : scaled);
    if (decimals > 0) {
        // Pads so that a digit is left before the point: 5 with two decimals becomes "005" and
        // then "0.05".
        if (digits.size() <= size_t(decimals))
            digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - size_t(decimals), ".");
        // The point stops this loop, so zeros of the whole part are kept: "10.0" ends as "10".
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.')
            digits.pop_back();
    }
    return (scaled < 0 ? "-" : "") + digits;
}

std::int64_t ClassTask::gridSize() const
{
    // Starting from 1 gives a task with nothing varied exactly one variant.
    std::int64_t n = 1;
    for (const VariedParameter &p : varied)
        n *= p.count; // each count and the product are bounded by the parser
    return n;
}

// The keys a task may ask for in each case. An unknown case has none, so every asked key would be
// refused.
std::vector<std::string> journalKeys(int caseNumber)
{
    switch (caseNumber) {
    case 1: return {"T", "A"};
    case 2: return {"T1", "delta", "A"};
    case 3: return {"B", "growth"};
    case 4: return {"B", "growth", "omega_peak", "peak"};
    case 5: return {"X", "Y"};
    default: return {};
    }
}

ClassTask parseTaskFile(const std::string &input)
{
    ClassTask task;
    Lines lines;
    std::string text = input;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    int number = 0;
    for (const std::string &raw : textLines(text)) {
        // Counted before blank lines and comments are skipped, so that errors show the line number
        // an editor shows.
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#')
            continue;
        // "=" also ends the word, so "title=X" works without blanks; it stays at the front of
        // rest, where title and case look for it.
        const size_t space = line.find_first_of(" \t=");
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : trimmed(line.substr(space));
        if (word == "title") {
            if (lines.title)
                fail(number, "название уже задано в строке " + std::to_string(lines.title));
            if (rest.empty() || rest[0] != '=' || trimmed(rest.substr(1)).empty())
                fail(number, "ожидается «title = НАЗВАНИЕ»");
            task.title = trimmed(rest.substr(1));
            lines.title = number;
        } else if (word == "case") {
            if (lines.caseNumber)
                fail(number, "случай уже задан в строке " + std::to_string(lines.caseNumber));
            const std::string value = rest.empty() || rest[0] != '=' ? "" : trimmed(rest.substr(1));
            // Exactly one digit is accepted, so "02" or "2.0" is refused.
            if (value.size() != 1 || value[0] < '1' || value[0] > '5')
                fail(number, "ожидается «case = N», N от 1 до 5");
            task.caseNumber = value[0] - '0';
            lines.caseNumber = number;
        } else if (word == "fix") {
            const auto [name, value] = assignment(number, rest, "fix ИМЯ = ЗНАЧЕНИЕ");
            // Called only to refuse what is not a number; the value is stored as the text the
            // teacher wrote.
            numberOf(number, value);
            task.fixed.push_back({name, value});
            lines.parameters.emplace_back(number, name);
        } else if (word == "vary") {
            const auto [name, range] = assignment(number, rest, "vary ИМЯ = ОТ .. ДО step ШАГ");
            task.varied.push_back(varied(number, name, range));
            lines.parameters.emplace_back(number, name);
        } else if (word == "ask") {
            const std::vector<std::string> w = words(rest);
            if (w.size() != 3 || w[1] != "tolerance")
                fail(number, "ожидается «ask ВЕЛИЧИНА tolerance ДОПУСК», допуск как 2% или 0.01");
            task.asked.push_back({w[0], toleranceOf(number, w[2])});
            // Must stay next to the push above: checkNames finds the line of question i as
            // lines.asked[i].
            lines.asked.push_back(number);
        } else if (word == "hide") {
            if (rest != "theory")
                fail(number, "ожидается «hide theory»");
            task.hideTheory = true;
        } else {
            fail(number, "непонятная строка «" + line + "»: ожидается title, case, fix, vary, ask или hide theory");
        }
    }
    if (!lines.title)
        throw TaskError("в задании нет строки «title = НАЗВАНИЕ»");
    if (!lines.caseNumber)
        throw TaskError("в задании нет строки «case = N»");
    if (task.asked.empty())
        throw TaskError("в задании нет ни одной строки «ask ВЕЛИЧИНА tolerance ДОПУСК»");
    // Needs the case number, so it follows the check that one was given.
    checkNames(task, lines);
    std::int64_t grid = 1;
    for (size_t i = 0; i < task.varied.size(); ++i) {
        // Tested after every factor. The running product is at most MaxGridSize before each step
        // and so is each count, so it cannot pass the square of that limit before it is refused.
        grid *= task.varied[i].count;
        if (grid > MaxGridSize) {
            // The search always succeeds, as every varied parameter was recorded with its line,
            // and checkNames has ruled out repeated names. The line blamed is that of the
            // parameter whose count takes the product over the limit.
            const int line = std::find_if(lines.parameters.begin(), lines.parameters.end(), [&](const auto &p) {
                                 return p.second == task.varied[i].name;
                             })->first;
            fail(line, "в сетке задания больше " + groupedDigits(MaxGridSize) + " вариантов");
        }
    }
    return task;
}
