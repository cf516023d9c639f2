/*
 * Keeps a map from tags to the window's own fields and runs the steps that use it: edit exits, the
 * commit of the focused edit and the journal entry of a finished display. Typed text goes through
 * GetValue, which writes a field only after a successful parse. The checks send their message
 * before returning false, so a caller has just to stop. Menu commands pass through runCommand,
 * which turns an arithmetic fault into a message. The map holds plain pointers, so a bound field
 * must live as long as the window uses it.
 */
#include "casewindow.h"

#include "checkedmath.h"
#include "measurements.h"
#include "messages.h"
#include "numbertext.h"
#include "parameters.h"
#include "workguard.h"

#include <cmath>

namespace {

// A face that holds no focus and shows nothing, and messages that go nowhere:
// what a window has until a face attaches.
class NoFace : public CaseFace {
public:
    std::optional<EditText> activeEdit() const override { return std::nullopt; }
};

class NoMessages : public MessageSink {
public:
    void error(const std::string &) override {}
    void fault(const std::string &) override {}
};

// Neither object has state, so all windows can share them. They let m_face and m_sink be used
// without a null test, which also means that setFace and setMessageSink must not be given null.
NoFace noFace;
NoMessages noMessages;

} // namespace

CaseWindow::CaseWindow() : m_face(&noFace), m_sink(&noMessages) {}

void CaseWindow::run(Command command)
{
    runCommand([&] { dispatch(command); });
}

void CaseWindow::dispatch(Command command)
{
    switch (command) {
    case Command::View:
        viewClick();
        break;
    case Command::Clear:
        clearClick();
        break;
    case Command::Mas:
        masClick();
        break;
    // IncMas and DecMas end here unless a derived window overrides dispatch.
    default:
        break;
    }
}

void CaseWindow::runCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (const ArithmeticFault &fault) {
        m_sink->fault(faultText(fault.kind()));
    }
}

void CaseWindow::setTextPainter(TextPainter *painter)
{
    for (TImgGraph *view : views())
        view->canvas().setTextPainter(painter);
}

double *CaseWindow::fieldOfTag(int tag)
{
    const auto it = m_fields.find(tag);
    return it == m_fields.end() ? nullptr : it->second;
}

const double *CaseWindow::fieldOfTag(int tag) const
{
    const auto it = m_fields.find(tag);
    return it == m_fields.end() ? nullptr : it->second;
}

std::vector<int> CaseWindow::tags() const
{
    std::vector<int> out;
    for (const auto &[tag, field] : m_fields)
        out.push_back(tag);
    return out;
}

bool CaseWindow::EditExit(int tag, std::string_view text)
{
    double *field = fieldOfTag(tag);
    return !field || GetValue(*field, text);
}

bool CaseWindow::GetValue(double &field, std::string_view text)
{
    const auto value = parseNumber(text);
    if (!value) {
        message(Messages::BadInput);
        return false;
    }
    field = *value;
    return true;
}

bool CaseWindow::CommitActiveEdit()
{
    const std::optional<EditText> edit = m_face->activeEdit();
    // With no edit focused there is no pending text, so the display goes on with the fields as
    // they are.
    if (!edit)
        return true;
    double *field = fieldOfTag(edit->tag);
    return !field || GetValue(*field, edit->text);
}

bool CaseWindow::checkMass(double M)
{
    // Testing for the accepted range also refuses NaN, which fails both comparisons. A mass of 3
    // passes; 0 and 3.01 do not.
    if (M > 0 && M <= 3)
        return true;
    message(Messages::BadM);
    return false;
}

bool CaseWindow::checkStiffness(double K)
{
    if (K > 0)
        return true;
    message(Messages::BadK);
    return false;
}

bool CaseWindow::checkFrequency(double om)
{
    if (om > 0)
        return true;
    message(Messages::BadOm);
    return false;
}

bool CaseWindow::checkInitialConditions(double x0, double xx0)
{
    if (x0 != 0 || xx0 != 0)
        return true;
    message(Messages::BadInitial);
    return false;
}

bool CaseWindow::checkUnderdamped(double h, double omega0)
{
    // The sign of h does not count: with omega0 = 2, h = -1.9 passes, while h = 2 is refused
    // because equality is already the critical case.
    if (std::fabs(h) < omega0)
        return true;
    message(Messages::Overdamped);
    return false;
}

bool CaseWindow::checkTimeSteps(double span, double step)
{
    // One flag picks both the limit and the text, so the message names the bound that was applied.
    const bool page = m_budget == WorkBudget::Page;
    if (fitsStepBudget(span, step, page ? PageAxisSteps : MaxAxisSteps))
        return true;
    message(page ? Messages::longAxisInBrowser("времени", PageAxisSteps) : Messages::LongTimeAxis);
    return false;
}

bool CaseWindow::checkFrequencySteps(double span)
{
    const bool page = m_budget == WorkBudget::Page;
    if (fitsStepBudget(span, DisplayStep, page ? PageAxisSteps : MaxAxisSteps))
        return true;
    message(page ? Messages::longAxisInBrowser("частот", PageAxisSteps) : Messages::LongFrequencyAxis);
    return false;
}

void CaseWindow::record(TColor colour, std::vector<Quantity> quantities, std::optional<bool> tuned,
                        RunRecord extra)
{
    // The colour, parameters, quantities and tuned flag of 'extra' are overwritten below; its
    // other facts, such as the law, are kept.
    RunRecord run = std::move(extra);
    run.colour = colour;
    run.parameters.clear();
    run.quantities = std::move(quantities);
    // A time axis that ends at or before 0 (n <= 0 when it was set) draws no
    // curve: say so where the reason would only say that none is there.
    if (run.law && !(run.law->TMax > 0))
        for (Quantity &q : run.quantities)
            if (!q.measured && q.reason == Unsupported::NoCurve)
                q.reason = Unsupported::NoPeriods;
    run.tuned = tuned;
    // Stores the values rather than the pointers, so later edits leave a recorded run unchanged.
    // The map's order lists them by ascending tag.
    for (const auto &[tag, field] : m_fields)
        run.parameters.emplace_back(std::string(parameterName(tag)), *field);
    m_journal.add(std::move(run));
}
