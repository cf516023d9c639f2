// talvin-plot: a case window without a screen, for figures and data.

#include "Talvin.h"
#include "plotrun.h"

#include <QApplication>

#include <cstdio>

namespace {

// Standard error carries the window's messages and nothing else: Qt's own notes
// about its environment are left out.
void quietQt(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "talvin-plot: %s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietQt);
    // Off screen unless told otherwise: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitApplication();
    return runPlot(QApplication::arguments().mid(1));
}
