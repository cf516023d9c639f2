/*
 * Gives each student of a roster a variant from the task's grid, reproducibly. A hash of title and
 * id picks a starting index; the search goes round the grid from there, turning each index into
 * parameter texts and running them as a plot to see whether the asked quantities can be had.
 * Results are cached per grid index, and indexes already given out are remembered, so the roster's
 * order affects who gets what. The hash is also the checksum of the task code in links, so
 * changing it alters both the assignments and the links.
 */
#include "variants.h"

#include "plotbudget.h"
#include "plotscript.h"

#include <algorithm>
#include <set>

std::uint64_t fnv1a64(const std::string &bytes)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // Bytes are taken as unsigned, since sign extension would change the hash of non-ASCII titles
    // between platforms.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::uint64_t splitMix64(std::uint64_t seed)
{
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::int64_t startIndex(const ClassTask &task, const std::string &id)
{
    // The remainder is taken unsigned, before the cast, so the index cannot be negative. The grid
    // must hold at least one variant.
    return std::int64_t(splitMix64(fnv1a64(task.title + "\n" + id)) % std::uint64_t(task.gridSize()));
}

std::vector<std::pair<std::string, std::string>> parametersAt(const ClassTask &task, std::int64_t index)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const FixedParameter &p : task.fixed)
        out.emplace_back(p.name, p.text);
    std::vector<std::int64_t> digits(task.varied.size());
    // Peels off digits from the last varied parameter to the first. With counts 3 and 4, index 7
    // gives 7 % 4 = 3 for the last and then 1 % 3 = 1 for the first.
    for (size_t i = task.varied.size(); i-- > 0;) {
        digits[i] = index % task.varied[i].count;
        index /= task.varied[i].count;
    }
    for (size_t i = 0; i < task.varied.size(); ++i)
        out.emplace_back(task.varied[i].name, task.varied[i].textAt(digits[i]));
    return out;
}

namespace {

AskedValues refused(std::string why)
{
    AskedValues out;
    out.refusal = std::move(why);
    return out;
}

} // namespace

// Values and names are pushed together in the order of the asked quantities, so they share its
// indexes. The first problem abandons the whole variant.
AskedValues askedValues(int caseNumber, const std::vector<std::pair<std::string, std::string>> &parameters,
                        const std::vector<AskedQuantity> &asked)
{
    std::vector<std::string> arguments{std::to_string(caseNumber)};
    for (const auto &[name, text] : parameters)
        arguments.push_back(name + "=" + text);
    const BudgetedPlot run = runBudgetedPlot(parsePlotScript(arguments));
    if (run.refusal)
        return refused(*run.refusal);
    if (!run.messages.empty())
        return refused(run.messages.front().text);
    const std::vector<RunRecord> &runs = run.window->journal().runs();
    if (runs.size() != 1)
        return refused("нет построения");
    AskedValues out;
    for (const AskedQuantity &a : asked) {
        const Quantity *q = nullptr;
        for (const Quantity &each : runs.front().quantities)
            if (each.key == a.key)
                q = &each;
        if (!q)
            return refused("в этом построении нет величины \"" + a.key + "\"");
        // A measurement is required even where a theoretical value exists, as the two are compared
        // next.
        if (!q->measured)
            return refused(a.key + ": " + q->reason);
        if (q->theory && !a.tolerance.accepts(*q->measured, *q->theory))
            return refused(a.key + ": измеренное на графике отличается от теории больше допуска " + a.tolerance.text);
        out.values.push_back(q->theory ? *q->theory : *q->measured);
        out.names.push_back(q->name);
    }
    return out;
}

Evaluation evaluateVariant(const ClassTask &task, std::int64_t index)
{
    Variant v;
    v.index = index;
    v.parameters = parametersAt(task, index);
    AskedValues values = askedValues(task.caseNumber, v.parameters, task.asked);
    if (!values.refusal.empty())
        return {{}, values.refusal};
    v.answers = std::move(values.values);
    v.names = std::move(values.names);
    return {v, {}};
}

namespace {

// Each grid index evaluated once, however many students try it.
class Grid {
public:
    explicit Grid(const ClassTask &task) : m_task(task) {}
    // The returned reference stays valid while later indexes are added, because std::map does not
    // move its elements. assignVariants() relies on this when it keeps pointers to variants across
    // calls.
    const Evaluation &at(std::int64_t index)
    {
        auto it = m_seen.find(index);
        if (it == m_seen.end())
            it = m_seen.emplace(index, evaluateVariant(m_task, index)).first;
        return it->second;
    }

private:
    const ClassTask &m_task;
    std::map<std::int64_t, Evaluation> m_seen;
};

} // namespace

std::vector<Variant> assignVariants(const ClassTask &task, const std::vector<Student> &roster)
{
    Grid grid(task);
    const std::int64_t size = task.gridSize();
    std::set<std::int64_t> held;
    std::vector<Variant> out;
    for (const Student &student : roster) {
        const std::int64_t start = startIndex(task, student.id);
        const Variant *firstAccepted = nullptr;
        const Variant *chosen = nullptr;
        // Visits each index at most once, wrapping round: size 5 and start 3 give 3, 4, 0, 1, 2.
        // It goes on past an accepted but held variant, keeping the first accepted one as a
        // fallback.
        for (std::int64_t k = 0; k < size && !chosen; ++k) {
            const Evaluation &e = grid.at((start + k) % size);
            if (!e.variant)
                continue;
            if (!firstAccepted)
                firstAccepted = &*e.variant;
            if (!held.count(e.variant->index))
                chosen = &*e.variant;
        }
        if (!chosen)
            chosen = firstAccepted;
        // Reached when the full round accepted nothing, so the start index is certain to have a
        // refusal to quote.
        if (!chosen) {
            std::string example;
            for (const auto &[name, text] : parametersAt(task, start))
                example += (example.empty() ? "" : ", ") + name + " = " + text;
            throw TaskError("в сетке задания нет ни одного допустимого варианта; например, " + example + ": " +
                            grid.at(start).refusal);
        }
        held.insert(chosen->index);
        out.push_back(*chosen);
    }
    return out;
}

// With nobody earlier on the roster, this is the first accepted variant. It can differ from the
// one assignVariants() gives the same student in a full roster.
Variant variantOf(const ClassTask &task, const std::string &id)
{
    return assignVariants(task, {{id, {}}}).front();
}
