// The program's start-up and memory, for ../bench.sh to time and measure:
//   shown  start up as the program does and end once the main window is shown;
//   all    then open the five case windows and display each once;
//   soak   ten thousand displays in a row in the case 1 window.
// "all" and "soak" print the resident memory (VmRSS, kB) at their checkpoints.

#include "Talvin.h"
#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "Unitmain.h"
#include "countingsink.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

long residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void displayAll()
{
    const std::vector<CaseForm *> cases{Child1, Child2, Child3, Child4, Child5};
    for (const char *entry : {"S1", "S2", "S3", "S4", "S5"})
        FormMain->findChild<QAction *>(entry)->trigger();
    QCoreApplication::processEvents();
    for (CaseForm *w : cases)
        w->viewAction()->trigger();
    QCoreApplication::processEvents();
    std::printf("rss_all_windows_kb %ld\n", residentKb());
}

void soak()
{
    Child1->show();
    for (int i = 1; i <= 10000; ++i) {
        Child1->viewAction()->trigger();
        if (i % 50 == 0)
            QCoreApplication::processEvents();
        if (i == 100 || i == 1000 || i == 10000)
            std::printf("rss_after_%d_displays_kb %ld\n", i, residentKb());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("shown");
    QApplication app(argc, argv);
    InitApplication();
    CountingSink messages;
    setMessageSink(&messages);
    CreateWindows();
    FormMain->show();
    QTimer::singleShot(0, [&] {
        if (mode == "all")
            displayAll();
        else if (mode == "soak")
            soak();
        QCoreApplication::quit();
    });
    const int status = app.exec();
    DestroyWindows();
    return status;
}
