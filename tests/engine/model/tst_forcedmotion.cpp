// The closed forms of the forced oscillators, checked against their equation of
// motion, their initial state and the figures of their first displays.

#include "checkedmath.h"
#include "forcedmotion.h"
#include "worldprint.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Central difference: the errors of first order in dt cancel, leaving one of order dt². It samples
// x at t - dt, so at t = 0 the function is also called slightly before the start.
double derivative(const auto &x, double t, double dt = 1e-4)
{
    return (x(t + dt) - x(t - dt)) / (2 * dt);
}

// Dividing by dt² = 1e-8 magnifies the rounding of x to roughly 1e-8 to 1e-7, which is why the
// equations are checked to 1e-5 and not more tightly.
double secondDerivative(const auto &x, double t, double dt = 1e-4)
{
    return (x(t + dt) - 2 * x(t) + x(t - dt)) / (dt * dt);
}

// The bound is inclusive, and a NaN on either side gives false, so a broken result cannot pass as
// near.
bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

} // namespace

// Two kinds of check complement each other: the table-driven tests put the closed form back into
// its differential equation and initial state, while the default tests pin single figures. The
// first would miss a wrong window height, the second a formula that is right for one set of
// parameters only.
class TestForcedMotion : public QObject {
    Q_OBJECT
private slots:
    void conservativeSolvesItsEquation_data()
    {
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("om");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        QTest::addRow("defaults, above resonance") << 4.0 << 3.0 << 0.3 << 0.2;
        QTest::addRow("below resonance") << 4.0 << 1.0 << -0.4 << 1.0;
        QTest::addRow("x0 below B") << 1.0 << 3.0 << -2.0 << 0.0;
        // With K = 1 and om = 3, B = 2.5 / (1 - 9) = -2.5 / 8, so x0 - B is exactly zero and the
        // phase cannot come from a plain quotient.
        QTest::addRow("x0 equal to B") << 1.0 << 3.0 << -2.5 / 8 << 0.7;
    }
    void conservativeSolvesItsEquation()
    {
        QFETCH(double, K);
        QFETCH(double, om);
        QFETCH(double, x0);
        QFETCH(double, xx0);
        const double M = 1, F = 2.5;
        const ForcedMotion m = conservativeForcedMotion(M, K, F, om, x0, xx0);
        QCOMPARE(m.free.h, 0.0);
        QCOMPARE(m.forced.psi, 0.0);
        // The free amplitude carries the sign of x0 - B, which keeps the phase within a quarter
        // turn of zero; equality counts as non-negative.
        QVERIFY((m.free.A >= 0) == (x0 >= m.forced.B));
        auto x = [&](double t) { return m.position(t); };
        // The lambda turns the motion into a plain function of time, the form both difference
        // helpers expect.
        QVERIFY(near(x(0), x0, 1e-12));
        QVERIFY(near(derivative(x, 0), xx0, 1e-6));
        for (double t : {0.5, 2.0, 7.0})
            QVERIFY(near(secondDerivative(x, t) + K / M * x(t), F * std::cos(om * t), 1e-5));
    }

    void conservativeDefaults()
    {
        const ForcedMotion m = conservativeForcedMotion(1, 4, 2.5, 3, 0.3, 0.2);
        QCOMPARE(m.free.omega, 2.0);
        QCOMPARE(m.forced.B, -0.5);
        // B = 2.5 / (4 - 9) = -0.5, so the free part starts from 0.3 + 0.5 = 0.8 with velocity
        // term 0.2 / 2 = 0.1. Hence A = sqrt(0.64 + 0.01) and phi = atan(0.1 / 0.8).
        QCOMPARE(m.free.A, std::sqrt(0.65));
        QCOMPARE(m.free.phi, std::atan(0.125));
        // The height is the sum of both magnitudes, 0.806 + 0.5, a bound the curve cannot exceed.
        QVERIFY(near(forcedHeight(m), 1.306, 5e-4));
        // The stiffness comes before the mass here, while staticDeflection below takes the mass
        // first. The magnitude is 2.5 / (2.1² - 4) = 2.5 / 0.41.
        QVERIFY(near(conservativeResponse(2.5, 4, 1, 2.1), 6.098, 5e-4));
        QCOMPARE(std::fabs(staticDeflection(2.5, 1, 4)), 0.625);
        QVERIFY(near(m.position(0), 0.3, 1e-15));
    }

    void x0EqualToBGivesAQuarterPhase()
    {
        const ForcedMotion m = conservativeForcedMotion(1, 1, 2.5, 3, -2.5 / 8, 0.7);
        QCOMPARE(m.forced.B, -2.5 / 8);
        // With x0 = B the free part is a pure sine: the phase is a quarter turn and A = xx0 /
        // omega = 0.7.
        QCOMPARE(m.free.phi, pi / 2);
        QVERIFY(m.free.A > 0);
    }

    void resonanceGrowsFromRest()
    {
        const double F = 2.5, w0 = 2;
        // At resonance the ordinary amplitude would divide by zero, so this motion has its own
        // formula, which depends on neither x0 nor xx0 and starts at rest.
        auto x = [&](double t) { return resonantPosition(F, w0, t); };
        QCOMPARE(x(0), 0.0);
        QVERIFY(near(derivative(x, 0), 0, 1e-7));
        for (double t : {0.5, 3.0, 9.0})
            QVERIFY(near(secondDerivative(x, t) + w0 * w0 * x(t), F * std::cos(w0 * t), 1e-5));
        // The envelope at the end of the span is F * t / (2*w0) = 2.5 * 3*pi / 4 = 5.890.
        QVERIFY(near(resonantHeight(F, 3 * pi, w0), 5.890, 5e-4));
    }

    void dampedSolvesItsEquation_data()
    {
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("om");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        QTest::addRow("defaults, above resonance") << 1.0 << 0.5 << 4.0 << 0.8 << 0.0;
        QTest::addRow("below resonance") << 4.0 << 0.5 << 1.0 << -0.4 << 1.0;
        QTest::addRow("exact resonance") << 4.0 << 0.5 << 2.0 << 0.3 << 0.2;
        QTest::addRow("x0 below B cos psi") << 4.0 << 1.0 << 1.0 << -1.0 << 0.0;
        // A negative b makes h negative and the free part grow; the closed form must still satisfy
        // the same equation.
        QTest::addRow("negative friction") << 1.0 << -0.2 << 3.0 << 0.5 << 0.5;
    }
    void dampedSolvesItsEquation()
    {
        QFETCH(double, K);
        QFETCH(double, b);
        QFETCH(double, om);
        QFETCH(double, x0);
        QFETCH(double, xx0);
        const double M = 1, F = 2;
        const double h = dampingRate(b, M);
        const ForcedMotion m = dampedForcedMotion(M, K, h, F, om, x0, xx0);
        auto x = [&](double t) { return m.position(t); };
        QVERIFY(near(x(0), x0, 1e-12));
        QVERIFY(near(derivative(x, 0), xx0, 1e-6));
        for (double t : {0.5, 2.0, 7.0}) {
            const double lhs = secondDerivative(x, t) + 2 * h * derivative(x, t) + K / M * x(t);
            QVERIFY(near(lhs, F * std::cos(om * t), 1e-5));
        }
        // The forced part alone is the steady response, of amplitude R(om).
        QVERIFY(near(m.forced.B, dampedResponse(F, K, M, h, om), 1e-15));
    }

    void dampedDefaults()
    {
        const double h = dampingRate(0.5, 1);
        const ForcedMotion m = dampedForcedMotion(1, 1, h, 2, 4, 0.8, 0);
        QCOMPARE(h, 0.25);
        QVERIFY(near(m.free.omega, std::sqrt(1 - 0.0625), 1e-15));
        // Above the resonance the lag lies between pi/2 and pi.
        QVERIFY(near(m.forced.psi, pi + std::atan(2.0 / -15), 1e-15));
        // The denominator combines 1 - 16 = -15 with 2*h*om = 2: sqrt(225 + 4) = sqrt(229).
        QVERIFY(near(m.forced.B, 2 / std::sqrt(229.0), 1e-15));
        // P = 0.8 - B*cos(psi) = 0.931, Q = -B*4*sin(psi) = -0.0698.
        QVERIFY(near(m.free.A, 0.9462, 5e-4));
        // The friction enters the sine part: (Q + h*P) / omega = (-0.0698 + 0.2328) / 0.9682 =
        // 0.168, and atan(0.168 / 0.931) = 0.1789.
        QVERIFY(near(m.free.phi, 0.1789, 5e-4));
        QVERIFY(near(periodsSpan(m.free.omega, 3), 19.468, 5e-4));
        QVERIFY(near(forcedHeight(m), 1.0784, 5e-4));
        // The top of the window leaves room above the curve, whose peak is 2 / (2 * 0.25 *
        // sqrt(0.9375)) = 4.131.
        QVERIFY(near(dampedResponseTop(2, 1, 1, h), 4.396, 5e-4));
        QCOMPARE(staticDeflection(2, 1, 1), 2.0);
        QVERIFY(near(m.position(0), 0.8, 1e-15));
    }

    void exactResonanceSetsAQuarterLag()
    {
        const double h = dampingRate(0.5, 1);
        const ForcedMotion m = dampedForcedMotion(1, 4, h, 2, 2, 0.3, 0.2);
        // The tangent of the lag has a zero denominator here, so the quarter turn must be produced
        // exactly. What limits B is friction alone: 2 / (2 * 0.25 * 2) = 2.
        QCOMPARE(m.forced.psi, pi / 2);
        QCOMPARE(m.forced.B, 2 / (4 * h));
    }

    void responseIsSignedLikeTheForce()
    {
        QVERIFY(dampedResponse(-2, 1, 1, 0.25, 0.5) < 0);
        // Below resonance the two responses differ in sign for the same negative force: the damped
        // one follows the force, the conservative one is positive.
        QVERIFY(conservativeResponse(-2, 1, 1, 0.5) > 0);
        QVERIFY(staticDeflection(-2, 1, 1) < 0);
    }

    // A floating-point division by zero would quietly give an infinity; these functions have to
    // raise ArithmeticFault instead.
    void faults()
    {
        // No friction at exact resonance: B divides by zero.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, dampedForcedMotion(1, 4, 0, 2, 2, 0.3, 0.2));
        // No friction: the top of the response window divides by h = 0.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, dampedResponseTop(2, 1, 1, 0));
        // The undamped response at the resonance itself.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, conservativeResponse(2.5, 4, 1, 2));
    }
};

QTEST_APPLESS_MAIN(TestForcedMotion)
#include "tst_forcedmotion.moc"
