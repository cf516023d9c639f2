#pragma once
// The task box of a student's link: the task read from its code, the asked
// values of the run the link draws, computed here as the key computes them,
// and each answer judged against them. A face shows the questions and the
// marks, never a value.

#include "journal.h"
#include "tasklink.h"

#include <array>
#include <string>
#include <vector>

struct TaskQuestion {
    std::string key;       // "T1"
    std::string name;      // "Период T1", as the journal names it
    std::string tolerance; // "2%"
    std::string label;     // "Период T1 (T1), допуск 2%"
};

class TaskBox {
public:
    // Throws TaskError with the message the face shows.
    TaskBox(const std::string &code, const std::vector<std::string> &plotArguments);

    const LinkTask &task() const { return m_task; }
    std::vector<TaskQuestion> questions() const;
    // "Случай 2: M = 1, K = 1.5, b = 0.1"
    std::string parametersText() const;

    // "✓" within the tolerance, "✗" outside it, "не число" for a text that
    // is none (a point or a comma), "нет ответа" for an empty one.
    std::string check(size_t question, const std::string &answer) const;

    // A row of the journal of the task's case as the task lets it show:
    // with "hide theory", the theory and the difference of every quantity
    // and the measured value of an asked one read "скрыто заданием".
    std::array<std::string, 4> journalCells(const Quantity &q, std::array<std::string, 4> cells) const;

private:
    LinkTask m_task;
    std::vector<double> m_values;
    std::vector<std::string> m_names;
};

inline constexpr const char *HiddenByTask = "скрыто заданием";
