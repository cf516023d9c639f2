// talvin-plot, run as the built executable.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// What a run of the tool leaves besides its files: the exit code and the non-empty lines of
// standard error.
struct Result {
    int status;
    QStringList stderrLines;
};

// Runs the executable whose path the build passes in as TALVIN_PLOT and waits up to a minute. A
// hang ends the whole test program through qFatal, because the checking macros return without a
// value and so cannot be used in a function that returns one.
Result plot(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TALVIN_PLOT), arguments);
    if (!process.waitForFinished(60000))
        qFatal("talvin-plot did not finish");
    // Decoded by the locale, as the tool's messages are in Russian and not plain ASCII.
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // Empty parts are skipped, so the newline after the last message does not count as a line: one
    // message gives a list of size 1.
    return {process.exitCode(), err.split('\n', Qt::SkipEmptyParts)};
}

// A file that cannot be opened or parsed gives an empty object. Lookups in it yield undefined
// values, so the comparisons that follow fail without a crash.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Keeps the drawn segments of a view and drops its moves. A line is ["line", colour, width, x, y],
// with the end point at 3 and 4; a move is ["move", x, y], with the point at 1 and 2.
QJsonArray linesOf(const QJsonObject &view)
{
    QJsonArray lines;
    for (const QJsonValue &op : view["ops"].toArray())
        if (op.toArray()[0] == "line")
            lines.append(op);
    return lines;
}

} // namespace

class TestPlot : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString file(const QString &name) { return dir.filePath(name); }

private slots:
    void defaultsOfCase1()
    {
        // No command is given, yet a curve is expected: with the case alone the tool displays once
        // with the default parameters.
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
        // The world is left, right, bottom, top. With M = K = 1 a period is 2π, and n = 3 periods
        // end at 6π.
        QCOMPARE(world[1].toDouble(), 6 * M_PI);
        QCOMPARE(world[2].toDouble(), -3.0);
        for (const QJsonValue &view : views) {
            const QJsonArray lines = linesOf(view.toObject());
            // 6π ≈ 18.85 holds 188 whole steps of 0.1; the move to the start is not among the
            // lines.
            QCOMPARE(lines.size(), 188);
            double t = 0;
            for (const QJsonValue &line : lines) {
                QCOMPARE(line.toArray()[1].toString(), QStringLiteral("#000080"));
                QCOMPARE(line.toArray()[2].toInt(), 2);
                // Added before the comparison, because a line holds its end point: the first one
                // ends at 0.1 and the last at 18.8.
                t += 0.1;
                // The horizontal coordinate is compared with the time for the first view only; for
                // the second view just the count, colour and width are checked.
                if (view == views[0])
                    QCOMPARE(line.toArray()[3].toDouble(), t); // read back to the same double
            }
        }
        QFile csv(file("c1.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QList<QByteArray> rows = csv.readAll().split('\n');
        // The heading names the case and the run, then the columns follow.
        QVERIFY(rows[0].startsWith("# Тальвин, случай 1: "));
        QVERIFY(rows[1].startsWith("# построение 1, цвет #000080: M = 1, K = 1, x0 = 3, xx0 = 0, n = 3"));
        // The comment lines at the top are dropped however many there are, so that the heading
        // becomes row 0.
        while (rows[0].startsWith('#'))
            rows.removeFirst();
        QCOMPARE(rows[0], QByteArray("view,op,colour,width,x,y"));
        // A move has no colour and no width; its two columns stay empty, so the coordinates keep
        // their places.
        QCOMPARE(rows[1], QByteArray("ImgGraph1,move,,,0,3"));
        QVERIFY(rows[2].startsWith("ImgGraph1,line,#000080,2,0.10000000000000001,"));
        // The heading, then one move and 188 lines for each of the two views, then the empty piece
        // after the last newline: 1 + 378 + 1 = 380.
        QCOMPARE(rows.size(), 1 + 2 * 189 + 1); // the last line ends with a newline
    }

    void aBadTextIsAMessageNotAFailure()
    {
        const Result r = plot({"1", "M=abc", "K=4", "--json", file("bad.json")});
        // A text that is no number is reported as the window would report it, and the exit code
        // stays 0. Code 2 is kept for a wrong command line.
        QCOMPARE(r.status, 0);
        QCOMPARE(r.stderrLines, QStringList{QStringLiteral("Неверный ввод параметров")});
        const QJsonObject json = readJson(file("bad.json"));
        QCOMPARE(json["messages"].toArray().size(), 1);
        // M kept its value, K took the new one, and the one display ran once.
        const QJsonArray world = json["views"].toArray()[0].toObject()["world"].toArray();
        // K = 4 with M = 1 halves the period to π, so three periods end at 3π ≈ 9.42, which holds
        // 94 steps. Had K been dropped along with the bad M, the bound would be 6π and the count
        // 188.
        QCOMPARE(world[1].toDouble(), 3 * M_PI);
        QCOMPARE(linesOf(json["views"].toArray()[0].toObject()).size(), 94);
    }

    void commandsRunInOrder()
    {
        // Assignments and commands share one list and act from left to right, so F = 0 applies to
        // "mas" and not to the two views before it.
        const Result r = plot({"3", "n=1", "view", "n=5", "view", "clear", "F=0", "mas", "--json",
                               file("order.json")});
        // A fault while drawing is a message too: the code is 0 and the file is still written.
        QCOMPARE(r.status, 0);
        // F = 0: the response window has no height, which faults at its axes.
        QCOMPARE(r.stderrLines.size(), 1);
        QVERIFY(r.stderrLines[0].startsWith(QStringLiteral("Деление на ноль")));
        const QJsonObject json = readJson(file("order.json"));
        // The same text goes to standard error and into the JSON.
        QCOMPARE(json["messages"].toArray()[0].toString(), r.stderrLines[0]);
    }

    void case5Scales()
    {
        const Result r = plot({"5", "view", "inc", "--json", file("c5.json"), "--png", file("c5.png")});
        QCOMPARE(r.status, 0);
        const QJsonObject view = readJson(file("c5.json"))["views"].toArray()[0].toObject();
        // Index 3 is the upper bound of the world; 15 is its value after one "inc".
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
        QVERIFY(!png.isNull());
        QCOMPARE(png.width(), 541 - 8);
        QVERIFY(png.height() > 380);
        // The navy curve is on it.
        int navy = 0;
        // pixel() returns the alpha in the top byte, so it is masked off before the colour is
        // compared.
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                navy += (png.pixel(x, y) & 0xFFFFFF) == 0x000080 ? 1 : 0;
        // A curve two pixels wide across the view covers far more than this; a few stray navy
        // pixels would not be enough.
        QVERIFY(navy > 500);
    }

    // Every run with its parameters, its measurements and their theory.
    void runsAreInTheJson_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The names expected under both "measured" and "theory". They may be listed in any order,
        // as the test sorts them.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("runs");
        QTest::addRow("case 1") << QStringList{"1"} << QStringList{"T", "A"} << 1;
        QTest::addRow("case 2, two runs") << QStringList{"2", "view", "b=0.3", "view"}
                                          << QStringList{"T1", "delta", "A"} << 2;
        QTest::addRow("case 3") << QStringList{"3"} << QStringList{"B"} << 1;
        QTest::addRow("case 4") << QStringList{"4"} << QStringList{"B", "omega_peak", "peak"} << 1;
        QTest::addRow("case 5") << QStringList{"5"} << QStringList{"X", "Y"} << 1;
        // Clearing removes the runs as well as the curves, so the array must be there but empty,
        // and the loop over the runs is not entered.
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
        // Colours by the number of the run. Two are enough for the rows above; a row with three
        // runs needs a third entry here.
        const QStringList colours{"#000080", "#808000"};
        QStringList sortedKeys = keys;
        // A JSON object returns its keys sorted, capitals before small letters: "T1", "delta", "A"
        // has to become "A", "T1", "delta" before the two can be equal.
        sortedKeys.sort();
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QJsonObject run = all[i].toObject();
            QCOMPARE(run["colour"].toString(), colours[i]);
            QCOMPARE(run["measured"].toObject().keys(), sortedKeys);
            QCOMPARE(run["theory"].toObject().keys(), sortedKeys);
            for (const QString &key : keys) {
                // A null or an absent value is not a double, so both numbers must really have been
                // found, though how close they are is not tested here.
                QVERIFY(run["theory"][key].isDouble());
                QVERIFY(run["measured"][key].isDouble());
            }
            // Case 5 starts with a mass of 1.6, the others with 1; no row changes it.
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
        // Both files come from one run of the tool, so a difference between them lies in the
        // writing and not in the computation.
        QCOMPARE(plot(arguments + QStringList{"--json", file("p.json"), "--csv", file("p.csv")}).status, 0);
        QStringList fromJson;
        for (const QJsonValue &view : readJson(file("p.json"))["views"].toArray())
            for (const QJsonValue &value : view["ops"].toArray()) {
                const QJsonArray op = value.toArray();
                // Decides where the coordinates lie, at 3 and 4 for a line or at 1 and 2 for a
                // move, and whether there is a colour and a width.
                const bool line = op[0] == "line";
                // Each call becomes one string, "view op colour width x y". Seventeen significant
                // digits tell any two doubles apart, so equal strings mean equal numbers. The four
                // texts go into a single arg() call, so that a percent sign in one of them could
                // not be taken for a place to fill.
                fromJson << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                .arg(view["name"].toString(), op[0].toString(),
                                     line ? op[1].toString() : QString(),
                                     line ? QString::number(op[2].toInt()) : QString())
                                .arg(op[line ? 3 : 1].toDouble(), 0, 'g', 17)
                                .arg(op[line ? 4 : 2].toDouble(), 0, 'g', 17);
            }
        QFile csv(file("p.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QStringList fromCsv;
        bool header = false;
        for (const QString &row : QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts)) {
            if (row.startsWith('#'))
                continue;
            const QStringList f = row.split(',');
            // Splitting keeps the empty parts here, so a move has six fields as well, two of them
            // empty.
            QCOMPARE(f.size(), 6);
            // The first row that is not a comment must be the heading. It is taken once; a second
            // one would be read as a call and break the comparison.
            if (!header) {
                QCOMPARE(row, QStringLiteral("view,op,colour,width,x,y"));
                header = true;
                continue;
            }
            fromCsv << QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(f[0], f[1], f[2], f[3])
                           .arg(f[4].toDouble(), 0, 'g', 17)
                           .arg(f[5].toDouble(), 0, 'g', 17);
        }
        // Two empty lists would be equal as well, so the comparison counts only if there is
        // something to compare.
        QVERIFY(fromJson.size() > 100);
        // Lists are compared in order, so the sequence of the calls has to match, not just the set
        // of points.
        QCOMPARE(fromCsv, fromJson);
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
        // Two curves are the response, one for each value of b; the other three belong to the
        // other view.
        QCOMPARE(figure.count("<polyline"), 3 + 2);
        QProcess text;
        // No "-layout" here: the checks look for single phrases and do not need the rows kept
        // together.
        text.start(QStringLiteral("pdftotext"), {file("c4.pdf"), QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString report = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(report.contains(QStringLiteral("Периодически возмущаемый затухающий осциллятор")));
        QVERIFY(report.contains(QStringLiteral("b = 0.6")));
        QVERIFY(report.contains(QStringLiteral("Резонансная частота")));
    }

    void badCommandLines_data()
    {
        // Each row is wrong in one way only, so the single error line can have just one cause. The
        // rows with a bad frame time name a writable JSON file for the same reason.
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("nothing") << QStringList{};
        QTest::addRow("unknown case") << QStringList{"6"};
        QTest::addRow("unknown name") << QStringList{"1", "q=1"};
        QTest::addRow("a name the case lacks") << QStringList{"1", "b=0.5"};
        QTest::addRow("names are case-sensitive") << QStringList{"1", "m=0.5"};
        QTest::addRow("unknown command") << QStringList{"2", "draw"};
        QTest::addRow("inc outside case 5") << QStringList{"4", "inc"};
        QTest::addRow("an option without its file") << QStringList{"1", "--csv"};
        QTest::addRow("an unwritable file") << QStringList{"1", "--json", "/nonexistent/dir/x.json"};
        QTest::addRow("an unwritable picture") << QStringList{"1", "--png", "/nonexistent/dir/x.png"};
        QTest::addRow("an unwritable figure") << QStringList{"1", "--svg", "/nonexistent/dir/x.svg"};
        QTest::addRow("an unwritable report") << QStringList{"1", "--report", "/nonexistent/dir/x.pdf"};
        QTest::addRow("a frame without its time") << QStringList{"1", "--frame"};
        QTest::addRow("a frame at no time") << QStringList{"1", "--frame", "soon", "--json", file("x.json")};
        QTest::addRow("a frame before 0") << QStringList{"1", "--frame", "-1", "--json", file("x.json")};
        // 1e999 is beyond the range of a double and would be read as infinity, which is not a time
        // either.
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
        // Any drawn point would do; index 77 is the end of the 78th segment, well inside the
        // curve.
        const QJsonArray drawn = lines[77].toArray();
        const double t = drawn[3].toDouble();
        // Seventeen digits carry the double through the command line unchanged. A rounded time
        // would fall beside the drawn one, and the state could then differ from the drawn point.
        const QString T = QString::number(t, 'g', 17);
        const Result r = plot({"2", "--frame", T, "--json", file("f2.json"), "--png", file("f2.png")});
        QCOMPARE(r.status, 0);
        const QJsonObject json = readJson(file("f2.json"));
        QVERIFY(json.contains("runs")); // the rest as it was
        const QJsonObject frame = json["frame"].toObject();
        QCOMPARE(frame["t"].toDouble(), t);
        // The vertical coordinate of the drawn point is the x of the state, so the frame agrees
        // with the curve at that time.
        QCOMPARE(frame["state"].toObject()["x"].toDouble(), drawn[4].toDouble());
        QVERIFY(!frame["state"].toObject().contains("y"));
        // Collects the role of every primitive while checking that its kind is a known one and
        // that it has points.
        QStringList roles;
        for (const QJsonValue &p : frame["scene"].toArray()) {
            const QJsonObject o = p.toObject();
            roles << o["role"].toString();
            QVERIFY(QStringList({"line", "polyline", "rect", "polygon", "text"}).contains(o["kind"].toString()));
            QVERIFY(!o["points"].toArray().isEmpty());
        }
        for (const char *role : {"support", "spring", "damper", "load", "scale"})
            QVERIFY2(roles.contains(role), role);
        // Nothing drives the oscillator of this case, so its picture must hold no force.
        QVERIFY(!roles.contains("force"));
        // The file with a frame must be more than 200 pixels wider than the one without, which is
        // the room the motion window takes beside the other.
        QVERIFY(QImage(file("f2.png")).width() > QImage(file("c2.png")).width() + 200);

        // Case 5: both masses; a time past the end is held at the end.
        QCOMPARE(plot({"5", "--frame", "1000", "--json", file("f5.json")}).status, 0);
        const QJsonObject f5 = readJson(file("f5.json"))["frame"].toObject();
        QVERIFY(f5["state"].toObject().contains("w"));
        // 1000 was asked for; the time written is the one really shown, the end of the run, and
        // not the argument.
        QVERIFY(f5["t"].toDouble() < 100);
        // Nothing drawn: no run to show.
        QCOMPARE(plot({"1", "clear", "--frame", "1", "--json", file("none.json")}).status, 0);
        // The key has to be written with the value null: an absent key reads as undefined, for
        // which isNull() is false.
        QVERIFY(readJson(file("none.json"))["frame"].isNull());
        // Without the option there is no frame at all.
        QVERIFY(!readJson(file("c2.json")).contains("frame"));
    }
    // A wrong command line gives code 2 and one line on standard error that holds both the
    // complaint and the usage. Exactly one line also means that the tool stops at the first error.
    void badCommandLines()
    {
        QFETCH(QStringList, arguments);
        const Result r = plot(arguments);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.stderrLines.size(), 1);
        QVERIFY(r.stderrLines[0].startsWith("talvin-plot: "));
        QVERIFY(r.stderrLines[0].contains("usage: talvin-plot CASE"));
    }
};

// The test itself opens no window and only reads images from files, so an application object
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestPlot)
#include "tst_plot.moc"
