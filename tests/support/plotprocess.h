#pragma once
// talvin-plot run as the built executable, its status and both its outputs.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

struct Result {
    int status;
    QStringList stderrLines;
    QByteArray out;
};

// 'fileSizeLimit' > 0: the companion runs as on a nearly full disk, every
// write past that many bytes of a file failing (as "ulimit -f" does, with
// SIGXFSZ ignored so that the write returns its error).
inline Result plot(const QStringList &arguments, rlim_t fileSizeLimit = 0)
{
    QProcess process;
    if (fileSizeLimit > 0)
        process.setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    process.start(QStringLiteral(TALVIN_PLOT), arguments);
    if (!process.waitForFinished(60000))
        qFatal("talvin-plot did not finish");
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    return {process.exitCode(), err.split('\n', Qt::SkipEmptyParts), process.readAllStandardOutput()};
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}
