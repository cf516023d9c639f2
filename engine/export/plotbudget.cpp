/*
 * Runs a link's script on a window created for it while an observer counts the drawn segments, and
 * returns either the finished window with its messages or a refusal. Past the budget the counter
 * throws from inside a drawing call, which unwinds the script back to runBudgetedPlot. The same
 * counter is passed on for the script's preview, so both share one total.
 */
#include "plotbudget.h"

#include "graphobserver.h"
#include "messagesink.h"
#include "numbertext.h"

namespace {

struct OverBudget {};

// Counts the points every view draws and stops the run past the budget. The
// throw leaves through the command, which catches arithmetic faults only; the
// window it leaves half drawn is dropped.
class PointCounter : public GraphObserver {
public:
    // The total is held by reference: it lives in the result, so it is still there after the
    // throw.
    PointCounter(std::int64_t &points, std::int64_t budget, std::int64_t perSegment)
        : m_points(points), m_budget(budget), m_perSegment(perSegment)
    {
    }
    void cleared() override {}
    void movedTo(double, double) override {}
    void lineTo(TColor, int, double, double) override
    {
        // The segment is added before the test, so reaching the budget exactly is allowed. With
        // 100000 points and two per segment, 50000 segments pass and the next one throws at
        // 100002.
        m_points += m_perSegment;
        if (m_points > m_budget)
            throw OverBudget{};
    }

private:
    std::int64_t &m_points;
    std::int64_t m_budget;
    std::int64_t m_perSegment;
};

class KeptMessages : public MessageSink {
public:
    explicit KeptMessages(std::vector<PlotMessage> &kept) : m_kept(kept) {}
    void error(const std::string &text) override { m_kept.push_back({false, text}); }
    void fault(const std::string &text) override { m_kept.push_back({true, text}); }

private:
    std::vector<PlotMessage> &m_kept;
};

// The robot user of a link never holds the focus in an edit.
class NoFocus : public CaseFace {
public:
    std::optional<EditText> activeEdit() const override { return std::nullopt; }
};

} // namespace

std::string overBudgetText(std::int64_t budget)
{
    return "Ссылка не выполнена: её построения требуют больше " + groupedDigits(budget) +
           " точек. Уменьшите число периодов n или число построений в ссылке.";
}

std::int64_t pointsPerSegment(int caseNumber)
{
    return caseNumber == 5 ? 2 : 1;
}

std::string oversizedDumpText(size_t limit)
{
    return "Данные ссылки (&dump=json) не выведены: их текст длиннее " + std::to_string(limit >> 10) +
           " КБ. Уменьшите число периодов n или число построений в ссылке.";
}

BudgetedPlot runBudgetedPlot(const PlotScript &script, std::int64_t budget,
                             const std::function<void(CaseWindow &)> &prepare)
{
    BudgetedPlot out;
    out.window = createCaseWindow(script.caseNumber);
    // This comes before the counter is attached, so nothing prepare draws is charged to the link.
    if (prepare)
        prepare(*out.window);
    NoFocus face;
    KeptMessages sink(out.messages);
    PointCounter counter(out.points, budget, pointsPerSegment(script.caseNumber));
    CaseWindow &window = *out.window;
    window.setFace(&face);
    window.setMessageSink(&sink);
    for (TImgGraph *view : window.views())
        view->setObserver(&counter);
    try {
        out.preview = runPlotScript(window, script, {}, &counter);
    } catch (const OverBudget &) {
        // The window goes while the face, sink and counter it points to still exist. The reference
        // to it dangles from here on, hence the immediate return. The messages gathered so far are
        // dropped too, leaving only the refusal and the points reached.
        out.window.reset();
        out.messages.clear();
        out.refusal = overBudgetText(budget);
        return out;
    }
    // Observer, face and sink are locals of this function, and the window outlives them in the
    // caller's hands, so the pointers are cleared before it is returned.
    for (TImgGraph *view : window.views())
        view->setObserver(nullptr);
    window.setFace(nullptr);
    window.setMessageSink(nullptr);
    return out;
}
