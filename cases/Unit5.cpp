/*
 * Integrates the motion of a load and its damper numerically and draws both positions against time
 * on one graph. viewClick commits the focused edit, checks the input, sets the time axis if
 * NeedScale is true and hands over to integrate, which repeats Runge until the axis is used up.
 * TMax and the graph's world window persist between displays, so the menu commands that stretch
 * the vertical axis only alter the window and display again.
 */
#include "Unit5.h"

#include "Imggraph.h"
#include "freemotion.h"
#include "messagebox.h"

#include <QMenu>

namespace {

// Shows the busy label at once, before the integration holds the event loop,
// and hides it when the display ends, however it ends.
class BusyLabel {
public:
    explicit BusyLabel(QLabel *label) : m_label(label)
    {
        m_label->show();
        m_label->repaint();
    }
    ~BusyLabel() { m_label->hide(); }

private:
    QLabel *m_label;
};

} // namespace

TChild5::TChild5(QWidget *parent) : CaseWindow(parent)
{
    ui.setupUi(this);
    placeWindow(49, 13, 539, 439);
    buildScaleMenu();
    bindEdit(ui.MEdit, M);
    bindEdit(ui.KEdit, K);
    bindEdit(ui.x0Edit, x0);
    bindEdit(ui.xx0Edit, xx0);
    bindEdit(ui.nEdit, n);
    bindEdit(ui.bEdit, b);
    bindEdit(ui.FEdit, F);
    bindEdit(ui.omEdit, om);
    bindEdit(ui.Editm, m);
    bindEdit(ui.Editk, k);
    bindEdit(ui.Edity0, y0);
    bindEdit(ui.Edityy0, yy0);
    FormCreate();
}

void TChild5::buildScaleMenu()
{
    graphMenu()->setObjectName(QStringLiteral("Graph"));
    auto *scale = new QMenu(QStringLiteral("Масштаб"), graphMenu());
    scale->setObjectName(QStringLiteral("N2"));
    m_inc = scale->addAction(QStringLiteral("Увеличить"));
    m_dec = scale->addAction(QStringLiteral("Уменьшить"));
    graphMenu()->insertMenu(viewSeparator(), scale);
    connect(m_inc, &QAction::triggered, this, [this] { runCommand([this] { IncMasClick(); }); });
    connect(m_dec, &QAction::triggered, this, [this] { runCommand([this] { DecMasClick(); }); });
}

void TChild5::FormCreate()
{
    ui.LabelWait->hide();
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
    ui.ImgGraph1->ClearGraph();
    ui.ImgGraph1->canvas().setFontName(QStringLiteral("TimesNewRoman"));
    ui.ImgGraph1->canvas().setFontSize(6);
}

double TChild5::Runge(State4 &s, double &h, double t) const
{
    // The scope operator is needed: a plain Runge would find this member, which hides the free
    // function.
    return ::Runge(s, h, t, Eps, Deriv);
}

void TChild5::viewClick()
{
    if (!CommitActiveEdit())
        return;
    const double h = 0.1;
    if (!checkMass(M) || !checkStiffness(K) || !checkFrequency(om))
        return;
    // Computed before the graph is cleared, so an arithmetic fault here would leave the previous
    // picture standing.
    const double A = damperAmplitude(*this);
    bool completed;
    {
        // The enclosing block ends the label's life before the message box below can open.
        const BusyLabel busy(ui.LabelWait);
        ui.ImgGraph1->ClearGraph();
        if (NeedScale) {
            // With the defaults om = 1 and n = 12 this is about 75.4.
            TMax = periodsSpan(om, n);
            ui.ImgGraph1->SetWorld(timeWindow(TMax, A));
            NeedScale = false;
        }
        ui.ImgGraph1->DrawAxes();
        completed = integrate(h);
    }
    if (!completed)
        MessageDlg(this, Messages::TinyStep);
}

bool TChild5::integrate(double h)
{
    TImgGraph *graph = ui.ImgGraph1;
    State4 s{x0, xx0, y0, yy0};
    double t = 0;
    // A step is taken only if h still fits the axis, so the curves may stop short of TMax.
    for (int steps = 0; TMax - h >= t; ++steps) {
        if (steps == maxSteps)
            return false;
        const double xPrev = s[0];
        const double yPrev = s[2];
        // h is passed by reference and may come back changed, so time advances by the returned
        // length.
        const double used = Runge(s, h, t);
        graph->MoveToXY(t, xPrev);
        graph->LineToXY(clNavy, 2, t + used, s[0]);
        // The damper after the load, so its curve lies on top where they cross.
        graph->MoveToXY(t, yPrev);
        graph->LineToXY(clRed, 2, t + used, s[2]);
        t += used;
    }
    return true;
}

void TChild5::clearClick()
{
    ui.ImgGraph1->ClearGraph();
}

void TChild5::masClick()
{
    NeedScale = true;
    viewClick();
}

void TChild5::IncMasClick()
{
    // The new scale survives the display because viewClick rebuilds the window only while
    // NeedScale is true.
    ui.ImgGraph1->ScaleAxis('V', 2);
    viewClick();
}

void TChild5::DecMasClick()
{
    ui.ImgGraph1->ScaleAxis('V', 0.5);
    viewClick();
}
