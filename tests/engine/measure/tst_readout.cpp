// The readout under the cursor: snapping to the nearest drawn point, stepping
// along its curve, and its words.

#include "Unit1.h"
#include "Unit5.h"
#include "casedriver.h"
#include "readout.h"

class TestReadout : public QObject {
    Q_OBJECT
private slots:
    void snapsToTheNearestDrawnPoint_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("x");
        QTest::addRow("a maximum") << 6.3 << 3.0;
        QTest::addRow("a crossing") << 1.6 << 0.0;
        QTest::addRow("the start") << 0.0 << 3.0;
    }
    void snapsToTheNearestDrawnPoint()
    {
        QFETCH(double, t);
        QFETCH(double, x);
        CaseDriver<TChild1> f;
        f.unfocus();
        f.display();
        GraphReadout readout(f.w.ImgGraph1);
        // A few pixels off the curve, the snap still finds the point drawn there.
        const PixelPoint at = f.w.ImgGraph1.WorldToPixel(t, x);
        const auto p = readout.nearest(at.x + 1, at.y - 3);
        QVERIFY(p);
        const WorldPoint w = readout.world(*p);
        QVERIFY(std::fabs(w.x - t) < 0.15);
        QVERIFY(std::fabs(w.y - 3 * std::cos(w.x)) < 1e-12);
        QCOMPARE(readout.colour(*p), clNavy);
        QVERIFY(std::abs(readout.pixel(*p).x - at.x) <= 2);
    }

    void stepsAlongTheCurveAndStopsAtItsEnds()
    {
        CaseDriver<TChild1> f;
        f.unfocus();
        f.display();
        GraphReadout readout(f.w.ImgGraph1);
        const auto first = readout.nearest(0, 0);
        QVERIFY(first);
        QCOMPARE(first->index, size_t(0));
        QCOMPARE(readout.step(*first, -1)->index, size_t(0));
        const auto next = readout.step(*first, 1);
        QCOMPARE(readout.world(*next).x, 0.1);
        QCOMPARE(readout.step(*first, 100000)->index, size_t(188));
        QCOMPARE(readout.text(*next, "t", "x"), std::string("t = 0.1, x = 2.985 (тёмно-синий)"));
        f.clear();
        QVERIFY(!readout.step(*next, 1)); // the curve is gone
        QVERIFY(!readout.nearest(0, 0));
    }

    // Case 5 names the damper's curve y, and its pieces drawn in turns with
    // the load's read as one curve.
    void theDamperIsY()
    {
        CaseDriver<TChild5> f;
        f.unfocus();
        f.display();
        GraphReadout readout(f.w.ImgGraph1);
        const auto p = readout.nearest(250, 100);
        QVERIFY(p);
        const TColor c = readout.colour(*p);
        QCOMPARE(f.w.axisNames(0, clRed).vertical, std::string("y"));
        QCOMPARE(f.w.axisNames(0, clNavy).vertical, std::string("x"));
        QCOMPARE(readout.step(*p, 1000000)->index, size_t(96)); // 96 steps, 97 points
        QVERIFY(c == clNavy || c == clRed);
    }
};

QTEST_APPLESS_MAIN(TestReadout)
#include "tst_readout.moc"
