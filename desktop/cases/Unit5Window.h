#pragma once
// The face of TChild5 (the linear resonant dynamic damper): its form and widgets in
// front of the engine's window, which holds the parameters and the commands.

#include "Unit5.h"
#include "caseform.h"

#include "ui_Unit5.h"

class Child5Window : public CaseForm {
    Q_OBJECT
public:
    explicit Child5Window(QWidget *parent = nullptr);

    TChild5 &logic() { return static_cast<TChild5 &>(engine()); }
    ImgGraphView *view1() const { return ui.ImgGraph1; }

    QLabel *busyLabel() const { return ui.LabelWait; }
    QAction *incAction() const { return actionOf(Command::IncMas); }
    QAction *decAction() const { return actionOf(Command::DecMas); }

    void showBusy(bool shown) override;

private:
    Ui::TChild5 ui;
};
