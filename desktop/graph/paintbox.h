#pragma once
// TPaintBox: a small widget that paints itself through a handler on every paint.

#include <QWidget>

#include <functional>

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent = nullptr) : QWidget(parent) {}

    std::function<void(QPainter &)> OnPaint;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The label "x(x)" with a dot over the first x, naming the phase portrait of
// cases 1 and 2: velocity against position.
void PaintBxxPaint(QPainter &painter);
