#pragma once
// What a case window shows, as data: the drawing calls of its views since they
// were last cleared, in world coordinates, and the messages it gave.

#include "graphrecorder.h"
#include "worldwindow.h"

#include <QString>
#include <QStringList>

#include <vector>

struct ViewRecord {
    QString name;
    int width = 0;
    int height = 0;
    WorldWindow world;
    std::vector<GraphOp> ops;
};

// {"case": N, "messages": [...], "views": [{"name", "width", "height", "world",
// "ops": [["move", x, y], ["line", "#rrggbb", width, x, y], ...]}, ...]}, numbers
// with 17 significant digits so that they read back to the same double.
QByteArray plotJson(int caseNumber, const QStringList &messages, const std::vector<ViewRecord> &views);

// A header line, then one row "view,op,colour,width,x,y" per call.
QByteArray plotCsv(const std::vector<ViewRecord> &views);

// "#rrggbb", lowercase.
QString colourText(TColor c);
