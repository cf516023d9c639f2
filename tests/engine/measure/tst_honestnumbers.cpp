// Every measurement right or explained, and no curve drawn too coarsely:
// fast motions drawn at a finer step, narrow response peaks refined, case 5
// measured on its interpolated steps, and a note wherever a measurement
// cannot equal the theory.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "casedriver.h"
#include "forcedmotion.h"
#include "freemotion.h"
#include "messages.h"
#include "motionlaw.h"
#include "opsutil.h"
#include "parameters.h"
#include "peakrefinement.h"
#include "trajectory.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

const Quantity *quantityOf(const CaseWindow &w, const std::string &key)
{
    for (const Quantity &q : w.journal().runs().back().quantities)
        if (q.key == key)
            return &q;
    return nullptr;
}

// The lines of one colour on a recorder.
std::vector<GraphOp> linesOf(const GraphRecorder &r, TColor c)
{
    std::vector<GraphOp> out;
    for (const GraphOp &op : lineOps(r))
        if (op.color == c)
            out.push_back(op);
    return out;
}

// Half the late swing of case 5's exact motion: the same equations from the
// same start, by classical Runge–Kutta at a step far below every period.
std::pair<double, double> exactLateSwing(const TChild5 &w, double step)
{
    const RightHandSides f = damperEquations(&w);
    State4 s{w.x0, w.xx0, w.y0, w.yy0};
    auto rate = [&](double t, const State4 &u) {
        State4 d;
        for (int i = 0; i < 4; ++i)
            d[i] = f[i](t, u[0], u[1], u[2], u[3]);
        return d;
    };
    auto add = [](const State4 &u, const State4 &d, double k) {
        State4 r;
        for (int i = 0; i < 4; ++i)
            r[i] = u[i] + k * d[i];
        return r;
    };
    double xHi = -1e300, xLo = 1e300, yHi = -1e300, yLo = 1e300;
    const long steps = std::lround(w.TMax / step);
    for (long j = 0; j < steps; ++j) {
        const double t = j * step;
        const State4 k1 = rate(t, s), k2 = rate(t + step / 2, add(s, k1, step / 2)),
                     k3 = rate(t + step / 2, add(s, k2, step / 2)), k4 = rate(t + step, add(s, k3, step));
        for (int i = 0; i < 4; ++i)
            s[i] += step / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        if (t + step >= LateFraction * w.TMax) {
            xHi = std::max(xHi, s[0]), xLo = std::min(xLo, s[0]);
            yHi = std::max(yHi, s[2]), yLo = std::min(yLo, s[2]);
        }
    }
    return {(xHi - xLo) / 2, (yHi - yLo) / 2};
}

} // namespace

class TestHonestNumbers : public QObject {
    Q_OBJECT
private slots:
    // The parameter sets of the complaint: each measurement within 1 % of the
    // theory, or else a note that says why it cannot be (or the reason none
    // was measured).
    void measuredOrExplained_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("explanation"); // empty: within 1 % of the theory

        QTest::addRow("case 1, 10 Hz: period") << 1 << QStringList{"K=3948"} << "T" << "";
        QTest::addRow("case 1, 10 Hz: amplitude") << 1 << QStringList{"K=3948"} << "A" << "";
        QTest::addRow("case 1, 50 Hz: amplitude") << 1 << QStringList{"K=1000", "M=0.01"} << "A" << "";
        QTest::addRow("case 2, 5 Hz: decrement") << 2 << QStringList{"K=1000"} << "delta" << "";
        QTest::addRow("case 2, decayed to rounding") << 2 << QStringList{"b=1.9", "n=50"} << "T1" << "";
        QTest::addRow("case 2, weak damping, fast")
            << 2 << QStringList{"b=0.01", "K=400"} << "delta" << "затухание за время графика мало (0.8 %)";
        QTest::addRow("case 3, fast forcing") << 3 << QStringList{"om=40"} << "B" << "";
        QTest::addRow("case 4, transient left")
            << 4 << QStringList{"b=0.05", "om=1", "n=12"} << "B"
            << "переходный процесс не затух: свободная часть 24 % от B";
        QTest::addRow("case 4, narrow peak") << 4 << QStringList{"b=0.02", "K=1.1025"} << "peak" << "";
        QTest::addRow("case 4, narrow peak frequency")
            << 4 << QStringList{"b=0.02", "K=1.1025"} << "omega_peak" << "";
        QTest::addRow("case 4, stiff spring peak") << 4 << QStringList{"K=2000"} << "peak" << "";
        QTest::addRow("case 4, no peak") << 4 << QStringList{"b=1.6"} << "omega_peak"
                                          << "резонансного пика нет";
        QTest::addRow("case 4, growing motion")
            << 4 << QStringList{"b=-0.1", "n=12"} << "B"
            << "колебания нарастают (трение отрицательно): свободная часть";
        QTest::addRow("case 5, slow mode not settled")
            << 5 << QStringList{"om=2"} << "Y" << "переходный процесс не затух: 166 %";
        QTest::addRow("case 5, quasi-static load") << 5 << QStringList{"om=0.01"} << "X" << "";
        QTest::addRow("case 5, quasi-static damper") << 5 << QStringList{"om=0.01"} << "Y" << "";
        QTest::addRow("case 1, half a period")
            << 1 << QStringList{"n=0.5"} << "T" << "меньше двух максимумов на графике";
        QTest::addRow("case 1, nothing drawn") << 1 << QStringList{"n=-1"} << "A" << "нет кривой";
        QTest::addRow("case 1, one period from a turning point: amplitude")
            << 1 << QStringList{"n=1"} << "A" << "на графике нет максимума и минимума между концами";
        QTest::addRow("case 2, nothing drawn: why")
            << 2 << QStringList{"n=-1"} << "T1" << "нет кривой: n ≤ 0";
        QTest::addRow("case 2, nothing drawn: first maximum")
            << 2 << QStringList{"n=-1"} << "A" << "нет кривой: n ≤ 0";
        QTest::addRow("case 4, nothing drawn") << 4 << QStringList{"n=-1"} << "B" << "нет кривой: n ≤ 0";
        QTest::addRow("case 5, nothing drawn") << 5 << QStringList{"n=-1"} << "X" << "нет кривой: n ≤ 0";
        QTest::addRow("case 4 without friction: no top")
            << 4 << QStringList{"b=0", "om=0.5"} << "peak" << "без трения отклик при ω0 бесконечен";
        QTest::addRow("case 4 without friction: the transient stays")
            << 4 << QStringList{"b=0", "om=0.5"} << "B" << "без трения свободные колебания не затухают";
    }

    void measuredOrExplained()
    {
        QFETCH(int, caseNumber);
        QFETCH(QStringList, assignments);
        QFETCH(QString, key);
        QFETCH(QString, explanation);
        auto check = [&](auto &d) {
            assign(d, assignments);
            d.display();
            QVERIFY(!d.w.journal().runs().empty());
            const Quantity *q = quantityOf(d.w, key.toStdString());
            QVERIFY(q);
            if (explanation.isEmpty()) {
                QVERIFY(q->measured && q->theory);
                QVERIFY2(std::fabs(*q->measured - *q->theory) <= 0.01 * std::fabs(*q->theory),
                         qPrintable(QStringLiteral("%1 against %2").arg(*q->measured).arg(*q->theory)));
                QVERIFY(q->note.empty());
            } else {
                const std::string why = q->measured ? q->note : q->reason;
                QVERIFY2(why.starts_with(explanation.toStdString()), why.c_str());
            }
        };
        switch (caseNumber) {
        case 1: { CaseDriver<TChild1> d; check(d); break; }
        case 2: { CaseDriver<TChild2> d; check(d); break; }
        case 3: { CaseDriver<TChild3> d; check(d); break; }
        case 4: { CaseDriver<TChild4> d; check(d); break; }
        default: { CaseDriver<TChild5> d; check(d); break; }
        }
    }

    // The linear system scaled by F measures the same per unit force.
    void damperScalesWithTheForce()
    {
        std::vector<std::pair<double, double>> perForce;
        for (const char *F : {"0.0001", "3", "1000"}) {
            CaseDriver<TChild5> d;
            assign(d, {"om=2", QStringLiteral("F=%1").arg(F)});
            d.display();
            perForce.push_back({*quantityOf(d.w, "X")->measured / d.w.F, *quantityOf(d.w, "Y")->measured / d.w.F});
        }
        for (const auto &[x, y] : perForce) {
            QVERIFY2(std::fabs(x - perForce[0].first) <= 0.01 * perForce[0].first, qPrintable(QString::number(x)));
            QVERIFY2(std::fabs(y - perForce[0].second) <= 0.01 * perForce[0].second, qPrintable(QString::number(y)));
        }
    }

    // The measure is the exact late half swing: within 1.5 % at quasi-static
    // forcing, within 1 % where the slow mode still beats.
    void damperLateSwingIsTheExactOne_data()
    {
        QTest::addColumn<double>("om");
        QTest::addColumn<double>("step"); // of the reference integration
        QTest::addColumn<double>("tolerance");
        QTest::addRow("om = 0.01") << 0.01 << 0.01 << 0.015;
        QTest::addRow("om = 0.001") << 0.001 << 0.05 << 0.015;
        QTest::addRow("om = 2") << 2.0 << 0.001 << 0.01;
    }

    void damperLateSwingIsTheExactOne()
    {
        QFETCH(double, om);
        QFETCH(double, step);
        QFETCH(double, tolerance);
        CaseDriver<TChild5> d;
        assign(d, {QStringLiteral("om=%1").arg(om)});
        d.display();
        const double X = *quantityOf(d.w, "X")->measured, Y = *quantityOf(d.w, "Y")->measured;
        const auto [x, y] = exactLateSwing(d.w, step);
        QVERIFY2(std::fabs(X - x) <= tolerance * x, qPrintable(QStringLiteral("X %1, exact %2").arg(X).arg(x)));
        QVERIFY2(std::fabs(Y - y) <= tolerance * y, qPrintable(QStringLiteral("Y %1, exact %2").arg(Y).arg(y)));
    }

    // The interpolation between steps is the cubic through both ends with
    // their slopes: exact for a cubic motion.
    void trajectoryInterpolatesCubically()
    {
        auto node = [](double t) {
            return TrajectoryNode{t, {t * t * t - t, 0, 2 * t, 0}, {3 * t * t - 1, 0, 2, 0}};
        };
        Trajectory tr;
        for (const double t : {-2.0, -0.5, 1.0, 3.0})
            tr.add(node(t));
        for (const double t : {-1.7, -0.2, 0.4, 2.9}) {
            QVERIFY(std::fabs(tr.stateAt(t)[0] - (t * t * t - t)) < 1e-12);
            QVERIFY(std::fabs(tr.stateAt(t)[2] - 2 * t) < 1e-12);
        }
        const std::vector<TrajectoryExtremum> e = tr.extrema(0, -2, 3);
        QCOMPARE(e.size(), size_t(2));
        QVERIFY(e[0].maximum && !e[1].maximum);
        QVERIFY(std::fabs(e[0].t + 1 / std::sqrt(3.0)) < 1e-12);
        QVERIFY(std::fabs(e[1].t - 1 / std::sqrt(3.0)) < 1e-12);
    }

    // A run stopped by the step budget measures nothing past where it stopped,
    // and keeps its steps in the journal.
    void aStoppedRunMeasuresNothing()
    {
        CaseDriver<TChild5> d;
        d.w.maxSteps = 50;
        d.display();
        QCOMPARE(d.messages.texts, Texts{Messages::TooManySteps});
        for (const char *key : {"X", "Y"}) {
            QVERIFY(!quantityOf(d.w, key)->measured);
            QCOMPARE(quantityOf(d.w, key)->reason, std::string(Unsupported::Stopped));
        }
        const RunRecord &run = d.w.journal().runs().back();
        QVERIFY(run.motion);
        QCOMPARE(run.motion->nodes().size(), size_t(51));
        QVERIFY(run.motion->end() < d.w.TMax);
    }

    // At exact resonance the curve starts from rest: x0 and xx0 are marked.
    void resonanceMarksUnusedInitialState()
    {
        CaseDriver<TChild3> d;
        assign(d, {"om=2"});
        d.display();
        const std::string heading = JournalText::heading(1, d.w.journal().runs().back());
        QVERIFY2(heading.find("x0 = 0.3 (не используется), xx0 = 0.2 (не используется)") != std::string::npos,
                 heading.c_str());
        assign(d, {"om=3"});
        d.display();
        QVERIFY(JournalText::heading(2, d.w.journal().runs().back()).find("не используется") == std::string::npos);
    }

    // A motion faster than 12 steps of 0.1 a period is drawn at 0.1/2^k, on
    // the closed form, on both views; the work guard counts those points.
    void fastMotionIsDrawnFinely_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<double>("step");
        QTest::addRow("case 1, 10 Hz") << 1 << QStringList{"K=3948"} << 0.1 / 16;
        QTest::addRow("case 1, 50 Hz") << 1 << QStringList{"K=1000", "M=0.01"} << 0.1 / 64;
        QTest::addRow("case 1, just 12 steps") << 1 << QStringList{"K=27.4"} << 0.1;
        QTest::addRow("case 3, fast forcing") << 3 << QStringList{"om=40"} << 0.1 / 8;
        QTest::addRow("case 4, stiff spring") << 4 << QStringList{"K=2000"} << 0.1 / 16;
    }

    void fastMotionIsDrawnFinely()
    {
        QFETCH(int, caseNumber);
        QFETCH(QStringList, assignments);
        QFETCH(double, step);
        std::vector<GraphOp> lines;
        std::function<double(double)> exact;
        CaseDriver<TChild1> d1;
        CaseDriver<TChild3> d3;
        CaseDriver<TChild4> d4;
        if (caseNumber == 1) {
            assign(d1, assignments);
            d1.display();
            lines = linesOf(d1.ops1, clNavy);
            const FreeMotion m = freeMotion(d1.w.M, d1.w.K, d1.w.x0, d1.w.xx0);
            exact = [m](double t) { return m.position(t); };
            QCOMPARE(linesOf(d1.ops2, clNavy).size(), lines.size());
        } else if (caseNumber == 3) {
            assign(d3, assignments);
            d3.display();
            lines = linesOf(d3.ops1, clBlue);
            const ForcedMotion m = conservativeForcedMotion(d3.w.M, d3.w.K, d3.w.F, d3.w.om, d3.w.x0, d3.w.xx0);
            exact = [m](double t) { return m.forced.position(t); };
        } else {
            assign(d4, assignments);
            d4.display();
            lines = linesOf(d4.ops1, clFuchsia);
            const ForcedMotion m = dampedForcedMotion(d4.w.M, d4.w.K, dampingRate(d4.w.b, d4.w.M), d4.w.F,
                                                      d4.w.om, d4.w.x0, d4.w.xx0);
            exact = [m](double t) { return m.position(t); };
        }
        QVERIFY(lines.size() >= 24);
        double t = step;
        for (const GraphOp &op : lines) {
            QCOMPARE(op.x, t); // the accumulated sum of the step
            QVERIFY(std::fabs(op.y - exact(t)) <= 1e-9 * (1 + std::fabs(op.y)));
            t += step;
        }
    }

    void workGuardCountsTheFinerPoints()
    {
        CaseDriver<TChild1> d;
        // 7000 periods of 0.1 s: 7000 steps of 0.1, but 112 000 of 0.1/16.
        assign(d, {"K=3948", "n=70000"});
        d.display();
        QCOMPARE(d.messages.texts, Texts{Messages::LongTimeAxis});
        QVERIFY(d.w.journal().runs().empty());
        assign(d, {"n=6000"});
        d.display();
        QVERIFY(d.messages.texts.size() == 1 && d.w.journal().runs().size() == 1);
    }

    // F < 0 is the same force half a period later: case 4 draws the same
    // response amplitude on the same upright axis, its x(t) inside the window
    // of |A| + |B|, and the journal measures as for |F|.
    void aNegativeForceIsItsAmplitude_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addRow("F = -20 from rest") << QStringList{"x0=0", "xx0=0"};
        QTest::addRow("F = -20, defaults") << QStringList{};
        QTest::addRow("F = -20, narrow peak") << QStringList{"b=0.02", "K=1.1025"};
    }

    void aNegativeForceIsItsAmplitude()
    {
        QFETCH(QStringList, assignments);
        CaseDriver<TChild4> negative, positive;
        assign(negative, assignments + QStringList{"F=-20"});
        assign(positive, assignments + QStringList{"F=20"});
        negative.display();
        positive.display();
        QVERIFY(negative.messages.texts.empty());
        const WorldWindow response = negative.w.ImgGraph2.world();
        QCOMPARE(response, positive.w.ImgGraph2.world());
        QVERIFY(response.YMin == 0 && response.YMax > 0);
        const std::vector<GraphOp> drawn = negative.ops2.ops(), mirror = positive.ops2.ops();
        QCOMPARE(drawn.size(), mirror.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            QCOMPARE(drawn[i].x, mirror[i].x);
            QCOMPARE(drawn[i].y, mirror[i].y);
            QVERIFY(drawn[i].y >= 0);
        }

        const TChild4 &w = negative.w;
        const ForcedMotion m = dampedForcedMotion(w.M, w.K, dampingRate(w.b, w.M), w.F, w.om, w.x0, w.xx0);
        const WorldWindow time = w.ImgGraph1.world();
        QCOMPARE(time.YMax, std::fabs(m.free.A) + std::fabs(m.forced.B));
        QCOMPARE(time.YMin, -time.YMax);
        for (const GraphOp &op : linesOf(negative.ops1, clFuchsia)) {
            QVERIFY(std::fabs(op.y - m.position(op.x)) <= 1e-9 * (1 + std::fabs(op.y)));
            QVERIFY(std::fabs(op.y) <= time.YMax);
        }

        // The response's quantities as for |F|; B's theory too (the motion
        // itself differs where it does not start from rest).
        for (const char *key : {"omega_peak", "peak"}) {
            const Quantity *q = quantityOf(negative.w, key), *p = quantityOf(positive.w, key);
            QVERIFY(q->measured == p->measured && q->theory == p->theory);
            QCOMPARE(q->note, p->note);
        }
        QVERIFY(quantityOf(negative.w, "B")->theory == quantityOf(positive.w, "B")->theory);
    }

    // Without friction case 4 is the undamped motion of case 3: the same
    // curves and windows, and the response broken at its pole as case 3
    // breaks it, with no fault.
    void noFrictionIsTheUndampedMotion_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addRow("below the pole") << QStringList{"b=0", "om=0.5"};
        QTest::addRow("above the pole") << QStringList{"b=0"};
        QTest::addRow("a negative force") << QStringList{"b=0", "om=0.5", "F=-2"};
        QTest::addRow("a grid point on the pole") << QStringList{"b=0", "K=0.25"};
    }

    void noFrictionIsTheUndampedMotion()
    {
        QFETCH(QStringList, assignments);
        CaseDriver<TChild4> d4;
        assign(d4, assignments);
        d4.display();
        QCOMPARE(d4.messages.texts, Texts{});
        CaseDriver<TChild3> d3;
        d3.w.M = d4.w.M, d3.w.K = d4.w.K, d3.w.F = d4.w.F, d3.w.om = d4.w.om;
        d3.w.x0 = d4.w.x0, d3.w.xx0 = d4.w.xx0, d3.w.n = d4.w.n;
        d3.display();
        QCOMPARE(d4.w.ImgGraph1.world(), d3.w.ImgGraph1.world());
        QCOMPARE(d4.w.ImgGraph2.world(), d3.w.ImgGraph2.world());
        for (const TColor c : {clFuchsia, clBlue, clGreen}) {
            const std::vector<GraphOp> a = linesOf(d4.ops1, c), b = linesOf(d3.ops1, c);
            QCOMPARE(a.size(), b.size());
            for (size_t i = 0; i < a.size(); ++i)
                QVERIFY(a[i].x == b[i].x && a[i].y == b[i].y);
        }
        const std::vector<GraphOp> a = d4.ops2.ops(), b = d3.ops2.ops();
        QCOMPARE(a.size(), b.size());
        int lifts = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            QVERIFY(a[i].kind == b[i].kind && a[i].x == b[i].x && a[i].y == b[i].y);
            lifts += a[i].kind == GraphOp::Move;
        }
        QCOMPARE(lifts, 2); // the start, and past the pole
        QVERIFY(quantityOf(d4.w, "B")->measured);
    }

    // Without friction and with the force at omega0 the forced part grows as
    // in case 3, F·t·sin(omega0·t)/(2·omega0), on top of the free oscillation
    // from the entered state; it ended in a division by zero.
    void noFrictionAtResonanceGrows_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addRow("from the default state") << QStringList{"b=0", "om=1"};
        QTest::addRow("from rest") << QStringList{"b=0", "om=1", "x0=0"};
        QTest::addRow("a push, a stiffer spring") << QStringList{"b=0", "K=4", "om=2", "xx0=-1.5"};
        QTest::addRow("a negative force") << QStringList{"b=0", "om=1", "F=-2"};
    }

    void noFrictionAtResonanceGrows()
    {
        QFETCH(QStringList, assignments);
        CaseDriver<TChild4> d;
        assign(d, assignments);
        d.display();
        QCOMPARE(d.messages.texts, Texts{});
        const TChild4 &w = d.w;
        const double w0 = std::sqrt(w.K / w.M);
        const auto free = [&](double t) { return w.x0 * std::cos(w0 * t) + w.xx0 / w0 * std::sin(w0 * t); };
        const auto forced = [&](double t) { return w.F * t * std::sin(w0 * t) / (2 * w0); };
        const double top = w.ImgGraph1.world().YMax;
        const struct {
            TColor colour;
            std::function<double(double)> exact;
        } curves[] = {{clFuchsia, [&](double t) { return free(t) + forced(t); }},
                      {clBlue, forced},
                      {clGreen, free}};
        const MotionLaw &law = *w.journal().runs().back().law;
        for (const auto &c : curves) {
            const std::vector<GraphOp> line = linesOf(d.ops1, c.colour);
            QVERIFY(line.size() > 50);
            for (const GraphOp &op : line) {
                QVERIFY2(std::fabs(op.y - c.exact(op.x)) < 1e-11 * top, qPrintable(QString::number(op.x)));
                QVERIFY(std::fabs(op.y) <= top);
            }
        }
        // The player and --frame show the same motion, with its velocity.
        for (const double t : {0.0, 1.3, w.TMax / 2, w.TMax}) {
            const MotionState s = motionState(law, t);
            QVERIFY(std::fabs(s.x - free(t) - forced(t)) < 1e-11 * top);
            const double v = -w.x0 * w0 * std::sin(w0 * t) + w.xx0 * std::cos(w0 * t) +
                             w.F / (2 * w0) * (std::sin(w0 * t) + w0 * t * std::cos(w0 * t));
            QVERIFY(std::fabs(s.v - v) < 1e-10 * top * w0);
        }
        // The envelope's growth, measured on the forced part, against |F|/(2·omega0).
        const Quantity *growth = quantityOf(w, "growth");
        QVERIFY(growth && growth->measured);
        QCOMPARE(*growth->theory, std::fabs(w.F) / (2 * w0));
        QVERIFY2(std::fabs(*growth->measured / *growth->theory - 1) < 0.01, qPrintable(QString::number(*growth->measured)));
        for (const char *key : {"omega_peak", "peak"})
            QCOMPARE(quantityOf(w, key)->reason, std::string(Unsupported::Pole));
        QCOMPARE(polylines(d.ops2).size(), size_t(2)); // broken at the pole
    }

    // A display without friction into the windows of an earlier one: its grid
    // point on the pole (omega0 = 0.5) stopped it with a division by zero.
    void noFrictionIntoOldWindows()
    {
        CaseDriver<TChild4> d;
        d.display();
        const size_t first = d.ops2.ops().size();
        assign(d, {"b=0", "K=0.25"});
        d.display();
        QCOMPARE(d.messages.texts, Texts{});
        QCOMPARE(d.w.journal().runs().size(), size_t(2));
        const std::vector<GraphOp> run(d.ops2.ops().begin() + long(first), d.ops2.ops().end());
        const double omega0 = 0.5;
        int lifts = 0;
        for (size_t i = 1; i < run.size(); ++i) {
            QVERIFY(std::fabs(run[i].x - omega0) > 1e-4);
            QCOMPARE(run[i].y, conservativeResponse(d.w.F, d.w.K, d.w.M, run[i].x));
            if (run[i].kind == GraphOp::Move) {
                QVERIFY(run[i - 1].x < omega0 && run[i].x > omega0);
                ++lifts;
            }
        }
        QCOMPARE(lifts, 1);
        QVERIFY(run.back().x > 2.8); // on to the old axis' end
    }

    // The page's axes hold a tenth of the desktop's steps: a display past
    // them is refused in the page's words before a colour is taken, and the
    // desktop draws it.
    void thePageHasShorterAxes_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QString>("message");
        QTest::addRow("case 1, 2000 periods") << 1 << QStringList{"n=2000"}
                                              << "слишком длинная ось времени для браузера: больше 100\u00a0000 точек";
        QTest::addRow("case 4, a stiff spring") << 4 << QStringList{"K=2e8", "om=20000"}
                                                << "слишком длинная ось частот для браузера: больше 100\u00a0000 точек";
    }

    void thePageHasShorterAxes()
    {
        QFETCH(int, caseNumber);
        QFETCH(QStringList, assignments);
        QFETCH(QString, message);
        auto check = [&](auto &desktop, auto &page) {
            page.w.setWorkBudget(WorkBudget::Page);
            assign(desktop, assignments);
            assign(page, assignments);
            desktop.display();
            page.display();
            QCOMPARE(desktop.messages.texts, Texts{});
            QCOMPARE(page.messages.texts, Texts{message.toStdString()});
            QCOMPARE(page.w.Colors.size(), size_t(4));
            QVERIFY(lineOps(page.ops1).empty() && page.w.journal().runs().empty());
        };
        if (caseNumber == 1) {
            CaseDriver<TChild1> desktop, page;
            check(desktop, page);
        } else {
            CaseDriver<TChild4> desktop, page;
            check(desktop, page);
        }
    }

    // The defaults are drawn truly at 0.1 already: their response curves keep
    // every point at the accumulated 0.1 and their axis the formula's top.
    void defaultResponsesKeepTheirSteps()
    {
        CaseDriver<TChild4> d;
        d.display();
        const std::vector<GraphOp> lines = linesOf(d.ops2, clNavy);
        double w = 0.1;
        for (const GraphOp &op : lines) {
            QCOMPARE(op.x, w);
            w += 0.1;
        }
        QVERIFY(w > d.w.OmMax);
        const double h = dampingRate(d.w.b, d.w.M);
        QCOMPARE(d.w.ImgGraph2.world().YMax, dampedResponseTop(d.w.F, d.w.K, d.w.M, h));
    }

    // A response peak narrower than the frequency step: the drawn top within
    // 2 % of the true height, every point on the closed form, and the axis
    // holding the peak.
    void narrowPeakIsDrawn_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addRow("b = 0.02, K = 1.1025") << QStringList{"b=0.02", "K=1.1025"};
        QTest::addRow("b = 0.002, K = 1.1025") << QStringList{"b=0.002", "K=1.1025"};
        QTest::addRow("K = 4: axis formula below the peak") << QStringList{"K=4"};
        QTest::addRow("K = 2000") << QStringList{"K=2000"};
    }

    void narrowPeakIsDrawn()
    {
        QFETCH(QStringList, assignments);
        CaseDriver<TChild4> d;
        assign(d, assignments);
        d.display();
        const double h = dampingRate(d.w.b, d.w.M);
        const ResponsePeak peak = dampedResponsePeak(d.w.F, d.w.K, d.w.M, h);
        double top = 0, last = -1;
        for (const GraphOp &op : linesOf(d.ops2, clNavy)) {
            QVERIFY(op.x > last);
            last = op.x;
            QVERIFY(std::fabs(op.y - dampedResponse(d.w.F, d.w.K, d.w.M, h, op.x)) <= 1e-12 * op.y);
            top = std::max(top, op.y);
        }
        QVERIFY2(top >= (1 - PeakTolerance) * peak.height,
                 qPrintable(QStringLiteral("top %1, peak %2").arg(top).arg(peak.height)));
        QVERIFY(d.w.ImgGraph2.world().YMax >= peak.height);
    }
};

QTEST_APPLESS_MAIN(TestHonestNumbers)
#include "tst_honestnumbers.moc"
