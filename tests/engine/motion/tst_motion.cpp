// The state of a journal run at any time: equal to the drawn points at the
// drawn times, and for the integrated case true between its steps.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "casedriver.h"
#include "dampermodel.h"
#include "motioncontroller.h"
#include "motionlaw.h"
#include "motionplayer.h"
#include "parametertags.h"
#include "scene.h"
#include "timecursor.h"

#include <QtTest>

#include <cmath>

namespace {

const MotionLaw &lastLaw(const CaseWindow &w)
{
    const RunRecord &run = w.journal().runs().back();
    if (!run.law)
        qFatal("the run keeps no law of motion");
    return *run.law;
}

// Compares every op of the given colour (Move ops when 'moves') against the
// state at its time; returns how many were compared.
template <class Value>
int compareOps(const std::vector<GraphOp> &ops, TColor colour, Value value, const char *what)
{
    int compared = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        const GraphOp &op = ops[i];
        // A Move belongs to the curve of the Line that follows it.
        const TColor c = op.kind == GraphOp::Line ? op.color
                         : i + 1 < ops.size()     ? ops[i + 1].color
                                                  : 0;
        if (c != colour)
            continue;
        const double got = value(op.x);
        if (got != op.y)
            qWarning("%s at t = %.17g: state %.17g, drawn %.17g", what, op.x, got, op.y);
        if (got != op.y)
            return -1;
        ++compared;
    }
    return compared;
}

template <class Window>
void checkPhaseCase(const std::map<int, std::string> &params)
{
    CaseDriver<Window> f;
    for (const auto &[tag, text] : params)
        f.set(tag, text);
    f.display();
    f.display(); // the second run keeps the first one's TMax
    QVERIFY(f.messages.texts.empty());
    const MotionLaw &law = lastLaw(f.w);
    const TColor c = f.w.journal().runs().back().colour;
    const auto &time = f.w.ImgGraph1.drawn().ops();
    const auto &phase = f.w.ImgGraph2.drawn().ops();
    QVERIFY(compareOps(time, c, [&](double t) { return motionState(law, t).x; }, "x") > 50);
    // The phase view draws (x, x') in the order of the time view's points.
    std::vector<GraphOp> times, states;
    for (const GraphOp &op : time)
        if ((op.kind == GraphOp::Line && op.color == c) ||
            (op.kind == GraphOp::Move && &op + 1 < time.data() + time.size() && (&op)[1].color == c))
            times.push_back(op);
    for (const GraphOp &op : phase)
        if ((op.kind == GraphOp::Line && op.color == c) ||
            (op.kind == GraphOp::Move && &op + 1 < phase.data() + phase.size() && (&op)[1].color == c))
            states.push_back(op);
    QCOMPARE(states.size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) {
        const MotionState s = motionState(law, times[i].x);
        QCOMPARE(s.x, states[i].x);
        QCOMPARE(s.v, states[i].y);
    }
}

// An RK4 solution with a step far finer than the run's.
State4 reference(const RightHandSides &f, State4 s, double t, double to, double h)
{
    auto rates = [&](double at, const State4 &q) {
        State4 d;
        for (int i = 0; i < 4; ++i)
            d[i] = f[i](at, q[0], q[1], q[2], q[3]);
        return d;
    };
    auto add = [](const State4 &a, const State4 &b, double k) {
        State4 r;
        for (int i = 0; i < 4; ++i)
            r[i] = a[i] + k * b[i];
        return r;
    };
    while (t < to) {
        const double step = std::min(h, to - t);
        const State4 k1 = rates(t, s);
        const State4 k2 = rates(t + step / 2, add(s, k1, step / 2));
        const State4 k3 = rates(t + step / 2, add(s, k2, step / 2));
        const State4 k4 = rates(t + step, add(s, k3, step));
        for (int i = 0; i < 4; ++i)
            s[i] += step / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        t += step;
    }
    return s;
}

} // namespace

class TestMotion : public QObject {
    Q_OBJECT

private slots:
    void freeCasesAtDrawnTimes_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("b");
        QTest::newRow("case 1") << 1 << QString();
        QTest::newRow("case 2") << 2 << QString();
        QTest::newRow("case 2, stronger friction") << 2 << QString("0.6");
    }
    void freeCasesAtDrawnTimes()
    {
        QFETCH(int, unit);
        QFETCH(QString, b);
        if (unit == 1)
            checkPhaseCase<TChild1>({});
        else if (b.isEmpty())
            checkPhaseCase<TChild2>({});
        else
            checkPhaseCase<TChild2>({{6, b.toStdString()}});
    }

    void forcedCasesAtDrawnTimes_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("om");
        QTest::addColumn<int>("kind");
        QTest::newRow("case 3") << 3 << "3" << int(MotionLaw::Kind::Forced);
        QTest::newRow("case 3 at resonance") << 3 << "2" << int(MotionLaw::Kind::Resonant);
        QTest::newRow("case 4") << 4 << "4" << int(MotionLaw::Kind::Forced);
        QTest::newRow("case 4 near resonance") << 4 << "0.9" << int(MotionLaw::Kind::Forced);
    }
    void forcedCasesAtDrawnTimes()
    {
        QFETCH(int, unit);
        QFETCH(QString, om);
        QFETCH(int, kind);
        std::unique_ptr<CaseDriver<TChild3>> f3;
        std::unique_ptr<CaseDriver<TChild4>> f4;
        ForcedCaseWindow *w;
        if (unit == 3) {
            f3 = std::make_unique<CaseDriver<TChild3>>();
            f3->set(Tagom, om.toStdString());
            f3->display();
            QVERIFY(f3->messages.texts.empty());
            w = &f3->w;
        } else {
            f4 = std::make_unique<CaseDriver<TChild4>>();
            f4->set(Tagom, om.toStdString());
            f4->display();
            QVERIFY(f4->messages.texts.empty());
            w = &f4->w;
        }
        const MotionLaw &law = lastLaw(*w);
        QCOMPARE(int(law.kind), kind);
        const double F = *w->fieldOfTag(TagF), omega = *w->fieldOfTag(Tagom);
        const int compared = compareOps(w->ImgGraph1.drawn().ops(), clFuchsia,
                                        [&](double t) { return motionState(law, t).x; }, "x");
        QVERIFY(compared > 50);
        // The velocity is the slope of the drawn curve; the force F·cos ωt.
        for (double t = 0.37; t < law.TMax - 0.01; t += 1.3) {
            const double d = 1e-6;
            const double slope =
                (motionState(law, t + d).x - motionState(law, t - d).x) / (2 * d);
            QVERIFY2(std::fabs(slope - motionState(law, t).v) < 1e-5 * (1 + std::fabs(slope)),
                     qPrintable(QString("t = %1").arg(t)));
            QCOMPARE(motionState(law, t).force, F * std::cos(omega * t));
        }
    }

    void damperAtDrawnSteps()
    {
        CaseDriver<TChild5> f;
        f.display();
        QVERIFY(f.messages.texts.empty());
        const MotionLaw &law = lastLaw(f.w);
        const auto &ops = f.w.ImgGraph1.drawn().ops();
        QVERIFY(compareOps(ops, clNavy, [&](double t) { return motionState(law, t).x; }, "x") >
                150);
        QVERIFY(compareOps(ops, clRed, [&](double t) { return motionState(law, t).y; }, "y") >
                150);
    }

    // Between the accepted steps, within 1 % of the run's swing of a fine
    // solution: from t = 0 where friction keeps the run's own error from
    // growing, else restarted at every accepted step (without friction the
    // steps' own error, set by Eps, accumulates over many periods: some
    // per cent by the end, the interpolation adds nothing to it).
    void damperBetweenSteps_data()
    {
        QTest::addColumn<QString>("om");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("fromStart");
        QTest::newRow("defaults") << "1" << "0.3" << true;
        QTest::newRow("fast force") << "2.3" << "0.3" << true;
        QTest::newRow("defaults, from each step") << "1" << "0.3" << false;
        QTest::newRow("tuned, no friction, from each step") << "1" << "0" << false;
    }
    void damperBetweenSteps()
    {
        QFETCH(QString, om);
        QFETCH(QString, b);
        QFETCH(bool, fromStart);
        CaseDriver<TChild5> f;
        f.set(Tagom, om.toStdString());
        f.set(Tagb, b.toStdString());
        f.display();
        QVERIFY(f.messages.texts.empty());
        const MotionLaw &law = lastLaw(f.w);
        QVERIFY(law.swing() > 0);
        const auto &nodes = law.trajectory->nodes();
        QVERIFY(nodes.size() > 20);
        const DamperParameters &p = f.w;
        const RightHandSides rhs = damperEquations(&p);
        double worst = 0;
        State4 s{0, 0, 0, 0};
        double t = 0;
        for (size_t i = 0; i + 1 < nodes.size(); ++i) {
            if (!fromStart) {
                s = nodes[i].s;
                t = nodes[i].t;
            }
            for (const double part : {0.25, 0.5, 0.75}) {
                const double at = nodes[i].t + part * (nodes[i + 1].t - nodes[i].t);
                s = reference(rhs, s, t, at, 1e-3);
                t = at;
                const MotionState m = motionState(law, at);
                worst = std::max({worst, std::fabs(m.x - s[0]), std::fabs(m.y - s[2])});
            }
        }
        QVERIFY2(worst < 0.01 * law.swing(),
                 qPrintable(QString("worst %1 of swing %2").arg(worst).arg(law.swing())));
        // The force at every step.
        QCOMPARE(motionState(law, nodes[5].t).force, f.field(TagF) * std::cos(f.field(Tagom) * nodes[5].t));
    }

    // The load (and case 5's damper mass) moves by scale·Δx in the picture,
    // its spring ends on it, and the whole swing stays inside the picture.
    void sceneFollowsTheState_data()
    {
        QTest::addColumn<int>("unit");
        for (int u = 1; u <= 5; ++u)
            QTest::newRow(qPrintable(QString("case %1").arg(u))) << u;
    }
    void sceneFollowsTheState()
    {
        QFETCH(int, unit);
        std::unique_ptr<CaseWindow> owner;
        CaseDriver<TChild1> f1;
        CaseDriver<TChild2> f2;
        CaseDriver<TChild3> f3;
        CaseDriver<TChild4> f4;
        CaseDriver<TChild5> f5;
        CaseWindow *windows[] = {&f1.w, &f2.w, &f3.w, &f4.w, &f5.w};
        windows[unit - 1]->run(Command::View);
        const MotionLaw &law = lastLaw(*windows[unit - 1]);
        const SceneSetup setup = sceneSetup(law);
        QCOMPARE(setup.friction, unit == 2 || unit == 4 || unit == 5);
        QCOMPARE(setup.force, unit >= 3);
        QCOMPARE(setup.damper, unit == 5);
        QVERIFY(setup.scale > 0);

        auto find = [](const Scene &sc, const std::string &role, ScenePrimitive::Kind kind) {
            for (const ScenePrimitive &p : sc.items)
                if (p.role == role && p.kind == kind)
                    return p;
            qFatal("no %s", role.c_str());
        };
        const MotionState a = motionState(law, 0.3 * law.TMax);
        const MotionState b = motionState(law, 0.71 * law.TMax);
        const Scene sa = scene(setup, a), sb = scene(setup, b);
        const ScenePrimitive la = find(sa, "load", ScenePrimitive::Kind::Rect);
        const ScenePrimitive lb = find(sb, "load", ScenePrimitive::Kind::Rect);
        QVERIFY(std::fabs((lb.points[0].y - la.points[0].y) - setup.scale * (b.x - a.x)) < 1e-9);
        QCOMPARE(la.points[0].y, loadRestTop(setup) + setup.scale * a.x);
        QCOMPARE(find(sa, "spring", ScenePrimitive::Kind::Polyline).points.back().y, la.points[0].y);
        if (unit == 5) {
            const ScenePrimitive da = find(sa, "damper load", ScenePrimitive::Kind::Rect);
            const ScenePrimitive db = find(sb, "damper load", ScenePrimitive::Kind::Rect);
            QVERIFY(std::fabs((db.points[0].y - da.points[0].y) - setup.scale * (b.y - a.y)) < 1e-9);
        }
        if (unit >= 3) {
            // The arrow's length follows F·cos ωt.
            const ScenePrimitive fa = find(sa, "force", ScenePrimitive::Kind::Polygon);
            const double tipY = fa.points[2].y;
            const double from = la.points[0].y + 15; // the arrow starts at the load's middle
            QVERIFY(std::fabs((tipY - from) - setup.forceUnit * a.force) < 1e-9 ||
                    std::fabs(setup.forceUnit * a.force) < 1);
        }
        for (double t = 0; t <= law.TMax; t += law.TMax / 500) {
            const Scene sc = scene(setup, motionState(law, t));
            for (const ScenePrimitive &p : sc.items)
                for (const ScenePoint &q : p.points)
                    QVERIFY2(q.x >= 0 && q.x <= sc.size.width && q.y >= 0 && q.y <= sc.size.height,
                             qPrintable(QString("%1 at t = %2: (%3, %4)")
                                            .arg(p.role.c_str()).arg(t).arg(q.x).arg(q.y)));
        }
    }

    // Model time follows real time times the speed, however the frames fall.
    void playerRunsOnModelTime()
    {
        MotionPlayer p;
        p.setRun(20, 2 * M_PI);
        QCOMPARE(p.speed(), 1.0);
        QVERIFY(!p.advance(1)); // paused
        p.play();
        p.setSpeedIndex(4); // 2×
        QVERIFY(p.advance(0.25));
        QVERIFY(p.advance(0.25));
        QCOMPARE(p.time(), 1.0);
        QVERIFY(p.advance(1.0)); // one long frame: the same model time as many short ones
        QCOMPARE(p.time(), 3.0);
        QCOMPARE(p.timeText(), std::string("t = 3.0"));
        p.setSpeedIndex(6);
        p.advance(100);
        QCOMPARE(p.time(), 20.0);
        QVERIFY(!p.playing()); // stops at the end
        p.play();              // and starts over
        QCOMPARE(p.time(), 0.0);
        QVERIFY(p.playing());
        QCOMPARE(MotionPlayer::speedText(1), std::string("0.25×"));
        QCOMPARE(MotionPlayer::speedText(6), std::string("10×"));
    }

    void playerKeys()
    {
        MotionPlayer p;
        p.setRun(20, 2 * M_PI);
        p.seek(5);
        QVERIFY(p.key(MotionKey::Space));
        QVERIFY(p.playing());
        p.key(MotionKey::Right);
        QVERIFY(!p.playing()); // a step pauses
        QVERIFY(std::fabs(p.time() - 5.1) < 1e-12);
        p.key(MotionKey::Left);
        p.key(MotionKey::Left);
        QVERIFY(std::fabs(p.time() - 4.9) < 1e-12);
        p.key(MotionKey::PeriodRight);
        QVERIFY(std::fabs(p.time() - (4.9 + 2 * M_PI)) < 1e-12);
        p.key(MotionKey::End);
        QCOMPARE(p.time(), 20.0);
        p.key(MotionKey::PeriodRight);
        QCOMPARE(p.time(), 20.0);
        p.key(MotionKey::Home);
        QCOMPARE(p.time(), 0.0);
        p.key(MotionKey::Left);
        QCOMPARE(p.time(), 0.0);
        p.seekSlider(1234);
        QCOMPARE(p.time(), 12.34);
        QCOMPARE(p.sliderPosition(), 1234);
        QCOMPARE(p.sliderMaximum(), 2000);
        p.setRun(10, 1); // a shorter run keeps the time inside it
        QCOMPARE(p.time(), 10.0);
    }

    // The cursor's marks lie on the run's curves where they were drawn.
    void cursorOnTheViews()
    {
        CaseDriver<TChild1> f1;
        f1.display();
        const MotionLaw &law1 = lastLaw(f1.w);
        const MotionState s = motionState(law1, 2.5);
        auto time = cursorMarks(1, 0, law1, s);
        QCOMPARE(time.size(), size_t(2));
        QCOMPARE(int(time[0].kind), int(CursorMark::Kind::TimeLine));
        QCOMPARE(time[0].x, 2.5);
        QCOMPARE(time[1].y, law1.free.position(2.5));
        auto phase = cursorMarks(1, 1, law1, s);
        QCOMPARE(phase.size(), size_t(1));
        QCOMPARE(phase[0].y, law1.free.velocity(2.5));

        CaseDriver<TChild3> f3;
        f3.display();
        const MotionLaw &law3 = lastLaw(f3.w);
        auto response = cursorMarks(3, 1, law3, motionState(law3, 1));
        QCOMPARE(response.size(), size_t(1));
        // On the drawn response at ω = 3, a point of its polyline.
        bool onCurve = false;
        for (const GraphOp &op : f3.w.ImgGraph2.drawn().ops())
            if (std::fabs(op.x - 3) < 1e-9 && std::fabs(op.y - response[0].y) < 1e-12)
                onCurve = true;
        QVERIFY(onCurve);
        f3.set(Tagom, "2"); // exact resonance: no point to ring
        f3.display();
        QVERIFY(cursorMarks(3, 1, lastLaw(f3.w), motionState(lastLaw(f3.w), 1)).empty());

        CaseDriver<TChild5> f5;
        f5.display();
        QCOMPARE(cursorMarks(5, 0, lastLaw(f5.w), motionState(lastLaw(f5.w), 3)).size(), size_t(3));
    }

    // The marks as the faces paint them: on the view's pixel centres, the
    // line across the whole view, each ring a white halo under the run's
    // colour; a ring far outside stays just outside; no world, no marks.
    void theCursorAsPrimitives()
    {
        TImgGraph graph(210, 170);
        using K = CursorMark::Kind;
        const std::vector<CursorMark> marks{{K::TimeLine, 7.3, 0}, {K::Ring, 7.3, 0.4}, {K::Ring, 40, -3}};
        QVERIFY(cursorScene(graph, marks, clGreen).items.empty());
        graph.SetWorld(0, 19, -1, 1);
        const Scene sc = cursorScene(graph, marks, clGreen);
        QCOMPARE(sc.size.width, 210.0);
        QCOMPARE(sc.size.height, 170.0);
        QCOMPARE(sc.items.size(), size_t(5));
        const PixelPoint at = graph.WorldToPixel(7.3, 0.4);
        const ScenePrimitive &line = sc.items[0];
        QCOMPARE(int(line.kind), int(ScenePrimitive::Kind::Line));
        QCOMPARE(line.points[0].x, at.x + 0.5);
        QCOMPARE(line.points[0].y, 0.0);
        QCOMPARE(line.points[1].y, 170.0);
        QCOMPARE(line.alpha, 200);
        for (size_t i : {1, 2}) {
            QCOMPARE(int(sc.items[i].kind), int(ScenePrimitive::Kind::Ellipse));
            QCOMPARE(sc.items[i].points[0].x, at.x + 0.5 - RingRadius);
            QCOMPARE(sc.items[i].points[1].y, at.y + 0.5 + RingRadius);
        }
        QCOMPARE(sc.items[1].stroke, std::string("#ffffff"));
        QCOMPARE(sc.items[2].stroke, std::string("#008000"));
        QCOMPARE(sc.items[4].points[0].x, 220.5 - RingRadius);
        QCOMPARE(sc.items[4].points[0].y, 180.5 - RingRadius);
    }

    // At the damper's tuning the load stands still while the damper swings;
    // off it both move. The amplitudes are the journal's complex ones.
    void sweepAtTheDampersTuning()
    {
        CaseDriver<TChild5> f;
        f.display();
        MotionController c(f.w);
        QVERIFY(c.canSweep());
        c.startSweep();
        FrequencySweep &sw = *c.sweep();
        QCOMPARE(sw.end(), 2.5 * std::sqrt(1 / 1.6));
        sw.setOmega(1); // √(k/m) = 1 with the defaults
        QVERIFY(sw.amplitudeX() < 1e-12);
        QVERIFY(sw.amplitudeY() > 1);
        QVERIFY(QString::fromStdString(sw.text()).startsWith("ω = 1.00, |X| = "));
        auto top = [](const Scene &sc, const char *role) {
            for (const ScenePrimitive &p : sc.items)
                if (p.role == role && p.kind == ScenePrimitive::Kind::Rect)
                    return p.points[0].y;
            return -1.0;
        };
        double loadMin = 1e9, loadMax = -1e9, damperMin = 1e9, damperMax = -1e9;
        for (int i = 0; i < 40; ++i) {
            sw.advance(0, 0.2); // the motion's own time only
            const Scene sc = c.picture();
            loadMin = std::min(loadMin, top(sc, "load"));
            loadMax = std::max(loadMax, top(sc, "load"));
            damperMin = std::min(damperMin, top(sc, "damper load"));
            damperMax = std::max(damperMax, top(sc, "damper load"));
        }
        QVERIFY(loadMax - loadMin < 1e-9);
        QVERIFY(damperMax - damperMin > 20);
        sw.setOmega(0.6);
        QVERIFY(sw.amplitudeX() > 0.1);
        // ω runs at its rate by real time and stops at the end.
        sw.setOmega(sw.start());
        sw.setRateIndex(4);
        QVERIFY(c.advance(1.0));
        QVERIFY(std::fabs(sw.omega() - (sw.start() + 0.5)) < 1e-12);
        QVERIFY(!c.advance(100));
        QCOMPARE(sw.omega(), sw.end());
        QVERIFY(!c.player().playing());
    }

    // Case 3's sweep says so across the resonance gap; the ring runs along the
    // drawn response elsewhere (cases 3 and 4).
    void sweepAlongTheResponse_data()
    {
        QTest::addColumn<int>("unit");
        QTest::newRow("case 3") << 3;
        QTest::newRow("case 4") << 4;
    }
    void sweepAlongTheResponse()
    {
        QFETCH(int, unit);
        CaseDriver<TChild3> f3;
        CaseDriver<TChild4> f4;
        CaseWindow &w = unit == 3 ? static_cast<CaseWindow &>(f3.w) : f4.w;
        w.run(Command::View);
        MotionController c(w);
        c.startSweep();
        FrequencySweep &sw = *c.sweep();
        QCOMPARE(sw.end(), w.views()[1]->world().XMax);
        int compared = 0;
        for (const GraphOp &op : w.views()[1]->drawn().ops()) {
            if (op.kind != GraphOp::Line || op.x < sw.start() || op.x > sw.end())
                continue;
            sw.setOmega(op.x);
            const auto marks = c.marks(1);
            if (unit == 3 && std::fabs(op.x - 2) < 0.1) { // a drawn point beside the gap
                QVERIFY(marks.empty());
                continue;
            }
            QCOMPARE(marks.size(), size_t(1));
            QVERIFY(std::fabs(marks[0].y - op.y) <= 1e-12 * std::fabs(op.y));
            QVERIFY(c.marks(0).empty());
            ++compared;
        }
        QVERIFY(compared > 20);
        if (unit == 3) {
            sw.setOmega(2.05); // ω0 = 2
            QVERIFY(sw.unbounded());
            QVERIFY(c.marks(1).empty());
            QVERIFY(QString::fromStdString(sw.text()).contains("резонанс, размах неограничен"));
            QCOMPARE(c.state().x, 0.0);
        } else {
            QVERIFY(!sw.unbounded());
        }
        // The whole sweep fits the picture.
        for (double om = sw.start(); om <= sw.end(); om += 0.01) {
            sw.setOmega(om);
            for (int i = 0; i < 8; ++i) {
                sw.advance(0, 0.37);
                const Scene sc = c.picture();
                for (const ScenePrimitive &p : sc.items)
                    for (const ScenePoint &q : p.points)
                        QVERIFY(q.y >= 0 && q.y <= sc.size.height);
            }
        }
    }

    // A time axis that ends at or before 0 (n typed negative), and a curve
    // that leaves the double range before the axis ends: the motion window
    // asks for their state at every frame, and must get one.
    void aStateWhereTheRunHasNone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("F");
        QTest::addColumn<double>("TMax");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("heldAt");
        QTest::newRow("axis ending below 0") << int(MotionLaw::Kind::Free) << 0.0 << -6.28e300 << 1e300 << 0.0;
        QTest::newRow("axis ending at 0") << int(MotionLaw::Kind::Free) << 0.0 << 0.0 << 3.0 << 0.0;
        QTest::newRow("axis that is not a number") << int(MotionLaw::Kind::Free) << 0.0 << double(NAN) << 3.0 << 0.0;
        // F·t/(2·ω0) passes the largest double at t = 2·DBL_MAX/F, about 35.8.
        QTest::newRow("resonance past the double range")
            << int(MotionLaw::Kind::Resonant) << 1e307 << 75.0 << 70.0 << 2 * 1.7976931348623157e308 / 1e307;
    }
    void aStateWhereTheRunHasNone()
    {
        QFETCH(int, kind);
        QFETCH(double, F);
        QFETCH(double, TMax);
        QFETCH(double, t);
        QFETCH(double, heldAt);
        MotionLaw law;
        law.kind = MotionLaw::Kind(kind);
        law.free = {0, 1, 1, 0};
        law.x0 = 1;
        law.F = F;
        law.om = 1;
        law.omega0 = 1;
        law.TMax = TMax;
        completeLaw(law);
        MotionState s;
        try {
            s = motionState(law, t);
        } catch (...) {
            QFAIL("the state threw");
        }
        QVERIFY(std::isfinite(s.x) && std::isfinite(s.v) && std::isfinite(s.force));
        QVERIFY2(std::fabs(s.t - heldAt) <= 1e-9 * std::max(1.0, heldAt), qPrintable(QString::number(s.t, 'g', 17)));
        QVERIFY(std::isfinite(law.swing()));
    }

    void heldAtTheEnds()
    {
        CaseDriver<TChild1> f;
        f.display();
        const MotionLaw &law = lastLaw(f.w);
        QCOMPARE(motionState(law, -1).x, 3.0);
        QCOMPARE(motionState(law, law.TMax + 5).t, law.TMax);
        QVERIFY(std::fabs(law.swing() - 3) < 1e-3);
        QVERIFY(std::fabs(law.period - 2 * M_PI) < 1e-12);
    }
};

QTEST_APPLESS_MAIN(TestMotion)
#include "tst_motion.moc"
