#pragma once
// The face of TChild3 (the periodically forced conservative oscillator): its form and widgets in
// front of the engine's window, which holds the parameters and the commands.

#include "Unit3.h"
#include "caseform.h"

#include "ui_Unit3.h"

class Child3Window : public CaseForm {
    Q_OBJECT
public:
    explicit Child3Window(QWidget *parent = nullptr);

    TChild3 &logic() { return static_cast<TChild3 &>(engine()); }
    ImgGraphView *view1() const { return ui.ImgGraph1; }
    ImgGraphView *view2() const { return ui.ImgGraph2; }

private:
    Ui::TChild3 ui;
};
