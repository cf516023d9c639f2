#pragma once
// The menu of a graph view, on a right click or the context-menu key: the
// journal of runs, and the picture, the data and the report to take away.
// It adds to a case window; its menus, layout and commands stay as they are.

#include "explorewindow.h"
#include "journalwindow.h"
#include "motionwindow.h"
#include "caseworkspace.h"
#include "viewmenu.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CaseForm;
class ImgGraphView;
class QMenu;
class QWidget;

class GraphMenu : public QObject {
    Q_OBJECT
public:
    explicit GraphMenu(CaseForm &window);

    // A menu for the view, built afresh, owned by 'parent'.
    QMenu *menuFor(ImgGraphView *view, QWidget *parent);

    // "Журнал построений…": opens the window, or brings it forward.
    void showJournal();
    JournalWindow *journalWindow() const { return m_journal; }
    // "Движение…": opens the motion window beside the case window, or brings it forward.
    void showMotion();
    MotionWindow *motionWindow() const { return m_motion; }
    // "Исследовать…": the sliders' window, opened or brought forward.
    void showExplore();
    ExploreWindow *exploreWindow() const { return m_explore; }
    // The open tool windows show what changed in the workspace.
    void refresh();
    // The tool windows go (the case window is being destroyed).
    void closeAll();

    void copyPicture(ImgGraphView *view);
    void savePicture(ImgGraphView *view);
    void saveData();
    void saveReport();

    // The writers behind the dialogs; each shows a message and returns false
    // when the file cannot be written.
    bool writePicture(ImgGraphView *view, const QString &path, const QString &filter);
    bool writeData(const QString &path);
    bool writeReportFile(const QString &path);

    // The choices of "Сохранить рисунок…", one per picture it can save.
    static QStringList pictureFilters();

    // Asks where to save (title, name filters, a file name to offer; the
    // filter chosen comes back in 'selected'); empty when the student cancels.
    // Qt's own dialog in Russian, opening in the last folder used; tests put
    // their answer in its place.
    std::function<QString(const QString &title, const QStringList &filters, const QString &name,
                          QString *selected)>
        askSavePath;

private:
    void run(ViewAct act, ImgGraphView *view);
    // Asks with askSavePath, offering 'name'; the answer gets the suffix of the filter chosen.
    QString ask(const QString &title, const QStringList &filters, const QString &name, QString *filter);
    // The message for a failed write; the folder of a successful one is the
    // next dialog's.
    bool saved(bool ok, const QString &path);
    // Moves a tool window not yet shown beside 'anchor', its frame on the screen.
    void placeBeside(QWidget *tool, const QWidget *anchor);
    // "talvin-case2": the data, the report; "talvin-case2-graph1": a view's picture.
    QString caseStem() const;
    QString pictureStem(const ImgGraphView *view) const;

    CaseForm &m_window;
    QPointer<JournalWindow> m_journal;
    QPointer<MotionWindow> m_motion;
    QPointer<ExploreWindow> m_explore;
    // What the tool windows last showed.
    CaseWorkspace::Revision m_shown;
};
