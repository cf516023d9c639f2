#pragma once
// Start-up: the seven windows of the program, each created once, hidden, in the
// order FormMain, FormAbout, Child1 ... Child5, and destroyed in reverse order
// when the message loop ends. FormMain is the main window.

#include <QString>
#include <vector>

class QWidget;
class TFormMain;
class TFormAbout;
class TChild1;
class TChild2;
class TChild3;
class TChild4;
class TChild5;

extern TFormMain *FormMain;
extern TFormAbout *FormAbout;
extern TChild1 *Child1;
extern TChild2 *Child2;
extern TChild3 *Child3;
extern TChild4 *Child4;
extern TChild5 *Child5;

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
