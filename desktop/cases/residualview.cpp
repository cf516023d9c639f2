/*
 * Keeps the last scene it was given and paints it on a widget of fixed size.
 */
#include "residualview.h"

#include "labviews.h"
#include "scenepainter.h"

#include <QPainter>

ResidualView::ResidualView(QWidget *parent) : QWidget(parent)
{
    setFixedSize(ResidualViewWidth, ResidualViewHeight);
    setObjectName(QStringLiteral("residualView"));
}

void ResidualView::setScene(Scene scene)
{
    m_scene = std::move(scene);
    // An empty scene hides the widget; the next one with items shows it again.
    setVisible(!m_scene.items.empty());
    update();
}

void ResidualView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintScene(painter, m_scene, QRectF(rect()));
}
