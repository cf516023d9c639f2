// Measurements against exact solutions: case 5's notes part its own
// integration error from the transient, its run ends at its last step, case
// 4's peak is the drawn top at its refined place and its B the late swing over
// whole periods of the force, and case 2's first maximum is the motion's first.

#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "casedriver.h"
#include "forcedmotion.h"
#include "freemotion.h"
#include "motioncontroller.h"
#include "motionframe.h"
#include "opsutil.h"
#include "parameters.h"
#include "peakrefinement.h"
#include "plotdata.h"
#include "responsepeak.h"

#include <QtTest>

#include <cmath>

namespace {

const Quantity &quantityOf(const CaseWindow &w, const std::string &key)
{
    for (const Quantity &q : w.journal().runs().back().quantities)
        if (q.key == key)
            return q;
    throw std::runtime_error("no quantity " + key);
}

QString describe(const Quantity &q)
{
    return QStringLiteral("%1: measured %2, theory %3, note «%4», reason «%5»")
        .arg(qs(q.key))
        .arg(q.measured ? *q.measured : std::nan(""))
        .arg(q.theory ? *q.theory : std::nan(""))
        .arg(qs(q.note), qs(q.reason));
}

// Case 5's exact motion, by classical Runge–Kutta at steps of at most
// 'fine', carried from time to time in increasing order.
class Reference {
public:
    Reference(const TChild5 &w, double fine) : m_f(damperEquations(&w)), m_s{w.x0, w.xx0, w.y0, w.yy0}, m_fine(fine) {}
    State4 at(double t)
    {
        const int n = int(std::ceil((t - m_t) / m_fine));
        const double h = n > 0 ? (t - m_t) / n : 0;
        for (int j = 0; j < n; ++j) {
            const double u = m_t + j * h;
            const State4 k1 = rate(u, m_s), k2 = rate(u + h / 2, add(m_s, k1, h / 2)),
                         k3 = rate(u + h / 2, add(m_s, k2, h / 2)), k4 = rate(u + h, add(m_s, k3, h));
            for (int i = 0; i < 4; ++i)
                m_s[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        }
        m_t = t;
        return m_s;
    }

private:
    State4 rate(double t, const State4 &u) const
    {
        State4 d;
        for (int i = 0; i < 4; ++i)
            d[i] = m_f[i](t, u[0], u[1], u[2], u[3]);
        return d;
    }
    static State4 add(const State4 &u, const State4 &d, double k)
    {
        State4 r;
        for (int i = 0; i < 4; ++i)
            r[i] = u[i] + k * d[i];
        return r;
    }
    RightHandSides m_f;
    State4 m_s;
    double m_t = 0;
    double m_fine;
};

// The value a note gives after "lead", as a fraction (a percent) or a number.
std::optional<double> shareIn(const std::string &note, const std::string &lead)
{
    const size_t at = note.find(lead);
    if (at == std::string::npos)
        return std::nullopt;
    const std::string rest = note.substr(at + lead.size());
    char *end = nullptr;
    const double v = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str())
        return std::nullopt;
    return rest.find('%') < rest.find(';') ? v / 100 : v;
}

} // namespace

class TestExactNumbers : public QObject {
    Q_OBJECT
private slots:
    // Each cause the note names passes 1 % of the theory (of the swing where
    // the theory is 0) against the exact motion, each that passes 1.5 % is
    // named, and the shares given are the exact ones.
    void damperNotesPartTheirCauses_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addRow("defaults") << QStringList{};
        QTest::addRow("slow mode not settled") << QStringList{"om=2"};
        QTest::addRow("light friction") << QStringList{"b=0.01"};
        QTest::addRow("light friction, long") << QStringList{"b=0.01", "n=100"};
        QTest::addRow("light friction, low force, long") << QStringList{"b=0.01", "om=0.6", "n=200"};
        QTest::addRow("no friction, long") << QStringList{"b=0", "om=1.3", "n=100"};
        QTest::addRow("tuned, very long") << QStringList{"n=1000"};
    }

    void damperNotesPartTheirCauses()
    {
        QFETCH(QStringList, assignments);
        CaseDriver<TChild5> d;
        assign(d, assignments);
        d.display();
        const Trajectory &run = *d.w.journal().runs().back().motion;
        const SteadyMotion steady = damperSteadyMotion(d.w);
        const double from = LateFraction * d.w.TMax;
        double integration[2] = {0, 0}, transient[2] = {0, 0};
        Reference exact(d.w, 0.005);
        const std::vector<TrajectoryNode> &nodes = run.nodes();
        for (size_t i = 1; i < nodes.size(); ++i) {
            if (nodes[i - 1].t < from)
                continue;
            const double mid = (nodes[i - 1].t + nodes[i].t) / 2;
            for (const double t : {mid, nodes[i].t}) {
                const State4 e = exact.at(t), drawn = run.stateAt(t);
                const double s[2] = {steady.x(t), steady.y(t)};
                for (int j = 0; j < 2; ++j) {
                    integration[j] = std::max(integration[j], std::fabs(drawn[2 * j] - e[2 * j]));
                    transient[j] = std::max(transient[j], std::fabs(e[2 * j] - s[j]));
                }
            }
        }
        for (int j = 0; j < 2; ++j) {
            const Quantity &q = quantityOf(d.w, j == 0 ? "X" : "Y");
            QVERIFY2(q.measured && q.theory, qPrintable(describe(q)));
            const double scale = *q.theory != 0 ? *q.theory : *q.measured;
            if (std::fabs(*q.measured - *q.theory) <= 0.01 * scale)
                continue;
            QVERIFY2(!q.note.empty(), qPrintable(describe(q)));
            const auto byIntegration = shareIn(q.note, "погрешность расчёта (Eps = 0.01): ");
            const auto byTransient = shareIn(q.note, "переходный процесс не затух: ");
            QVERIFY2(byIntegration || byTransient, qPrintable(describe(q)));
            const double exactShare[2] = {integration[j] / (*q.theory != 0 ? *q.theory : 1),
                                          transient[j] / (*q.theory != 0 ? *q.theory : 1)};
            const std::optional<double> given[2] = {byIntegration, byTransient};
            for (int c = 0; c < 2; ++c) {
                const QString what = describe(q) + QStringLiteral(" against exact shares %1, %2")
                                                       .arg(exactShare[0]).arg(exactShare[1]);
                if (exactShare[c] * std::fabs(*q.theory != 0 ? *q.theory : 1) > 0.015 * scale)
                    QVERIFY2(given[c], qPrintable(what));
                if (given[c]) {
                    QVERIFY2(exactShare[c] * std::fabs(*q.theory != 0 ? *q.theory : 1) > 0.01 * scale ||
                                 !given[1 - c],
                             qPrintable(what));
                    QVERIFY2(std::fabs(*given[c] - exactShare[c]) <= 0.1 * exactShare[c] + 0.002, qPrintable(what));
                }
            }
        }
    }

    // The run ends at its last step: the motion window, the slider and a
    // frame stop there, and a later time is held there and says so.
    void damperRunEndsAtItsLastStep()
    {
        CaseDriver<TChild5> d;
        assign(d, {"om=0.5"});
        d.display();
        const double end = d.w.journal().runs().back().motion->end();
        QVERIFY(end < d.w.TMax - 1); // the case of the complaint: 149.5 against 150.8
        const MotionLaw &law = *d.w.journal().runs().back().law;
        QCOMPARE(law.TMax, end);
        MotionController c(d.w);
        QCOMPARE(c.player().end(), end);
        c.player().seek(d.w.TMax);
        QCOMPARE(c.state().t, end);

        const std::optional<MotionFrame> f = lastRunFrame(d.w, 150.79);
        QVERIFY(f);
        QCOMPARE(f->t, end);
        QCOMPARE(f->requested.value_or(0), 150.79);
        const std::string json = frameJson(*f);
        QVERIFY2(json.starts_with("{\"t\": " + exactNumber(end) + ", \"held\": true, \"requested\": " +
                                 exactNumber(150.79) + ", \"state\""),
                 json.c_str());
        // A time inside the run is shown as asked, with no word of holding.
        const std::optional<MotionFrame> inside = lastRunFrame(d.w, 100);
        QCOMPARE(inside->t, 100.0);
        QVERIFY(!inside->requested);
        QVERIFY(frameJson(*inside).find("held") == std::string::npos);
    }

    // The peak's place within 1 % of the closed form, refined below the
    // frequency step; its height the highest drawn point, never above the
    // curve and within the drawing's tolerance of the peak.
    void peakIsTheDrawnTop_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addRow("defaults") << QStringList{};
        QTest::addRow("flat peak at 0.14") << QStringList{"b=1.4"};
        QTest::addRow("flat peak below the first step") << QStringList{"b=1.41"};
        QTest::addRow("narrow peak") << QStringList{"b=0.02", "K=1.1025"};
        QTest::addRow("very narrow peak") << QStringList{"M=3", "K=0.1", "b=1e-5"};
        QTest::addRow("stiff spring") << QStringList{"K=2000"};
    }

    void peakIsTheDrawnTop()
    {
        QFETCH(QStringList, assignments);
        CaseDriver<TChild4> d;
        assign(d, assignments);
        d.display();
        const Quantity &place = quantityOf(d.w, "omega_peak"), &height = quantityOf(d.w, "peak");
        QVERIFY2(place.measured && place.theory, qPrintable(describe(place)));
        QVERIFY2(std::fabs(*place.measured - *place.theory) <= 0.01 * *place.theory, qPrintable(describe(place)));
        QVERIFY(place.note.empty());
        double top = 0;
        for (const GraphOp &op : lineOps(d.ops2))
            top = std::max(top, std::fabs(op.y));
        QCOMPARE(*height.measured, top);
        QVERIFY2(*height.measured <= *height.theory * (1 + 1e-12), qPrintable(describe(height)));
        QVERIFY2(*height.measured >= (1 - PeakTolerance) * *height.theory, qPrintable(describe(height)));
    }

    // Where rounding flattens the top before the place is pinned, the place
    // is given with its step, and a difference within it is none.
    void aFlatTopGivesItsResolution()
    {
        const std::vector<WorldPoint> drawn{{0, 0.5}, {0.1, 1}, {0.2, 0.5}};
        const auto peak = drawnPeak(drawn, [](double w) { return std::fabs(w - 0.1) <= 0.05 ? 1.0 : 0.5; });
        QVERIFY(peak && peak->resolution);
        QCOMPARE(*peak->resolution, 0.05);
        QCOMPARE(peak->place, 0.1);
        Quantity q{"omega_peak", "", 0.1, 0.14, "", "", peak->resolution};
        QVERIFY(!q.difference());
        q.theory = 0.16;
        QVERIFY(q.difference());
    }

    // B is half the swing over the last whole periods of the force: within 1 %
    // of that swing of the exact motion, and any difference to the theory
    // explained by the free part.
    void lateSwingOverWholePeriods_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addRow("defaults") << QStringList{};
        QTest::addRow("slow force") << QStringList{"om=0.2", "b=0.05"};
        QTest::addRow("resonance, transient left") << QStringList{"b=0.05", "om=1", "n=12"};
        QTest::addRow("slow force, settled") << QStringList{"om=0.2", "b=0.5", "n=6"};
    }

    void lateSwingOverWholePeriods()
    {
        QFETCH(QStringList, assignments);
        CaseDriver<TChild4> d;
        assign(d, assignments);
        d.display();
        const ForcedMotion m = dampedForcedMotion(d.w.M, d.w.K, dampingRate(d.w.b, d.w.M), d.w.F, d.w.om,
                                                  d.w.x0, d.w.xx0);
        const double period = 2 * M_PI / d.w.om;
        const double periods = std::max(1.0, std::floor(0.25 * d.w.TMax / period + 1e-9));
        double hi = -1e300, lo = 1e300;
        for (double t = d.w.TMax - periods * period; t <= d.w.TMax; t += period / 20000) {
            hi = std::max(hi, m.position(t));
            lo = std::min(lo, m.position(t));
        }
        const double swing = (hi - lo) / 2;
        const Quantity &B = quantityOf(d.w, "B");
        QVERIFY2(B.measured && std::fabs(*B.measured - swing) <= 0.01 * swing,
                 qPrintable(describe(B) + QStringLiteral(", exact late swing %1").arg(swing)));
        if (std::fabs(*B.measured - *B.theory) > 0.02 * *B.theory)
            QVERIFY2(B.note.starts_with("переходный процесс не затух: свободная часть"), qPrintable(describe(B)));
        else
            QVERIFY(B.note.empty());
    }

    // Case 2's A is the motion's first maximum after t = 0: measured within
    // 1 % on the drawn curve, or a note or a reason that says why not.
    void firstMaximumIsTheFirst_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QString>("explanation"); // empty: within 1 %
        QTest::addRow("half critical, fast start")
            << QStringList{"K=40", "M=0.25", "xx0=20", "b=3"} << "";
        QTest::addRow("near critical, fast start")
            << QStringList{"K=40", "M=0.25", "xx0=20", "b=6"} << "вершина между точками графика (шаг по времени 0.1)";
        QTest::addRow("half critical, maximum before the second point")
            << QStringList{"K=40", "M=0.25", "b=3"}
            << "первый максимум (t = 0.0091928) раньше второй точки графика (t = 0.025)";
        QTest::addRow("near critical, maximum before the second point")
            << QStringList{"K=40", "M=0.25", "b=6.166485"}
            << "первый максимум (t = 0.0087141) раньше второй точки графика (t = 0.1)";
    }

    void firstMaximumIsTheFirst()
    {
        QFETCH(QStringList, assignments);
        QFETCH(QString, explanation);
        CaseDriver<TChild2> d;
        assign(d, assignments);
        d.display();
        const FreeMotion m = dampedMotion(d.w.M, d.w.K, dampingRate(d.w.b, d.w.M), d.w.x0, d.w.xx0);
        // The first local maximum of the closed form, found by a fine scan.
        double first = std::nan("");
        const double dt = 1e-6;
        for (double t = dt; t < 2 * M_PI / m.omega; t += dt)
            if (m.position(t) > m.position(t - dt) && m.position(t) >= m.position(t + dt)) {
                first = m.position(t);
                break;
            }
        const Quantity &A = quantityOf(d.w, "A");
        QVERIFY2(A.theory && std::fabs(*A.theory - first) <= 1e-9 * std::fabs(first),
                 qPrintable(describe(A) + QStringLiteral(", first maximum %1").arg(first)));
        if (explanation.isEmpty()) {
            QVERIFY2(A.measured && std::fabs(*A.measured - first) <= 0.01 * first, qPrintable(describe(A)));
            QVERIFY(A.note.empty());
        } else {
            QCOMPARE(qs(A.measured ? A.note : A.reason), explanation);
        }
    }
};

QTEST_APPLESS_MAIN(TestExactNumbers)
#include "tst_exactnumbers.moc"
