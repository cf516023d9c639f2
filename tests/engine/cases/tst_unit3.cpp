// The forced conservative oscillator window.

#include "Unit3.h"
#include "bitmappixels.h"
#include "casedriver.h"
#include "opsutil.h"
#include "parametertags.h"
#include "worldprint.h"


#include <cmath>
#include <numbers>

using Case3 = CaseDriver<TChild3>;

namespace {
constexpr double pi = std::numbers::pi;
} // namespace

// Every test drives its own fresh Case3, so colours, windows and messages never carry over between
// slots. ops1 records the motion x(t) and ops2 the frequency response, while the bitmaps show what
// was painted, axes included. The expected numbers rest on the window's starting values M = 1, K =
// 4, F = 2.5, om = 3 and three periods. Changing one of those defaults shifts most literals below,
// since omega0 = sqrt(K/M) = 2 feeds both axes and both curves.
class TestUnit3 : public QObject {
    Q_OBJECT
private slots:
    void defaultDisplay()
    {
        Case3 f;
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        // The time axis spans three periods of the slower of the two frequencies: omega0 = 2
        // against om = 3 gives 3 * 2 * pi / 2 = 3 * pi. The frequency axis reaches 2 beyond
        // omega0, hence 4.
        QCOMPARE(f.w.TMax, 3 * pi);
        QCOMPARE(f.w.OmMax, 4.0);
        const WorldWindow w1 = f.w.ImgGraph1.world();
        QVERIFY(near(w1.YMax, 1.306, 5e-4) && w1.YMin == -w1.YMax && w1.XMax == 3 * pi);
        const WorldWindow w2 = f.w.ImgGraph2.world();
        QCOMPARE(w2.XMax, 4.0);
        QCOMPARE(w2.YMin, 0.0);
        // The response is infinite at w = 2, so the top comes from one step past it: 2.5 / |4 -
        // 2.1 * 2.1| = 2.5 / 0.41, about 6.098.
        QVERIFY(near(w2.YMax, 6.098, 5e-4));

        // Full motion, forced part, free part: 94 segments each, t = 0.1 ... 9.4.
        const auto curves = polylines(f.ops1);
        QCOMPARE(curves.size(), size_t(3));
        const TColor colours[] = {clFuchsia, clBlue, clGreen};
        const int widths[] = {2, 1, 1};
        // The forced part starts at 2.5 / (4 - 9) = -0.5, so the free part must start at 0.8 for
        // the sum to give the initial displacement 0.3.
        const double starts[] = {0.3, -0.5, 0.8};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(curves[i].size(), size_t(95));
            QVERIFY(near(curves[i][0].y, starts[i], 1e-12));
            // Point 0 is the pen's starting Move; point 1 is the first drawn segment, so the pen
            // is checked there.
            QCOMPARE(curves[i][1].color, colours[i]);
            QCOMPARE(curves[i][1].width, widths[i]);
            QVERIFY(near(curves[i].back().x, 9.4, 1e-9));
        }
        // The full motion is the sum of its parts.
        for (size_t k = 1; k < 95; ++k)
            QVERIFY(near(curves[0][k].y, curves[1][k].y + curves[2][k].y, 1e-12));
        // At w = 0 the response is the static deflection F / K = 2.5 / 4.
        QCOMPARE(f.ops2.ops()[0].y, 0.625);
    }

    void theDottedSidesHaveWhiteGaps()
    {
        // The horizontal axis of the response lies below the plot area, so its
        // top side is dotted over the vertical axis's tick: the gaps are white.
        Case3 f;
        f.unfocus();
        f.display();
        const Bitmap &response = f.w.ImgGraph2.bitmap();
        // Alternate pixels of one row are probed. The odd ones must be painted white, because gaps
        // merely skipped would let the black tick underneath show through.
        QVERIFY(isColor(response, 10, 10, clBlack));
        QVERIFY(isWhite(response, 11, 10));
        QVERIFY(isColor(response, 12, 10, clBlack));
        QVERIFY(isWhite(response, 13, 10));
    }

    // The curve must break at the pole w = 2 instead of joining its two branches by a line. The
    // first piece stops at 1.9, and the second opens with a Move at 2.1.
    void responseLeavesAGapAtTheResonance()
    {
        Case3 f;
        f.unfocus();
        f.display();
        const auto pieces = polylines(f.ops2);
        QCOMPARE(pieces.size(), size_t(2));
        QVERIFY(near(pieces[0].back().x, 1.9, 1e-9));
        QVERIFY(near(pieces[1].front().x, 2.1, 1e-12));
        QCOMPARE(pieces[1].front().kind, GraphOp::Move);
        // Adding 0.1 repeatedly accumulates rounding, so the point near 4.0 may fall just inside
        // or just outside the axis. The bounds accept either outcome.
        QVERIFY(pieces[1].back().x <= 4.0 && pieces[1].back().x > 3.9);
        for (const GraphOp &op : f.ops2.ops()) {
            QVERIFY(!(op.x > 2 - 1e-4 && op.x < 2.1));
            if (op.kind == GraphOp::Line) {
                QCOMPARE(op.color, clNavy);
                QCOMPARE(op.width, 2);
                QVERIFY(near(op.y, std::abs(2.5 / (4 - op.x * op.x)), 1e-12));
            }
        }
        // Past the gap the points lie at 2.1, 2.2, ... by repeated addition.
        double w = 2.0 + 0.1;
        // The expected abscissa is accumulated the same way as the drawn one; computing 2 + 0.1 *
        // k would round differently.
        for (const GraphOp &op : pieces[1]) {
            QCOMPARE(op.x, w);
            w += 0.1;
        }
    }

    // With om equal to omega0 the split into forced and free parts breaks down, as F / (K - M * om
    // * om) would divide by zero. A single growing curve F * t * sin(omega0 * t) / (2 * M *
    // omega0) replaces the three, here 2.5 * t * sin(2 * t) / 4. Its envelope at TMax sets the
    // window's top.
    void exactResonance()
    {
        Case3 f;
        f.w.om = 2; // omega0 = sqrt(4/1) = 2 exactly
        f.w.x0 = 5; // the initial state does not enter the resonant curve
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(f.w.Colors.size(), size_t(3));
        QCOMPARE(f.w.TMax, 3 * pi);
        QVERIFY(near(f.w.ImgGraph1.world().YMax, 2.5 * 3 * pi / 4, 1e-12));
        const auto curves = polylines(f.ops1);
        QCOMPARE(curves.size(), size_t(1));
        QCOMPARE(curves[0][0].y, 0.0);
        QCOMPARE(curves[0][1].color, clFuchsia);
        QCOMPARE(curves[0][1].width, 2);
        for (size_t k = 1; k < curves[0].size(); ++k) {
            const double t = curves[0][k].x;
            QVERIFY(near(curves[0][k].y, 2.5 * t * std::sin(2 * t) / 4, 1e-12));
        }
    }

    // The rows with several bad values fix the order of the checks: M, then K, then om, with only
    // the first failure reported. M = 3 passes and M = 3.5 does not. An empty message stands for a
    // display that is accepted.
    void validationOrder_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("om");
        QTest::addColumn<QString>("message");
        QTest::addRow("M = 3 accepted") << 3.0 << 4.0 << 3.0 << QString();
        QTest::addRow("M = 3.5") << 3.5 << 4.0 << 3.0 << qs(Messages::BadM);
        QTest::addRow("M = 0 before K and om") << 0.0 << 0.0 << 0.0 << qs(Messages::BadM);
        QTest::addRow("K = 0 before om") << 1.0 << 0.0 << 0.0 << qs(Messages::BadK);
        QTest::addRow("om = 0") << 1.0 << 4.0 << 0.0 << qs(Messages::BadOm);
    }
    void validationOrder()
    {
        QFETCH(double, M);
        QFETCH(double, K);
        QFETCH(double, om);
        QFETCH(QString, message);
        Case3 f;
        f.w.M = M;
        f.w.K = K;
        f.w.om = om;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, textsOf(message));
        // An accepted display takes one of the four colours; a refused one must leave the palette
        // whole.
        QCOMPARE(f.w.Colors.size(), size_t(message.isEmpty() ? 3 : 4));
    }

    // Each display adds its response in the next colour, and the four colours limit how many can
    // share the graph. With the palette empty, the fifth display reports Redraw, drops the old
    // responses and starts again from navy.
    void responsesPileUpThenTheFifthRedraws()
    {
        Case3 f;
        f.unfocus();
        const TColor colours[] = {clNavy, clOlive, clFuchsia, clGreen};
        for (int i = 0; i < 4; ++i) {
            f.w.F = 1 + i;
            f.display();
            QCOMPARE(lineOps(f.ops2).back().color, colours[i]);
            QCOMPARE(polylines(f.ops1).size(), size_t(3)); // x(t) shows this run alone
        }
        // Four responses, each split in two by the gap at the resonance.
        QCOMPARE(polylines(f.ops2).size(), size_t(8));
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::Redraw});
        QCOMPARE(polylines(f.ops2).size(), size_t(2));
        QCOMPARE(lineOps(f.ops2).front().color, clNavy);
    }

    void aChangedStiffnessKeepsTheWindowsUntilRescaled()
    {
        Case3 f;
        f.unfocus();
        f.display();
        const WorldWindow w1 = f.w.ImgGraph1.world(), w2 = f.w.ImgGraph2.world();
        // Now omega0 = sqrt(9/1) = 3, yet a plain display keeps the axes of the first scaling so
        // that curves stay comparable. Only the rescale moves OmMax to 3 + 2 = 5.
        f.w.K = 9;
        f.display();
        QCOMPARE(f.w.TMax, 3 * pi);
        QCOMPARE(f.w.OmMax, 4.0);
        QCOMPARE(f.w.ImgGraph1.world(), w1);
        QCOMPARE(f.w.ImgGraph2.world(), w2);
        f.rescale();
        QCOMPARE(f.w.OmMax, 5.0);
        QCOMPARE(f.w.TMax, 3 * 2 * pi / 3); // omega = omega0 = 3: resonance
        // Two displays had left two colours. Three remain here because the rescale refills the
        // palette and its own drawing takes one.
        QCOMPARE(f.w.Colors.size(), size_t(3));
    }

    void clearDrawsAxesEvenBeforeTheFirstDisplay()
    {
        Case3 f;
        f.clear();
        QVERIFY(f.messages.texts.empty()); // unset windows: nothing to draw, no fault
        QCOMPARE(inkOn(&f.w.ImgGraph1) + inkOn(&f.w.ImgGraph2), 0);
        f.rescale();
        QVERIFY(f.messages.texts.empty());
        f.clear();
        // The recorders hold curves only, so no ops together with ink on the bitmaps means that
        // the axes alone were redrawn.
        QVERIFY(f.ops1.ops().empty());
        QVERIFY(isColor(f.w.ImgGraph2.bitmap(), 10, 50, clBlack)); // the response's axis
        QVERIFY(inkOn(&f.w.ImgGraph1) > 100);
    }

    // With F = 0 the response is zero everywhere, so its window would run from 0 to 0 and have no
    // height. The fault comes late: the colour is taken, OmMax is set and the time axes are drawn
    // before it.
    void zeroForceFaultsWhenTheResponseAxesAreDrawn()
    {
        Case3 f;
        f.w.F = 0;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.faults.size(), 1);

        QCOMPARE(f.w.Colors.size(), size_t(3)); // the colour is spent
        // The flag stays set after a failed scaling, so the half-prepared windows do not count as
        // scaled.
        QVERIFY(f.w.NeedScale);
        QCOMPARE(f.w.OmMax, 4.0);
        QVERIFY(inkOn(&f.w.ImgGraph1) > 0); // the time axes were drawn before the fault
        QCOMPARE(inkOn(&f.w.ImgGraph2), 0);
    }

    // Zero periods make TMax = 0 * 2 * pi / 2 = 0, a time axis without width. As with zero force,
    // the colour is already gone when the fault is raised.
    void zeroPeriodsIsAFault()
    {
        Case3 f;
        f.w.n = 0;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.faults.size(), 1);
        QCOMPARE(f.w.Colors.size(), size_t(3));
        QVERIFY(f.w.NeedScale);
    }

    // Each row makes one axis need too many points. At step 0.1, 1e7 periods span about 3.1e7 time
    // units, or some 3e8 points. The stiff spring has omega0 = 1e6, so its frequency axis needs
    // about 1e7 points. Forced slowly, the same spring must show about a million swings within 2 *
    // pi time units.
    void workGuards_data()
    {
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("om");
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("message");
        // The messages name the axis, not a parameter that may be harmless.
        QTest::addRow("many periods") << 4.0 << 3.0 << 1e7 << qs(Messages::LongTimeAxis);
        QTest::addRow("a tiny forcing frequency") << 4.0 << 1e-9 << 3.0 << qs(Messages::LongTimeAxis);
        // Forced as fast as it swings, its few periods fit the time axis even
        // at the fine step such a motion is drawn with.
        QTest::addRow("a stiff spring") << 1e12 << 9e5 << 3.0 << qs(Messages::LongFrequencyAxis);
        // Forced slowly, a million-fold faster free part needs more points
        // than the time axis may have.
        QTest::addRow("a stiff spring, slowly forced") << 1e12 << 3.0 << 3.0 << qs(Messages::LongTimeAxis);
    }
    void workGuards()
    {
        QFETCH(double, K);
        QFETCH(double, om);
        QFETCH(double, n);
        Case3 f;
        f.w.K = K;
        f.w.om = om;
        f.w.n = n;
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts.size(), size_t(1));
        QTEST(qs(f.messages.texts[0]), "message");

        // Unlike the faults above, these refusals come before a colour is taken or a curve begun.
        QCOMPARE(f.w.Colors.size(), size_t(4));
        QVERIFY(f.ops1.ops().empty() && f.ops2.ops().empty());
    }
};

// The tests run without an application object, so nothing here may depend on an event loop. The
// moc output is included below because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestUnit3)
#include "tst_unit3.moc"
