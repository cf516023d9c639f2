// talvin-plot: a case window without a screen, for figures and data.

#include "Talvin.h"
#include "headless.h"
#include "plotrun.h"
#include "savefile.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareHeadless("talvin-plot");
    failWritesToClosedPipes();
    QApplication app(argc, argv);
    InitApplication();
    return runPlot(QApplication::arguments().mid(1));
}
