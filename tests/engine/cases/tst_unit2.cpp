// The damped oscillator window.

#include "Unit1.h"
#include "Unit2.h"
#include "casedriver.h"
#include "opsutil.h"
#include "parametertags.h"
#include "worldprint.h"

#include <cmath>
#include <numbers>

using Case2 = CaseDriver<TChild2>;

namespace {
}

// Each test sets the fields of a case 2 window directly, displays it and checks the messages, the
// recorded curve points and the world windows. The expected numbers come from the damped solution
// with decay rate b / (2M) and frequency omega1 = sqrt(K/M - (b / (2M))^2). With the defaults M =
// K = 1 and b = 0.18 these are 0.09 and about 0.996. Case 1 serves as the reference for b = 0,
// where both windows must show the same motion.
class TestUnit2 : public QObject {
    Q_OBJECT
private slots:
    void defaultDisplay()
    {
        Case2 f;
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        // Seven periods of 2 pi / 0.996, each about 6.309. Steps of 0.1 fit 441 times, so the last
        // point lies at t = 44.1.
        QVERIFY(near(f.w.TMax, 44.16, 5e-3));
        const WorldWindow w1 = f.w.ImgGraph1.world();
        const WorldWindow w2 = f.w.ImgGraph2.world();
        QCOMPARE(w1.XMax, f.w.TMax);
        // The amplitude is sqrt(0.8^2 + ((1.25 + 0.09 * 0.8) / 0.996)^2), about 1.550. It bounds x
        // on both views.
        QVERIFY(near(w1.YMax, 1.550, 5e-4) && w1.YMin == -w1.YMax);
        QCOMPARE(w2.XMax, w1.YMax);
        QVERIFY(near(w2.YMax, 1.683, 5e-4));
        const auto lines1 = lineOps(f.ops1);
        QCOMPARE(lines1.size(), size_t(441));
        QCOMPARE(lineOps(f.ops2).size(), size_t(441));
        QVERIFY(near(lines1.back().x, 44.1, 1e-9));
        QCOMPARE(f.ops1.ops()[0].y, 0.8);
        QCOMPARE(f.ops2.ops()[0].x, 0.8);
        QCOMPARE(f.ops2.ops()[0].y, 1.25);
        QCOMPARE(lines1[0].color, clNavy);
        QCOMPARE(lines1[0].width, 2);
        // A decaying cosine: the last swing is well inside the first.
        QVERIFY(std::abs(lines1.back().y) < 0.05);
    }

    // With M = K = 1 the critical friction is b = 2. The size of b decides and not its sign, so -2
    // is refused like 2, while -0.1 is accepted and gives a growing swing.
    void damping_data()
    {
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        QTest::addColumn<QString>("message");
        QTest::addRow("critical") << 2.0 << 0.8 << 1.25 << qs(Messages::Overdamped);
        QTest::addRow("overdamped") << 2.5 << 0.8 << 1.25 << qs(Messages::Overdamped);
        QTest::addRow("just below critical") << 1.99 << 0.8 << 1.25 << QString();
        QTest::addRow("negative, growing") << -0.1 << 0.8 << 1.25 << QString();
        QTest::addRow("negative beyond critical") << -2.0 << 0.8 << 1.25 << qs(Messages::Overdamped);
        QTest::addRow("at rest") << 0.18 << 0.0 << 0.0 << qs(Messages::BadInitial);
        QTest::addRow("damping is tested first") << 3.0 << 0.0 << 0.0 << qs(Messages::Overdamped);
    }
    void damping()
    {
        QFETCH(double, b);
        QFETCH(double, x0);
        QFETCH(double, xx0);
        QFETCH(QString, message);
        Case2 f;
        f.w.b = b;
        f.w.x0 = x0;
        f.w.xx0 = xx0;
        f.unfocus();
        f.display();
        if (message.isEmpty()) {
            QVERIFY(f.messages.texts.empty());
            // One line per whole step of 0.1 within TMax. The small addend keeps a quotient that
            // rounding left just under a whole number from losing a step. For b = 1.99 the period
            // stretches to about 62.9, so TMax is about 440.4 and 4403 lines are expected.
            QCOMPARE(lineOps(f.ops1).size(), size_t(f.w.TMax / 0.1 + 1e-9));
            return;
        }
        QCOMPARE(f.messages.texts, textsOf(message));
        QCOMPARE(f.w.Colors.size(), size_t(4));
        QVERIFY(f.ops1.ops().empty());
    }

    void massAndStiffnessComeFirst_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("K");
        QTest::addColumn<QString>("message");
        QTest::addRow("M = 0") << 0.0 << 1.0 << qs(Messages::BadM);
        QTest::addRow("K = -1") << 1.0 << -1.0 << qs(Messages::BadK);
    }
    // Exactly one message may appear, since the first failed check ends the display before the
    // damping is looked at.
    void massAndStiffnessComeFirst()
    {
        QFETCH(double, M);
        QFETCH(double, K);
        Case2 f;
        f.w.M = M;
        f.w.K = K;
        f.w.b = 5; // overdamped too, but never tested
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts.size(), size_t(1));
        QTEST(qs(f.messages.texts[0]), "message");

    }

    // With b = -0.1 the swing grows by exp(0.05 t), about ninefold by t = 44. The recorded points
    // therefore leave the window, and it is the painting that has to cut them off.
    void growingOscillationIsClippedAtTheWindow()
    {
        Case2 f;
        f.w.b = -0.1;
        f.unfocus();
        f.display();
        const auto lines1 = lineOps(f.ops1);
        QVERIFY(std::abs(lines1.back().y) > f.w.ImgGraph1.world().YMax);
        // Nothing is painted in the margins.
        const Bitmap &image = f.w.ImgGraph1.bitmap();
        // These rows lie above and below the plot area, which spans rows 10 to 200. The mask drops
        // the top byte so that only the colour is compared with navy, the colour of the first
        // curve.
        for (int x = 0; x < 210; ++x)
            for (int y : {0, 5, 205, 209})
                QVERIFY((image.pixel(x, y) & 0xFFFFFF) != 0x000080);
    }

    // The fields are set to the defaults of case 1. Times must agree exactly, as both windows add
    // up the same steps, but x may differ by rounding because the two formulas differ.
    void withoutFrictionItDrawsWhatCase1Draws()
    {
        Case2 f2;
        f2.w.b = 0;
        f2.w.x0 = 3;
        f2.w.xx0 = 0;
        f2.w.n = 3;
        f2.unfocus();
        f2.display();
        CaseDriver<TChild1> f1;
        f1.unfocus();
        f1.display();
        QCOMPARE(f2.w.TMax, f1.w.TMax);
        QCOMPARE(f2.w.ImgGraph1.world(), f1.w.ImgGraph1.world());
        QCOMPARE(f2.w.ImgGraph2.world(), f1.w.ImgGraph2.world());
        const auto a = f1.ops1.ops(), b = f2.ops1.ops();
        QCOMPARE(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].x, b[i].x);
            QVERIFY(near(a[i].y, b[i].y, 1e-12));
        }
        // Differences as small as those allowed above must not move a single pixel.
        QCOMPARE(f2.w.ImgGraph1.bitmap(), f1.w.ImgGraph1.bitmap());
        QCOMPARE(f2.w.ImgGraph2.bitmap(), f1.w.ImgGraph2.bitmap());
    }

    // With x0 = 0 the amplitude is xx0 / omega1 and takes the sign of xx0. Here it is about
    // -1.255, so YMax is negative and the axis is turned over.
    void startingAtZeroWithNegativeVelocity()
    {
        Case2 f;
        f.w.x0 = 0;
        f.w.xx0 = -1.25;
        f.unfocus();
        f.display();
        // The default b = 0.18 with M = 1 gives the decay rate 0.09.
        const double omega1 = std::sqrt(1 - 0.09 * 0.09);
        QVERIFY(near(f.w.ImgGraph1.world().YMax, -1.25 / omega1, 1e-12)); // A, signed
        QVERIFY(lineOps(f.ops1)[0].y < 0);  // the curve starts downwards
        QVERIFY(lineOps(f.ops2)[0].x < 0);  // and leaves (0, -1.25) towards negative x
        QCOMPARE(f.ops2.ops()[0].y, -1.25);
    }

    // Four displays empty the queue, so the fifth clears and refills it before b = 2 is refused.
    // The refused display takes no colour, which leaves all four.
    void fifthDisplayRedrawsBeforeTheDampingCheck()
    {
        Case2 f;
        f.unfocus();
        for (int i = 0; i < 4; ++i)
            f.display();
        f.w.b = 2;
        f.display();
        QCOMPARE(f.messages.texts, (Texts{Messages::Redraw, Messages::Overdamped}));
        QCOMPARE(f.w.Colors.size(), size_t(4));
    }
};

QTEST_APPLESS_MAIN(TestUnit2)
#include "tst_unit2.moc"
