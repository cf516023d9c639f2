// The graph view's widget: it shows the engine's picture as it is, repaints
// when the picture changes, and paints the bound labels with Qt's fonts.

#include "imggraphview.h"
#include "pixels.h"
#include "qttextpainter.h"

#include <QTest>

class TestImgGraphView : public QObject {
    Q_OBJECT
private slots:
    void showsTheEnginesPicture()
    {
        TImgGraph graph(100, 100);
        QWidget window;
        auto *view = new ImgGraphView(&window);
        view->setGeometry(0, 0, 210, 210);
        window.resize(210, 210);
        view->attach(&graph);
        // The graph takes the widget's size.
        QCOMPARE(graph.Width(), 210);
        QCOMPARE(graph.Height(), 210);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        graph.SetWorld(0, 19, -1, 1);
        graph.DrawAxes();
        graph.MoveToXY(0, 0.5);
        graph.LineToXY(clFuchsia, 2, 19, 0.5);
        // The change is shown at the next paint.
        QTRY_COMPARE(view->grab().toImage().convertToFormat(QImage::Format_RGB32), view->image());
        QVERIFY(isColor(view->image(), 100, 58, clFuchsia));
    }

    void labelsArePaintedWithQtFonts()
    {
        Bitmap bitmap(60, 20);
        Font font{"TimesNewRoman", 6, clBlack};
        QtTextPainter &painter = QtTextPainter::instance();
        const TextSize size = painter.measure(font, "19.0");
        // Four glyphs of a 6-point font at 96 dpi.
        QVERIFY(size.width > 10 && size.width < 30);
        QVERIFY(size.height >= 7 && size.height <= 12);
        painter.paint(bitmap, 2, 3, font, "19.0");
        const QImage picture = wrapBitmap(bitmap);
        QVERIFY(inkIn(picture, QRect(2, 3, size.width, size.height)) > 8);
        QCOMPARE(inkIn(picture, QRect(0, 0, 60, 3)), 0);
        QCOMPARE(inkIn(picture, QRect(2 + size.width + 1, 0, 60 - size.width - 3, 20)), 0);
        // Not antialiased: only the font colour and white.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                QVERIFY(isWhite(picture, x, y) || isColor(picture, x, y, clBlack));
    }
};

QTEST_MAIN(TestImgGraphView)
#include "tst_imggraphview.moc"
