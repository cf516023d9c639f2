// The graph view on a screen of twice the density: it shows a sharp picture at
// the screen's resolution while the engine's picture keeps every pixel rule.

#include "imggraphview.h"
#include "pixels.h"

#include <QTest>

class TestImgGraphViewHiDpi : public QObject {
    Q_OBJECT
private slots:
    void sharpAtTwiceTheDensity()
    {
        TImgGraph graph(210, 210);
        QWidget window;
        auto *view = new ImgGraphView(&window);
        view->setGeometry(0, 0, 210, 210);
        window.resize(210, 210);
        view->attach(&graph);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(view->devicePixelRatioF(), 2.0);

        graph.SetWorld(0, 19, -1, 1);
        graph.DrawAxes();
        graph.MoveToXY(0, 0.5);
        graph.LineToXY(clNavy, 1, 19, 0.5);

        // The exact picture: one pixel per logical pixel, the same rules as at 1x.
        QCOMPARE(view->image().size(), QSize(210, 210));
        QVERIFY(isColor(view->image(), 10, 50, clBlack));
        QVERIFY(isColor(view->image(), 100, 58, clNavy));
        QVERIFY(isWhite(view->image(), 100, 57) && isWhite(view->image(), 100, 59));

        // The sharp picture: the 1-pixel line is two device pixels thick, at the
        // same place, and nothing is smeared across a logical pixel's neighbours.
        const QImage &sharp = view->sharpImage();
        QCOMPARE(sharp.size(), QSize(420, 420));
        QVERIFY(isColor(sharp, 200, 116, clNavy) && isColor(sharp, 200, 117, clNavy));
        QVERIFY(isWhite(sharp, 200, 114) && isWhite(sharp, 200, 119));
        QVERIFY(isColor(sharp, 20, 100, clBlack) && isColor(sharp, 21, 100, clBlack));

        // and it is what the screen shows.
        const QImage shown = view->grab().toImage();
        QCOMPARE(shown.size(), QSize(420, 420));
        QVERIFY(isColor(shown, 200, 116, clNavy));
    }
};

QTEST_MAIN(TestImgGraphViewHiDpi)
#include "tst_imggraphview_hidpi.moc"
