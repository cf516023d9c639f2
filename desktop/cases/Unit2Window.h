#pragma once
// The face of TChild2 (the damped harmonic oscillator): its form and widgets in
// front of the engine's window, which holds the parameters and the commands.

#include "Unit2.h"
#include "caseform.h"

#include "ui_Unit2.h"

class Child2Window : public CaseForm {
    Q_OBJECT
public:
    explicit Child2Window(QWidget *parent = nullptr);

    TChild2 &logic() { return static_cast<TChild2 &>(engine()); }
    ImgGraphView *view1() const { return ui.ImgGraph1; }
    ImgGraphView *view2() const { return ui.ImgGraph2; }

private:
    Ui::TChild2 ui;
};
