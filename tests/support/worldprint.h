#pragma once
// Pixel points and world windows in Qt Test tables and failure messages.

#include "worldwindow.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtTest/qtestcase.h>

Q_DECLARE_METATYPE(PixelPoint)
Q_DECLARE_METATYPE(WorldWindow)

namespace QTest {
template <> inline char *toString(const PixelPoint &p)
{
    return qstrdup(QByteArray("(" + QByteArray::number(qlonglong(p.x)) + ", " +
                              QByteArray::number(qlonglong(p.y)) + ")"));
}
template <> inline char *toString(const WorldWindow &w)
{
    return qstrdup(QString::asprintf("[%.17g, %.17g] x [%.17g, %.17g]", w.XMin, w.XMax, w.YMin, w.YMax)
                       .toUtf8());
}
} // namespace QTest
