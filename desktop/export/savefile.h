#pragma once
// Files written whole or not at all: written aside and renamed into place, so
// a save that fails leaves no half file behind.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QIODevice;

// False when the file cannot be written; 'write' fills the device.
bool saveWhole(const QString &path, const std::function<bool(QIODevice &)> &write);
bool saveWhole(const QString &path, const QByteArray &data);
bool savePng(const QString &path, const QImage &picture);
