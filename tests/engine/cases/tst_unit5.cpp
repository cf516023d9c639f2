// The dynamic damper window.

#include "Unit5.h"
#include "bitmappixels.h"
#include "casedriver.h"
#include "opsutil.h"
#include "parametertags.h"
#include "preview.h"
#include "worldprint.h"


#include <cmath>
#include <numbers>

using Case5 = CaseDriver<TChild5>;

namespace {
constexpr double pi = std::numbers::pi;

// The segments of one display: each step draws the load, then the damper.
struct Run {
    std::vector<GraphOp> load, damper; // the Line ops
    double firstLoadX = 0, firstDamperY = 0;
};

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
    const bool *busy = nullptr;
    bool visibleWhileDrawing = true;
    void lineTo(TColor c, int width, double x, double y) override
    {
        visibleWhileDrawing = visibleWhileDrawing && *busy;
        GraphRecorder::lineTo(c, width, x, y);
    }
};
} // namespace

class TestUnit5 : public QObject {
    Q_OBJECT
private slots:
    void defaultDisplay()
    {
        Case5 f;
        BusyWatch watch;
        watch.busy = &f.busy;
        f.w.ImgGraph1.setObserver(&watch);
        // Count the attempts: each evaluates the first right-hand side five times.
        int evaluations = 0;
        const RightHandSide first = f.w.Deriv[0];
        f.w.Deriv[0] = [&](double t, double x, double v, double y, double w) {
            ++evaluations;
            return first(t, x, v, y, w);
        };
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(f.w.TMax, 24 * pi);
        QCOMPARE(f.w.ImgGraph1.world(), (WorldWindow{0, 24 * pi, -7.5, 7.5}));
        QVERIFY(watch.visibleWhileDrawing);
        QVERIFY(!f.busy);

        const Run run = runOf(watch);
        // The default run keeps its step sequence: 96 steps, none halved.
        QCOMPARE(run.load.size(), size_t(96));
        QCOMPARE(evaluations / 5, 96);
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

    void smallForcesAreDrawnToScale_data()
    {
        QTest::addColumn<double>("F");
        QTest::addRow("F = 3") << 3.0;
        QTest::addRow("F = 0.03") << 0.03;
        QTest::addRow("F = 0.001") << 0.001;
        QTest::addRow("F = 0.0001") << 0.0001;
    }
    void smallForcesAreDrawnToScale()
    {
        // The tuned damper swings with amplitude F/k; a tolerance that does not
        // shrink with the motion drew noise for small forces.
        QFETCH(double, F);
        Case5 f;
        f.w.F = F;
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        const double ratio = largest(runOf(f.ops1).damper, 50) / (F / f.w.k);
        Case5 reference;
        reference.unfocus();
        reference.display();
        const double expected = largest(runOf(reference.ops1).damper, 50) / (3 / reference.w.k);
        QVERIFY2(std::abs(ratio / expected - 1) < 0.02, qPrintable(QString::number(ratio / expected)));
    }

    void theToleranceFollowsTheAmplitude_data()
    {
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("tolerance");
        QTest::addRow("large") << 7.5 << 0.01;
        QTest::addRow("one") << 1.0 << 0.01;
        QTest::addRow("small") << 0.25 << 0.0025;
        QTest::addRow("negative") << -0.5 << 0.005;
        QTest::addRow("zero: nothing to scale by") << 0.0 << 0.01;
    }
    void theToleranceFollowsTheAmplitude()
    {
        QFETCH(double, A);
        QTEST(stepTolerance(0.01, A), "tolerance");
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
        QCOMPARE(f.w.TMax, 12 * pi);
        QVERIFY(std::abs(f.w.ImgGraph1.world().YMax - 1.2 / 7.08) < 1e-12);
    }

    void validation_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("om");
        QTest::addColumn<QString>("message");
        QTest::addRow("M = 3 accepted") << 3.0 << 1.0 << 1.0 << QString();
        QTest::addRow("M = 0") << 0.0 << 1.0 << 1.0 << qs(Messages::BadM);
        QTest::addRow("M = 3.5") << 3.5 << 1.0 << 1.0 << qs(Messages::BadM);
        QTest::addRow("K = 0") << 1.6 << 0.0 << 1.0 << qs(Messages::BadK);
        QTest::addRow("om = 0") << 1.6 << 1.0 << 0.0 << qs(Messages::BadOm);
        QTest::addRow("M and K: M only") << 0.0 << 0.0 << 1.0 << qs(Messages::BadM);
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
        const Bitmap before = f.w.ImgGraph1.bitmap();
        f.w.M = M;
        f.w.K = K;
        f.w.om = om;
        f.display();
        if (message.isEmpty()) {
            QVERIFY(f.messages.texts.empty());
            return;
        }
        QCOMPARE(f.messages.texts, textsOf(message));
        QCOMPARE(f.w.ImgGraph1.bitmap(), before); // nothing erased or drawn
    }

    // A damper of no mass, or on a spring that pushes, drives the motion
    // without bound until the step budget runs out: refused before the busy
    // label, the graph or the journal is touched, and so is its preview.
    void damperRefused_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("message");
        QTest::addRow("k = -1") << "0.4" << "-1" << qs(Messages::BadDamperStiffness);
        QTest::addRow("k just below 0") << "0.4" << "-1e-9" << qs(Messages::BadDamperStiffness);
        QTest::addRow("m = 0") << "0" << "0.4" << qs(Messages::BadDamperMass);
        QTest::addRow("m = -0.4") << "-0.4" << "0.4" << qs(Messages::BadDamperMass);
        QTest::addRow("m and k: m only") << "0" << "-1" << qs(Messages::BadDamperMass);
        QTest::addRow("a light damper is drawn") << "0.01" << "0.4" << QString();
    }
    void damperRefused()
    {
        QFETCH(QString, m);
        QFETCH(QString, k);
        QFETCH(QString, message);
        struct Watched : Case5 {
            int shown = 0;
            void showBusy(bool on) override
            {
                shown += on;
                Case5::showBusy(on);
            }
        } f;
        f.unfocus();
        f.display();
        const Bitmap before = f.w.ImgGraph1.bitmap();
        const size_t calls = f.ops1.ops().size();
        f.shown = 0;
        f.set(Tagm, m.toStdString());
        f.set(Tagk, k.toStdString());
        const Preview preview = previewDisplay(f.w, {});
        f.display();
        if (message.isEmpty()) {
            QVERIFY(f.messages.texts.empty() && preview.refusal.empty());
            QCOMPARE(f.w.journal().runs().back().parameters[8].second, m.toDouble());
            return;
        }
        QCOMPARE(f.messages.texts, textsOf(message));
        QCOMPARE(preview.refusal, message.toStdString());
        QCOMPARE(f.shown, 0);
        QCOMPARE(f.w.ImgGraph1.bitmap(), before); // nothing erased or drawn
        QCOMPARE(f.ops1.ops().size(), calls);
        QCOMPARE(f.w.journal().runs().back().parameters[8].second, 0.4); // the run before stays
        // The window's own checks come first.
        f.messages.texts.clear();
        f.set(TagM, "0");
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::BadM});
    }

    // The page's budget of steps: a run that the desktop completes stops on
    // the page at its budget, with the page's message, keeping no more steps
    // than that; its first steps are the desktop's, and a preview on the page
    // stops at the same budget.
    void thePageHasItsOwnStepBudget()
    {
        Case5 desktop;
        desktop.set(Tagn, "4800");
        desktop.display();
        QCOMPARE(desktop.messages.texts, Texts{});
        QVERIFY(desktop.w.journal().runs().back().motion->nodes().size() > size_t(PageStepBudget) + 1);

        Case5 page;
        page.w.setWorkBudget(WorkBudget::Page);
        page.set(Tagn, "4800");
        const Preview preview = previewDisplay(page.w, {});
        page.display();
        const std::string text = "слишком много шагов интегрирования для браузера: больше 25\u00a0000";
        QCOMPARE(page.messages.texts, Texts{text});
        QCOMPARE(preview.refusal, text);
        QVERIFY(!page.busy);
        const RunRecord &run = page.w.journal().runs().back();
        QCOMPARE(run.motion->nodes().size(), size_t(PageStepBudget) + 1);
        QCOMPARE(lineOps(page.ops1).size(), size_t(2 * PageStepBudget));
        const std::vector<GraphOp> &a = page.ops1.ops(), &b = desktop.ops1.ops();
        for (size_t i = 0; i < a.size(); ++i)
            QVERIFY(a[i].x == b[i].x && a[i].y == b[i].y);
    }

    void aChangedPeriodCountKeepsTheOldAxis()
    {
        Case5 f;
        f.unfocus();
        f.display();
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
        f.w.run(Command::IncMas);
        QCOMPARE(f.w.ImgGraph1.world(), (WorldWindow{0, 24 * pi, -7.5, 7.5}));
        f.w.run(Command::IncMas);
        QCOMPARE(f.w.ImgGraph1.world().YMax, 15.0);
        QVERIFY(!f.ops1.ops().empty()); // redrawn
        f.w.run(Command::DecMas);
        f.w.run(Command::DecMas);
        QCOMPARE(f.w.ImgGraph1.world().YMin, -3.75);
        f.display();
        QCOMPARE(f.w.ImgGraph1.world().YMin, -3.75); // stays until a rescale
        f.rescale();
        QCOMPARE(f.w.ImgGraph1.world().YMax, 7.5);
        QVERIFY(f.messages.texts.empty());
    }

    void twoDisplaysDrawTheSame()
    {
        Case5 f;
        f.unfocus();
        f.display();
        const auto first = f.ops1.ops();
        const Bitmap picture = f.w.ImgGraph1.bitmap();
        f.display();
        QCOMPARE(f.ops1.ops().size(), first.size());
        for (size_t i = 0; i < first.size(); ++i)
            QVERIFY(f.ops1.ops()[i].x == first[i].x && f.ops1.ops()[i].y == first[i].y);
        QCOMPARE(f.w.ImgGraph1.bitmap(), picture);
    }

    void clearErasesTheViewOnly()
    {
        Case5 f;
        f.unfocus();
        f.display();
        f.clear();
        QCOMPARE(inkOn(&f.w.ImgGraph1), 0);
        QVERIFY(!f.w.NeedScale);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("erased"); // the view was cleared before the fault
        QTest::addRow("a spring force beyond the double range") << "x0" << 1e308 << true;
        QTest::addRow("no force") << "F" << 0.0 << true;
        QTest::addRow("no periods") << "n" << 0.0 << true;
        QTest::addRow("zero amplitude denominator") << "k" << 0.5 << false;
    }
    void faults()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(bool, erased);
        Case5 f;
        f.unfocus();
        f.w.run(Command::IncMas);
        const Bitmap before = f.w.ImgGraph1.bitmap();
        if (name == "k") {
            f.w.b = 0; // and K = M*om^2 while m*om^2 != k
            f.w.M = 1;
        }
        if (name == "x0")
            f.w.K = 10; // (K + k)*x0/M overflows at the first step
        (name == "x0" ? f.w.x0 : name == "F" ? f.w.F : name == "n" ? f.w.n : f.w.k) = value;
        f.rescale();
        QCOMPARE(f.messages.faults.size(), 1);

        QVERIFY(!f.busy);
        if (erased)
            QVERIFY(f.w.ImgGraph1.bitmap() != before);
        else
            QCOMPARE(f.w.ImgGraph1.bitmap(), before);
        for (const GraphOp &op : f.ops1.ops())
            QVERIFY(std::isfinite(op.x) && std::isfinite(op.y));
    }

    void aLongRunStopsAtTheStepBudget()
    {
        Case5 f;
        f.w.ImgGraph1.setObserver(nullptr); // millions of segments
        f.w.n = 1e9;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::TooManySteps});
        QVERIFY(!f.busy);
        QVERIFY(inkIn(f.w.ImgGraph1.bitmap(), Rect{20, 20, 100, 160}) > 0);
    }
};

QTEST_APPLESS_MAIN(TestUnit5)
#include "tst_unit5.moc"
