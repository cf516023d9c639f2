// The free oscillator window: its layout and the numbers of its displays.

#include "Unit1.h"
#include "bitmappixels.h"
#include "casedriver.h"
#include "opsutil.h"
#include "parametertags.h"


#include <cmath>
#include <numbers>

using Case1 = CaseDriver<TChild1>;

namespace {
} // namespace

class TestUnit1 : public QObject {
    Q_OBJECT
private slots:
    void zeroPeriodsIsAFaultAfterTheColour()
    {
        Case1 f;
        f.set(Tagn, "0");
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.faults.size(), 1);
        QCOMPARE(f.messages.texts, f.messages.faults);
        QCOMPARE(f.w.Colors.size(), size_t(3));
        QVERIFY(f.w.NeedScale);
        QCOMPARE(inkOn(&f.w.ImgGraph1) + inkOn(&f.w.ImgGraph2), 0);
    }

    void negativePeriodsDrawNoCurve()
    {
        Case1 f;
        f.set(Tagn, "-2");
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(f.w.ImgGraph1.world().XMax, -4 * std::numbers::pi);
        QVERIFY(lineOps(f.ops1).empty());
        QCOMPARE(f.ops1.ops().size(), size_t(1)); // the pen is placed
    }

    void tooLongATimeAxisIsRefused()
    {
        Case1 f;
        f.set(Tagn, "1e7");
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::LongTimeAxis});
        QCOMPARE(f.w.Colors.size(), size_t(4));
        QVERIFY(f.w.NeedScale);
        // Once scaled, the stored axis decides: a changed n no longer matters.
        f.set(Tagn, "3");
        f.unfocus();
        f.display();
        f.set(Tagn, "1e7");
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::LongTimeAxis});
        QCOMPARE(f.w.Colors.size(), size_t(2));
    }

    void defaultDisplay()
    {
        Case1 f;
        f.unfocus();
        f.display();
        const double TMax = 6 * std::numbers::pi;
        QCOMPARE(f.w.TMax, TMax);
        QCOMPARE(f.w.ImgGraph1.world(), (WorldWindow{0, TMax, -3, 3}));
        QCOMPARE(f.w.ImgGraph2.world(), (WorldWindow{-3, 3, -3, 3}));
        QVERIFY(!f.w.NeedScale);

        const auto &ops1 = f.ops1.ops();
        const auto &ops2 = f.ops2.ops();
        QCOMPARE(ops1.size(), size_t(189));
        QCOMPARE(ops2.size(), size_t(189));
        QCOMPARE(ops1[0].kind, GraphOp::Move);
        QCOMPARE(ops1[0].x, 0.0);
        QCOMPARE(ops1[0].y, 3.0);
        QCOMPARE(ops2[0].x, 3.0);
        QCOMPARE(ops2[0].y, 0.0);
        // t grows by repeated addition of 0.1, up to the last sum not above TMax.
        double t = 0;
        for (size_t i = 1; i < ops1.size(); ++i) {
            t += 0.1;
            QCOMPARE(ops1[i].x, t);
            QVERIFY(std::abs(ops1[i].y - 3 * std::cos(t)) < 1e-12);
            QCOMPARE(ops2[i].x, ops1[i].y);
            QVERIFY(std::abs(ops2[i].y + 3 * std::sin(t)) < 1e-12);
            QCOMPARE(ops1[i].color, clNavy);
        }
        QVERIFY(std::abs(ops1.back().x - 18.8) < 1e-9);
        // The circle goes down first: negative velocity after the start.
        QVERIFY(ops2[1].y < 0);
        // and the curve is on the picture, in navy, on top of the axes.
        QVERIFY(inkIn(f.w.ImgGraph1.bitmap(), Rect{20, 20, 170, 170}) > 300);
        QVERIFY(isColor(f.w.ImgGraph1.bitmap(), 10, 10, clNavy) ||
                isColor(f.w.ImgGraph1.bitmap(), 11, 10, clNavy) ||
                isColor(f.w.ImgGraph1.bitmap(), 10, 11, clNavy));
    }

    void signOfTheAmplitude_data()
    {
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        QTest::addColumn<WorldWindow>("phase");
        QTest::addColumn<double>("firstX"); // x at t = 0.1
        QTest::addColumn<int>("startRow");  // pixel row of x0 on the x(t) view
        QTest::addRow("x0 < 0") << -3.0 << 0.0 << WorldWindow{3, -3, 3, -3} << -3 * std::cos(0.1) << 10;
        QTest::addRow("x0 = 0, xx0 > 0")
            << 0.0 << 2.0 << WorldWindow{-2, 2, -2, 2} << 2 * std::sin(0.1) << 105;
        QTest::addRow("x0 = 0, xx0 < 0")
            << 0.0 << -2.0 << WorldWindow{2, -2, 2, -2} << -2 * std::sin(0.1) << 105;
    }
    void signOfTheAmplitude()
    {
        QFETCH(double, x0);
        QFETCH(double, xx0);
        QFETCH(WorldWindow, phase);
        QFETCH(double, firstX);
        Case1 f;
        f.w.x0 = x0;
        f.w.xx0 = xx0;
        f.unfocus();
        f.display();
        QCOMPARE(f.w.ImgGraph2.world(), phase);
        QCOMPARE(f.w.ImgGraph1.world().YMin, phase.XMin);
        QVERIFY(std::abs(lineOps(f.ops1)[0].y - firstX) < 1e-12);
        // A negative amplitude turns the axis over: x0 = -3 starts at the top.
        QTEST(int(f.w.ImgGraph1.WorldToPixel(0, x0).y), "startRow");
        // The phase portrait leaves its start towards the sign of xx0 ... or of -x0.
        const double firstPhaseX = lineOps(f.ops2)[0].x;
        QVERIFY(xx0 != 0 ? (firstPhaseX - x0) * xx0 > 0 : (firstPhaseX - x0) * x0 < 0);
    }
};

QTEST_APPLESS_MAIN(TestUnit1)
#include "tst_unit1.moc"
