// A measurement on a companion command line: the items after "data" belong to
// it, a link may not name a file, and the JSON says what was read and fitted.

#include "plotdata.h"
#include "plotscript.h"

#include <QTest>

class TestPlotLab : public QObject {
    Q_OBJECT
private slots:
    void itemsAfterDataAreItsOwn()
    {
        const PlotScript s = parsePlotScript({"2", "data", "run.csv", "time=Time (s)", "value=4", "kind=a",
                                              "scale=0,01", "shift=max", "K=3", "fit"});
        QVERIFY(s.data);
        QCOMPARE(s.data->file, std::string("run.csv"));
        QCOMPARE(s.data->choice.time, std::string("Time (s)"));
        QCOMPARE(s.data->choice.value, std::string("4"));
        QCOMPARE(s.data->choice.kind, MeasuredKind::Acceleration);
        QCOMPARE(s.data->choice.scale, 0.01);
        QVERIFY(s.data->choice.toFirstMaximum);
        // K=3 is the window's; "fit" is no display, so the line still gets
        // the one display a line without commands gets.
        QCOMPARE(s.steps.size(), size_t(3));
        QVERIFY(s.steps[0].assignment);
        QVERIFY(s.steps[1].fit);
        QCOMPARE(s.steps[2].command, Command::View);
    }

    void linkMayNotNameAFile()
    {
        const PlotScript s = parsePlotScript({"2", "data", "/home/student/run.csv", "fit"});
        try {
            refuseDataInLink(s);
            QFAIL("a link opened a file");
        } catch (const BadCommandLine &bad) {
            QCOMPARE(QString::fromStdString(bad.inLink()),
                     QString("Ссылка не выполнена: ссылка не открывает файлы с компьютера (data ФАЙЛ)."));
        }
        refuseDataInLink(parsePlotScript({"2", "b=0.3", "view"}));
    }

    void jsonOfAReadAndAFit()
    {
        std::string text = "t,x\n";
        for (int i = 0; i < 400; ++i) {
            const double t = i * 0.05;
            text += std::to_string(t) + "," + std::to_string(0.1 * std::exp(-0.1 * t) * std::cos(3 * t)) + "\n";
        }
        PlotLab lab = loadPlotLab({"run.csv", {}}, text);
        QVERIFY(!lab.error);
        const std::string read = plotLabJson(lab);
        QVERIFY2(read.rfind(", \"data\": {\"file\": \"run.csv\", \"format\": \"CSV\", \"columns\": {\"time\": \"t\", "
                            "\"value\": \"x\"}, \"kind\": \"x\", \"rows\": 400, \"span\": [0, 19.9499",
                            0) == 0,
                 read.c_str());
        QVERIFY(read.find("\"fit\"") == std::string::npos);
        PlotLab bad = loadPlotLab({"bad.csv", {}}, "t,x\n0,1\n");
        QCOMPARE(plotLabJson(bad), std::string(", \"data\": {\"file\": \"bad.csv\", \"error\": \"В файле 1 строка "
                                               "данных: для графика нужны хотя бы две.\"}"));
    }
};

QTEST_APPLESS_MAIN(TestPlotLab)
#include "tst_plotlab.moc"
