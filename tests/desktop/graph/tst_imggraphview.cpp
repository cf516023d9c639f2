// The graph view's widget: it shows the engine's picture as it is, repaints
// when the picture changes, and paints the bound labels with Qt's fonts.

#include "imggraphview.h"
#include "pixels.h"
#include "qttextpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <algorithm>

namespace {

// The marks over a view as they have always been painted, moved 'shift'
// pixels right and down: the cursor's line and rings (antialiased), a
// preview's dashed curves (one path per joined run, clipped to the plot area).
QImage paintedMarks(QImage picture, const TImgGraph &graph, const std::vector<CursorMark> &marks, QColor colour,
                    const std::vector<OverlaySegment> &overlay, int shift)
{
    const int width = picture.width(), height = picture.height();
    QPainter painter(&picture);
    painter.save();
    painter.setClipRect(GraphMargin, GraphMargin, width - 2 * GraphMargin + 1, height - 2 * GraphMargin + 1);
    auto point = [shift](PixelPoint p) { return QPointF(p.x + 0.5 + shift, p.y + 0.5 + shift); };
    for (size_t i = 0; i < overlay.size();) {
        QPainterPath path(point(overlay[i].segment.from));
        size_t j = i;
        for (; j < overlay.size(); ++j) {
            if (j > i && (overlay[j].color != overlay[i].color || overlay[j].width != overlay[i].width ||
                          !(overlay[j].segment.from == overlay[j - 1].segment.to)))
                break;
            path.lineTo(point(overlay[j].segment.to));
        }
        QPen pen(QColor(toRgb(overlay[i].color)), overlay[i].width);
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawPath(path);
        i = j;
    }
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const WorldWindow &w = graph.world();
    for (const CursorMark &m : marks) {
        const PixelPoint p = graph.WorldToPixel(m.x, m.kind == CursorMark::Kind::TimeLine ? w.YMin : m.y);
        const double x = std::clamp<double>(double(p.x), -10, width + 10) + 0.5 + shift;
        if (m.kind == CursorMark::Kind::TimeLine) {
            painter.setPen(QPen(QColor(96, 96, 96, 200), 1));
            painter.drawLine(QPointF(x, 0), QPointF(x, height));
        } else {
            const double y = std::clamp<double>(double(p.y), -10, height + 10) + 0.5 + shift;
            painter.setPen(QPen(Qt::white, 4));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(x, y), 5, 5);
            painter.setPen(QPen(colour, 2));
            painter.drawEllipse(QPointF(x, y), 5, 5);
        }
    }
    return picture;
}

} // namespace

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

    // The time cursor and a preview are painted over the picture exactly
    // where and as they always were, to the pixel.
    void theMarksStayWhereTheyWere()
    {
        TImgGraph graph(100, 100);
        QWidget window;
        auto *view = new ImgGraphView(&window);
        view->setGeometry(0, 0, 210, 170);
        window.resize(210, 170);
        view->attach(&graph);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        graph.SetWorld(0, 19, -1, 1);
        graph.DrawAxes();
        graph.MoveToXY(0, 0.5);
        graph.LineToXY(clNavy, 1, 19, -0.5);

        using K = CursorMark::Kind;
        // A line and a ring inside, a ring far outside the world window.
        const std::vector<CursorMark> marks{{K::TimeLine, 7.3, 0}, {K::Ring, 7.3, 0.4}, {K::Ring, 40, -3}};
        // Two joined runs of one colour, a thick one of another, and one
        // reaching past the plot area's corner.
        const std::vector<OverlaySegment> preview{
            {{{12, 80}, {40, 30}}, clOlive, 1},  {{{40, 30}, {90, 120}}, clOlive, 1},
            {{{95, 20}, {150, 60}}, clOlive, 1}, {{{150, 60}, {190, 90}}, clRed, 2},
            {{{2, 160}, {60, 140}}, clFuchsia, 1},
        };
        view->setOverlay(preview);
        view->setCursorMarks(marks, clGreen);
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor green(toRgb(clGreen));
        QCOMPARE(shown, paintedMarks(view->image(), graph, marks, green, preview, 0).convertToFormat(QImage::Format_RGB32));
        QVERIFY(shown != paintedMarks(view->image(), graph, marks, green, preview, 1).convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestImgGraphView)
#include "tst_imggraphview.moc"
