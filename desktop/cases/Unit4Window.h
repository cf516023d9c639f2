#pragma once
// The face of TChild4 (the periodically forced damped oscillator): its form and widgets in
// front of the engine's window, which holds the parameters and the commands.

#include "Unit4.h"
#include "caseform.h"

#include "ui_Unit4.h"

class Child4Window : public CaseForm {
    Q_OBJECT
public:
    explicit Child4Window(QWidget *parent = nullptr);

    TChild4 &logic() { return static_cast<TChild4 &>(engine()); }
    ImgGraphView *view1() const { return ui.ImgGraph1; }
    ImgGraphView *view2() const { return ui.ImgGraph2; }

private:
    Ui::TChild4 ui;
};
