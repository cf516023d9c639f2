// The adaptive Kutta–Merson step on its own.

#include "checkedmath.h"
#include "kuttamerson.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Right-hand sides that return scripted values: value[attempt][stage][component],
// zero beyond the script. They check that each stage evaluates the components
// in order and count the evaluations.
struct Script {
    std::vector<std::array<std::array<double, 4>, 5>> value;
    int calls = 0;

    RightHandSides equations()
    {
        RightHandSides f;
        for (int i = 0; i < 4; ++i) {
            f[i] = [this, i](double, double, double, double, double) {
                const int attempt = calls / 20, stage = calls % 20 / 4, component = calls % 4;
                ++calls;
                if (component != i)
                    qFatal("component %d evaluated out of order", i);
                return attempt < int(value.size()) ? value[attempt][stage][component] : 0.0;
            };
        }
        return f;
    }
};

// One attempt whose only non-zero stage value is f at (stage, component).
std::array<std::array<double, 4>, 5> only(int stage, int component, double f)
{
    std::array<std::array<double, 4>, 5> v{};
    v[stage][component] = f;
    return v;
}

RightHandSides zero()
{
    auto f = [](double, double, double, double, double) { return 0.0; };
    return {f, f, f, f};
}

} // namespace

class TestKuttaMerson : public QObject {
    Q_OBJECT
private slots:
    void zeroRightHandSidesDoubleEveryStep()
    {
        State4 s{1, 2, 3, 4};
        double h = 0.1, t = 0;
        for (double expected : {0.1, 0.2, 0.4, 0.8, 1.6}) {
            const double used = Runge(s, h, t, 0.01, zero());
            QCOMPARE(used, expected);
            QCOMPARE(h, 2 * expected);
            t += used;
        }
        QCOMPARE(s, (State4{1, 2, 3, 4}));
    }

    void aFailedAttemptHalvesAndForbidsDoubling()
    {
        // Attempt 1: e = (0.1/3) * 4.5 * 1 = 0.15 > 0.05; attempt 2: all zero.
        Script script{{only(2, 0, 1.0)}};
        State4 s{};
        double h = 0.1;
        QCOMPARE(Runge(s, h, 0, 0.01, script.equations()), 0.05);
        QCOMPARE(h, 0.05);
        QCOMPARE(script.calls, 40);
    }

    void errorLimits_data()
    {
        // With Eps = 0.25 and h = 0.75 every figure is exact: K = f * 0.25,
        // 5*Eps = 1.25, 5*Eps/32 = 0.0390625.
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("nextH");
        QTest::addColumn<int>("attempts");
        QTest::addRow("at the acceptance limit") << 5.0 << 0.75 << 1;
        QTest::addRow("just above it") << std::nextafter(5.0, 6.0) << 0.375 << 2;
        QTest::addRow("at the doubling limit") << 0.15625 << 0.75 << 1;
        QTest::addRow("just below it") << std::nextafter(0.15625, 0.0) << 1.5 << 1;
    }
    void errorLimits()
    {
        QFETCH(double, f);
        QFETCH(double, nextH);
        QFETCH(int, attempts);
        Script script{{only(0, 1, f)}};
        State4 s{};
        double h = 0.75;
        Runge(s, h, 0, 0.25, script.equations());
        QCOMPARE(h, nextH);
        QCOMPARE(script.calls, 20 * attempts);
    }

    void theFloorTakesAStepWhateverItsError()
    {
        // A jump right after the start: e = h/3 * 1e12, too big at any step.
        auto jump = [](double t, double, double, double, double) { return t > 0 ? 1e12 : 0.0; };
        State4 s{};
        double h = 0.1;
        const double used = Runge(s, h, 0, 0.01, {jump, zero()[1], zero()[2], zero()[3]});
        // 0.1 * 2^-16 is still above 1e-6 and is halved once more.
        QCOMPARE(used, std::ldexp(0.1, -17));
        QCOMPARE(h, used);
        QVERIFY(used <= MinStep && 2 * used > MinStep);
    }

    void aTinyStepWithTinyErrorsIsStillDoubled()
    {
        State4 s{};
        double h = 1e-7;
        QCOMPARE(Runge(s, h, 0, 0.01, zero()), 1e-7);
        QCOMPARE(h, 2e-7);
    }

    void theStateMovesOnlyWithTheAcceptedAttempt()
    {
        // Attempt 1 fails on component 1 (the second) and would move component 0;
        // attempt 2 passes and moves components by (K1 + 4 K4 + K5)/2.
        std::array<std::array<double, 4>, 5> second{};
        second[0][0] = 0.3;  // stage 1
        second[1][0] = 50.0; // stage 2 only enters the argument of stage 3
        second[3][2] = 0.2;  // stage 4
        second[4][3] = 0.1;  // stage 5
        auto first = only(0, 1, 100.0);
        first[0][0] = 7;
        Script script{{first, second}};
        State4 s{1, 1, 1, 1};
        double h = 0.1;
        const double used = Runge(s, h, 0, 0.01, script.equations());
        QCOMPARE(used, 0.05);
        const double k = 0.05 / 3;
        QCOMPARE(s[0], 1 + 0.3 * k / 2);
        QCOMPARE(s[1], 1.0);
        QCOMPARE(s[2], 1 + 4 * (0.2 * k) / 2);
        QCOMPARE(s[3], 1 + 0.1 * k / 2);
    }

    void stagesSeeTheirTimesAndArguments()
    {
        // x' = 1 and v' = t: after one accepted step x grows by h, v by h²/2,
        // exactly as the method integrates a linear function of time.
        auto one = [](double, double, double, double, double) { return 1.0; };
        auto time = [](double t, double, double, double, double) { return t; };
        State4 s{};
        double h = 0.5;
        const double used = Runge(s, h, 2, 0.01, {one, time, zero()[2], zero()[3]});
        QCOMPARE(used, 0.5);
        QVERIFY(std::abs(s[0] - 0.5) < 1e-15);
        QVERIFY(std::abs(s[1] - (2.5 * 2.5 - 2 * 2) / 2) < 1e-15);
    }

    void followsAHarmonicOscillator_data()
    {
        QTest::addColumn<double>("Eps");
        QTest::addColumn<double>("bound");
        QTest::addRow("the window's tolerance") << 0.01 << 5e-2;
        QTest::addRow("a tighter one") << 1e-6 << 5e-4;
    }
    void followsAHarmonicOscillator()
    {
        // x'' = -x and y'' = -4y, from x = 1, y = 0, y' = 2: x = cos t, y = sin 2t.
        QFETCH(double, Eps);
        QFETCH(double, bound);
        const RightHandSides f{
            [](double, double, double v, double, double) { return v; },
            [](double, double x, double, double, double) { return -x; },
            [](double, double, double, double, double w) { return w; },
            [](double, double, double, double y, double) { return -4 * y; },
        };
        State4 s{1, 0, 0, 2};
        double h = 0.1, t = 0, worst = 0;
        int steps = 0;
        while (t < 30) {
            t += Runge(s, h, t, Eps, f);
            worst = std::max({worst, std::abs(s[0] - std::cos(t)), std::abs(s[2] - std::sin(2 * t))});
            ++steps;
        }
        QVERIFY2(worst < bound, qPrintable(QString::number(worst)));
        QVERIFY(worst > 0);
        QVERIFY(steps < 100000);
    }

    void notANumberShrinksToTheFloorAndIsAFault()
    {
        auto nan = [](double, double, double, double, double) {
            return std::numeric_limits<double>::quiet_NaN();
        };
        State4 s{};
        double h = 0.1;
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, Runge(s, h, 0, 0.01, {nan, nan, nan, nan}));
        QVERIFY(h <= MinStep);
        QCOMPARE(s, (State4{}));
    }
};

QTEST_APPLESS_MAIN(TestKuttaMerson)
#include "tst_kuttamerson.moc"
