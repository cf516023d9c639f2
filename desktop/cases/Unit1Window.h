#pragma once
// The face of TChild1 (the autonomous conservative oscillator): its form and widgets in
// front of the engine's window, which holds the parameters and the commands.

#include "Unit1.h"
#include "caseform.h"

#include "ui_Unit1.h"

class Child1Window : public CaseForm {
    Q_OBJECT
public:
    explicit Child1Window(QWidget *parent = nullptr);

    TChild1 &logic() { return static_cast<TChild1 &>(engine()); }
    ImgGraphView *view1() const { return ui.ImgGraph1; }
    ImgGraphView *view2() const { return ui.ImgGraph2; }

private:
    Ui::TChild1 ui;
};
