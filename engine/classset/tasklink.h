#pragma once
// A student's link: index.html?plot=ARGS&task=CODE. ARGS open the case with
// the variant's parameters as any companion link does; CODE carries the task
// without its answers (the page computes them from the run it shows): the
// base64url of its UTF-8 text, a '-', and the 16 hex digits of that text's
// FNV-1a 64, so an edited or cut link is noticed. It is a check, not a
// secret: anyone can rebuild it, and the teacher's key is what grades.
//
//   talvin-task 1            the format
//   title Лабораторная 2     the title
//   case 2
//   fix M=1                  the parameters the link must set so
//   vary K                   the parameters the link must set, to any value
//   ask T1 2%                a question with its tolerance
//   hide theory              (when the task hides it)

#include "taskfile.h"
#include "variants.h"

#include <optional>
#include <string>
#include <vector>

// The task's code for &task=.
std::string taskCode(const ClassTask &task);
// The companion arguments of a variant: "2 M=1 K=1.5 b=0.2".
std::string plotArguments(const ClassTask &task, const Variant &variant);
// The whole link: base (a page's address, "index.html" by default) with
// ?plot=…&task=…, every reserved character percent-encoded.
std::string studentLink(const std::string &base, const ClassTask &task, const Variant &variant);
// RFC 3986: every byte but letters, digits and "-._~" as %XX.
std::string percentEncoded(const std::string &text);

// The longest code a link may carry: a task is a few hundred bytes.
constexpr size_t MaxTaskCode = 4096;

// A task read back from a link, with the parameters its plot sets.
struct LinkTask {
    std::string title;
    int caseNumber = 0;
    std::vector<AskedQuantity> asked;
    bool hideTheory = false;
    std::vector<std::pair<std::string, std::string>> parameters; // name, text
};

// Reads the code against the link's companion arguments (without "plot="'s
// decoding: as the page splits them). Throws TaskError with the Russian
// message the page shows: «Задание в ссылке повреждено: …».
LinkTask readTaskCode(const std::string &code, const std::vector<std::string> &plotArguments);

// What a card and the task box write of a variant and a question:
// "Случай 2: M = 1, K = 1.5, b = 0.1" and "Период T1 (T1), допуск 2%".
std::string parametersText(int caseNumber, const std::vector<std::pair<std::string, std::string>> &parameters);
std::string questionLabel(const std::string &name, const AskedQuantity &asked);

// A student's answer against the value: true within the tolerance, nothing
// when the text is no number.
std::optional<bool> answerIsRight(const std::string &answer, double value, const Tolerance &tolerance);
