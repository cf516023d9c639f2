// The canvas under the graph view: its own line rasterizer and its text box.

#include "bitmappixels.h"
#include "blocktextpainter.h"
#include "canvas.h"

#include <QPoint>
#include <QTest>

// Draws through Canvas on a small white bitmap and reads the pixels back. MoveTo places the pen,
// LineTo paints from there and leaves the pen at the line's end, and TextOut moves it past the
// text. Every test makes its own bitmap, and ink counts over the whole of it catch stray pixels
// that checks of single points would miss.
class TestCanvas : public QObject {
    Q_OBJECT

    static Bitmap fresh() { return Bitmap(40, 30); }

private slots:
    void lineCoversItsStartButNotItsEnd_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Both directions are needed because the unpainted end follows the drawing order:
        // rightwards leaves x = 12 white, leftwards x = 2.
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
        Bitmap img = fresh();
        Canvas c(img);
        c.MoveTo({from.x(), from.y()});
        c.LineTo({to.x(), to.y()});
        QVERIFY(!isWhite(img, from.x(), from.y()));
        QVERIFY(isWhite(img, to.x(), to.y()));
        // One pixel per step along the longer axis, connected.
        const int steps = qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y()));
        // For "shallow" the axes differ by 29 and 8, so 29 pixels are expected; painting the end
        // as well would give 30.
        QCOMPARE(inkIn(img, wholeOf(img)), steps);
        QCOMPARE(c.PenPos(), (PixelPoint{to.x(), to.y()}));
    }

    void lineToThePenPositionPaintsNothing()
    {
        Bitmap img = fresh();
        Canvas c(img);
        c.MoveTo({5, 5});
        // No step along either axis means no pixel, not even the start that a longer line would
        // paint.
        c.LineTo({5, 5});
        QCOMPARE(inkIn(img, wholeOf(img)), 0);
    }

    void halfStepsRoundAwayFromTheStart()
    {
        // From (0,0) to (4,2): minor offsets 0, 0.5, 1, 1.5 become 0, 1, 1, 2.
        Bitmap img = fresh();
        Canvas c(img);
        c.MoveTo({0, 0});
        c.LineTo({4, 2});
        QVERIFY(!isWhite(img, 0, 0));
        QVERIFY(!isWhite(img, 1, 1));
        QVERIFY(!isWhite(img, 2, 1));
        QVERIFY(!isWhite(img, 3, 2));
        // Four steps along x give four pixels, so the ones checked above are the whole line and
        // (4,2) stays white.
        QCOMPARE(inkIn(img, wholeOf(img)), 4);
    }

    void twoPixelPenAddsTheNeighbourRun()
    {
        Bitmap img = fresh();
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
        // Two lines of 10 steps, each 2 pixels wide, make 40. The extra run lies below a
        // horizontal line and to the right of a vertical one.
        QCOMPARE(inkIn(img, wholeOf(img)), 40);
    }

    void dottedPenPaintsEveryOtherPixelAndTheGapsWhite()
    {
        Bitmap img = fresh();
        // On white, a gap painted white would look the same as a pixel left alone; red tells them
        // apart.
        img.fill(wholeOf(img), pixelOf(clRed)); // something already drawn there
        Canvas c(img);
        c.pen.style = PenStyle::Dot;
        c.MoveTo({10, 3});
        c.LineTo({10, 23});
        // The pattern counts from the line's start: y = 3 is black, y = 4 white.
        for (int y = 3; y < 23; ++y)
            QVERIFY(isColor(img, 10, y, (y - 3) % 2 == 1 ? clWhite : clBlack));
        QVERIFY(isColor(img, 10, 23, clRed));
    }

    void farEndsDrawOnlyWhatIsInsideAndFinish()
    {
        Bitmap img = fresh();
        Canvas c(img);
        c.MoveTo({-PixelLimit, 7});
        c.LineTo({PixelLimit, 7});
        QCOMPARE(inkIn(img, wholeOf(img)), img.width());
        // The same count within row 7 alone shows that clipping put no ink in another row.
        QCOMPARE(inkIn(img, Rect{0, 7, 40, 1}), img.width());
    }

    void textSitsOnABrushBoxAndLeavesThePenBehindIt()
    {
        Bitmap img = fresh();
        BlockTextPainter text;
        Canvas c(img);
        c.setTextPainter(&text);
        c.brushColor = clRed;
        c.font.color = clBlue;
        c.TextOut({3, 4}, "1.0");
        // The three characters take 15 pixels, so the box spans x 3 to 17 and the pen stops at 18,
        // still at the top edge y = 4.
        QCOMPARE(c.PenPos(), (PixelPoint{3 + 15, 4}));
        // The box starts exactly at the given corner ...
        QVERIFY(isColor(img, 3, 4, clRed));
        QVERIFY(isWhite(img, 2, 4));
        QVERIFY(isWhite(img, 3, 3));
        QVERIFY(isWhite(img, 18, 4));
        QVERIFY(isColor(img, 17, 12, clRed));
        QVERIFY(isWhite(img, 17, 13));
        // ... and the glyphs are painted on it in the font colour.
        QVERIFY(isColor(img, 4, 6, clBlue));
    }

    void withoutATextPainterTextTakesNoRoom()
    {
        Bitmap img = fresh();
        Canvas c(img);
        // A red brush would make a box show up in the ink count; a white one would go unnoticed.
        c.brushColor = clRed;
        c.TextOut({3, 4}, "1.0");
        QCOMPARE(c.PenPos(), (PixelPoint{3, 4}));
        QCOMPARE(inkIn(img, wholeOf(img)), 0);
    }
};

QTEST_APPLESS_MAIN(TestCanvas)
#include "tst_canvas.moc"
