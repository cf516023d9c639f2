/*
 * Sets up the process for Qt without a screen, by way of a message filter and an environment
 * variable.
 */
#include "headless.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

const char *toolName = "";

void quietQt(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", toolName, text.toLocal8Bit().constData());
}

} // namespace

void prepareHeadless(const char *program)
{
    toolName = program;
    qInstallMessageHandler(quietQt);
    // Qt reads the variable when the application object is made; a value already set by the user
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
