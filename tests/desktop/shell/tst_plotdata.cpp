// The companion with a measurement: "data FILE ... fit" reads a student's
// file, fits the case to it and writes "data" and "fit" into the JSON; a
// file it cannot use says why and ends with status 2.

#include "plotprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The build passes the source directory in as a string literal, which the compiler joins to the
// rest. The final slash matters, because file names are appended directly.
const QString Samples = QStringLiteral(TALVIN_SOURCE_DIR "/docs/samples/");

// Parses what the run printed, so it is only useful with "--json -". Any other output gives an
// empty object, and the comparisons that follow then fail.
QJsonObject json(const Result &r) { return QJsonDocument::fromJson(r.out).object(); }

} // namespace

class TestPlotData : public QObject {
    Q_OBJECT
private slots:
    void fitsTheSamples_data()
    {
        // K and b are the values the fit should recover and rows is the number of measurements in
        // the file. A b of 0 marks a case whose fit must not report a b at all.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("rows");
        QTest::addRow("phyphox by column names")
            << QStringList{"2", "M=0.25", "data", Samples + "phyphox-acceleration-comma.csv", "time=Time (s)",
                           "value=Acceleration z (m/s^2)", "kind=a", "shift=1", "fit"}
            << 12.1 << 0.052 << 2099;
        // The value column is chosen by its number here and by its name in the row above. The
        // expected results are the same, so both ways of choosing and both containers must lead to
        // the same fit.
        QTest::addRow("phyphox's ZIP export, its first table")
            << QStringList{"2", "M=0.25", "data", Samples + "phyphox-export.zip", "value=4", "kind=a", "shift=1", "fit"}
            << 12.1 << 0.052 << 2099;
        QTest::addRow("Tracker by number, in cm")
            << QStringList{"2", "M=0.25", "data", Samples + "tracker-position.txt", "value=3", "kind=x", "scale=0.01",
                           "fit"}
            << 12.1 << 0.052 << 450;
        QTest::addRow("response, case 4") << QStringList{"4", "M=1", "F=2", "data", Samples + "response-case4.csv", "fit"}
                                          << 1.44 << 0.3 << 45;
        QTest::addRow("Vernier, case 1") << QStringList{"1", "M=0.4", "data", Samples + "vernier-position.txt", "fit"}
                                         << 9.87 << 0.0 << 300;
    }
    void fitsTheSamples()
    {
        QFETCH(QStringList, arguments);
        QFETCH(double, K);
        QFETCH(double, b);
        QFETCH(int, rows);
        const Result r = plot(arguments + QStringList{"--json", "-"});
        QCOMPARE(r.status, 0);
        const QJsonObject out = json(r);
        QCOMPARE(out["data"]["rows"].toInt(), rows);
        QCOMPARE(out["data"]["span"].toArray().size(), 2);
        const QJsonObject fit = out["fit"].toObject();
        // The fit must use every row that was read; a reader or fit that silently dropped some
        // would differ here.
        QCOMPARE(fit["points"].toInt(), rows);
        QVERIFY(fit["r2"].toDouble() > 0.9 && fit["rms"].toDouble() > 0);
        const QJsonObject k = fit["parameters"]["K"].toObject();
        // The tolerance is the fit's own uncertainty, two sigma either way. If K were missing,
        // value and sigma would both read as 0 and the check would still fail, since K itself is
        // not 0. On failure the start of the JSON is printed.
        QVERIFY2(std::abs(k["value"].toDouble() - K) <= 2 * k["sigma"].toDouble(), r.out.left(2000).constData());
        QCOMPARE(fit["parameters"].toObject().contains("b"), b != 0);
        if (b != 0) {
            const QJsonObject bb = fit["parameters"]["b"].toObject();
            QVERIFY(std::abs(bb["value"].toDouble() - b) <= 2 * bb["sigma"].toDouble());
        }
    }

    // The fit takes M as typed: the same data with another mass scale K with it.
    void massAsTyped()
    {
        const QStringList data{"data", Samples + "tracker-position.txt", "value=y", "fit", "--json", "-"};
        const QJsonObject light = json(plot(QStringList{"2", "M=0.25"} + data));
        const QJsonObject heavy = json(plot(QStringList{"2", "M=0.5"} + data));
        const double k1 = light["fit"]["parameters"]["K"]["value"].toDouble();
        const double k2 = heavy["fit"]["parameters"]["K"]["value"].toDouble();
        // The oscillation fixes only the ratio K/M, so doubling M from 0.25 to 0.5 must double K.
        // The data are identical in both runs, which is why the tolerance can be as tight as 1e-9.
        QVERIFY(std::abs(k2 / k1 - 2) < 1e-9);
    }

    void unusableFilesSayWhy()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath("bad.csv");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("t;x\n0;1\n0,1;2\n0,05;3\n");
        // Closing flushes the text to disk before the program, a separate process, opens the file.
        file.close();
        const Result r = plot({"2", "data", text, "fit", "--json", "-"});
        QCOMPARE(r.status, 2);
        const QString message = "Время не возрастает: в строке 4 t = 0.05, а в строке 3 было 0.1. Упорядочьте строки "
                                "по времени или выберите другой столбец.";
        QVERIFY(r.stderrLines.contains(message));
        const QJsonObject out = json(r);
        QCOMPARE(out["data"]["error"].toString(), message);
        // A fit was requested, but with unusable data the key is absent altogether. The JSON is
        // still written and carries the reason both under "data" and in "messages".
        QVERIFY(!out.contains("fit"));
        QCOMPARE(out["messages"].toArray().first().toString(), message);

        const Result missing = plot({"2", "data", dir.filePath("none.csv"), "--json", "-"});
        QCOMPARE(missing.status, 2);
    }

    void refusedFits()
    {
        // A record of a straight line has no oscillation to fit.
        QTemporaryDir dir;
        QFile file(dir.filePath("line.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The values climb from 0 to 0.49 over 4.9 seconds and do not change sign, so there is no
        // period to measure.
        for (int i = 0; i < 50; ++i)
            file.write(QByteArray::number(i * 0.1) + "," + QByteArray::number(i * 0.01) + "\n");
        file.close();
        const Result r = plot({"2", "data", file.fileName(), "fit", "--json", "-"});
        // The file itself was readable, so a refused fit is a result and not an error: the status
        // stays 0 and the reason stands under "fit". Unusable data, by contrast, end with status
        // 2.
        QCOMPARE(r.status, 0);
        const QJsonObject out = json(r);
        QCOMPARE(out["fit"]["refusal"].toString(),
                 QString("Параметры не подобраны: в данных не видно колебаний (меньше полутора периодов или нет смены "
                         "знака)."));
    }

    // An archive's data set by its number: named in "data"; one past the
    // last is refused with the count.
    void archiveSetsByNumber()
    {
        const QStringList zip{"2", "M=0.25", "data", Samples + "phyphox-export.zip"};
        // Sets are counted from 1. No value= is given, so the expected column is the one the
        // program picks by itself in the second set.
        const QJsonObject gyroscope = json(plot(zip + QStringList{"set=2", "--json", "-"}));
        QCOMPARE(gyroscope["data"]["set"].toString(), QString("Gyroscope"));
        QCOMPARE(gyroscope["data"]["format"].toString(), QString("CSV в архиве ZIP"));
        QCOMPARE(gyroscope["data"]["columns"]["value"].toString(), QString("Gyroscope x (rad/s)"));
        const Result third = plot(zip + QStringList{"set=3", "--json", "-"});
        QCOMPARE(third.status, 2);
        const QJsonObject refused = json(third);
        QCOMPARE(refused["data"]["error"].toString(), QString("В файле 2 набора данных, набора 3 нет."));
    }

    void badCommandLines_data()
    {
        // "why" is the exact text between the program's name and "; usage:". The test does not
        // create the files named in these rows, so the mistake in the command line has to be
        // reported ahead of any trouble with reading them.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("why");
        QTest::addRow("fit without data") << QStringList{"2", "fit"} << "fit needs a measurement: data FILE before it";
        QTest::addRow("fit in case 5") << QStringList{"5", "data", "x.csv", "fit"} << "fit fits cases 1 to 4";
        QTest::addRow("data without a file") << QStringList{"2", "data"} << "data needs a file";
        QTest::addRow("data twice") << QStringList{"2", "data", "a", "data", "b"} << "data given twice";
        QTest::addRow("unknown kind") << QStringList{"2", "data", "a", "kind=v"}
                                      << "\"kind=v\": kind is x (position) or a (acceleration)";
        QTest::addRow("scale of zero") << QStringList{"2", "data", "a", "scale=0"}
                                       << "\"scale=0\": scale is a positive number (0.01 for cm)";
        QTest::addRow("set of zero") << QStringList{"2", "data", "a", "set=0"}
                                     << "\"set=0\": set is a data set's number from 1";
        QTest::addRow("set of a fraction") << QStringList{"2", "data", "a", "set=1.5"}
                                           << "\"set=1.5\": set is a data set's number from 1";
        // time= means nothing before "data".
        QTest::addRow("time before data") << QStringList{"2", "time=1"} << "no parameter \"time\" in this case";
    }
    void badCommandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, why);
        const Result r = plot(arguments);
        QCOMPARE(r.status, 2);
        // Matching from the program's name through "; usage:" pins the whole reason, so extra
        // words on either side of it fail too.
        QVERIFY2(!r.stderrLines.isEmpty() && r.stderrLines[0].startsWith("talvin-plot: " + why + "; usage:"),
                 qPrintable(r.stderrLines.join('\n')));
    }
};

// This macro defines main(), as the one in tst_plot.cpp does, so the two tests have to be built as
// separate executables.
QTEST_GUILESS_MAIN(TestPlotData)
#include "tst_plotdata.moc"
