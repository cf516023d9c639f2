/*
 * Holds at most one open task for the whole module and answers the page's questions about it.
 * taskOpen replaces the task, and taskCheck and openTask then read it, giving an empty string or
 * null when there is none. classVariant stands apart: it parses its own text and leaves the open
 * task alone.
 */
#include "webtask.h"

#include "values.h"
#include "variants.h"

#include <memory>

using emscripten::val;

namespace {

std::unique_ptr<TaskBox> current;

} // namespace

val taskOpen(const std::string &code, const std::vector<std::string> &plotArguments)
{
    val out = val::object();
    try {
        current = std::make_unique<TaskBox>(code, plotArguments);
    } catch (const TaskError &e) {
        // The assignment never happened, so an earlier task would still be open here; dropping it
        // keeps answers from being checked against the wrong one.
        current.reset();
        out.set("message", std::string(e.what()));
        return out;
    }
    out.set("title", current->task().title);
    out.set("parameters", current->parametersText());
    out.set("hideTheory", current->task().hideTheory);
    val questions = val::array();
    for (const TaskQuestion &q : current->questions()) {
        val item = val::object();
        item.set("key", q.key);
        item.set("name", q.name);
        item.set("tolerance", q.tolerance);
        item.set("label", q.label);
        questions.call<void>("push", item);
    }
    out.set("questions", questions);
    return out;
}

std::string taskCheck(int question, const std::string &answer)
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return current && question >= 0 ? current->check(size_t(question), answer) : std::string();
}

// The pointer stays owned by current and dangles after the next taskOpen, so callers should not
// keep it.
const TaskBox *openTask(int caseNumber)
{
    return current && current->task().caseNumber == caseNumber ? current.get() : nullptr;
}

std::string classVariant(const std::string &taskText, const std::string &id)
{
    try {
        const ClassTask task = parseTaskFile(taskText);
        const Variant v = variantOf(task, id);
        std::string out;
        for (const auto &[name, text] : v.parameters)
            out += (out.empty() ? "" : " ") + name + "=" + text;
        return out;
    } catch (const TaskError &e) {
        return e.what();
    }
}
