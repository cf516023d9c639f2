#pragma once
// TChild5: the load with a linear resonant dynamic damper, integrated step by
// step with the adaptive Kutta–Merson method; x(t) of the load in navy and y(t)
// of the damper in red on one view, erased at every display.

#include "casewindow.h"
#include "dampermodel.h"

#include "ui_Unit5.h"

class TImgGraph;

class TChild5 : public CaseWindow, public DamperParameters {
    Q_OBJECT
public:
    explicit TChild5(QWidget *parent = nullptr);

    void viewClick() override;
    void clearClick() override; // "Очистить": the view only
    void masClick() override;
    void IncMasClick();
    void DecMasClick();

    // One integration step with this window's tolerance and equations.
    double Runge(State4 &s, double &h, double t) const;

    TImgGraph *graph1() const { return ui.ImgGraph1; }
    QLabel *busyLabel() const { return ui.LabelWait; }
    QAction *incAction() const { return m_inc; }
    QAction *decAction() const { return m_dec; }

    // M, K, b, F, om, m, k come with DamperParameters.
    double x0 = 0;
    double xx0 = 0;
    double n = 0;
    double y0 = 0;
    double yy0 = 0;
    double TMax = 0;  // end of the time axis, set by a rescaling display
    double Eps = 0;   // local error tolerance of the integrator
    RightHandSides Deriv;

    // A display stops after this many steps, so that no input can freeze it.
    int maxSteps = 1000000;

private:
    void FormCreate();
    void buildScaleMenu();
    // Steps from the initial state up to TMax, drawing both positions; false
    // when the step budget ran out first.
    bool integrate(double h);

    Ui::TChild5 ui;
    QAction *m_inc = nullptr;
    QAction *m_dec = nullptr;
};
