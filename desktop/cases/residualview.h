#pragma once
// The fit window's residual view: the engine's picture of data minus model,
// painted on white at the engine's size.

#include "sceneprimitives.h"

#include <QWidget>

class ResidualView : public QWidget {
    Q_OBJECT
public:
    explicit ResidualView(QWidget *parent);

    void setScene(Scene scene);
    const Scene &scene() const { return m_scene; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Scene m_scene;
};
