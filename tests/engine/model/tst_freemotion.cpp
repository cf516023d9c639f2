// The closed form of the free oscillator and its world windows.

#include "checkedmath.h"
#include "freemotion.h"

#include "worldprint.h"

#include <QTest>

#include <cmath>
#include <numbers>

// The undamped and the damped oscillator share the FreeMotion type, so both are checked the same
// way: value and velocity at zero, then the equation of motion at one later time. The window tests
// build on the amplitude's sign convention that the motion tests establish.
class TestFreeMotion : public QObject {
    Q_OBJECT
private slots:
    void motion_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        QTest::addColumn<double>("omega");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("phi");
        const double pi = std::numbers::pi;
        QTest::addRow("defaults") << 1.0 << 1.0 << 3.0 << 0.0 << 1.0 << 3.0 << 0.0;
        // The sign of x0 goes into A and not into the phase, so phi stays between -pi/2 and pi/2.
        QTest::addRow("negative x0") << 1.0 << 1.0 << -3.0 << 0.0 << 1.0 << -3.0 << 0.0;
        // With x0 = 0 the phase is pi/2 whichever way the motion starts, and A = xx0 / omega takes
        // the sign of the velocity.
        QTest::addRow("x0 = 0, xx0 > 0") << 1.0 << 1.0 << 0.0 << 2.0 << 1.0 << 2.0 << pi / 2;
        QTest::addRow("x0 = 0, xx0 < 0") << 1.0 << 1.0 << 0.0 << -2.0 << 1.0 << -2.0 << pi / 2;
        // omega = sqrt(4 / 1) = 2, so the velocity term is 2 / 2 = 1, equal to x0: A = sqrt(1 + 1)
        // and phi = atan(1).
        QTest::addRow("stiff spring") << 1.0 << 4.0 << 1.0 << 2.0 << 2.0 << std::sqrt(2.0) << pi / 4;
        QTest::addRow("x0 < 0, xx0 > 0") << 1.0 << 1.0 << -1.0 << 1.0 << 1.0 << -std::sqrt(2.0) << -pi / 4;
    }
    void motion()
    {
        QFETCH(double, M);
        QFETCH(double, K);
        QFETCH(double, x0);
        QFETCH(double, xx0);
        const FreeMotion m = freeMotion(M, K, x0, xx0);
        // QTEST looks up the expected value by column name, so the name here must match the one in
        // motion_data.
        QTEST(m.omega, "omega");
        QTEST(m.A, "A");
        QTEST(m.phi, "phi");
        // Whatever the signs, the closed form starts from the initial state.
        QVERIFY(std::abs(m.position(0) - x0) < 1e-12);
        QVERIFY(std::abs(m.velocity(0) - xx0) < 1e-12);
        // and it solves M*x'' + K*x = 0: x'' from the velocity by a central difference.
        const double t = 0.7, dt = 1e-5;
        // Differencing the velocity once, instead of the position twice, divides by dt and not
        // dt², so a smaller dt and a tighter bound are possible; it also ties velocity to
        // position.
        const double acceleration = (m.velocity(t + dt) - m.velocity(t - dt)) / (2 * dt);
        QVERIFY(std::abs(M * acceleration + K * m.position(t)) < 1e-6);
    }

    void defaultWindows()
    {
        const FreeMotion m = freeMotion(1, 1, 3, 0);
        const double TMax = periodsSpan(m.omega, 3);
        QCOMPARE(TMax, 6 * std::numbers::pi);
        // The window lists the horizontal bounds first, then the vertical ones: time from 0 to
        // TMax, then -A to A.
        QCOMPARE(timeWindow(TMax, m.A), (WorldWindow{0, TMax, -3, 3}));
        QCOMPARE(phaseWindow(m), (WorldWindow{-3, 3, -3, 3}));
    }

    void negativeAmplitudeTurnsTheWindowsOver()
    {
        const FreeMotion m = freeMotion(1, 1, -3, 0);
        // The bounds are -A and A without taking a magnitude, so a negative A puts the larger
        // value first. Code that uses a window must not assume its minimum is below its maximum.
        QCOMPARE(timeWindow(1, m.A), (WorldWindow{0, 1, 3, -3}));
        QCOMPARE(phaseWindow(m), (WorldWindow{3, -3, 3, -3}));
    }

    void dampedMotion_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        QTest::addRow("defaults") << 1.0 << 1.0 << 0.18 << 0.8 << 1.25;
        QTest::addRow("x0 = 0, xx0 < 0") << 1.0 << 1.0 << 0.18 << 0.0 << -1.25;
        QTest::addRow("negative friction") << 1.0 << 1.0 << -0.1 << 0.8 << 1.25;
        // h = 4.8 / 4 = 1.2, so h² = 1.44 stays just below K / M = 1.5 and omega is only
        // sqrt(0.06) = 0.245; more friction would end the oscillation.
        QTest::addRow("near critical") << 2.0 << 3.0 << 4.8 << -0.5 << 2.0;
        QTest::addRow("x0 < 0") << 0.5 << 2.0 << 0.3 << -1.0 << 0.5;
    }
    void dampedMotion()
    {
        QFETCH(double, M);
        QFETCH(double, K);
        QFETCH(double, b);
        QFETCH(double, x0);
        QFETCH(double, xx0);
        const double h = dampingRate(b, M);
        QCOMPARE(h, b / 2 / M);
        // The leading :: is needed: inside the class the plain name means this test slot, which
        // hides the function under test.
        const FreeMotion m = ::dampedMotion(M, K, h, x0, xx0);
        QVERIFY(std::abs(m.position(0) - x0) < 1e-12);
        QVERIFY(std::abs(m.velocity(0) - xx0) < 1e-12);
        // The sign of A follows x0, and the velocity decides only when x0 is zero, the same
        // convention as without friction.
        QVERIFY((m.A < 0) == (x0 < 0 || (x0 == 0 && xx0 < 0)));
        // It solves M*x'' + b*x' + K*x = 0.
        const double t = 1.3, dt = 1e-5;
        const double acceleration = (m.velocity(t + dt) - m.velocity(t - dt)) / (2 * dt);
        QVERIFY(std::abs(M * acceleration + b * m.velocity(t) + K * m.position(t)) < 1e-6);
    }

    void dampedDefaults()
    {
        const FreeMotion m = ::dampedMotion(1, 1, dampingRate(0.18, 1), 0.8, 1.25);
        QCOMPARE(m.h, 0.09);
        QVERIFY(std::abs(m.omega - std::sqrt(1 - 0.0081)) < 1e-15);
        // The sine part is (1.25 + 0.09 * 0.8) / 0.9959 = 1.327, so A = sqrt(0.64 + 1.762) = 1.550
        // and phi = atan(1.327 / 0.8) = 1.028.
        QVERIFY(std::abs(m.A - 1.550) < 5e-4);
        QVERIFY(std::abs(m.phi - 1.028) < 5e-4);
        QVERIFY(std::abs(periodsSpan(m.omega, 7) - 44.16) < 5e-3);
        const WorldWindow phase = phaseWindow(m);
        QCOMPARE(phase.XMax, m.A);
        // Friction adds to the velocity bound: A * (omega + h) = 1.550 * 1.0859 = 1.683, where A *
        // omega alone would give 1.544.
        QVERIFY(std::abs(phase.YMax - 1.683) < 5e-4);
    }

    void withoutFrictionTheDampedMotionIsTheFreeOne()
    {
        const FreeMotion free = freeMotion(1.5, 2, 0.7, -1.1);
        const FreeMotion damped = ::dampedMotion(1.5, 2, dampingRate(0, 1.5), 0.7, -1.1);
        QCOMPARE(damped.omega, free.omega);
        QCOMPARE(damped.phi, free.phi);
        QVERIFY(std::abs(damped.A - free.A) < 1e-15);
        // With h = 0 the friction term drops out of the velocity bound, so both windows have the
        // same height.
        QCOMPARE(phaseWindow(damped).YMax, phaseWindow(free).YMax);
    }

    void amplitudeBeyondDoublesIsAFault()
    {
        // xx0^2 * M/K is about 3e900: far beyond a double, even after the root.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, freeMotion(3, 1e-300, 1, 1e300));
    }

    void spanFaultsOnlyWhereTheEstimateIsInfinite()
    {
        // The span is about 6e600, beyond the largest double of about 1.8e308. periodsSpan raises
        // the fault, while the estimate hands back the infinity for its caller to test.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, periodsSpan(1e-300, 1e300));
        QVERIFY(std::isinf(periodsSpanEstimate(1e-300, 1e300)));
        QCOMPARE(periodsSpanEstimate(1, 3), periodsSpan(1, 3));
    }
};


QTEST_APPLESS_MAIN(TestFreeMotion)
#include "tst_freemotion.moc"
