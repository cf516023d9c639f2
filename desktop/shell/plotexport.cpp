/*
 * Turns recorded drawing calls into JSON or CSV text, assembled by hand in one pass over the
 * views. Both formats keep the calls in recorded order and share the same number and colour
 * formatting, so a value reads the same in either.
 */
#include "plotexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// 0.1 comes out as 0.10000000000000001; the decimal point does not depend on the locale.
QByteArray number(double v)
{
    return QByteArray::number(v, 'g', 17);
}

QByteArray jsonString(const QString &s)
{
    // QJsonDocument escapes quotes, backslashes and control characters.
    const QByteArray array = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    // The string was wrapped in an array, and this strips the brackets: ["ab"] is 6 bytes, of
    // which the middle 4 are kept, quotes included.
    return array.mid(1, array.size() - 2);
}

} // namespace

QString colourText(TColor c)
{
    // Each channel is padded to two digits, so 5 becomes 05 and the text is always 7 characters
    // long.
    return QString::asprintf("#%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
}

QByteArray plotJson(int caseNumber, const QStringList &messages, const std::vector<ViewRecord> &views)
{
    QByteArray out = "{\"case\": " + QByteArray::number(caseNumber) + ", \"messages\": [";
    // The separator goes before each item except the first, which leaves no trailing comma; an
    // empty list gives []. Views and calls below follow the same pattern.
    for (int i = 0; i < messages.size(); ++i)
        out += (i ? ", " : "") + jsonString(messages[i]);
    out += "], \"views\": [";
    for (size_t v = 0; v < views.size(); ++v) {
        const ViewRecord &view = views[v];
        out += (v ? ", " : "");
        out += "{\"name\": " + jsonString(view.name) + ", \"width\": " + QByteArray::number(view.width) +
               ", \"height\": " + QByteArray::number(view.height) + ", \"world\": [" +
               number(view.world.XMin) + ", " + number(view.world.XMax) + ", " + number(view.world.YMin) +
               ", " + number(view.world.YMax) + "], \"ops\": [";
        for (size_t i = 0; i < view.ops.size(); ++i) {
            const GraphOp &op = view.ops[i];
            out += (i ? ", " : "");
            // Only a move is singled out; any other kind is written as a line, with its colour and
            // width.
            if (op.kind == GraphOp::Move)
                out += "[\"move\", " + number(op.x) + ", " + number(op.y) + "]";
            else
                out += "[\"line\", \"" + colourText(op.color).toLatin1() + "\", " +
                       QByteArray::number(op.width) + ", " + number(op.x) + ", " + number(op.y) + "]";
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

QByteArray plotCsv(const std::vector<ViewRecord> &views)
{
    // With no views or no calls the result is this header alone.
    QByteArray out = "view,op,colour,width,x,y\n";
    for (const ViewRecord &view : views) {
        const QByteArray name = view.name.toUtf8();
        for (const GraphOp &op : view.ops) {
            // A move has no colour or width, and its two empty fields keep the row at six columns:
            // name,move,,,x,y.
            if (op.kind == GraphOp::Move)
                out += name + ",move,,," + number(op.x) + "," + number(op.y) + "\n";
            else
                out += name + ",line," + colourText(op.color).toLatin1() + "," +
                       QByteArray::number(op.width) + "," + number(op.x) + "," + number(op.y) + "\n";
        }
    }
    return out;
}
