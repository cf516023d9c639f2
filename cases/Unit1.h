#pragma once
// TChild1: the autonomous conservative linear oscillator M*x'' + K*x = 0.
// x(t) on the left view, the phase portrait (velocity against position) on the
// right, over n periods of the free oscillation.

#include "colorcasewindow.h"

#include "ui_Unit1.h"

class TChild1 : public ColorCaseWindow {
    Q_OBJECT
public:
    explicit TChild1(QWidget *parent = nullptr);

    void viewClick() override;

    double M = 0;
    double K = 0;
    double x0 = 0;
    double xx0 = 0;
    double n = 0;
    double TMax = 0; // end of the time axis, set by a rescaling display

private:
    void FormCreate();

    Ui::TChild1 ui;
};
