/*
 * Turns a task and a student's variant into a link, and checks such a link when it comes back. On
 * the way out, the task becomes lines of text, which are base64url-encoded and followed by a
 * checksum of the same text. On the way in, the size, checksum, format, statements and plot
 * parameters are checked in that order, and the first failure throws a TaskError through one
 * shared helper. Writer and reader must agree on the statement words and on fixed parameters
 * coming before varied ones, because the plot is matched by position. Small helpers word the
 * parameters and questions and judge an answer.
 */
#include "tasklink.h"

#include "numbertext.h"
#include "textsplit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

const char Base64Url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Emits six bits at a time from the top of a bit buffer and adds no '=' padding. The byte "M"
// (01001101) gives 010011, 'T', and then the remaining 01 padded with zeros to 010000, 'Q': "TQ".
std::string base64Url(const std::string &bytes)
{
    std::string out;
    unsigned bits = 0;
    int count = 0;
    // The unsigned type keeps bytes of 0x80 and above from sign-extending into the buffer. Old
    // bits shifted off the top of it have already been emitted.
    for (unsigned char c : bytes) {
        bits = (bits << 8) | c;
        count += 8;
        while (count >= 6) {
            count -= 6;
            out += Base64Url[(bits >> count) & 63];
        }
    }
    if (count > 0)
        out += Base64Url[(bits << (6 - count)) & 63];
    return out;
}

// The inverse of base64Url(): a byte comes out whenever eight bits have gathered, and fewer than
// eight left at the end are dropped as padding. A character outside the alphabet yields nullopt.
std::optional<std::string> fromBase64Url(const std::string &text)
{
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        // The search length of 64 leaves out the array's terminating NUL, so a NUL in the text is
        // refused too.
        const char *at = std::char_traits<char>::find(Base64Url, 64, c);
        if (!at)
            return std::nullopt;
        bits = (bits << 6) | unsigned(at - Base64Url);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += char((bits >> count) & 0xFF);
        }
    }
    return out;
}

// Zero-padded to a fixed 16 lowercase digits, because readTaskCode() finds the checksum by its
// length and compares it as text.
std::string hex16(std::uint64_t v)
{
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(v));
    return out;
}

// A varied parameter is written by name alone, since its value differs between students and
// travels in the plot arguments. Tolerances go out in their original wording, which the reader
// parses again.
std::string taskText(const ClassTask &task)
{
    std::string out = "talvin-task 1\ntitle " + task.title + "\ncase " + std::to_string(task.caseNumber) + "\n";
    for (const FixedParameter &p : task.fixed)
        out += "fix " + p.name + "=" + p.text + "\n";
    for (const VariedParameter &p : task.varied)
        out += "vary " + p.name + "\n";
    for (const AskedQuantity &a : task.asked)
        out += "ask " + a.key + " " + a.tolerance.text + "\n";
    if (task.hideTheory)
        out += "hide theory\n";
    return out;
}

// Being noreturn, it lets callers use a checked value straight after the test, as readTaskCode()
// does with the decoded text.
[[noreturn]] void damaged(const std::string &why)
{
    throw TaskError("Задание в ссылке повреждено: " + why + ". Откройте ссылку, выданную преподавателем, "
                    "целиком.");
}

} // namespace

std::string taskCode(const ClassTask &task)
{
    const std::string text = taskText(task);
    return base64Url(text) + "-" + hex16(fnv1a64(text));
}

std::string plotArguments(const ClassTask &task, const Variant &variant)
{
    std::string out = std::to_string(task.caseNumber);
    for (const auto &[name, text] : variant.parameters)
        out += " " + name + "=" + text;
    return out;
}

std::string percentEncoded(const std::string &text)
{
    std::string out;
    // isalnum needs a non-negative argument, hence the unsigned type; the 0x80 test keeps a locale
    // from passing parts of UTF-8 letters. A space becomes "%20" and "ω" becomes "%CF%89".
    for (unsigned char c : text) {
        if (std::isalnum(c) && c < 0x80)
            out += char(c);
        else if (c == '-' || c == '.' || c == '_' || c == '~')
            out += char(c);
        else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", unsigned(c));
            out += hex;
        }
    }
    return out;
}

std::string studentLink(const std::string &base, const ClassTask &task, const Variant &variant)
{
    // The code is appended unencoded because base64url characters, '-' and hex digits are all
    // unreserved in a URL.
    return base + "?plot=" + percentEncoded(plotArguments(task, variant)) + "&task=" + taskCode(task);
}

LinkTask readTaskCode(const std::string &code, const std::vector<std::string> &plot)
{
    if (code.size() > MaxTaskCode)
        damaged("оно длиннее " + std::to_string(MaxTaskCode) + " знаков");
    // The last dash is the separator: '-' is also a base64url character and may occur earlier, but
    // never among hex digits. The dash and 16 digits make the 17 characters required.
    const size_t dash = code.rfind('-');
    if (dash == std::string::npos || code.size() - dash != 17)
        damaged("нет его контрольной суммы");
    const std::optional<std::string> text = fromBase64Url(code.substr(0, dash));
    if (!text)
        damaged("в нём недопустимые знаки");
    if (hex16(fnv1a64(*text)) != code.substr(dash + 1))
        damaged("контрольная сумма не сходится");

    LinkTask task;
    std::vector<std::string> fixed, varied;
    const std::vector<std::string> lines = textLines(*text);
    if (lines.empty() || lines.front() != "talvin-task 1")
        damaged("неизвестный формат");
    // A line without a space is all word and has an empty rest. A known word with an unacceptable
    // rest, such as "case 7", falls through to the final refusal, as does an empty line.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (word == "title")
            task.title = rest;
        else if (word == "case" && rest.size() == 1 && rest[0] >= '1' && rest[0] <= '5')
            task.caseNumber = rest[0] - '0';
        else if (word == "fix")
            fixed.push_back(rest);
        else if (word == "vary")
            varied.push_back(rest);
        else if (word == "hide" && rest == "theory")
            task.hideTheory = true;
        else if (word == "ask") {
            const size_t blank = rest.find(' ');
            AskedQuantity a;
            a.key = rest.substr(0, blank);
            const std::string tolerance = blank == std::string::npos ? "" : rest.substr(blank + 1);
            const bool relative = !tolerance.empty() && tolerance.back() == '%';
            const auto amount = parseNumber(relative ? tolerance.substr(0, tolerance.size() - 1) : tolerance);
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // amounts.
            if (!amount || !(*amount > 0))
                damaged("неверный допуск");
            // "2%" is stored as 0.02, relative, while "0.01" stays 0.01, absolute; the text is
            // kept for questionLabel().
            a.tolerance = {relative ? *amount / 100 : *amount, relative, tolerance};
            task.asked.push_back(a);
        } else
            damaged("непонятная строка");
    }
    if (task.caseNumber == 0 || task.asked.empty())
        damaged("в нём нет случая или вопросов");
    // Keys are checked after the loop because the valid set depends on the case number, which is
    // known for certain once all lines are read.
    const std::vector<std::string> keys = journalKeys(task.caseNumber);
    for (const AskedQuantity &a : task.asked)
        if (std::find(keys.begin(), keys.end(), a.key) == keys.end())
            damaged("неизвестная величина");

    // The plot must set exactly the task's parameters: the fixed ones to
    // their values, the varied ones to any.
    if (plot.empty())
        damaged("в ссылке нет построения (plot=)");
    if (plot[0] != std::to_string(task.caseNumber))
        damaged("случай в ссылке не тот, что в задании");
    // Equal counts keep the indexing of fixed and varied below within bounds.
    if (plot.size() != 1 + fixed.size() + varied.size())
        damaged("параметры в ссылке не те, что в задании");
    for (size_t i = 1; i < plot.size(); ++i) {
        const std::string &item = plot[i];
        const size_t eq = item.find('=');
        // Item 0 is the case, so fixed parameters start at 1 and varied ones follow. With "fix
        // M=1" and "vary K", item 2, "K=1.5", is compared by name with varied[0]. Fixed items are
        // compared as whole text, so "M=1.0" does not match "M=1".
        const bool isFixed = i <= fixed.size();
        const std::string name = item.substr(0, eq);
        if (eq == std::string::npos || (isFixed ? item != fixed[i - 1] : name != varied[i - 1 - fixed.size()]) ||
            !parseNumber(item.substr(eq + 1)))
            damaged("параметры в ссылке не те, что в задании");
        task.parameters.emplace_back(name, item.substr(eq + 1));
    }
    return task;
}

std::string parametersText(int caseNumber, const std::vector<std::pair<std::string, std::string>> &parameters)
{
    std::string out = "Случай " + std::to_string(caseNumber) + ": ";
    for (size_t i = 0; i < parameters.size(); ++i)
        out += (i ? ", " : "") + parameters[i].first + " = " + parameters[i].second;
    return out;
}

std::string questionLabel(const std::string &name, const AskedQuantity &asked)
{
    return name + " (" + asked.key + "), допуск " + asked.tolerance.text;
}

std::optional<bool> answerIsRight(const std::string &answer, double value, const Tolerance &tolerance)
{
    const auto number = parseNumber(answer);
    if (!number)
        return std::nullopt;
    return tolerance.accepts(*number, value);
}
