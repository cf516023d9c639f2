// The dynamic damper window.

#include "Imggraph.h"
#include "Unit5.h"
#include "casefixture.h"
#include "numbertext.h"
#include "opsutil.h"
#include "pixels.h"
#include "worldprint.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <cmath>
#include <numbers>

using Case5 = CaseFixture<TChild5>;

namespace {
constexpr double pi = std::numbers::pi;

// The segments of one display: each step draws the load, then the damper.
struct Run {
    std::vector<GraphOp> load, damper; // the Line ops
    double firstLoadX = 0, firstDamperY = 0;
};

// The ops of one display come in fours: Move and Line for the load, then Move and Line for the
// damper. So i = 0, 4, 8 start load segments and i = 2, 6, 10 damper ones, and ops[i + 1] is the
// Line. The first position of each curve is the y of its first Move, because x is the time. The
// recorder must hold a single display.
Run runOf(const GraphRecorder &r)
{
    Run run;
    const auto &ops = r.ops();
    for (size_t i = 0; i + 1 < ops.size(); i += 2) {
        (i % 4 == 0 ? run.load : run.damper).push_back(ops[i + 1]);
        if (i == 0)
            run.firstLoadX = ops[0].y;
        if (i == 2)
            run.firstDamperY = ops[2].y;
    }
    return run;
}

// Peak of |y| from the given time onwards, which leaves out the starting motion; 0 if no segment
// ends that late.
double largest(const std::vector<GraphOp> &ops, double from)
{
    double m = 0;
    for (const GraphOp &op : ops)
        if (op.x >= from)
            m = std::max(m, std::abs(op.y));
    return m;
}

// Sees whether the busy label is up while the curves are drawn.
struct BusyWatch : GraphRecorder {
    QLabel *label = nullptr;
    // One segment drawn with the label hidden makes this false for good. With no segments it stays
    // true, so it proves something only together with a check that the run drew some.
    bool visibleWhileDrawing = true;
    void lineTo(TColor c, int width, double x, double y) override
    {
        visibleWhileDrawing = visibleWhileDrawing && label->isVisible();
        GraphRecorder::lineTo(c, width, x, y);
    }
};
} // namespace

// A display here replaces the curve before it, so f.ops1 holds one run at a time, while the scale
// stays until a rescale. The steps in time vary in length, so the tests check the curve's end,
// size and repeatability, not a fixed number of segments.
class TestUnit5 : public QObject {
    Q_OBJECT
private slots:
    void layoutAndMenu()
    {
        Case5 f;
        QCOMPARE(f.w.windowTitle(), QStringLiteral("Линейный резонансный динамический демпфер"));
        QCOMPARE(f.w.graph1()->geometry(), QRect(28, 188, 497, 202));
        QVERIFY(!f.w.busyLabel()->isVisible());
        QCOMPARE(f.w.busyLabel()->text(), QStringLiteral("ЖДИТЕ ОТВЕТА!!!"));
        const auto entries = f.w.menuBar()->actions()[0]->menu()->actions();
        QCOMPARE(entries.size(), 5);
        QCOMPARE(entries[2]->text(), QStringLiteral("Масштаб"));
        QCOMPARE(entries[2]->menu()->actions()[0]->text(), QStringLiteral("Увеличить"));
        QCOMPARE(entries[2]->menu()->actions()[1]->text(), QStringLiteral("Уменьшить"));
        QVERIFY(entries[3]->isSeparator());
        QCOMPARE(entries[4]->text(), QStringLiteral("Отобразить"));
        // Twelve parameters, the left column then the right in the tab order.
        f.edit(1)->setFocus(Qt::MouseFocusReason);
        for (int tag : {2, 6, 7, 8, 3, 4, 5, 9, 10, 11, 12}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.edit(tag));
        }
        for (int tag = 1; tag <= 12; ++tag)
            QCOMPARE(parseNumber(f.edit(tag)->text().toStdString()).value_or(-1), f.field(tag));
        QCOMPARE(f.w.Eps, 0.01);
    }

    void defaultDisplay()
    {
        Case5 f;
        BusyWatch watch;
        watch.label = f.w.busyLabel();
        f.w.graph1()->setObserver(&watch);
        // Count the attempts: each evaluates the first right-hand side five times.
        int evaluations = 0;
        // A copy of the original is needed, as the wrapper replaces Deriv[0]; calling f.w.Deriv[0]
        // from inside it would recurse without end.
        const RightHandSide first = f.w.Deriv[0];
        f.w.Deriv[0] = [&](double t, double x, double v, double y, double w) {
            ++evaluations;
            return first(t, x, v, y, w);
        };
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.w.TMax, 24 * pi);
        QCOMPARE(f.w.graph1()->world(), (WorldWindow{0, 24 * pi, -7.5, 7.5}));
        QVERIFY(watch.visibleWhileDrawing);
        QVERIFY(!f.w.busyLabel()->isVisible());

        const Run run = runOf(watch);
        qInfo("default display: %zu steps, %d attempts", run.load.size(), evaluations / 5);
        // An attempt whose step is rejected is evaluated but not drawn, so there can be more
        // attempts than steps, never fewer.
        QVERIFY(evaluations % 5 == 0 && evaluations / 5 >= int(run.load.size()));
        QVERIFY(run.load.size() > 50);
        QCOMPARE(run.load.size(), run.damper.size());
        QCOMPARE(run.firstLoadX, 0.0);
        QCOMPARE(run.firstDamperY, 0.0);
        QCOMPARE(run.load[0].color, clNavy);
        QCOMPARE(run.damper[0].color, clRed);
        QCOMPARE(run.load[0].width, 2);
        // The run ends short of TMax by less than the next step proposal (at most
        // twice the last step).
        const double end = run.load.back().x;
        const double lastStep = end - (run.load.size() > 1 ? run.load[run.load.size() - 2].x : 0);
        QVERIFY(end <= f.w.TMax);
        QVERIFY(f.w.TMax - end < 2 * lastStep);
        // The tuned damper swings while the load stays nearly still.
        QVERIFY(largest(run.damper, 30) > 4 * largest(run.load, 30));
    }

    void rescaleAdoptsNewParameters()
    {
        Case5 f;
        f.unfocus();
        f.display();
        f.w.om = 2;
        f.display(); // over the old axis
        QCOMPARE(f.w.TMax, 24 * pi);
        f.rescale();
        // om went from 1 to 2, so the same number of periods takes half the time: 24π becomes 12π.
        // The plain display above kept the old axis.
        QCOMPARE(f.w.TMax, 12 * pi);
        QVERIFY(std::abs(f.w.graph1()->world().YMax - 1.2 / 7.08) < 1e-12);
    }

    void validation_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("om");
        QTest::addColumn<QString>("message");
        QTest::addRow("M = 3 accepted") << 3.0 << 1.0 << 1.0 << QString();
        QTest::addRow("M = 0") << 0.0 << 1.0 << 1.0 << Messages::BadM;
        QTest::addRow("M = 3.5") << 3.5 << 1.0 << 1.0 << Messages::BadM;
        QTest::addRow("K = 0") << 1.6 << 0.0 << 1.0 << Messages::BadK;
        QTest::addRow("om = 0") << 1.6 << 1.0 << 0.0 << Messages::BadOm;
        QTest::addRow("M and K: M only") << 0.0 << 0.0 << 1.0 << Messages::BadM;
    }
    void validation()
    {
        QFETCH(double, M);
        QFETCH(double, K);
        QFETCH(double, om);
        QFETCH(QString, message);
        Case5 f;
        f.unfocus();
        f.display();
        // A curve is drawn first so that a refused display has something to lose; against a blank
        // view the comparison would miss an early erase.
        const QImage before = f.w.graph1()->image();
        f.w.M = M;
        f.w.K = K;
        f.w.om = om;
        f.display();
        if (message.isEmpty()) {
            QVERIFY(f.messages.texts.isEmpty());
            return;
        }
        QCOMPARE(f.messages.texts, QStringList{message});
        QCOMPARE(f.w.graph1()->image(), before); // nothing erased or drawn
    }

    void aChangedPeriodCountKeepsTheOldAxis()
    {
        Case5 f;
        f.unfocus();
        f.display();
        // Counted now because the next display replaces the ops. Equal counts and the unchanged
        // TMax show that n = 2 has no effect without a rescale.
        const size_t steps = runOf(f.ops1).load.size();
        f.w.n = 2;
        f.display();
        QCOMPARE(f.w.TMax, 24 * pi);
        QCOMPARE(runOf(f.ops1).load.size(), steps);
    }

    void verticalScale()
    {
        Case5 f;
        f.unfocus();
        // Before the first display it has no lasting effect.
        f.w.incAction()->trigger();
        // The command displays by itself, and with NeedScale still set that display computes the
        // scale, so the factor is lost and YMax is 7.5.
        QCOMPARE(f.w.graph1()->world(), (WorldWindow{0, 24 * pi, -7.5, 7.5}));
        // Now it doubles: 7.5 to 15. The two decreases below halve it twice, 15 to 7.5 to 3.75.
        f.w.incAction()->trigger();
        QCOMPARE(f.w.graph1()->world().YMax, 15.0);
        QVERIFY(!f.ops1.ops().empty()); // redrawn
        f.w.decAction()->trigger();
        f.w.decAction()->trigger();
        QCOMPARE(f.w.graph1()->world().YMin, -3.75);
        f.display();
        QCOMPARE(f.w.graph1()->world().YMin, -3.75); // stays until a rescale
        f.rescale();
        QCOMPARE(f.w.graph1()->world().YMax, 7.5);
        QVERIFY(f.messages.texts.isEmpty());
    }

    void twoDisplaysDrawTheSame()
    {
        Case5 f;
        f.unfocus();
        f.display();
        // Copied, since the second display refills the recorder. The coordinates below are
        // compared with == rather than the tolerant QCOMPARE: the two runs must agree exactly, so
        // no state such as a step size may carry over.
        const auto first = f.ops1.ops();
        const QImage picture = f.w.graph1()->image();
        f.display();
        QCOMPARE(f.ops1.ops().size(), first.size());
        for (size_t i = 0; i < first.size(); ++i)
            QVERIFY(f.ops1.ops()[i].x == first[i].x && f.ops1.ops()[i].y == first[i].y);
        QCOMPARE(f.w.graph1()->image(), picture);
    }

    void clearErasesTheViewOnly()
    {
        Case5 f;
        f.unfocus();
        f.display();
        f.clear();
        // Unlike in case 1, no axes come back after a clear. The scale survives, so the next
        // display uses the same world.
        QCOMPARE(inkIn(f.w.graph1()->image(), f.w.graph1()->image().rect()), 0);
        QVERIFY(!f.w.NeedScale);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("erased"); // the view was cleared before the fault
        QTest::addRow("damper mass 0") << "m" << 0.0 << true;
        QTest::addRow("no force") << "F" << 0.0 << true;
        QTest::addRow("no periods") << "n" << 0.0 << true;
        // The amplitude is needed for the scale, before the view is cleared, so the old picture
        // survives; the other three faults come after the erase.
        QTest::addRow("zero amplitude denominator") << "k" << 0.5 << false;
    }
    void faults()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(bool, erased);
        Case5 f;
        f.unfocus();
        f.w.incAction()->trigger();
        const QImage before = f.w.graph1()->image();
        if (name == "k") {
            f.w.b = 0; // and K = M*om^2 while m*om^2 != k
            f.w.M = 1;
        }
        (name == "m" ? f.w.m : name == "F" ? f.w.F : name == "n" ? f.w.n : f.w.k) = value;
        f.rescale();
        QCOMPARE(f.messages.faults.size(), 1);
        // The fault is the only message, and the busy label must be taken down on this path too.
        QCOMPARE(f.messages.texts.size(), 1);
        QVERIFY(!f.w.busyLabel()->isVisible());
        if (erased)
            QVERIFY(f.w.graph1()->image() != before);
        else
            QCOMPARE(f.w.graph1()->image(), before);
        for (const GraphOp &op : f.ops1.ops())
            QVERIFY(std::isfinite(op.x) && std::isfinite(op.y));
    }

    void aLongRunStopsAtTheStepBudget()
    {
        Case5 f;
        f.w.graph1()->setObserver(nullptr); // millions of segments
        // No check refuses this n as case 1 does. The run starts, uses up its steps and ends with
        // TinyStep, and what was drawn until then stays on the view.
        f.w.n = 1e9;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, QStringList{Messages::TinyStep});
        QVERIFY(!f.w.busyLabel()->isVisible());
        QVERIFY(inkIn(f.w.graph1()->image(), QRect(20, 20, 100, 160)) > 0);
    }
};

QTEST_MAIN(TestUnit5)
#include "tst_unit5.moc"
