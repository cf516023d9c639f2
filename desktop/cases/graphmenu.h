#pragma once
// The menu of a graph view, on a right click or the context-menu key, built
// from the engine's description: its entries open the tool windows or take
// the picture, the data and the report away. It adds to a case window; the
// window's menus, layout and commands stay as they are.

#include "viewmenu.h"

#include <QObject>

#include <functional>

class ExportActions;
class ImgGraphView;
class QMenu;
class QWidget;
class ToolWindows;

class GraphMenu : public QObject {
    Q_OBJECT
public:
    GraphMenu(ToolWindows &tools, ExportActions &exports, QObject *parent);

    // A menu for the view, built afresh, owned by 'parent'.
    QMenu *menuFor(ImgGraphView *view, QWidget *parent);
    // What "Данные опыта…" opens.
    void setLabData(std::function<void()> open) { m_labData = std::move(open); }

private:
    void run(ViewAct act, ImgGraphView *view);

    ToolWindows &m_tools;
    ExportActions &m_exports;
    std::function<void()> m_labData;
};
