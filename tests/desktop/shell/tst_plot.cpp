// talvin-plot, run as the built executable.

#include "plotprocess.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

// A file that cannot be opened and text that is not a JSON object both come back as an empty
// object. A run that wrote nothing therefore shows up as failed comparisons in the calling test,
// not as a crash here.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Each drawing call is an array with its name first. A line is ["line", colour, width, x, y] and a
// move is ["move", x, y], so keeping only the lines lets callers read x at index 3 and y at index
// 4 without checking the kind.
QJsonArray linesOf(const QJsonObject &view)
{
    QJsonArray lines;
    for (const QJsonValue &op : view["ops"].toArray())
        if (op.toArray()[0] == "line")
            lines.append(op);
    return lines;
}

} // namespace

// The tests start the built program, let it write its outputs and then read those files back. A
// slot whose name ends in _data fills a table, and Qt Test calls the slot of the same name without
// the suffix once per row.
class TestPlot : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // All tests share this one directory, which is removed along with the test object. A name used
    // twice is overwritten, as runs.json is for every row of its table, so check the exit status
    // before trusting what a file holds.
    QString file(const QString &name) { return dir.filePath(name); }

private slots:
    void defaultsOfCase1()
    {
        const Result r = plot({"1", "--json", file("c1.json"), "--csv", file("c1.csv")});
        QCOMPARE(r.status, 0);
        QVERIFY(r.stderrLines.isEmpty());
        const QJsonObject json = readJson(file("c1.json"));
        QCOMPARE(json["case"].toInt(), 1);
        QVERIFY(json["messages"].toArray().isEmpty());
        const QJsonArray views = json["views"].toArray();
        QCOMPARE(views.size(), 2);
        QCOMPARE(views[0].toObject()["name"].toString(), QStringLiteral("ImgGraph1"));
        QCOMPARE(views[1].toObject()["name"].toString(), QStringLiteral("ImgGraph2"));
        QCOMPARE(views[0].toObject()["width"].toInt(), 210);
        const QJsonArray world = views[0].toObject()["world"].toArray();
        QCOMPARE(world[1].toDouble(), 6 * M_PI);
        QCOMPARE(world[2].toDouble(), -3.0);
        for (const QJsonValue &view : views) {
            const QJsonArray lines = linesOf(view.toObject());
            // The time axis ends at 6π ≈ 18.85 and the curve advances by 0.1, so 188 whole steps
            // fit: the last one ends near 18.8 and another would pass the edge.
            QCOMPARE(lines.size(), 188);
            double t = 0;
            for (const QJsonValue &line : lines) {
                QCOMPARE(line.toArray()[1].toString(), QStringLiteral("#000080"));
                QCOMPARE(line.toArray()[2].toInt(), 2);
                // Time is rebuilt by repeated addition and stepped before the comparison, because
                // a line op holds the end of its segment: the first line ends at 0.1, not at 0.
                t += 0.1;
                // Only the first view is compared with the running time. For the second view the
                // loop checks just the number of lines, their colour and their width.
                if (view == views[0])
                    QCOMPARE(line.toArray()[3].toDouble(), t); // read back to the same double
            }
        }
        QFile csv(file("c1.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QList<QByteArray> rows = csv.readAll().split('\n');
        // The columns first, then comments naming the case and the run, then
        // the calls, their colours without the "#" that starts a comment.
        QCOMPARE(rows[0], QByteArray("view,op,colour,width,x,y"));
        QVERIFY(rows[1].startsWith("# Тальвин, случай 1: "));
        QVERIFY(rows[2].startsWith("# построение 1, цвет #000080: M = 1, K = 1, x0 = 3, xx0 = 0, n = 3"));
        rows.removeFirst();
        // The column row has to go first, or this loop would stop at once on a row without "#".
        // After the final newline split() leaves an empty piece, which also ends the loop when no
        // calls follow the comments.
        while (rows[0].startsWith('#'))
            rows.removeFirst();
        // A move has no colour or width, so those two fields are empty but their commas stay. The
        // pen starts at time 0 and height 3, the x0 named in the comment row above.
        QCOMPARE(rows[0], QByteArray("ImgGraph1,move,,,0,3"));
        // 0.10000000000000001 is 0.1 written with 17 significant digits, enough for any double to
        // be read back unchanged.
        QVERIFY(rows[1].startsWith("ImgGraph1,line,000080,2,0.10000000000000001,"));
        // Each view contributes one move and 188 lines, 189 calls in all. Two views give 378 rows,
        // and the empty piece behind the final newline makes 379.
        QCOMPARE(rows.size(), 2 * 189 + 1); // the last line ends with a newline
    }

    void aBadTextIsAMessageNotAFailure()
    {
        const Result r = plot({"1", "M=abc", "K=4", "--json", file("bad.json")});
        // Text that is not a number leaves the exit status at 0. The complaint goes to standard
        // error and into "messages", and the remaining arguments still take effect.
        QCOMPARE(r.status, 0);
        QCOMPARE(r.stderrLines, QStringList{QStringLiteral("Неверный ввод параметров")});
        const QJsonObject json = readJson(file("bad.json"));
        QCOMPARE(json["messages"].toArray().size(), 1);
        // M kept its value, K took the new one, and the one display ran once.
        const QJsonArray world = json["views"].toArray()[0].toObject()["world"].toArray();
        // The axis spans n periods of 2π·sqrt(M/K). With n = 3, M still 1 and K = 4 that is 3 · 2π
        // · 0.5 = 3π, half of the default 6π, so this one number shows both that M was kept and
        // that K was taken.
        QCOMPARE(world[1].toDouble(), 3 * M_PI);
        // 3π ≈ 9.42 holds 94 steps of 0.1. A second display would have added its own lines to the
        // same view.
        QCOMPARE(linesOf(json["views"].toArray()[0].toObject()).size(), 94);
    }

    void commandsRunInOrder()
    {
        const Result r = plot({"3", "n=1", "view", "n=5", "view", "clear", "F=0", "mas", "--json",
                               file("order.json")});
        // A fault while drawing is reported like a bad text: the run still ends with status 0 and
        // the JSON is still written, with the same message that went to standard error.
        QCOMPARE(r.status, 0);
        // F = 0: the response window has no height, which faults at its axes.
        QCOMPARE(r.stderrLines.size(), 1);
        QVERIFY(r.stderrLines[0].startsWith(QStringLiteral("Деление на ноль")));
        const QJsonObject json = readJson(file("order.json"));
        QCOMPARE(json["messages"].toArray()[0].toString(), r.stderrLines[0]);
    }

    void case5Scales()
    {
        const Result r = plot({"5", "view", "inc", "--json", file("c5.json"), "--png", file("c5.png")});
        QCOMPARE(r.status, 0);
        const QJsonObject view = readJson(file("c5.json"))["views"].toArray()[0].toObject();
        QCOMPARE(view["world"].toArray()[3].toDouble(), 15.0);
        QCOMPARE(readJson(file("c5.json"))["views"].toArray().size(), 1);
        QVERIFY(linesOf(view).size() > 100);
        const QImage png(file("c5.png"));
        QCOMPARE(png.width(), 531);
        QVERIFY(png.height() > 390);
    }

    void picture()
    {
        QCOMPARE(plot({"2", "--png", file("c2.png")}).status, 0);
        const QImage png(file("c2.png"));
        // A file that is missing or cannot be decoded loads as a null image, so this check
        // separates that failure from a picture of the wrong size.
        QVERIFY(!png.isNull());
        QCOMPARE(png.width(), 541 - 8);
        QVERIFY(png.height() > 380);
        // The navy curve is on it.
        int navy = 0;
        // The mask drops the alpha byte: an opaque navy pixel is 0xFF000080 and compares as
        // 0x000080. Pixels blended with the background at the curve's edge have other values and
        // do not count, which is why the test asks for a minimum and not an exact number.
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                navy += (png.pixel(x, y) & 0xFFFFFF) == 0x000080 ? 1 : 0;
        QVERIFY(navy > 500);
    }

    // Every run with its parameters, its measurements and their theory.
    void runsAreInTheJson_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("runs");
        // With no command after the case number the program still displays once, so one run is
        // expected. In the next row each "view" adds a run of its own, the second with b = 0.3.
        QTest::addRow("case 1") << QStringList{"1"} << QStringList{"T", "A"} << 1;
        QTest::addRow("case 2, two runs") << QStringList{"2", "view", "b=0.3", "view"}
                                          << QStringList{"T1", "delta", "A"} << 2;
        QTest::addRow("case 3") << QStringList{"3"} << QStringList{"B"} << 1;
        QTest::addRow("case 4") << QStringList{"4"} << QStringList{"B", "omega_peak", "peak"} << 1;
        QTest::addRow("case 5") << QStringList{"5"} << QStringList{"X", "Y"} << 1;
        // After "clear" the list of runs is empty, so the loop over the runs is not entered and
        // the size comparison is what this row tests.
        QTest::addRow("cleared") << QStringList{"1", "view", "clear"} << QStringList{} << 0;
    }
    void runsAreInTheJson()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, keys);
        QFETCH(int, runs);
        QCOMPARE(plot(arguments + QStringList{"--json", file("runs.json")}).status, 0);
        const QJsonArray all = readJson(file("runs.json"))["runs"].toArray();
        QCOMPARE(all.size(), runs);
        // The expected colours are looked up by the run's position, and the table has at most two
        // runs in a row. A row with three runs needs a third colour here, or the lookup goes past
        // the end of the list.
        const QStringList colours{"#000080", "#808000"};
        // QJsonObject::keys() returns its keys sorted, so the expected names must be sorted too:
        // T1, delta, A becomes A, T1, delta. Comparing whole lists also catches a key that should
        // not be there.
        QStringList sortedKeys = keys;
        sortedKeys.sort();
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QJsonObject run = all[i].toObject();
            QCOMPARE(run["colour"].toString(), colours[i]);
            QCOMPARE(run["measured"].toObject().keys(), sortedKeys);
            QCOMPARE(run["theory"].toObject().keys(), sortedKeys);
            for (const QString &key : keys) {
                // A key may be present and still hold null or text. isDouble() accepts numbers
                // only, so every quantity must have both a theoretical and a measured value.
                QVERIFY(run["theory"][key].isDouble());
                QVERIFY(run["measured"][key].isDouble());
            }
            // This relies on no row of the table setting M: the default mass is 1.6 in case 5 and
            // 1 in the other cases.
            QCOMPARE(run["parameters"]["M"].toDouble(), arguments[0] == "5" ? 1.6 : 1.0);
        }
        if (arguments[0] == "5")
            QCOMPARE(all[0]["tuned"].toBool(false), true);
    }

    // The CSV reads back to the points of the JSON, call for call.
    void theCsvHoldsTheJsonsPoints_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("case 1, two colours") << QStringList{"1", "view", "view"};
        QTest::addRow("case 3") << QStringList{"3"};
        QTest::addRow("case 5") << QStringList{"5"};
    }
    void theCsvHoldsTheJsonsPoints()
    {
        QFETCH(QStringList, arguments);
        // Both files come from a single run, so a difference between them can only lie in how the
        // two formats were written.
        QCOMPARE(plot(arguments + QStringList{"--json", file("p.json"), "--csv", file("p.csv")}).status, 0);
        QStringList fromJson;
        for (const QJsonValue &view : readJson(file("p.json"))["views"].toArray())
            for (const QJsonValue &value : view["ops"].toArray()) {
                const QJsonArray op = value.toArray();
                const bool line = op[0] == "line";
                // The four-argument arg() fills %1 to %4 in one pass, and the two calls after it
                // take the lowest marker left, x into %5 and y into %6. Both sides are formatted
                // again with 17 digits, so the comparison is between the doubles and not between
                // the spellings in the two files.
                fromJson << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                .arg(view["name"].toString(), op[0].toString(),
                                     line ? op[1].toString().mid(1) : QString(),
                                     line ? QString::number(op[2].toInt()) : QString())
                                .arg(op[line ? 3 : 1].toDouble(), 0, 'g', 17)
                                .arg(op[line ? 4 : 2].toDouble(), 0, 'g', 17);
            }
        QFile csv(file("p.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QStringList fromCsv;
        const QStringList rows = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.value(0), QStringLiteral("view,op,colour,width,x,y"));
        for (const QString &row : rows.mid(1)) {
            if (row.startsWith('#'))
                continue;
            // Empty fields are kept here, unlike in the split into rows, so a move still has six
            // fields with its colour and width blank, as on the JSON side.
            const QStringList f = row.split(',');
            QCOMPARE(f.size(), 6);
            fromCsv << QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(f[0], f[1], f[2], f[3])
                           .arg(f[4].toDouble(), 0, 'g', 17)
                           .arg(f[5].toDouble(), 0, 'g', 17);
        }
        // Without this check two empty lists would compare equal and the test would pass on a run
        // that drew nothing.
        QVERIFY(fromJson.size() > 100);
        QCOMPARE(fromCsv, fromJson);
    }

    // numpy, honouring "#" comments, reads the CSV's names and one row per
    // drawing call.
    void numpyReadsTheCsv_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("case 1, three colours") << QStringList{"1", "view", "view", "view"};
        QTest::addRow("case 5") << QStringList{"5"};
    }
    void numpyReadsTheCsv()
    {
        QFETCH(QStringList, arguments);
        // numpy's names=True takes the column names from the first line of the file, even if that
        // line is a comment. The column row must therefore stay above the "#" rows, or the names
        // would come from a comment.
        QCOMPARE(plot(arguments + QStringList{"--json", file("n.json"), "--csv", file("n.csv")}).status, 0);
        QStringList calls;
        for (const QJsonValue &view : readJson(file("n.json"))["views"].toArray())
            for (const QJsonValue &op : view["ops"].toArray())
                calls << view["name"].toString() + ' ' + op.toArray()[0].toString() + ' ' +
                             (op.toArray()[0] == "line" ? op.toArray()[1].toString().mid(1) : QString());
        // As the README loads it. Debian's python3, which has its numpy, before
        // any other on the path.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStandardPaths::findExecutable(QStringLiteral("python3"));
        QProcess numpy;
        // The string widths fit the values exactly: 9 characters for ImgGraph1, 4 for line or
        // move, 6 for the colour without "#". numpy cuts longer text short, so a longer view name
        // needs a wider field here.
        numpy.start(python, {QStringLiteral("-c"), QStringLiteral(
            "import sys, numpy\n"
            "a = numpy.genfromtxt(sys.argv[1], delimiter=',', comments='#', names=True,\n"
            "                     dtype=('U9', 'U4', 'U6', 'f8', 'f8', 'f8'), encoding='utf-8')\n"
            "print(','.join(a.dtype.names))\n"
            "for r in a: print(r['view'], r['op'], r['colour'])\n"), file("n.csv")});
        // If Python is not installed the process does not start and this fails, so the test needs
        // python3 with numpy and does not skip itself. The limit is one minute instead of Qt's
        // default of 30 seconds.
        QVERIFY(numpy.waitForFinished(60000));
        QVERIFY2(numpy.exitCode() == 0, numpy.readAllStandardError().constData());
        QStringList rows = QString::fromUtf8(numpy.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.takeFirst(), QStringLiteral("view,op,colour,width,x,y"));
        QVERIFY(calls.size() > 100);
        QCOMPARE(rows.size(), calls.size());
        for (QString &row : rows)
            row = row.trimmed();
        // A move has no colour, so its text ends in a space after "move". Trimming both lists
        // keeps that space from deciding the comparison.
        for (QString &call : calls)
            call = call.trimmed();
        QCOMPARE(rows, calls);
    }

    void figureAndReport()
    {
        const Result r = plot({"4", "b=0.3", "view", "b=0.6", "view", "--svg", file("c4.svg"), "--report",
                               file("c4.pdf")});
        QCOMPARE(r.status, 0);
        QFile svg(file("c4.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray figure = svg.readAll();
        // Both views; on the response, one curve per run.
        QVERIFY(figure.contains("id=\"ImgGraph1\"") && figure.contains("id=\"ImgGraph2\""));
        QCOMPARE(figure.count("<polyline"), 3 + 2);
        QProcess text;
        // The "-" makes pdftotext write to standard output. The tool has to be on the path,
        // otherwise waitForFinished() returns false and the test fails.
        text.start(QStringLiteral("pdftotext"), {file("c4.pdf"), QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString report = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(report.contains(QStringLiteral("Периодически возмущаемый затухающий осциллятор")));
        QVERIFY(report.contains(QStringLiteral("b = 0.6")));
        QVERIFY(report.contains(QStringLiteral("Резонансная частота")));
    }

    void badCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("nothing") << QStringList{};
        QTest::addRow("unknown case") << QStringList{"6"};
        QTest::addRow("unknown name") << QStringList{"1", "q=1"};
        // b is a parameter of cases 2 and 4, as other tests here use it, but case 1 has none.
        // Names are checked against the chosen case, not against one common list.
        QTest::addRow("a name the case lacks") << QStringList{"1", "b=0.5"};
        QTest::addRow("names are case-sensitive") << QStringList{"1", "m=0.5"};
        QTest::addRow("unknown command") << QStringList{"2", "draw"};
        QTest::addRow("inc outside case 5") << QStringList{"4", "inc"};
        QTest::addRow("an option without its file") << QStringList{"1", "--csv"};
        QTest::addRow("an option joined to its file") << QStringList{"1", "--json=x.json"};
        QTest::addRow("an unknown option") << QStringList{"1", "--jsn", "x.json"};
        QTest::addRow("one file for two outputs") << QStringList{"1", "--json", "f", "--csv", "f"};
        // "f" and "./f" are different strings for the same file, so comparing the arguments as
        // text would miss this clash.
        QTest::addRow("one file by two names") << QStringList{"1", "--json", "f", "--csv", "./f"};
        QTest::addRow("standard output twice") << QStringList{"1", "--json", "-", "--csv", "-"};
        QTest::addRow("one option twice") << QStringList{"1", "--svg", "a.svg", "--svg", "b.svg"};
        QTest::addRow("a picture named as another format") << QStringList{"1", "--png", "p.jpg"};
        QTest::addRow("views named as a figure") << QStringList{"1", "--views-png", "v.svg"};
        QTest::addRow("a figure without its extension") << QStringList{"1", "--svg", "figure"};
        QTest::addRow("a report named as a picture") << QStringList{"1", "--report", "r.png"};
        QTest::addRow("a frame without its time") << QStringList{"1", "--frame"};
        QTest::addRow("a frame at no time") << QStringList{"1", "--frame", "soon", "--json", file("x.json")};
        QTest::addRow("a frame before 0") << QStringList{"1", "--frame", "-1", "--json", file("x.json")};
        // 1e999 is beyond the largest double, about 1.8e308, so it has no finite value even though
        // it is spelled like a number.
        QTest::addRow("a frame at infinity") << QStringList{"1", "--frame", "1e999", "--json", file("x.json")};
        QTest::addRow("two frames") << QStringList{"1", "--frame", "1", "--frame", "2"};
    }

    // "--frame T": the last run at T, its state the drawn point at a drawn
    // time, and the picture of the setup; with --png the motion window too.
    void aFrameOfTheLastRun()
    {
        QCOMPARE(plot({"2", "--json", file("c2.json"), "--png", file("c2.png")}).status, 0);
        const QJsonArray lines = linesOf(readJson(file("c2.json"))["views"].toArray()[0].toObject());
        QVERIFY(lines.size() > 100);
        // Any drawn line would do as the reference; the size check above makes index 77 valid. Its
        // x is the time asked of the second run and its y is the displacement that run must
        // report.
        const QJsonArray drawn = lines[77].toArray();
        const double t = drawn[3].toDouble();
        // 17 significant digits carry the double through the command line unchanged. With fewer,
        // the frame would be taken at a slightly different time and its state would no longer
        // match the drawn point.
        const QString T = QString::number(t, 'g', 17);
        const Result r = plot({"2", "--frame", T, "--json", file("f2.json"), "--png", file("f2.png")});
        QCOMPARE(r.status, 0);
        const QJsonObject json = readJson(file("f2.json"));
        QVERIFY(json.contains("runs")); // the rest as it was
        const QJsonObject frame = json["frame"].toObject();
        QCOMPARE(frame["t"].toDouble(), t);
        QCOMPARE(frame["state"].toObject()["x"].toDouble(), drawn[4].toDouble());
        QVERIFY(!frame["state"].toObject().contains("y"));
        QStringList roles;
        for (const QJsonValue &p : frame["scene"].toArray()) {
            const QJsonObject o = p.toObject();
            roles << o["role"].toString();
            QVERIFY(QStringList({"line", "polyline", "rect", "polygon", "text"}).contains(o["kind"].toString()));
            QVERIFY(!o["points"].toArray().isEmpty());
        }
        // Case 2 has a damper but no driving force, so the scene must show the first and leave out
        // the second. The failing role is passed as the message because the check sits in a loop.
        for (const char *role : {"support", "spring", "damper", "load", "scale"})
            QVERIFY2(roles.contains(role), role);
        QVERIFY(!roles.contains("force"));
        // The picture from the first run, made with the same case and without a frame, is the
        // baseline. The motion window must make the new one more than 200 pixels wider.
        QVERIFY(QImage(file("f2.png")).width() > QImage(file("c2.png")).width() + 200);

        // Case 5: both masses; a time past the end is held at the end.
        QCOMPARE(plot({"5", "--frame", "1000", "--json", file("f5.json")}).status, 0);
        const QJsonObject f5 = readJson(file("f5.json"))["frame"].toObject();
        QVERIFY(f5["state"].toObject().contains("w"));
        QVERIFY(f5["t"].toDouble() < 100);
        // Nothing drawn: no run to show.
        QCOMPARE(plot({"1", "clear", "--frame", "1", "--json", file("none.json")}).status, 0);
        QVERIFY(readJson(file("none.json"))["frame"].isNull());
        // Without the option there is no frame at all.
        QVERIFY(!readJson(file("c2.json")).contains("frame"));
    }
    void badCommandLines()
    {
        QFETCH(QStringList, arguments);
        // These rows start the program directly in a fresh directory instead of going through
        // plot(). Relative names such as "f" or "a.svg" would be created there, so the listing at
        // the end shows whether anything was written.
        QTemporaryDir here;
        QProcess process;
        process.setWorkingDirectory(here.path());
        process.start(QStringLiteral(TALVIN_PLOT), arguments);
        QVERIFY(process.waitForFinished(60000));
        const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith("talvin-plot: "));
        QVERIFY(lines[0].contains("usage: talvin-plot CASE"));
        // Refused before anything is written.
        QCOMPARE(QDir(here.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void anOptionJoinedToItsFileSaysHowToWriteIt()
    {
        const Result r = plot({"1", "--json=x.json"});
        QCOMPARE(r.status, 2);
        // value(0) gives an empty string when nothing was printed, so the check fails with a
        // message instead of reading past the end of the list.
        QVERIFY2(r.stderrLines.value(0).contains("options take their file as the next argument"),
                 qPrintable(r.stderrLines.value(0)));
    }

    void helpPrintsTheUsage()
    {
        // Help that was asked for goes to standard output with status 0, whereas the usage shown
        // after a mistake goes to standard error with status 2.
        const Result r = plot({"--help"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.stderrLines.isEmpty());
        QVERIFY(r.out.startsWith("usage: talvin-plot CASE"));
    }
};

// The guiless main creates only a QCoreApplication, which is enough for loading images and
// starting processes. The .moc include below is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_GUILESS_MAIN(TestPlot)
#include "tst_plot.moc"
