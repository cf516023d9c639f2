/*
 * Builds a view's menu from the entries of viewMenu() and passes the chosen entry's act to the
 * tool windows, the export actions or the callback given to setLabData.
 */
#include "graphmenu.h"

#include "exportactions.h"
#include "toolwindows.h"

#include <QMenu>

GraphMenu::GraphMenu(ToolWindows &tools, ExportActions &exports, QObject *parent)
    : QObject(parent), m_tools(tools), m_exports(exports)
{
}

QMenu *GraphMenu::menuFor(ImgGraphView *view, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // The menu deletes itself once closed, so it serves one showing and the caller must not keep
    // the pointer.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ViewMenuEntry &entry : viewMenu()) {
        if (entry.text.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromStdString(entry.text));
        action->setObjectName(QString::fromStdString(entry.name));
        // The view is captured as a bare pointer, so it must outlive the menu.
        connect(action, &QAction::triggered, this, [this, view, act = entry.act] { run(act, view); });
    }
    return menu;
}

void GraphMenu::run(ViewAct act, ImgGraphView *view)
{
    switch (act) {
    case ViewAct::Journal: return m_tools.showJournal();
    case ViewAct::Motion: return m_tools.showMotion();
    case ViewAct::Explore: return m_tools.showExplore();
    case ViewAct::CopyPicture: return m_exports.copyPicture(view);
    case ViewAct::SavePicture: return m_exports.savePicture(view);
    case ViewAct::SaveData: return m_exports.saveData();
    case ViewAct::Report: return m_exports.saveReport();
    // Until setLabData has been called, this entry does nothing.
    case ViewAct::LabData: return m_labData ? m_labData() : void();
    }
}
