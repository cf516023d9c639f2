/*
 * Holds one opened task and judges typed answers against values computed once, in the constructor.
 * Questions, names and values share one index, the order of m_task.asked, so the position in
 * questions() is the number to pass to check().
 */
#include "taskbox.h"

#include "variants.h"

#include <algorithm>

TaskBox::TaskBox(const std::string &code, const std::vector<std::string> &plotArguments)
    : m_task(readTaskCode(code, plotArguments))
{
    // A refused run throws before the values are stored, so a constructed box has its answers
    // ready.
    AskedValues values = askedValues(m_task.caseNumber, m_task.parameters, m_task.asked);
    if (!values.refusal.empty())
        throw TaskError("Задание не открыто: " + values.refusal + ".");
    m_values = std::move(values.values);
    m_names = std::move(values.names);
}

std::vector<TaskQuestion> TaskBox::questions() const
{
    std::vector<TaskQuestion> out;
    for (size_t i = 0; i < m_task.asked.size(); ++i)
        out.push_back({m_task.asked[i].key, m_names[i], m_task.asked[i].tolerance.text,
                       questionLabel(m_names[i], m_task.asked[i])});
    return out;
}

std::string TaskBox::parametersText() const
{
    // The leading :: picks the free function; without it the name would mean this member, which
    // takes no arguments.
    return ::parametersText(m_task.caseNumber, m_task.parameters);
}

std::string TaskBox::check(size_t question, const std::string &answer) const
{
    // An index out of range gives an empty text, distinct from all four marks.
    if (question >= m_values.size())
        return {};
    if (answer.find_first_not_of(" \t") == std::string::npos)
        return "нет ответа";
    const std::optional<bool> right = answerIsRight(answer, m_values[question], m_task.asked[question].tolerance);
    if (!right)
        return "не число";
    return *right ? "✓" : "✗";
}

// cells is a copy, changed and returned. With theory hidden, cells 2 and 3 are covered for every
// quantity, cell 1 only for an asked one that is measured, and cell 0 stays.
std::array<std::string, 4> TaskBox::journalCells(const Quantity &q, std::array<std::string, 4> cells) const
{
    if (!m_task.hideTheory)
        return cells;
    const bool asked = std::any_of(m_task.asked.begin(), m_task.asked.end(),
                                   [&q](const AskedQuantity &a) { return a.key == q.key; });
    if (asked && q.measured)
        cells[1] = HiddenByTask;
    cells[2] = HiddenByTask;
    cells[3] = HiddenByTask;
    return cells;
}
