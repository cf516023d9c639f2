// The forced damped oscillator window.

#include "Unit4.h"
#include "bitmappixels.h"
#include "casedriver.h"
#include "forcedmotion.h"
#include "opsutil.h"
#include "parametertags.h"
#include "worldprint.h"

#include <cmath>
#include <numbers>

using Case4 = CaseDriver<TChild4>;

namespace {
} // namespace

// Every test starts from its own Case4, with ops1 recording the motion and ops2 the response. The
// literals rest on M = 1, K = 1, b = 0.5, F = 2, om = 4 and three periods. The damping rate is
// therefore h = b / (2 * M) = 0.25, and the free part swings at omega1 = sqrt(1 - h * h), slightly
// below omega0 = 1. With friction the response is finite throughout and draws as one line; without
// it the curve breaks at the pole, as in case 3.
class TestUnit4 : public QObject {
    Q_OBJECT
private slots:
    void defaultDisplay()
    {
        Case4 f;
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        // Here 0.0625 is h squared, giving omega1 = 0.9682. Three of its periods make TMax = 6 *
        // pi / 0.9682 = 19.468, and the frequency axis ends 2 above omega1.
        const double omega1 = std::sqrt(1 - 0.0625);
        QVERIFY(near(f.w.TMax, 19.468, 5e-4));
        QVERIFY(near(f.w.OmMax, omega1 + 2, 1e-15));
        const WorldWindow w1 = f.w.ImgGraph1.world();
        QVERIFY(near(w1.YMax, 1.0784, 5e-4) && w1.YMin == -w1.YMax);
        const WorldWindow w2 = f.w.ImgGraph2.world();
        QVERIFY(near(w2.YMax, 4.396, 5e-4));
        QCOMPARE(w2.YMin, 0.0);

        const auto curves = polylines(f.ops1);
        QCOMPARE(curves.size(), size_t(3));
        const TColor colours[] = {clFuchsia, clBlue, clGreen};
        for (int i = 0; i < 3; ++i) {
            // The starting Move at t = 0 plus 194 segments; the next point, 19.5, would pass TMax.
            QCOMPARE(curves[i].size(), size_t(195)); // t = 0.1 ... 19.4
            QCOMPARE(curves[i][1].color, colours[i]);
            QCOMPARE(curves[i][1].width, 1);
        }
        QVERIFY(near(curves[0][0].y, 0.8, 1e-12));
        // The full motion starts with zero slope and is the sum of its parts.
        QVERIFY(std::abs(curves[0][1].y - 0.8) < 0.05);
        for (size_t k = 0; k < curves[0].size(); ++k)
            QVERIFY(near(curves[0][k].y, curves[1][k].y + curves[2][k].y, 1e-12));

        // The response: one polyline from (0, 2) to the last w not above OmMax.
        const auto response = polylines(f.ops2);
        QCOMPARE(response.size(), size_t(1));
        // At w = 0 the amplitude is the static deflection F / K = 2 / 1.
        QCOMPARE(response[0][0].y, 2.0);
        // Points run from 0 to 2.9 in steps of 0.1. OmMax is about 2.968, so 3.0 is left out.
        QCOMPARE(response[0].size(), size_t(30));
        QVERIFY(near(response[0].back().x, 2.9, 1e-9));
        QCOMPARE(response[0].back().color, clNavy);
        QCOMPARE(response[0].back().width, 2);
    }

    void theDrawnMotionSolvesItsEquation()
    {
        // x'' + 2h x' + x = 2 cos(4t): checked on the drawn points of the full
        // motion by central differences of step 0.1.
        Case4 f;
        f.unfocus();
        f.display();
        const auto full = polylines(f.ops1)[0];
        // Both neighbours of k are read, hence the start above 0 and the bound on k + 1.
        for (size_t k = 10; k + 1 < full.size(); k += 20) {
            const double dt = 0.1, t = full[k].x;
            const double v = (full[k + 1].y - full[k - 1].y) / (2 * dt);
            const double a = (full[k + 1].y - 2 * full[k].y + full[k - 1].y) / (dt * dt);
            // The tolerance covers the error of the differences, not of the curve. The forced part
            // has amplitude 2 / sqrt(15 * 15 + 2 * 2), about 0.13, so its fourth derivative is
            // about 34, and the second difference errs by about 34 * 0.01 / 12 = 0.03.
            QVERIFY2(near(a + 0.5 * v + full[k].y, 2 * std::cos(4 * t), 0.12),
                     qPrintable(QString::number(t)));
        }
    }

    // The rows fix the order K, then om, then damping. Critical damping counts as overdamped: b =
    // 2 gives h = 1 = omega0, so omega1 is 0 and a period would be infinite. With b = 1.99, omega1
    // is about 0.1 and the motion can still be drawn.
    void validationOrder_data()
    {
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("om");
        QTest::addColumn<QString>("message");
        QTest::addRow("critical") << 1.0 << 2.0 << 4.0 << qs(Messages::Overdamped);
        QTest::addRow("overdamped") << 1.0 << 2.5 << 4.0 << qs(Messages::Overdamped);
        QTest::addRow("just below critical") << 1.0 << 1.99 << 4.0 << QString();
        QTest::addRow("om before damping") << 1.0 << 3.0 << 0.0 << qs(Messages::BadOm);
        QTest::addRow("K before om") << 0.0 << 3.0 << 0.0 << qs(Messages::BadK);
    }
    void validationOrder()
    {
        QFETCH(double, K);
        QFETCH(double, b);
        QFETCH(double, om);
        QFETCH(QString, message);
        Case4 f;
        f.w.K = K;
        f.w.b = b;
        f.w.om = om;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, textsOf(message));
    }

    // Four displays empty the palette, so the next valid one must redraw. An overdamped value has
    // to be refused before that, or the four responses would be erased for a run that cannot be
    // drawn.
    void dampingIsTestedBeforeTheRedraw()
    {
        Case4 f;
        f.unfocus();
        for (int i = 0; i < 4; ++i)
            f.display();
        f.w.b = 3;
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::Overdamped});
        // Still empty: the refusal did not refill the palette, so the redraw remains due and
        // happens on the next valid display.
        QVERIFY(f.w.Colors.empty());
        f.w.b = 0.5;
        f.display();
        QCOMPARE(f.messages.texts, (Texts{Messages::Overdamped, Messages::Redraw}));
        QCOMPARE(polylines(f.ops2).size(), size_t(1));
    }

    // With b = 0, omega1 equals omega0 = 1, so the axes end at 6 * pi and 3. The response then has
    // a true pole at w = 1, and its window is topped at |2 / (1 - 1.21)|, about 9.52.
    void noFrictionOnARescalingDisplayIsDrawn()
    {
        Case4 f;
        f.w.b = 0;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, Texts{});
        QCOMPARE(f.w.Colors.size(), size_t(3));
        QVERIFY(!f.w.NeedScale);
        QVERIFY(near(f.w.TMax, 3 * 2 * std::numbers::pi / 1, 1e-12));
        QCOMPARE(f.w.ImgGraph1.world().XMax, f.w.TMax);
        QCOMPARE(f.w.OmMax, 3.0);
        // Topped, as case 3, by the response a step past the pole at 1.
        QCOMPARE(f.w.ImgGraph2.world().YMax, conservativeResponse(2, 1, 1, 1.0 + 0.1));
        QVERIFY(inkOn(&f.w.ImgGraph1) > 0);
        QVERIFY(inkOn(&f.w.ImgGraph2) > 0);

        // Once scaled with friction, no friction is drawn into the old windows.
        f.w.b = 0.5;
        f.rescale();
        const WorldWindow w2 = f.w.ImgGraph2.world();
        f.w.b = 0;
        f.display();

        QCOMPARE(f.w.ImgGraph2.world(), w2);
        // One unbroken response with friction plus the two pieces of the one without.
        QCOMPARE(polylines(f.ops2).size(), size_t(3)); // the second broken at the pole
    }

    // The force at omega0 without friction is drawn, taking its colour.
    void noFrictionAtExactResonanceIsDrawn()
    {
        Case4 f;
        // K = 4 with om = 2 puts the force exactly on omega0 = sqrt(4/1), where an undamped
        // amplitude F / (K - M * om * om) has a zero denominator.
        f.w.K = 4;
        f.w.om = 2;
        f.w.b = 0;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, Texts{});
        QCOMPARE(f.w.Colors.size(), size_t(3));
        QVERIFY(inkOn(&f.w.ImgGraph1) > 0);
        QVERIFY(inkOn(&f.w.ImgGraph2) > 0);
    }

    // Zero force gives a response window without height, as in case 3: the colour is spent and the
    // scaling stays pending.
    void zeroForceFaultsAtTheResponseAxes()
    {
        Case4 f;
        f.w.F = 0;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.faults.size(), 1);
        QCOMPARE(f.w.Colors.size(), size_t(3));
        QVERIFY(f.w.NeedScale);
    }

    // A response that overflows part way keeps what it drew before the fault,
    // as every other curve does.
    void aResponseFaultKeepsWhatWasDrawn()
    {
        Case4 f;
        f.unfocus();
        f.display();
        // Responses accumulate in ops2, so this count marks where the second run's points begin.
        const size_t first = f.ops2.ops().size();
        // At w = 1 the elastic and inertial terms cancel and only friction limits the amplitude:
        // 1e300 / 1e-300 exceeds the double range. At w = 0.9 it is still finite, about 1e300 /
        // 0.19 = 5e300.
        f.w.b = 1e-300; // into the old windows: F/(2·w·h) overflows near w = 1
        f.w.F = 1e300;
        f.display();
        QCOMPARE(f.messages.faults.size(), size_t(1));
        const std::vector<GraphOp> drawn(f.ops2.ops().begin() + long(first), f.ops2.ops().end());
        QCOMPARE(drawn.size(), size_t(10)); // from 0, on to w = 0.9
        QCOMPARE(drawn.front().kind, GraphOp::Move);
        const double h = dampingRate(f.w.b, f.w.M);
        // Index 0 is the Move at w = 0; the nine segments after it must match the formula at their
        // own abscissas.
        for (size_t i = 1; i < drawn.size(); ++i)
            QCOMPARE(drawn[i].y, dampedAmplitude(f.w.F, f.w.K, f.w.M, h, drawn[i].x));
    }

    // The response is a magnitude, so the sign of F must not reach it. A negative curve would lie
    // below the window, whose bottom is 0.
    void negativeForceDrawsTheAmplitude()
    {
        Case4 f;
        f.w.F = -2;
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        QVERIFY(f.w.ImgGraph2.world().YMax > 0);
        for (const GraphOp &op : f.ops2.ops())
            QVERIFY(op.y > 0);
    }
};

QTEST_APPLESS_MAIN(TestUnit4)
#include "tst_unit4.moc"
