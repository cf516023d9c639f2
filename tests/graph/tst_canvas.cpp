// The canvas under the graph view: its own line rasterizer and its text.

#include "canvas.h"
#include "pixels.h"

#include <QTest>

// Draws through a Canvas into a small white image and then reads the image back, so each
// expectation is about pixels, not calls. Every test starts from its own image made by fresh(),
// which leaves nothing over from the test before. MoveTo or a corner sets where drawing begins,
// LineTo or TextOut inks the image, and the pen position is checked where later drawing would
// depend on it.
class TestCanvas : public QObject {
    Q_OBJECT

    static QImage fresh()
    {
        QImage i(40, 30, QImage::Format_RGB32);
        i.fill(Qt::white);
        return i;
    }

private slots:
    // Qt Test runs the slot of the same name without _data once per row; the rows cover both axes,
    // both horizontal directions and slopes either side of the diagonal.
    void lineCoversItsStartButNotItsEnd_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addRow("rightwards") << QPoint(2, 5) << QPoint(12, 5);
        QTest::addRow("leftwards") << QPoint(12, 5) << QPoint(2, 5);
        QTest::addRow("downwards") << QPoint(3, 2) << QPoint(3, 20);
        QTest::addRow("diagonal") << QPoint(1, 1) << QPoint(15, 15);
        QTest::addRow("shallow") << QPoint(1, 20) << QPoint(30, 12);
        QTest::addRow("steep upwards") << QPoint(20, 28) << QPoint(25, 1);
    }
    void lineCoversItsStartButNotItsEnd()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QImage img = fresh();
        Canvas c(img);
        c.MoveTo({from.x(), from.y()});
        c.LineTo({to.x(), to.y()});
        QVERIFY(!isWhite(img, from.x(), from.y()));
        QVERIFY(isWhite(img, to.x(), to.y()));
        // One pixel per step along the longer axis, connected.
        const int steps = qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y()));
        // The shallow row spans 29 by 8, so exactly 29 pixels must be inked; a gap or a doubled
        // step would change the count.
        QCOMPARE(inkIn(img, img.rect()), steps);
        // The pen rests on the unpainted end, so a following LineTo inks that pixel as its own
        // start and a joint is painted once.
        QCOMPARE(c.PenPos(), (PixelPoint{to.x(), to.y()}));
    }

    void lineToThePenPositionPaintsNothing()
    {
        QImage img = fresh();
        Canvas c(img);
        c.MoveTo({5, 5});
        c.LineTo({5, 5});
        QCOMPARE(inkIn(img, img.rect()), 0);
    }

    void halfStepsRoundAwayFromTheStart()
    {
        // From (0,0) to (4,2): minor offsets 0, 0.5, 1, 1.5 become 0, 1, 1, 2.
        QImage img = fresh();
        Canvas c(img);
        c.MoveTo({0, 0});
        c.LineTo({4, 2});
        QVERIFY(!isWhite(img, 0, 0));
        QVERIFY(!isWhite(img, 1, 1));
        QVERIFY(!isWhite(img, 2, 1));
        QVERIFY(!isWhite(img, 3, 2));
        // The end (4,2) stays white, and the total rules out ink beside the four pixels above.
        QCOMPARE(inkIn(img, img.rect()), 4);
    }

    void twoPixelPenAddsTheNeighbourRun()
    {
        QImage img = fresh();
        Canvas c(img);
        c.pen = Pen{clNavy, 2, PenStyle::Solid};
        c.MoveTo({2, 5});
        c.LineTo({12, 5});
        c.MoveTo({30, 2});
        c.LineTo({30, 12});
        for (int x = 2; x < 12; ++x) {
            QVERIFY(isColor(img, x, 5, clNavy));
            QVERIFY(isColor(img, x, 6, clNavy));
        }
        for (int y = 2; y < 12; ++y) {
            QVERIFY(isColor(img, 30, y, clNavy));
            QVERIFY(isColor(img, 31, y, clNavy));
        }
        // Two lines of 10 steps, each 2 pixels wide: 2 × 10 × 2 = 40.
        QCOMPARE(inkIn(img, img.rect()), 40);
    }

    void dottedPenPaintsEveryOtherPixel()
    {
        QImage img = fresh();
        Canvas c(img);
        c.pen.style = PenStyle::Dot;
        c.MoveTo({10, 3});
        c.LineTo({10, 23});
        for (int y = 3; y < 23; ++y)
            QCOMPARE(isWhite(img, 10, y), (y - 3) % 2 == 1);
    }

    void farEndsDrawOnlyWhatIsInsideAndFinish()
    {
        QImage img = fresh();
        Canvas c(img);
        c.MoveTo({-PixelLimit, 7});
        c.LineTo({PixelLimit, 7});
        QCOMPARE(inkIn(img, img.rect()), img.width());
        // The same count within row 7 as in the whole image proves that no ink fell on another
        // row.
        QCOMPARE(inkIn(img, QRect(0, 7, 40, 1)), img.width());
    }

    void textSitsOnABrushBoxAndLeavesThePenBehindIt()
    {
        QImage img = fresh();
        // 3780 dots per metre is about 96 per inch, fixed here so the text's size does not follow
        // the screen's.
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        Canvas c(img);
        c.setFontSize(6);
        c.brushColor = clRed;
        c.TextOut({3, 4}, QStringLiteral("1.0"));
        const PixelPoint after = c.PenPos();
        QCOMPARE(after.y, 4);
        QVERIFY(after.x > 3 + 6);
        // The box starts exactly at the given corner ...
        QVERIFY(isColor(img, 3, 4, clRed));
        QVERIFY(isWhite(img, 2, 4));
        QVERIFY(isWhite(img, 3, 3));
        // The pen ends on the first column past the box: white there, still brush colour one pixel
        // to the left.
        QVERIFY(isWhite(img, int(after.x), 4));
        QVERIFY(isColor(img, int(after.x) - 1, 4, clRed));
        // ... and the text is inked on it in the font colour.
        int black = 0;
        for (int y = 4; y < 20; ++y)
            for (int x = 3; x < after.x; ++x)
                black += isColor(img, x, y, clBlack) ? 1 : 0;
        QVERIFY(black > 5);
    }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
