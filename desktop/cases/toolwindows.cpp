#include "toolwindows.h"

#include "caseform.h"
#include "toolplacement.h"
#include "windowkeys.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

ToolWindows::ToolWindows(CaseForm &window) : QObject(&window), m_window(window)
{
    // The case window's keys also reach its tool windows (they are Qt::Tool
    // windows of it): a second Ctrl+F6 in them would make the key ambiguous.
    for (const int step : {1, -1}) {
        auto *key = new QShortcut(step > 0 ? QKeySequence(Qt::CTRL | Qt::Key_F6)
                                           : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
                                  &window);
        connect(key, &QShortcut::activated, this, [this, step] { cycle(step); });
    }
}

std::vector<QWidget *> ToolWindows::tools() const
{
    std::vector<QWidget *> out;
    for (QWidget *tool : {static_cast<QWidget *>(m_journal), static_cast<QWidget *>(m_motion),
                          static_cast<QWidget *>(m_explore)})
        if (tool)
            out.push_back(tool);
    return out;
}

QWidget *ToolWindows::anchorBeside(QWidget *other) const
{
    return other && other->isVisible() ? other : &m_window;
}

void ToolWindows::bringForward(QWidget *window)
{
    const bool opening = !window->isVisible();
    window->show();
    window->raise();
    window->activateWindow();
    // A window just opened has the focus in its first control, so the
    // keyboard reaches it at once.
    if (opening) {
        for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
}

void ToolWindows::closeOnEscape(QWidget *window)
{
    // An open menu or list takes Escape first: it is a popup with the keyboard.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    connect(escape, &QShortcut::activated, window, [window] {
        if (escapeAct(QApplication::activePopupWidget() != nullptr, true) == EscapeAct::CloseToolWindow)
            window->close();
    });
}

void ToolWindows::cycle(int step)
{
    std::vector<QWidget *> open{&m_window};
    for (QWidget *tool : tools())
        if (tool->isVisible())
            open.push_back(tool);
    const auto here = std::find(open.begin(), open.end(), QApplication::activeWindow());
    const std::optional<std::size_t> current =
        here == open.end() ? std::nullopt : std::optional<std::size_t>(std::size_t(here - open.begin()));
    QWidget *next = open[nextWindow(open.size(), current, step)];
    next->raise();
    next->activateWindow();
    if (QWidget *focus = next->focusWidget())
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void ToolWindows::showJournal()
{
    if (!m_journal) {
        m_journal = new JournalWindow(m_window.engine(), &m_window);
        m_journal->setExtraLines([this] { return m_window.workspace().lab().journalLines(); });
        closeOnEscape(m_journal);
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
        closeOnEscape(m_motion);
        // Beside the sliders when they are open, so that the setup stays in sight.
        placeBeside(m_motion, anchorBeside(m_explore));
    }
    m_window.workspace().openMotion();
    bringForward(m_motion);
}

void ToolWindows::showExplore()
{
    if (!m_explore) {
        m_explore = new ExploreWindow(m_window);
        closeOnEscape(m_explore);
        placeBeside(m_explore, anchorBeside(m_motion));
    }
    bringForward(m_explore);
}

void ToolWindows::placeBeside(QWidget *tool, const QWidget *anchor)
{
    // Sized before it is placed: a window that takes its size only when shown
    // was placed by its client's corner under a window manager, its caption
    // above the screen.
    if (!tool->testAttribute(Qt::WA_Resized))
        tool->resize(tool->sizeHint());
    // A tool not yet shown has no frame of its own: it gets the case window's.
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    const QSize size = tool->size() + frame;
    const auto rect = [](const QRect &r) { return ScreenRect{r.x(), r.y(), r.width(), r.height()}; };
    const ScreenRect at = placeTool(rect(anchor->frameGeometry()), rect(m_window.frameGeometry()), size.width(),
                                    size.height(), rect(m_window.screen()->availableGeometry()));
    tool->move(at.x, at.y);
}

void ToolWindows::refresh()
{
    const CaseWorkspace::Revision now = m_window.workspace().revision();
    const CaseWorkspace::Revision was = std::exchange(m_shown, now);
    if (m_journal && m_journal->isVisible() && (now.journal != was.journal || now.lab != was.lab))
        m_journal->refresh();
    if (m_explore && now.preview != was.preview)
        m_explore->showPreview();
    if (m_motion && (now.motion != was.motion || now.journal != was.journal))
        m_motion->refresh();
}

void ToolWindows::closeTools()
{
    for (QWidget *tool : tools())
        tool->close();
}

void ToolWindows::closeAll()
{
    delete m_motion;
    delete m_explore;
    delete m_journal;
}
