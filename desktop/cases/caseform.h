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

protected:
    explicit CaseForm(QWidget *parent = nullptr);

    // Once the form is set up: binds every edit with a "tag" property and
    // every view to the engine, whose messages then go to this window.
    void attach(CaseWindow &engine, const std::vector<ImgGraphView *> &views);

    // Places the window by its outer geometry (frame, caption and menu included).
    void placeWindow(int left, int top, int outerWidth, int outerHeight);

    QMenu *graphMenu() const { return m_graphMenu; }
    // The separator above "Отобразить"; further commands are inserted before it.
    QAction *viewSeparator() const { return m_separator; }
    // A menu entry that runs an engine command.
    void connectCommand(QAction *action, Command command);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();

    CaseWindow *m_engine = nullptr;
    WindowMessages m_messages{this};
    std::map<int, QLineEdit *> m_edits;
    QMenu *m_graphMenu = nullptr;
    QAction *m_clear = nullptr;
    QAction *m_mas = nullptr;
    QAction *m_separator = nullptr;
    QAction *m_view = nullptr;
};
