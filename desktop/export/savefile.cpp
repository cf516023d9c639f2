#include "savefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>

#include <unistd.h>

namespace {

// Whether the user may replace an existing file: the system's answer, and
// for the superuser, whom it never refuses, a write bit of the file's mode at
// least, as the system asks an execute bit of it to run a file. A file made
// read-only stays unless its owner makes it writable again.
bool mayReplace(const QFileInfo &target)
{
    if (!target.isWritable())
        return false;
    const QFileDevice::Permissions writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return geteuid() != 0 || (target.permissions() & writeBits);
}

QFileDevice::Permissions modeOf(const QFileInfo &file)
{
    return file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

bool saveWhole(const QString &path, const QByteArray &data)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // Renaming a file over a device or a pipe would replace the node itself.
        QFile stream(path);
        return stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && stream.write(data) == data.size() &&
               stream.error() == QFileDevice::NoError;
    }
    if (target.exists() && !mayReplace(target))
        return false;
    // Unbuffered, so that a short write (a disk that fills up) is seen here:
    // through Qt's buffer it was lost and a truncated file was committed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(data) != data.size())
        return false;
    // The file it replaces keeps its mode: its owner's, group's and others'
    // bits alone. (Qt's own copy adds the user's rights to the owner's bits,
    // so that a file the superuser replaced became writable.)
    if (target.exists() && !file.setPermissions(modeOf(target)))
        return false;
    return file.commit();
}

QByteArray pngData(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") ? bytes : QByteArray();
}

bool savePng(const QString &path, const QImage &picture)
{
    const QByteArray bytes = pngData(picture);
    return !bytes.isEmpty() && saveWhole(path, bytes);
}

void failWritesToClosedPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}
