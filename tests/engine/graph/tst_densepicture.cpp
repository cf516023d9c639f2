// A view's picture at the densities of sharper screens: the exact picture
// drawn finer by the same rasterizer, never a different drawing.

#include "bitmappixels.h"
#include "canvas.h"
#include "densepicture.h"
#include "glyphtextpainter.h"

#include <QPoint>
#include <QTest>

namespace {

// The exact picture with each pixel an n × n block.
Bitmap enlarged(const Bitmap &b, int n)
{
    Bitmap out(b.width() * n, b.height() * n);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.row(y)[x] = b.pixel(x / n, y / n);
    return out;
}

struct Drawing {
    Bitmap exact{60, 40};
    Canvas canvas{exact};
    DensePicture dense;
    explicit Drawing(int density)
    {
        dense.start(exact, density);
        canvas.setMirror(&dense);
        canvas.setTextPainter(&GlyphTextPainter::labels());
    }
    void line(QPoint from, QPoint to, TColor colour, int width = 1, PenStyle style = PenStyle::Solid)
    {
        canvas.pen = {colour, width, style};
        canvas.MoveTo({from.x(), from.y()});
        canvas.LineTo({to.x(), to.y()});
    }
};

} // namespace

class TestDensePicture : public QObject {
    Q_OBJECT
private slots:
    void densities_data()
    {
        QTest::addColumn<int>("n");
        QTest::addRow("2") << 2;
        QTest::addRow("3") << 3;
    }

    // Axes, frames and fills have nothing finer to show: the picture is the
    // exact one enlarged, to the pixel, in both directions and every pen.
    void straightLinesAreTheExactPictureEnlarged_data() { densities_data(); }
    void straightLinesAreTheExactPictureEnlarged()
    {
        QFETCH(int, n);
        Drawing d(n);
        d.canvas.brushColor = clOlive;
        d.canvas.FillRect({50, 30, 8, 6});
        d.line({2, 5}, {40, 5}, clNavy);
        d.line({40, 9}, {2, 9}, clRed, 2);
        d.line({3, 38}, {3, 2}, clBlack, 1, PenStyle::Dot);
        d.line({8, 2}, {8, 38}, clGreen, 2, PenStyle::Dot);
        d.line({-100000, 20}, {100000, 20}, clBlue);
        QCOMPARE(d.dense.density(), n);
        QVERIFY(d.dense.bitmap() == enlarged(d.exact, n));
    }

    // A slanted line is drawn finer, yet over the same stretch: along its
    // major axis it covers exactly the blocks of the exact line's pixels,
    // n pixels across per pixel of the pen, whichever way it is drawn.
    void slantedLinesCoverTheSameBlocks_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("width");
        for (int n : {2, 3}) {
            QTest::addRow("shallow at %d", n) << n << QPoint(3, 5) << QPoint(40, 17) << 1;
            QTest::addRow("shallow backwards at %d", n) << n << QPoint(40, 17) << QPoint(3, 5) << 1;
            QTest::addRow("steep, 2-pixel pen at %d", n) << n << QPoint(50, 38) << QPoint(45, 1) << 2;
        }
    }
    void slantedLinesCoverTheSameBlocks()
    {
        QFETCH(int, n);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, width);
        Drawing d(n);
        d.line(from, to, clNavy, width);
        const bool xMajor = qAbs(to.x() - from.x()) >= qAbs(to.y() - from.y());
        const Bitmap &dense = d.dense.bitmap();
        const int length = xMajor ? dense.width() : dense.height();
        const int across = xMajor ? dense.height() : dense.width();
        const int a = xMajor ? from.x() : from.y(), b = xMajor ? to.x() : to.y();
        // The exact line's pixels along the major axis: from its start up to, not including, its end.
        const int first = a < b ? a : b + 1, last = a < b ? b - 1 : a;
        for (int m = 0; m < length; ++m) {
            int ink = 0;
            for (int k = 0; k < across; ++k)
                ink += xMajor ? !isWhite(dense, m, k) : !isWhite(dense, k, m);
            const bool inside = m / n >= first && m / n <= last;
            QCOMPARE(ink, inside ? n * width : 0);
        }
        // Thinner than the enlarged exact line.
        QVERIFY(inkIn(dense, wholeOf(dense)) <= inkIn(enlarged(d.exact, n), wholeOf(dense)));
        QVERIFY(!(dense == enlarged(d.exact, n)));
    }

    // The labels come from the glyph table of the density: on their box of the
    // brush colour, within it, and of the same ink as the exact label's.
    void labelsAtTheDensity_data() { densities_data(); }
    void labelsAtTheDensity()
    {
        QFETCH(int, n);
        Drawing d(n);
        d.canvas.brushColor = clWhite;
        d.canvas.font.color = clBlack;
        d.canvas.TextOut({4, 6}, "-12.5");
        const TextSize box = GlyphTextPainter::labels().measure(d.canvas.font, "-12.5");
        const Bitmap &dense = d.dense.bitmap();
        const Rect inside{4 * n, 6 * n, box.width * n, box.height * n};
        QVERIFY(inkIn(dense, inside) > 0);
        QCOMPARE(inkIn(dense, inside), inkIn(dense, wholeOf(dense)));
        // Drawn at the density, not enlarged: no longer every block one colour.
        QVERIFY(!(dense == enlarged(d.exact, n)));
    }

    // It starts from what the view already shows.
    void startsFromTheExactPicture()
    {
        Bitmap exact(30, 20);
        Canvas canvas(exact);
        canvas.pen = {clRed, 1, PenStyle::Solid};
        canvas.MoveTo({0, 0});
        canvas.LineTo({29, 17});
        DensePicture dense;
        dense.start(exact, 3);
        QVERIFY(dense.bitmap() == enlarged(exact, 3));
        dense.start(exact, 1);
        QCOMPARE(dense.density(), 1);
        QCOMPARE(dense.bitmap().width(), 0);
    }
};

QTEST_APPLESS_MAIN(TestDensePicture)
#include "tst_densepicture.moc"
