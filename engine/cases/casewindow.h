#pragma once
// The framework of the five case windows, without their widgets: parameter
// fields named by their Tag, the exit of an edit and CommitActiveEdit as calls
// from the face, the shared validations and their messages, the menu commands,
// and the wrapper that turns an arithmetic fault into the default error box.

#include "Imggraph.h"
#include "journal.h"
#include "messagesink.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parameter edit that has the focus, and its text.
struct EditText {
    int tag = 0;
    std::string text;
};

// What the logic of a case window asks of its face.
class CaseFace {
public:
    virtual ~CaseFace() = default;
    // The focused control, if it is one of the window's parameter edits.
    virtual std::optional<EditText> activeEdit() const = 0;
    // Case 5's busy label: shown, and seen at once, before the integration.
    virtual void showBusy(bool shown) { (void)shown; }
};

// The font of the bound labels on every graph view.
inline const Font GraphFont{"TimesNewRoman", 6, clBlack};

// The names of a view's axes, as its readout shows them.
struct AxisNames {
    std::string horizontal;
    std::string vertical;
};

// How much work one display (or preview) may do, by face: the page emulates
// extended precision, several times slower than the desktop, and so has
// smaller bounds, each refused with its own message.
enum class WorkBudget { Desktop, Page };

// The menu commands of the case windows ("Увеличить" and "Уменьшить": case 5).
enum class Command { View, Clear, Mas, IncMas, DecMas };

class CaseWindow {
public:
    CaseWindow();
    virtual ~CaseWindow() = default;
    CaseWindow(const CaseWindow &) = delete;
    CaseWindow &operator=(const CaseWindow &) = delete;

    // Which of the five cases this window is, 1 to 5.
    virtual int number() const = 0;

    // True: the next display computes its world windows from the parameters.
    bool NeedScale = true;

    // "Отобразить", "Очистить", "Перемасштабировать".
    virtual void viewClick() = 0;
    virtual void clearClick() = 0;
    virtual void masClick() = 0;

    // Runs a menu command through runCommand; a command the window has not
    // does nothing.
    void run(Command command);
    // Runs one command; an arithmetic fault stops it where it happens and is
    // shown in the default error box. Every menu command goes through here.
    void runCommand(const std::function<void()> &command);

    // The exit handler of a parameter edit: parses its text into its field, or
    // shows "Неверный ввод параметров" and returns false, and the face gives the
    // edit the focus back. A Tag this window has not is ignored.
    bool EditExit(int tag, std::string_view text);
    // Parses text into field; on failure shows the message, leaves the field as
    // it was and returns false.
    bool GetValue(double &field, std::string_view text);
    // Re-reads the focused edit, if it is one of this window's parameters.
    // False when its text does not parse: the display then ends.
    bool CommitActiveEdit();

    // The field of a Tag, or null when this window has no such parameter.
    double *fieldOfTag(int tag);
    const double *fieldOfTag(int tag) const;
    // The window's Tags in ascending order.
    std::vector<int> tags() const;

    // The graph views, ImgGraph1 first.
    virtual std::vector<TImgGraph *> views() = 0;
    // The axes of a view, for a point of a curve in the given colour.
    virtual AxisNames axisNames(size_t view, TColor colour) const = 0;

    // The runs drawn since the last clear, measured against the theory.
    const Journal &journal() const { return m_journal; }

    // The face's bounds on a display's work; the desktop's unless set.
    virtual void setWorkBudget(WorkBudget budget) { m_budget = budget; }
    WorkBudget workBudget() const { return m_budget; }

    void setFace(CaseFace *face) { m_face = face; }
    void setMessageSink(MessageSink *sink) { m_sink = sink; }
    // Paints every view's bound labels with another painter than the
    // engine's glyphs (tests read plain boxes).
    void setTextPainter(TextPainter *painter);

protected:
    // Binds a field to its Tag.
    void bind(int tag, double &field) { m_fields[tag] = &field; }

    CaseFace &face() { return *m_face; }
    void message(const std::string &text) { m_sink->error(text); }

    // The shared validations: each shows its message and returns false on failure.
    bool checkMass(double M);
    bool checkStiffness(double K);
    bool checkFrequency(double om);
    bool checkInitialConditions(double x0, double xx0);
    // "D>=0": damping at or above the critical one, |h| >= omega0, does not oscillate.
    bool checkUnderdamped(double h, double omega0);
    // The work guards: an axis of 'span' walked in steps of 'step' (0.1, or
    // finer on a time axis that would alias) must need at most a million steps.
    bool checkTimeSteps(double span, double step);
    bool checkFrequencySteps(double span);

    // Enters a display that drew, with the window's parameters as they are now.
    // Extra facts of the run (case 5's steps, unused parameters) go in 'extra'.
    void record(TColor colour, std::vector<Quantity> quantities, std::optional<bool> tuned = {},
                RunRecord extra = {});
    void newJournal() { m_journal.clear(); }

    // Calls the handler of a command; the base knows the three every window has.
    virtual void dispatch(Command command);

private:
    std::map<int, double *> m_fields;
    Journal m_journal;
    WorkBudget m_budget = WorkBudget::Desktop;
    CaseFace *m_face;
    MessageSink *m_sink;
};
