#include "Unit5.h"

#include "checkedmath.h"
#include "curves.h"
#include "freemotion.h"
#include "measurements.h"
#include "messages.h"
#include "parametertags.h"

#include <algorithm>
#include <cmath>

namespace {

// Shows the busy label before the integration holds the thread, and hides it
// when the display ends, however it ends.
class BusyLabel {
public:
    explicit BusyLabel(CaseFace &face) : m_face(face) { m_face.showBusy(true); }
    ~BusyLabel() { m_face.showBusy(false); }

private:
    CaseFace &m_face;
};

} // namespace

double stepTolerance(double Eps, double A)
{
    return A == 0 ? Eps : Eps * std::min(1.0, std::fabs(A));
}

TChild5::TChild5()
{
    bind(TagM, M);
    bind(TagK, K);
    bind(Tagx0, x0);
    bind(Tagxx0, xx0);
    bind(Tagn, n);
    bind(Tagb, b);
    bind(TagF, F);
    bind(Tagom, om);
    bind(Tagm, m);
    bind(Tagk, k);
    bind(Tagy0, y0);
    bind(Tagyy0, yy0);
    FormCreate();
}

void TChild5::FormCreate()
{
    M = 1.6;
    K = 1;
    x0 = 0;
    xx0 = 0;
    n = 12;
    b = 0.3;
    F = 3;
    om = 1;
    m = 0.4;
    k = 0.4;
    y0 = 0;
    yy0 = 0;
    Eps = 0.01;
    Deriv = damperEquations(this);
    NeedScale = true;
    ImgGraph1.ClearGraph();
    ImgGraph1.canvas().font = GraphFont;
}

void TChild5::dispatch(Command command)
{
    if (command == Command::IncMas)
        IncMasClick();
    else if (command == Command::DecMas)
        DecMasClick();
    else
        CaseWindow::dispatch(command);
}

double TChild5::Runge(State4 &s, double &h, double t, double tolerance) const
{
    return ::Runge(s, h, t, tolerance, Deriv);
}

void TChild5::viewClick()
{
    if (!CommitActiveEdit())
        return;
    const double h = 0.1;
    if (!checkMass(M) || !checkStiffness(K) || !checkFrequency(om) || !checkDamper())
        return;
    const double A = damperAmplitude(*this);
    bool completed;
    {
        const BusyLabel busy(face());
        ImgGraph1.ClearGraph();
        newJournal();
        if (NeedScale) {
            TMax = periodsSpan(om, n);
            ImgGraph1.SetWorld(timeWindow(TMax, A));
            NeedScale = false;
        }
        ImgGraph1.DrawAxes();
        completed = integrate(h, stepTolerance(Eps, A));
    }
    recordRun(completed);
    if (!completed)
        message(tooManyStepsText());
}

bool TChild5::checkDamper()
{
    // A damper of no mass, or on a spring that pushes away, drives the load
    // without bound: the run would only fill the step budget.
    if (!(m > 0)) {
        message(Messages::BadDamperMass);
        return false;
    }
    if (!(k >= 0)) {
        message(Messages::BadDamperStiffness);
        return false;
    }
    return true;
}

void TChild5::setWorkBudget(WorkBudget budget)
{
    CaseWindow::setWorkBudget(budget);
    maxSteps = budget == WorkBudget::Page ? PageStepBudget : DesktopStepBudget;
}

std::string TChild5::tooManyStepsText() const
{
    return workBudget() == WorkBudget::Page ? Messages::tooManyStepsInBrowser(maxSteps) : Messages::TooManySteps;
}

bool TChild5::integrate(double h, double tolerance)
{
    State4 s{x0, xx0, y0, yy0};
    double t = 0;
    m_motion = std::make_shared<Trajectory>();
    keepNode(t, s);
    for (int steps = 0; TMax - h >= t; ++steps) {
        if (steps == maxSteps)
            return false;
        const double xPrev = s[0];
        const double yPrev = s[2];
        const double used = Runge(s, h, t, tolerance);
        ImgGraph1.MoveToXY(t, xPrev);
        ImgGraph1.LineToXY(clNavy, 2, t + used, s[0]);
        // The damper after the load, so its curve lies on top where they cross.
        ImgGraph1.MoveToXY(t, yPrev);
        ImgGraph1.LineToXY(clRed, 2, t + used, s[2]);
        t += used;
        keepNode(t, s);
    }
    return true;
}

void TChild5::keepNode(double t, const State4 &s)
{
    if (!m_motion)
        return;
    TrajectoryNode node{t, s, {}};
    try {
        for (int i = 0; i < 4; ++i)
            node.ds[i] = m_rates[i](t, s[0], s[1], s[2], s[3]);
    } catch (const ArithmeticFault &) {
        // A state the equations cannot take further: the run has no motion to
        // interpolate, but its drawing goes on as before.
        m_motion.reset();
        return;
    }
    m_motion->add(node);
}

void TChild5::recordRun(bool completed)
{
    if (m_motion)
        m_motion->trim();
    RunRecord facts;
    facts.motion = m_motion;
    auto law = std::make_shared<MotionLaw>();
    law->kind = MotionLaw::Kind::Damper;
    law->trajectory = m_motion;
    law->F = F;
    law->om = om;
    law->omega0 = naturalFrequency(K, M);
    // The run's time ends at its last step, which falls short of TMax by up
    // to a step (or a little past it); nothing after it was computed.
    law->TMax = m_motion && !m_motion->empty() ? m_motion->end() : TMax;
    law->friction = b != 0;
    completeLaw(*law);
    facts.law = std::move(law);
    const Trajectory none;
    record(clNavy, measureDamper(m_motion ? *m_motion : none, completed, *this, TMax, Eps),
           damperTuned(*this), std::move(facts));
    m_motion.reset();
}

void TChild5::clearClick()
{
    ImgGraph1.ClearGraph();
    newJournal();
}

void TChild5::masClick()
{
    NeedScale = true;
    viewClick();
}

void TChild5::IncMasClick()
{
    ImgGraph1.ScaleAxis('V', 2);
    viewClick();
}

void TChild5::DecMasClick()
{
    ImgGraph1.ScaleAxis('V', 0.5);
    viewClick();
}
