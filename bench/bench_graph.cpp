// The cost of one clipped segment of a graph view, against a QPainter line on an
// image of the same size.

#include "Imggraph.h"

#include <QPainter>
#include <QTest>

#include <cmath>

class BenchGraph : public QObject {
    Q_OBJECT
private slots:
    void lineToXY()
    {
        TImgGraph view;
        view.resize(210, 210);
        view.SetWorld(0, 100, -1, 1);
        view.MoveToXY(0, 0);
        double t = 0;
        QBENCHMARK {
            t = t >= 100 ? 0 : t + 0.1;
            view.LineToXY(clNavy, 2, t, std::sin(t));
        }
    }

    void qpainterLine()
    {
        QImage image(210, 210, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::darkBlue, 2));
        double t = 0;
        QPoint last(10, 105);
        QBENCHMARK {
            t = t >= 100 ? 0 : t + 0.1;
            const QPoint next(10 + int(t * 1.9), 105 - int(95 * std::sin(t)));
            painter.drawLine(last, next);
            last = next;
        }
    }
};

QTEST_MAIN(BenchGraph)
#include "bench_graph.moc"
