#include "savefile.h"

#include <QSaveFile>

bool saveWhole(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && write(file) && file.commit();
}

bool saveWhole(const QString &path, const QByteArray &data)
{
    return saveWhole(path, [&data](QIODevice &file) { return file.write(data) == data.size(); });
}

bool savePng(const QString &path, const QImage &picture)
{
    return saveWhole(path, [&picture](QIODevice &file) { return picture.save(&file, "PNG"); });
}
