#include "toolwindows.h"

#include "caseform.h"
#include "toolplacement.h"

#include <QScreen>

#include <utility>

namespace {

// Shown in front, with the keyboard's focus.
void bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ToolWindows::ToolWindows(CaseForm &window) : QObject(&window), m_window(window) {}

void ToolWindows::showJournal()
{
    if (!m_journal) {
        m_journal = new JournalWindow(m_window.engine(), &m_window);
        // Beside the case window, so neither hides the other.
        placeBeside(m_journal, &m_window);
    }
    m_journal->refresh();
    bringForward(m_journal);
}

void ToolWindows::showMotion()
{
    if (!m_motion) {
        m_motion = new MotionWindow(m_window);
        // Beside the sliders when they are open, so that the setup stays in sight.
        placeBeside(m_motion, m_explore && m_explore->isVisible() ? static_cast<QWidget *>(m_explore)
                                                                   : static_cast<QWidget *>(&m_window));
    }
    m_window.workspace().openMotion();
    bringForward(m_motion);
}

void ToolWindows::showExplore()
{
    if (!m_explore) {
        m_explore = new ExploreWindow(m_window);
        placeBeside(m_explore, m_motion && m_motion->isVisible() ? static_cast<QWidget *>(m_motion)
                                                                  : static_cast<QWidget *>(&m_window));
    }
    bringForward(m_explore);
}

void ToolWindows::placeBeside(QWidget *tool, const QWidget *anchor)
{
    // A tool not yet shown has no frame of its own: it gets the case window's.
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    const QSize size = (tool->testAttribute(Qt::WA_Resized) ? tool->size() : tool->sizeHint()) + frame;
    const auto rect = [](const QRect &r) { return ScreenRect{r.x(), r.y(), r.width(), r.height()}; };
    const ScreenRect at = placeTool(rect(anchor->frameGeometry()), rect(m_window.frameGeometry()), size.width(),
                                    size.height(), rect(m_window.screen()->availableGeometry()));
    tool->move(at.x, at.y);
}

void ToolWindows::refresh()
{
    const CaseWorkspace::Revision now = m_window.workspace().revision();
    const CaseWorkspace::Revision was = std::exchange(m_shown, now);
    if (m_journal && m_journal->isVisible() && now.journal != was.journal)
        m_journal->refresh();
    if (m_explore && now.preview != was.preview)
        m_explore->showPreview();
    if (m_motion && (now.motion != was.motion || now.journal != was.journal))
        m_motion->refresh();
}

void ToolWindows::closeAll()
{
    delete m_motion;
    delete m_explore;
    delete m_journal;
}
