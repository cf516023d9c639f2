#pragma once
// TFormAbout: the About window, shown modally and closed with its Ok button.

#include <QDialog>

#include "ui_Unitbeg.h"

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget *parent = nullptr);

private:
    Ui::TFormAbout ui;
};
