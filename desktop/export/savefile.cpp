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
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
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
