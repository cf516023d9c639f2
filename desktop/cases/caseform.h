#pragma once
// The face of a case window: its Designer form, menu, edits and graph views in
// Qt widgets, in front of the engine's logic (a CaseWindow). The face forwards
// the student's acts (leaving an edit, a menu command) and answers the
// engine's questions (which edit has the focus); the engine decides the rest.

#include "casemenu.h"
#include "casewindow.h"
#include "caseworkspace.h"
#include "messagebox.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class ExportActions;
class GraphMenu;
class ImgGraphView;
class LabDataActions;
class ToolWindows;

class CaseForm : public QMainWindow, public CaseFace {
    Q_OBJECT
public:
    CaseWindow &engine() const { return m_workspace->window(); }
    // The case window with its tool windows' logic: every act goes there.
    CaseWorkspace &workspace() const { return *m_workspace; }

    // The exit handler of a parameter edit: the engine parses its text; a bad
    // text gets its message there, and the edit gets the focus back here.
    void EditExit(QLineEdit *edit);

    // The parameter edit of a Tag, or null when this window has no such Tag.
    QLineEdit *editOfTag(int tag) const;

    // The menu entry of a command (null when this window has none).
    QAction *actionOf(Command command) const;
    QAction *viewAction() const { return actionOf(Command::View); }
    QAction *clearAction() const { return actionOf(Command::Clear); }
    QAction *masAction() const { return actionOf(Command::Mas); }

    std::optional<EditText> activeEdit() const override;

    // The menu of the graph views, the tool windows it opens and what it
    // takes away (pictures, data, the report).
    GraphMenu &graphMenu() const { return *m_graphMenu; }
    ToolWindows &toolWindows() const { return *m_tools; }
    ExportActions &exports() const { return *m_exports; }
    // A student's measurement: opened, shown, fitted.
    LabDataActions &labData() const { return *m_labData; }
    // The boxes of this window's messages.
    MessageSink &messages() { return m_messages; }
    const std::vector<ImgGraphView *> &graphViews() const { return m_views; }
    // The view under the mouse, if any: the one the keys of the readout and
    // the context-menu key act on.
    ImgGraphView *hoveredView() const;

    ~CaseForm() override;

protected:
    explicit CaseForm(QWidget *parent = nullptr);

    // Once the form is set up: binds every edit with a "tag" property and
    // every view to the engine, whose messages then go to this window.
    void attach(std::unique_ptr<CaseWindow> engine, const std::vector<ImgGraphView *> &views);


    bool eventFilter(QObject *watched, QEvent *event) override;
    // × closes the tool windows with the case window.
    void closeEvent(QCloseEvent *event) override;
    // A measurement file dropped on the window opens as by "Данные опыта…".
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The menu line the engine describes; each command entry runs its command.
    void buildMenu(int caseNumber);
    void addEntries(QMenu *menu, const std::vector<MenuEntry> &entries);
    // The readout's keys (Alt+← and Alt+→) and the context-menu key reach a
    // view under the mouse, which never takes the focus from the edits.
    void bindGraphKeys();
    void showGraphMenu(ImgGraphView *view, QPoint globalPosition);
    // takesFocus: whether a refusal gives the focus back to this edit.
    void exitLater(QLineEdit *edit, bool takesFocus);
    void runExit(QLineEdit *edit, bool takesFocus);
    void giveFocusBack(QLineEdit *edit);

    std::unique_ptr<CaseWorkspace> m_workspace;
    WindowMessages m_messages{this};
    std::map<int, QLineEdit *> m_edits;
    std::vector<ImgGraphView *> m_views;
    ToolWindows *m_tools = nullptr;
    ExportActions *m_exports = nullptr;
    GraphMenu *m_graphMenu = nullptr;
    LabDataActions *m_labData = nullptr;
    std::map<Command, QAction *> m_actions;
    // The edit left for the menu bar, a menu or another window: the focus may
    // come back to it, or go on to another edit, which is then its exit.
    QPointer<QLineEdit> m_leftEdit;
    // The refused edit being given the focus back, until it has it. An edit
    // left for it is read as any edit left, but a refusal there keeps the
    // focus where it goes: two refused edits would otherwise hand it to each
    // other, box after box, for ever.
    QPointer<QLineEdit> m_givingBack;
};
