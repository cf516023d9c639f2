#pragma once
// The framework of the five case windows: parameter edits named by their Tag and
// parsed when the focus leaves them, CommitActiveEdit at the start of a display,
// the shared validation messages, the window menu, and the wrapper that turns an
// arithmetic fault into the default error box.

#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QLineEdit;
class QMenu;

class CaseWindow : public QMainWindow {
    Q_OBJECT
public:
    // True: the next display computes its world windows from the parameters.
    bool NeedScale = true;

    // The menu commands "Отобразить", "Очистить", "Перемасштабировать".
    virtual void viewClick() = 0;
    virtual void clearClick() = 0;
    virtual void masClick() = 0;

    // Runs one command; an arithmetic fault stops it where it happens and is
    // shown in the default error box. Every menu command goes through here.
    void runCommand(const std::function<void()> &command);

    // The exit handler of a parameter edit: parses its text into its field, or
    // shows "Неверный ввод параметров" and gives the edit the focus back.
    void EditExit(QLineEdit *edit);

    // Parses the edit's text into field; on failure shows the message, leaves the
    // field as it was and returns false.
    bool GetValue(double &field, QLineEdit *edit);

    // Re-reads the focused edit, if it is one of this window's parameters.
    // False when its text does not parse: the display then ends.
    bool CommitActiveEdit();

    // The parameter edit of a Tag, or null when this window has no such Tag.
    QLineEdit *editOfTag(int tag) const;
    const double *fieldOfTag(int tag) const;

    QAction *viewAction() const { return m_view; }
    QAction *clearAction() const { return m_clear; }
    QAction *masAction() const { return m_mas; }

protected:
    explicit CaseWindow(QWidget *parent = nullptr);

    // Binds an edit to its field by the edit's "tag" property.
    void bindEdit(QLineEdit *edit, double &field);

    // Places the window by its outer geometry (frame, caption and menu included).
    void placeWindow(int left, int top, int outerWidth, int outerHeight);

    // The shared validations: each shows its message and returns false on failure.
    bool checkMass(double M);
    bool checkStiffness(double K);
    bool checkFrequency(double om);
    bool checkInitialConditions(double x0, double xx0);
    // "D>=0": damping at or above the critical one, |h| >= omega0, does not oscillate.
    bool checkUnderdamped(double h, double omega0);
    // The work guard: an axis of 'span' walked in steps of 0.1 must need at most
    // a million steps.
    bool checkTimeSteps(double span);
    bool checkFrequencySteps(double span);

    QMenu *graphMenu() const { return m_graphMenu; }
    // The separator above "Отобразить"; further commands are inserted before it.
    QAction *viewSeparator() const { return m_separator; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();

    struct Parameter {
        QLineEdit *edit;
        double *field;
    };
    std::map<int, Parameter> m_parameters;
    QMenu *m_graphMenu = nullptr;
    QAction *m_clear = nullptr;
    QAction *m_mas = nullptr;
    QAction *m_separator = nullptr;
    QAction *m_view = nullptr;
};

namespace Messages {
inline const QString BadInput = QStringLiteral("Неверный ввод параметров");
inline const QString Redraw = QStringLiteral("будет перерисовка");
inline const QString BadM = QStringLiteral("недопустимое значение M");
inline const QString BadK = QStringLiteral("недопустимое значение K");
inline const QString BadOm = QStringLiteral("недопустимое значение om");
inline const QString BadN = QStringLiteral("недопустимое значение n");
// The sixth letter is a Latin p.
inline const QString BadInitial = QStringLiteral("Некорpектные начальные условия");
inline const QString Overdamped = QStringLiteral("D>=0");
inline const QString TinyStep = QStringLiteral("слишком мелкий шаг интегрирования");
} // namespace Messages

// The text of the default error box for an arithmetic fault.
QString faultText(int kind);
