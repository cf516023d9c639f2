#pragma once
// The text of a measurement in docs/samples/, for the tests that read them.
// The test defines TALVIN_SOURCE_DIR.

#include <QFile>
#include <QString>

#include <string>

inline std::string sample(const QString &name)
{
    QFile file(QStringLiteral(TALVIN_SOURCE_DIR "/docs/samples/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no sample %s", qPrintable(name));
    return file.readAll().toStdString();
}
