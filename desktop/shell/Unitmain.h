#pragma once
// TFormMain: the main window. It holds nothing but its menu, which opens the
// five case windows and the About window and ends the program.

#include <QMainWindow>

#include "ui_Unitmain.h"

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget *parent = nullptr);

    void exitClick();
    void cascadClick();
    void aboutClick();
    void S1Click();
    void S2Click();
    void S3Click();
    void S4Click();
    void S5Click();

protected:
    // Closing the main window ends the program, whatever else is open.
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::TFormMain ui;
};
