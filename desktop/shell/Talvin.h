#pragma once
// Start-up: the seven windows of the program, each created once, hidden, in the
// order FormMain, FormAbout, Child1 ... Child5, and destroyed in reverse order
// when the message loop ends. FormMain is the main window.

#include <QString>
#include <vector>

class QWidget;
class TFormMain;
class TFormAbout;
class Child1Window;
class Child2Window;
class Child3Window;
class Child4Window;
class Child5Window;

extern TFormMain *FormMain;
extern TFormAbout *FormAbout;
extern Child1Window *Child1;
extern Child2Window *Child2;
extern Child3Window *Child3;
extern Child4Window *Child4;
extern Child5Window *Child5;

// The application's title: the caption of its default error box.
inline const QString ApplicationTitle = QStringLiteral("Тальвин");

// Sets the application's title and icon; the application object must exist.
void InitApplication();

void CreateWindows();
void DestroyWindows();

// The windows in the order they were created.
const std::vector<QWidget *> &CreatedWindows();

// The whole program: start-up, the message loop, the end.
int RunTalvin(int argc, char *argv[]);
