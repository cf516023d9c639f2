#include "savefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool saveWhole(const QString &path, const QByteArray &data)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // Renaming a file over a device or a pipe would replace the node itself.
        QFile stream(path);
        return stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && stream.write(data) == data.size() &&
               stream.error() == QFileDevice::NoError;
    }
    // Unbuffered, so that a short write (a disk that fills up) is seen here:
    // through Qt's buffer it was lost and a truncated file was committed.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(data) == data.size() &&
           file.commit();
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
