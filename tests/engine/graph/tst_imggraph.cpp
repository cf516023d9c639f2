// The graph view: its axes, labels and clipped segments, read off its pixels.

#include "Imggraph.h"
#include "bitmappixels.h"
#include "blocktextpainter.h"
#include "checkedmath.h"
#include "graphrecorder.h"

#include "worldprint.h"

#include <QPoint>
#include <QTest>

#include <memory>

namespace {

// A 210 x 210 view; with the window [10, 200] x [10, 200] world x is pixel x and
// world y is 210 - pixel y, so segments can be placed pixel by pixel.
struct View {
    TImgGraph graph{210, 210};
    BlockTextPainter text;
    View(double XMin = 10, double XMax = 200, double YMin = 10, double YMax = 200)
    {
        graph.canvas().setTextPainter(&text);
        graph.SetWorld(XMin, XMax, YMin, YMax);
    }
    void moveTo(int px, int py) { graph.MoveToXY(px, 210 - py); }
    void lineTo(int px, int py, TColor c = clNavy) { graph.LineToXY(c, 1, px, 210 - py); }
    const Bitmap &image() { return graph.bitmap(); }
    bool ink(int x, int y) { return !isWhite(image(), x, y); }
};

} // namespace

class TestImgGraph : public QObject {
    Q_OBJECT
private slots:
    void axesOfTheFirstExample()
    {
        View v(0, 19, -1, 1);
        v.graph.DrawAxes();
        // The vertical axis at x = 10, over the whole height (the 0.0 label's box
        // covers it from y = 106 on).
        for (int y = 0; y < 106; ++y)
            QVERIFY2(isColor(v.image(), 10, y, clBlack), qPrintable(QString::number(y)));
        // The horizontal axis at y = 105, over the whole width.
        for (int x = 0; x < 210; ++x)
            QVERIFY2(isColor(v.image(), x, 105, clBlack), qPrintable(QString::number(x)));
        // Ticks from px0-2 to px0+2 at the top and the bottom of the plot area.
        for (int y : {10, 200}) {
            QVERIFY(v.ink(8, y) && v.ink(9, y));
            QVERIFY(!v.ink(7, y));
        }
        // The right tick at x = 200 from 103 (the label box below covers 106 on).
        QVERIFY(v.ink(200, 103) && v.ink(200, 104));
        QVERIFY(!v.ink(200, 102));
        // Labels: 1.0 at (11, 1), -1.0 at (11, 201), 0.0 at (2, 106), 19.0 at (190, 106).
        QVERIFY(inkIn(v.image(), Rect{11, 1, 12, 9}) > 0);
        QVERIFY(inkIn(v.image(), Rect{11, 201, 12, 9}) > 0);
        QVERIFY(inkIn(v.image(), Rect{2, 106, 7, 9}) > 0);
        QVERIFY(inkIn(v.image(), Rect{190, 106, 12, 9}) > 0);
        QCOMPARE(inkIn(v.image(), Rect{30, 20, 60, 60}), 0);
        // The pen stands behind the XMax label, on its top line.
        QCOMPARE(v.graph.canvas().PenPos().y, 106);
        QVERIFY(v.graph.canvas().PenPos().x > 200);
    }

    void boundLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("one") << 1.0 << "1.0";
        QTest::addRow("minus one") << -1.0 << "-1.0";
        QTest::addRow("zero") << 0.0 << "0.0";
        QTest::addRow("6 pi") << 18.849555921538759 << "18.8";
        QTest::addRow("rounded up") << 1.55 << "1.6";
        QTest::addRow("small negative") << -0.04 << "-0.0";
    }
    void boundLabels()
    {
        QFETCH(double, value);
        QTEST(QString::fromStdString(boundLabel(value)), "text");
    }

    void verticalAxisPlacement_data()
    {
        QTest::addColumn<double>("XMin");
        QTest::addColumn<double>("XMax");
        QTest::addColumn<int>("axisX"); // -1: dotted sides instead
        QTest::addRow("in the left margin") << 1.0 << 20.0 << 0;
        QTest::addRow("left of the view") << 2.0 << 21.0 << -1;
        QTest::addRow("inside the plot area but past Width-20") << -18.5 << 0.5 << -1;
        QTest::addRow("at Width-20") << -18.0 << 1.0 << 190;
    }
    void verticalAxisPlacement()
    {
        QFETCH(double, XMin);
        QFETCH(double, XMax);
        QFETCH(int, axisX);
        View v(XMin, XMax, -1, 1);
        v.graph.DrawAxes();
        if (axisX >= 0) {
            QVERIFY(v.ink(axisX, 50) && v.ink(axisX, 51));
            QVERIFY(!v.ink(200, 51));
        } else {
            // Dotted sides at x = 10 and x = 200, in step with the plot area's top,
            // away from the horizontal axis at y = 105, its ticks and its labels.
            for (int x : {10, 200}) {
                for (int y = 20; y < 190; y += 2) {
                    if (y < 100 || y > 118)
                        QVERIFY(v.ink(x, y) && !v.ink(x, y + 1));
                }
                QVERIFY(!v.ink(x, 201));
            }
            QVERIFY(!v.ink(195, 50));
            // The y labels at (10, 2) and (10, 201).
            QVERIFY(inkIn(v.image(), Rect{10, 2, 12, 8}) > 0);
            QVERIFY(inkIn(v.image(), Rect{10, 201, 12, 8}) > 0);
            QCOMPARE(inkIn(v.image(), Rect{0, 0, 10, 104}), 0);
        }
    }

    void dottedFrameWhenBothAxesFallOutside()
    {
        View v(2, 21, 1, 2);
        v.graph.DrawAxes();
        // Away from the labels, which sit on the frame's corners.
        for (int i = 30; i < 180; i += 2) {
            QVERIFY(v.ink(i, 10) && v.ink(i, 200) && v.ink(10, i) && v.ink(200, i));
            QVERIFY(!v.ink(i + 1, 10) && !v.ink(i + 1, 200) && !v.ink(10, i + 1) && !v.ink(200, i + 1));
        }
        // x labels at (1, 192) and (190, 192); nothing in the middle of the area.
        QVERIFY(inkIn(v.image(), Rect{1, 192, 12, 8}) > 0);
        QVERIFY(inkIn(v.image(), Rect{190, 192, 12, 8}) > 0);
        QCOMPARE(inkIn(v.image(), Rect{30, 30, 150, 150}), 0);
    }

    void axesOnAViewNeverGivenAWindowDrawNothing()
    {
        TImgGraph graph(210, 210);
        graph.DrawAxes();
        QCOMPARE(inkOn(&graph), 0);
    }

    void axesOnAWindowOfZeroWidthAreAFault()
    {
        View v(0, 0, -1, 1);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, v.graph.DrawAxes());
        QCOMPARE(inkIn(v.image(), wholeOf(v.image())), 0);
    }

    void segmentLeavingAndReentering()
    {
        View v;
        v.moveTo(105, 105);
        v.lineTo(250, 105);
        QVERIFY(v.ink(105, 105) && v.ink(199, 105));
        QVERIFY(!v.ink(200, 105)); // painted by the piece that starts there
        QCOMPARE(v.graph.canvas().PenPos(), (PixelPoint{250, 105}));
        v.lineTo(150, 60);
        // The visible piece starts on the edge x = 200, where the curve really was.
        QVERIFY(v.ink(200, 83));
        QVERIFY(v.ink(151, 60) || v.ink(151, 61));
        QCOMPARE(inkIn(v.image(), Rect{201, 0, 9, 210}), 0);
        QCOMPARE(v.graph.canvas().PenPos(), (PixelPoint{150, 60}));
    }

    void segmentsOnTheEdges_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("pixels");
        QTest::addRow("vertical on x = Width-10") << QPoint(200, 50) << QPoint(200, 150) << 100;
        QTest::addRow("vertical on x = Width-9") << QPoint(201, 50) << QPoint(201, 150) << 0;
        QTest::addRow("horizontal on y = Height-10") << QPoint(50, 200) << QPoint(150, 200) << 100;
        QTest::addRow("horizontal on y = 9") << QPoint(50, 9) << QPoint(150, 9) << 0;
        QTest::addRow("both ends beyond the left edge") << QPoint(-40, 20) << QPoint(5, 190) << 0;
        QTest::addRow("ends beyond opposite edges") << QPoint(-40, 105) << QPoint(260, 105) << 190;
        QTest::addRow("to where the pen stands") << QPoint(70, 70) << QPoint(70, 70) << 0;
    }
    void segmentsOnTheEdges()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        v.reset(new View);
        v->moveTo(from.x(), from.y());
        v->lineTo(to.x(), to.y());
        QTEST(inkIn(v->image(), wholeOf(v->image())), "pixels");
        // Drawn or not, the pen ends on the unclipped end point.
        QCOMPARE(v->graph.canvas().PenPos(), (PixelPoint{to.x(), to.y()}));
    }

    void lineSetsThePenOnEveryCall()
    {
        View v;
        v.moveTo(50, 50);
        v.graph.LineToXY(clFuchsia, 2, 100, 210 - 50);
        QVERIFY(isColor(v.image(), 60, 50, clFuchsia) && isColor(v.image(), 60, 51, clFuchsia));
        QCOMPARE(v.graph.canvas().pen.width, 2);
        QCOMPARE(v.graph.canvas().pen.color, clFuchsia);
        QCOMPARE(v.graph.canvas().pen.style, PenStyle::Solid);
    }

    void clearLeavesWindowPenAndSettings()
    {
        View v(0, 19, -1, 1);
        v.graph.DrawAxes();
        v.graph.MoveToXY(5, 0.5);
        v.graph.LineToXY(clGreen, 2, 10, 0);
        const PixelPoint pen = v.graph.canvas().PenPos();
        v.graph.ClearGraph();
        QCOMPARE(inkIn(v.image(), wholeOf(v.image())), 0);
        QCOMPARE(v.graph.world(), (WorldWindow{0, 19, -1, 1}));
        QCOMPARE(v.graph.canvas().PenPos(), pen);
        QCOMPARE(v.graph.canvas().pen.color, clGreen);
        QCOMPARE(v.graph.canvas().pen.width, 2);
        QCOMPARE(v.graph.canvas().brushColor, clWhite);
    }

    void scaleAxisChangesOnlyTheWindow()
    {
        View v(0, 10, -1, 1);
        v.graph.ScaleAxis('V', 2);
        v.graph.ScaleAxis('H', 0.5);
        v.graph.ScaleAxis('V', 0);
        v.graph.ScaleAxis('X', 3);
        QCOMPARE(v.graph.world(), (WorldWindow{0, 5, -2, 2}));
        QCOMPARE(inkIn(v.image(), wholeOf(v.image())), 0);
    }

    void observerSeesWorldCalls()
    {
        View v(0, 19, -1, 1);
        GraphRecorder recorder;
        v.graph.setObserver(&recorder);
        v.graph.MoveToXY(1, 0.5);
        v.graph.LineToXY(clOlive, 2, 100, 7); // far outside: still seen
        QCOMPARE(recorder.ops().size(), size_t(2));
        QCOMPARE(recorder.ops()[0].kind, GraphOp::Move);
        QCOMPARE(recorder.ops()[1].kind, GraphOp::Line);
        QCOMPARE(recorder.ops()[1].color, clOlive);
        QCOMPARE(recorder.ops()[1].x, 100.0);
        QCOMPARE(recorder.ops()[1].y, 7.0);
        v.graph.ClearGraph();
        QVERIFY(recorder.ops().empty());
    }

    void aFreshWorldStartsFromAWhitePicture()
    {
        View v(0, 19, -1, 1);
        GraphRecorder recorder;
        v.graph.setObserver(&recorder);
        v.graph.DrawAxes();
        v.graph.MoveToXY(1, 0.5);
        v.graph.LineToXY(clOlive, 2, 10, 0.5);
        v.graph.SetFreshWorld({0, 9, -1, 1});
        QCOMPARE(inkOn(&v.graph), 0);
        QCOMPARE(v.graph.world(), (WorldWindow{0, 9, -1, 1}));
        // Not a clear: the drawing calls seen so far stay.
        QCOMPARE(recorder.ops().size(), size_t(2));
    }

    void oneChangeNoticeUntilShown()
    {
        View v(0, 19, -1, 1);
        int notices = 0;
        v.graph.setChangeListener([&] { ++notices; });
        v.graph.DrawAxes();
        v.graph.MoveToXY(1, 0.5);
        v.graph.LineToXY(clOlive, 2, 10, 0.5);
        QCOMPARE(notices, 1);
        v.graph.shown();
        v.graph.LineToXY(clOlive, 2, 12, 0.2);
        QCOMPARE(notices, 2);
        // A segment wholly outside changes no pixel and asks for nothing.
        v.graph.shown();
        v.graph.MoveToXY(100, 50);
        v.graph.LineToXY(clOlive, 2, 120, 60);
        QCOMPARE(notices, 2);
    }

private:
    std::unique_ptr<View> v;
};


QTEST_APPLESS_MAIN(TestImgGraph)
#include "tst_imggraph.moc"
