#pragma once
// The tool windows of a case window: the journal of runs, the motion and the
// sliders. Each opens once, beside the case window with its whole frame on
// the screen, comes forward when asked again, and shows what changed in the
// workspace. They never call each other: the workspace joins them.

#include "caseworkspace.h"
#include "explorewindow.h"
#include "journalwindow.h"
#include "motionwindow.h"

#include <QObject>
#include <QPointer>

#include <vector>

class CaseForm;
class QWidget;

class ToolWindows : public QObject {
    Q_OBJECT
public:
    explicit ToolWindows(CaseForm &window);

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
    // The open tool windows close, as by their ×; they open again on demand.
    void closeTools();
    // Ctrl+F6 (step 1) and Ctrl+Shift+F6 (step -1): the next open window of
    // the case, its tool windows included, takes the focus.
    void cycle(int step);

private:
    // The open tool windows (shown or not), in the order Ctrl+F6 visits them.
    std::vector<QWidget *> tools() const;
    // 'other' tool window when it is shown, else the case window.
    QWidget *anchorBeside(QWidget *other) const;
    // Escape closes the tool window, after any open list.
    void closeOnEscape(QWidget *window);
    // Shown in front, the focus in its first control.
    void bringForward(QWidget *window);
    // Moves a tool window not yet shown beside 'anchor', its frame on the screen.
    void placeBeside(QWidget *tool, const QWidget *anchor);

    CaseForm &m_window;
    QPointer<JournalWindow> m_journal;
    QPointer<MotionWindow> m_motion;
    QPointer<ExploreWindow> m_explore;
    // What the tool windows last showed.
    CaseWorkspace::Revision m_shown;
};
