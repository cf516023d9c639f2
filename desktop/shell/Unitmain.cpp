#include "Unitmain.h"

#include "Talvin.h"
#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "Unitbeg.h"
#include "windowplacement.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

// Shows a case window, or only brings it to the front when it is already shown;
// a minimised one is restored first, where it was.
void showCase(QWidget *window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent)
{
    ui.setupUi(this);
    placeWindow(this, property("outerGeometry").toRect(), menuBar()->sizeHint().height());
    connect(ui.exit, &QAction::triggered, this, &TFormMain::exitClick);
    connect(ui.cascad, &QAction::triggered, this, &TFormMain::cascadClick);
    connect(ui.about, &QAction::triggered, this, &TFormMain::aboutClick);
    connect(ui.S1, &QAction::triggered, this, &TFormMain::S1Click);
    connect(ui.S2, &QAction::triggered, this, &TFormMain::S2Click);
    connect(ui.S3, &QAction::triggered, this, &TFormMain::S3Click);
    connect(ui.S4, &QAction::triggered, this, &TFormMain::S4Click);
    connect(ui.S5, &QAction::triggered, this, &TFormMain::S5Click);
    // "Расскажи" has no entries and no command.
}

void TFormMain::exitClick()
{
    close();
}

void TFormMain::cascadClick()
{
    // Cascading arranges the children of a multi-document frame; this window
    // has none, so there is nothing to arrange.
}

void TFormMain::aboutClick()
{
    FormAbout->exec();
}

void TFormMain::S1Click() { showCase(Child1); }
void TFormMain::S2Click() { showCase(Child2); }
void TFormMain::S3Click() { showCase(Child3); }
void TFormMain::S4Click() { showCase(Child4); }
void TFormMain::S5Click() { showCase(Child5); }

void TFormMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    QApplication::quit();
}
