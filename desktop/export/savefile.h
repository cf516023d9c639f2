#pragma once
// Files written whole or not at all: written aside and renamed into place, so
// a save that fails leaves the old file as it was and no half file behind.
// A device or a pipe is written into directly, never replaced by a file.
// A file replaced keeps its mode; one the user may not write is refused.

#include <QByteArray>
#include <QImage>
#include <QString>

// False when the file cannot be written, to the last byte and its commit.
bool saveWhole(const QString &path, const QByteArray &data);
bool savePng(const QString &path, const QImage &picture);

// The picture as a PNG file's bytes; empty when it cannot be encoded.
QByteArray pngData(const QImage &picture);

// A pipe whose reader has gone makes a write fail, as a full disk does,
// instead of ending the program with SIGPIPE. For the whole process: called
// once at start-up by every program that writes files.
void failWritesToClosedPipes();
