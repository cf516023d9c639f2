#pragma once
// The face of a case window: its Designer form, menu, edits and graph views in
// Qt widgets, in front of the engine's logic (a CaseWindow). The face forwards
// the student's acts (leaving an edit, a menu command) and answers the
// engine's questions (which edit has the focus); the engine decides the rest.

#include "casewindow.h"
#include "messagebox.h"

#include <QMainWindow>

#include <map>

class QAction;
class QLineEdit;
class QMenu;
class GraphMenu;
class ImgGraphView;

class CaseForm : public QMainWindow, public CaseFace {
    Q_OBJECT
public:
    CaseWindow &engine() const { return *m_engine; }

    // The exit handler of a parameter edit: the engine parses its text; a bad
    // text gets its message there, and the edit gets the focus back here.
    void EditExit(QLineEdit *edit);

    // The parameter edit of a Tag, or null when this window has no such Tag.
    QLineEdit *editOfTag(int tag) const;

    QAction *viewAction() const { return m_view; }
    QAction *clearAction() const { return m_clear; }
    QAction *masAction() const { return m_mas; }

    std::optional<EditText> activeEdit() const override;

    // The menu of the graph views: the journal, pictures, data, the report.
    GraphMenu &graphTools() const { return *m_tools; }
    const std::vector<ImgGraphView *> &graphViews() const { return m_views; }
    // The view under the mouse, if any: the one the keys of the readout and
    // the context-menu key act on.
    ImgGraphView *hoveredView() const;

protected:
    explicit CaseForm(QWidget *parent = nullptr);

    // Once the form is set up: binds every edit with a "tag" property and
    // every view to the engine, whose messages then go to this window.
    void attach(CaseWindow &engine, const std::vector<ImgGraphView *> &views);


    QMenu *graphMenu() const { return m_graphMenu; }
    // The separator above "Отобразить"; further commands are inserted before it.
    QAction *viewSeparator() const { return m_separator; }
    // A menu entry that runs an engine command.
    void connectCommand(QAction *action, Command command);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    // The readout's keys (Alt+← and Alt+→) and the context-menu key reach a
    // view under the mouse, which never takes the focus from the edits.
    void bindGraphKeys();
    void showGraphMenu(ImgGraphView *view, QPoint globalPosition);

    CaseWindow *m_engine = nullptr;
    WindowMessages m_messages{this};
    std::map<int, QLineEdit *> m_edits;
    std::vector<ImgGraphView *> m_views;
    GraphMenu *m_tools = nullptr;
    QMenu *m_graphMenu = nullptr;
    QAction *m_clear = nullptr;
    QAction *m_mas = nullptr;
    QAction *m_separator = nullptr;
    QAction *m_view = nullptr;
};
