// A link's command line within its budget of points: its messages kept in
// order, its window handed over as a direct run leaves it, and a heavy line
// stopped as soon as it passes the budget, with nothing handed over.

#include "plotbudget.h"
#include "plotdata.h"

#include <QTest>

namespace {

PlotScript scriptOf(const QStringList &arguments)
{
    std::vector<std::string> args;
    for (const QString &a : arguments)
        args.push_back(a.toStdString());
    return parsePlotScript(args);
}

struct NoFocus : CaseFace {
    std::optional<EditText> activeEdit() const override { return std::nullopt; }
};

// Every segment drawn, also those cleared afterwards.
struct SegmentCount : GraphObserver {
    std::int64_t segments = 0;
    void cleared() override {}
    void movedTo(double, double) override {}
    void lineTo(TColor, int, double, double) override { ++segments; }
};

// The same line run straight on a window, as the companion runs it.
struct DirectRun {
    std::unique_ptr<CaseWindow> window;
    NoFocus face;
    RecordingSink sink;
    SegmentCount count;

    explicit DirectRun(const PlotScript &script) : window(createCaseWindow(script.caseNumber))
    {
        window->setFace(&face);
        window->setMessageSink(&sink);
        for (TImgGraph *view : window->views())
            view->setObserver(&count);
        runPlotScript(*window, script);
    }
};

bool sameOps(const std::vector<GraphOp> &a, const std::vector<GraphOp> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].x != b[i].x || a[i].y != b[i].y ||
            (a[i].kind == GraphOp::Line && (a[i].color != b[i].color || a[i].width != b[i].width)))
            return false;
    return true;
}

} // namespace

class TestPlotBudget : public QObject {
    Q_OBJECT
private slots:
    void withinTheBudgetAsARunStraight_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("messages");
        QTest::addRow("case 1") << QStringList{"1"} << QStringList{};
        QTest::addRow("a bad text, then a bad mass")
            << QStringList{"1", "M=abc", "view", "M=0", "view"}
            << QStringList{"Неверный ввод параметров", "недопустимое значение M"};
        QTest::addRow("overdamped") << QStringList{"2", "b=3"} << QStringList{"D>=0"};
        QTest::addRow("too long a time axis")
            << QStringList{"1", "n=1e7"} << QStringList{"слишком длинная ось времени: больше миллиона точек"};
        QTest::addRow("five displays")
            << QStringList{"4", "view", "view", "view", "view", "view"} << QStringList{"будет перерисовка"};
        QTest::addRow("case 5, rescaled") << QStringList{"5", "view", "inc", "dec"} << QStringList{};
    }
    void withinTheBudgetAsARunStraight()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, messages);
        const PlotScript script = scriptOf(arguments);
        const BudgetedPlot run = runBudgetedPlot(script);
        const DirectRun direct(script);
        QVERIFY(!run.refusal);
        QVERIFY(run.window);
        QStringList texts;
        for (const PlotMessage &m : run.messages) {
            texts << QString::fromStdString(m.text);
            QVERIFY(!m.fault);
        }
        QCOMPARE(texts, messages);
        QCOMPARE(run.messages.size(), direct.sink.texts.size());
        // The window is the one a direct run leaves: pixels, calls, journal.
        for (size_t i = 0; i < run.window->views().size(); ++i) {
            QVERIFY(run.window->views()[i]->bitmap() == direct.window->views()[i]->bitmap());
            QVERIFY(sameOps(run.window->views()[i]->drawn().ops(), direct.window->views()[i]->drawn().ops()));
        }
        QCOMPARE(run.points, direct.count.segments * pointsPerSegment(script.caseNumber));
        QCOMPARE(run.window->journal().runs().size(), direct.window->journal().runs().size());
    }

    // An arithmetic fault is kept as one, in its place among the messages.
    void faultsKeepTheirKind()
    {
        const BudgetedPlot run = runBudgetedPlot(scriptOf({"3", "F=0", "M=abc"}));
        QVERIFY(run.window);
        QCOMPARE(run.messages.size(), size_t(2));
        QCOMPARE(run.messages[0].text, std::string("Неверный ввод параметров"));
        QVERIFY(!run.messages[0].fault);
        QVERIFY(run.messages[1].fault);
    }

    // The budget is the sum over all commands, to the point.
    void theBudgetCountsEveryPoint()
    {
        const PlotScript script = scriptOf({"2", "view", "b=0.3", "view", "mas"});
        const std::int64_t points = DirectRun(script).count.segments;
        QVERIFY(points > 1000);
        QVERIFY(runBudgetedPlot(script, points).window);
        const BudgetedPlot over = runBudgetedPlot(script, points - 1);
        QVERIFY(!over.window);
        QVERIFY(over.messages.empty());
        QCOMPARE(over.refusal, std::optional<std::string>(overBudgetText(points - 1)));
    }

    // Heavy lines stop right after the budget, however much they ask for.
    void heavyLinesStopAtTheBudget_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("a million steps of case 1") << QStringList{"1", "n=15915"};
        QTest::addRow("three long integrations of case 5")
            << QStringList{"5", "n=1e9", "om=0.01", "view", "view", "view"};
        QTest::addRow("many light displays") << QStringList{"4", "n=1000", "view", "view", "view", "view",
                                                              "view", "view", "view", "view", "view"};
    }
    void heavyLinesStopAtTheBudget()
    {
        QFETCH(QStringList, arguments);
        const BudgetedPlot run = runBudgetedPlot(scriptOf(arguments));
        QVERIFY(!run.window);
        QVERIFY(run.points > LinkPointBudget);
        QVERIFY(run.points <= LinkPointBudget + pointsPerSegment(arguments[0].toInt()));
        QVERIFY(run.refusal);
        QVERIFY(run.refusal->find("100\u00a0000 точек") != std::string::npos);
    }

    // A JSON over its limit is not built whole.
    void jsonWithinALimit()
    {
        const DirectRun direct(scriptOf({"4", "view", "b=0.6", "view"}));
        const PlotData data = plotDataOf(*direct.window, "caption");
        const std::string whole = plotJson(data);
        QCOMPARE(plotJson(data, whole.size()), std::optional<std::string>(whole));
        QCOMPARE(plotJson(data, whole.size() - 1), std::nullopt);
        QCOMPARE(plotJson(data, 1000), std::nullopt);
    }
};

QTEST_MAIN(TestPlotBudget)
#include "tst_plotbudget.moc"
