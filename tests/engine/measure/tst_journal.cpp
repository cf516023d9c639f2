// The journal of runs: every display measured on its drawn curves, against
// closed forms written out here independently of the engine's.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "casedriver.h"
#include "curves.h"
#include "extrema.h"
#include "measurements.h"
#include "parameters.h"
#include "parametertags.h"

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// A window of case N with its parameters set as a user sets them, after the
// given number of displays.
struct AnyCase {
    // Returns a reference into the driver that the closures share, so it stays valid only while
    // some copy of this AnyCase or of its closures is alive.
    std::function<CaseWindow &()> window;
    std::function<void(int, const std::string &)> set;
    std::function<void()> display;
    std::function<void()> clear;
    // Type-erased ownership of the driver: shared_ptr<void> still destroys the right
    // CaseDriver<W>, whose type is no longer visible here.
    std::shared_ptr<void> keep;
};

// Hides the window type behind closures, so one table of rows can drive five different form
// classes. The closures capture the same shared driver, so a value given through set is seen by
// the next display.
template <class W>
AnyCase driverOf()
{
    auto d = std::make_shared<CaseDriver<W>>();
    return {[d]() -> CaseWindow & { return d->w; }, [d](int tag, const std::string &t) { d->set(tag, t); },
            [d] { d->display(); }, [d] { d->clear(); }, d};
}

AnyCase caseWindow(int number)
{
    switch (number) {
    case 1: return driverOf<TChild1>();
    case 2: return driverOf<TChild2>();
    case 3: return driverOf<TChild3>();
    case 4: return driverOf<TChild4>();
    // Any number other than 1 to 4 also lands here and yields case 5.
    default: return driverOf<TChild5>();
    }
}

// Sets "NAME=VALUE" items, then displays once.
AnyCase displayed(int number, const QStringList &assignments)
{
    AnyCase c = caseWindow(number);
    for (const QString &a : assignments) {
        // Each item must hold an equals sign: without one the split gives a single element and
        // nv[1] is out of range. The value travels as text, the way it would be typed.
        const QStringList nv = a.split('=');
        c.set(tagOfParameter(nv[0].toStdString()), nv[1].toStdString());
    }
    // One display after all the assignments, so the journal holds one run made with the complete
    // set of parameters.
    c.display();
    return c;
}

// The result points into run.quantities, so it must not outlive the run. A key that is absent
// gives null, and the first match wins.
const Quantity *quantityOf(const RunRecord &run, const std::string &key)
{
    for (const Quantity &q : run.quantities)
        if (q.key == key)
            return &q;
    return nullptr;
}

// |X| and |Y| of the two-mass system from its complex amplitudes.
std::pair<double, double> damperAmplitudes(double M, double K, double b, double F, double om,
                                           double m, double k)
{
    // From m*Y'' + k*(Y - X) = 0 follows Y = k*X / (k - m*om²). Put into the load's equation, this
    // leaves D as the common denominator. With m = k = 0.4, F = 3 and om = 1 the bracket is zero,
    // D = -0.16, so X = 0 and Y = 1.2 / 0.16 = 7.5.
    const std::complex<double> D =
        std::complex<double>(K + k - M * om * om, b * om) * (k - m * om * om) - k * k;
    return {std::abs(F * (k - m * om * om) / D), std::abs(F * k / D)};
}

} // namespace

// The tests drive whole case windows through CaseDriver and then read the journal, except the last
// ones, which feed hand-made drawing operations and samples straight to the curve and extremum
// functions.
class TestJournal : public QObject {
    Q_OBJECT
private slots:
    void measuredAgainstTheory_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance"); // relative, or absolute where noted
        QTest::addColumn<bool>("absolute");

        QTest::addRow("case 1 period") << 1 << QStringList{} << "T" << 2 * Pi << 0.01 << false;
        QTest::addRow("case 1 amplitude") << 1 << QStringList{} << "A" << 3.0 << 0.01 << false;
        // omega = sqrt(8 / 2) = 2, so the period is 2*Pi / 2 = Pi. The motion starts at zero with
        // a velocity, so its first maximum lies inside the graph and not on its edge.
        QTest::addRow("case 1 from a velocity")
            << 1 << QStringList{"M=2", "K=8", "x0=0", "xx0=4"} << "T" << Pi << 0.01 << false;
        // h = b / (2M) = 0.09 lowers the frequency to sqrt(1 - 0.0081) = 0.9959, which makes the
        // period 6.309 instead of 6.283.
        const double h2 = 0.18 / 2, omega1 = std::sqrt(1 - h2 * h2);
        QTest::addRow("case 2 period") << 2 << QStringList{} << "T1" << 2 * Pi / omega1 << 0.01 << false;
        // The logarithmic decrement is h times the period: 0.09 * 6.309 = 0.568.
        QTest::addRow("case 2 decrement")
            << 2 << QStringList{} << "delta" << h2 * 2 * Pi / omega1 << 0.02 << false;
        // The squares of the own and the driving frequency are 4 and 9, so B = 2.5 / 5 = 0.5. The
        // key is compared as a magnitude, hence fabs.
        QTest::addRow("case 3 forced amplitude")
            << 3 << QStringList{} << "B" << 2.5 / std::fabs(4 - 9.0) << 0.02 << false;
        // Driving at the own frequency 2 gives x = F / (2*om) * t * sin(om*t), whose envelope
        // rises by 2.5 / 4 = 0.625 per unit of time.
        QTest::addRow("case 3 resonant growth")
            << 3 << QStringList{"om=2"} << "growth" << 2.5 / (2 * 2) << 0.03 << false;
        const double h4 = 0.25;
        // The free part fades as exp(-0.25*t), so a run of many periods leaves only the steady
        // motion to measure. Here B = 2 / sqrt(225 + 4) = 0.132.
        QTest::addRow("case 4 steady amplitude")
            << 4 << QStringList{"n=12"} << "B"
            << 2 / std::sqrt((1 - 16.0) * (1 - 16.0) + 4 * 16 * h4 * h4) << 0.02 << false;
        // The expected value is sqrt(0.875) = 0.935, and the last column makes 0.1 an absolute
        // slack in frequency, not ten percent.
        QTest::addRow("case 4 peak frequency")
            << 4 << QStringList{"n=12"} << "omega_peak" << std::sqrt(1 - 2 * h4 * h4) << 0.1 << true;
        QTest::addRow("case 4 peak height")
            << 4 << QStringList{"n=12"} << "peak" << 2 / (2 * h4 * std::sqrt(1 - h4 * h4)) << 0.02
            << false;
        // One frequency on each side of om = 1, where m*om² = k. At om = 1 itself X would be 0,
        // and a slack relative to the expected value would shrink to nothing.
        for (const double om : {0.8, 2.0}) {
            // These figures have to match the defaults of case 5, because the row sets only n and
            // om. At om = 0.8 they give X = 3.88 and Y = 10.78.
            const auto [X, Y] = damperAmplitudes(1.6, 1, 0.3, 3, om, 0.4, 0.4);
            const QStringList at{"n=200", QStringLiteral("om=%1").arg(om)};
            QTest::addRow("case 5 load at %g", om) << 5 << at << "X" << X << 0.03 << false;
            QTest::addRow("case 5 damper at %g", om) << 5 << at << "Y" << Y << 0.03 << false;
        }
    }

    void measuredAgainstTheory()
    {
        QFETCH(int, caseNumber);
        QFETCH(QStringList, assignments);
        QFETCH(QString, key);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        QFETCH(bool, absolute);
        AnyCase c = displayed(caseNumber, assignments);
        QCOMPARE(c.window().journal().runs().size(), size_t(1));
        const Quantity *q = quantityOf(c.window().journal().runs()[0], key.toStdString());
        // A failed QVERIFY leaves the test function, so the dereferences below are reached only
        // with a quantity that has both values.
        QVERIFY(q && q->measured && q->theory);
        // The relative slack needs a positive expected value, which holds for the rows above; a
        // negative one would make every comparison fail.
        const double slack = absolute ? tolerance : tolerance * expected;
        QVERIFY2(std::fabs(*q->measured - expected) <= slack,
                 qPrintable(QStringLiteral("measured %1, expected %2").arg(*q->measured).arg(expected)));
        // The engine's own closed form agrees with the one written here.
        QVERIFY(std::fabs(*q->theory - expected) <= 1e-9 * std::fabs(expected));
        QVERIFY(q->difference().has_value());
    }

    void aRunRecordsItsColourAndParameters()
    {
        CaseDriver<TChild2> f;
        f.unfocus();
        f.display();
        f.set(Tagb, "0.3");
        f.display();
        const auto &runs = f.w.journal().runs();
        QCOMPARE(runs.size(), size_t(2));
        QCOMPARE(runs[0].colour, clNavy);
        QCOMPARE(runs[1].colour, clOlive);
        // The order matters as well as the values, since the vectors of pairs are compared element
        // by element; index 5 below is b for the same reason.
        const std::vector<std::pair<std::string, double>> expected{
            {"M", 1}, {"K", 1}, {"x0", 0.8}, {"xx0", 1.25}, {"n", 7}, {"b", 0.3}};
        QVERIFY(runs[1].parameters == expected);
        // The first run still shows 0.18 after b was changed to 0.3: a run keeps the values it was
        // drawn with.
        QCOMPARE(runs[0].parameters[5].second, 0.18);
        QCOMPARE(JournalText::parameters(runs[1]), std::string("M = 1, K = 1, x0 = 0.8, xx0 = 1.25, n = 7, b = 0.3"));
    }

    // The journal starts afresh where the curves do, and a refused display
    // enters nothing.
    void theJournalFollowsTheCurves()
    {
        CaseDriver<TChild1> f;
        f.unfocus();
        for (int i = 0; i < 4; ++i)
            f.display();
        QCOMPARE(f.w.journal().runs().size(), size_t(4));
        f.display(); // the fifth: "будет перерисовка", a fresh series
        QCOMPARE(f.w.journal().runs().size(), size_t(1));
        QCOMPARE(f.w.journal().runs()[0].colour, clNavy);
        // A negative mass is refused. The count stays at 1, so the refusal neither adds a run nor
        // empties the journal.
        f.set(TagM, "-1");
        f.display();
        QCOMPARE(f.w.journal().runs().size(), size_t(1));
        f.clear();
        QVERIFY(f.w.journal().runs().empty());

        CaseDriver<TChild5> g;
        g.unfocus();
        g.display();
        g.display();
        QCOMPARE(g.w.journal().runs().size(), size_t(1)); // the view shows one display
        // The tuned flag is optional, and value_or(false) makes a missing flag fail just like a
        // false one.
        QVERIFY(g.w.journal().runs()[0].tuned.value_or(false)); // defaults: m·om² = k
        g.clear();
        QVERIFY(g.w.journal().runs().empty());
    }

    void aRunTooShortSaysSo()
    {
        // One period from a maximum at 0: no interior maximum to measure from.
        AnyCase c = displayed(1, {"n=1"});
        // A reference into the journal of c, so c has to stay alive to the end of the test.
        const RunRecord &run = c.window().journal().runs()[0];
        QVERIFY(!quantityOf(run, "T")->measured);
        QCOMPARE(quantityOf(run, "T")->reason, std::string("меньше двух максимумов на графике"));
        QCOMPARE(JournalText::measured(*quantityOf(run, "T")), std::string("меньше двух максимумов на графике"));
        QCOMPARE(JournalText::difference(*quantityOf(run, "T")), std::string("—"));
        QVERIFY(quantityOf(run, "T")->theory.has_value());
    }

    // Without friction the response peak is infinite: that quantity has no
    // theory, and measuring does not fault.
    void aClosedFormWithoutFiniteValueIsNoFault()
    {
        ForcedMotion undamped;
        undamped.forced.B = 0.5;
        // Null stands for both curves, so nothing can be measured, while the theory of the first
        // quantity still comes from the motion passed in.
        const std::vector<Quantity> q = measureDampedForced(nullptr, nullptr, undamped, 2, 1, 1, 10, 3);
        QCOMPARE(q.size(), size_t(3));
        QVERIFY(q[0].theory && !q[0].measured);
        QVERIFY(!q[2].theory);
        QCOMPARE(JournalText::theory(q[2]), std::string("не определена"));
        QCOMPARE(JournalText::measured(q[2]), std::string("нет кривой"));
    }

    // A display stopped by a fault enters nothing.
    void aFaultedDisplayEntersNothing()
    {
        CaseDriver<TChild4> f;
        f.set(TagF, "0"); // F = 0: the response's window has no height
        f.display();
        QCOMPARE(f.messages.faults.size(), size_t(1));
        QVERIFY(f.w.journal().runs().empty());
    }

    void curvesJoinPiecesDrawnInTurns()
    {
        // Navy and red pieces alternate. A move back to the point where a curve of the same colour
        // ended, such as (1, 1) for navy, continues that curve; the move to (9, 9) meets no such
        // end.
        const std::vector<GraphOp> ops{
            {GraphOp::Move, 0, 0, 0, 0},     {GraphOp::Line, 2, clNavy, 1, 1},
            {GraphOp::Move, 0, 0, 0, 5},     {GraphOp::Line, 2, clRed, 1, 4},
            {GraphOp::Move, 0, 0, 1, 1},     {GraphOp::Line, 2, clNavy, 2, 0},
            {GraphOp::Move, 0, 0, 1, 4},     {GraphOp::Line, 2, clRed, 2, 3},
            {GraphOp::Line, 2, clRed, 3, 2}, {GraphOp::Move, 0, 0, 9, 9},
            {GraphOp::Line, 1, clNavy, 10, 9}};
        const std::vector<Curve> curves = curvesOf(ops);
        QCOMPARE(curves.size(), size_t(3));
        QVERIFY((curves[0].points == std::vector<WorldPoint>{{0, 0}, {1, 1}, {2, 0}}));
        QVERIFY((curves[1].points == std::vector<WorldPoint>{{0, 5}, {1, 4}, {2, 3}, {3, 2}}));
        QCOMPARE(curves[2].width, 1); // a move elsewhere starts a curve
        // The result points into the vector, so it is compared by address. Navy has two curves
        // here, and the later one is returned.
        QCOMPARE(lastCurveOf(curves, clNavy), &curves[2]);
        QCOMPARE(lastCurveOf(curves, clGreen), nullptr);
    }

    void extremaAreRefinedBetweenSamples()
    {
        std::vector<WorldPoint> samples;
        for (double t = 0; t <= 20; t += 0.1)
            samples.push_back({t, 2 * std::cos(1.3 * t - 0.4)});
        // Maxima fall at (0.4 + 2*Pi*k) / 1.3, that is 0.31, 5.14, 9.97, 14.81 and 19.64; the
        // next, 24.47, is past the end. The four minima run from 2.72 to 17.22.
        const std::vector<Extremum> maxima = maximaOf(samples);
        QCOMPARE(maxima.size(), size_t(5));
        for (size_t i = 0; i < maxima.size(); ++i) {
            const double exact = (0.4 + 2 * Pi * double(i)) / 1.3;
            // The samples are 0.1 apart and the first maximum, at 0.308, is 0.008 from the nearest
            // one, so picking the highest sample would not pass; the position must be
            // interpolated.
            QVERIFY(std::fabs(maxima[i].t - exact) < 1e-3);
            QVERIFY(std::fabs(maxima[i].x - 2) < 1e-4);
        }
        QCOMPARE(minimaOf(samples).size(), size_t(4));
        QVERIFY(maximaOf({{0, 1}, {1, 1}}).empty());
        // The peak is sought by magnitude: the sample -3 wins over 1 and is reported as a positive
        // height.
        const auto peak = peakOf({{0, 1}, {1, -3}, {2, -1}});
        QVERIFY(peak && peak->x >= 3);
        QVERIFY(!peakOf({}));
    }
};

QTEST_APPLESS_MAIN(TestJournal)
#include "tst_journal.moc"
