/*
 * Runs one case window from a command line, without showing it: parse creates the window and turns
 * the arguments into steps, and runPlot performs these in order with recorders attached to the
 * views, then exports the picture and the recorded ops. Parsing ends before the first step runs,
 * so a bad argument stops the run before a step has changed or drawn anything. Bad arguments and
 * failed writes travel as BadCommandLine to one handler, which prints the usage and gives status
 * 2; messages of the window itself leave the status at 0.
 */
#include "plotrun.h"

#include "Imggraph.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "messagebox.h"
#include "plotexport.h"

#include <QFile>
#include <QLineEdit>

#include <cstdio>
#include <memory>

namespace {

const char *const Usage =
    "usage: talvin-plot CASE [NAME=VALUE | COMMAND]... [--png FILE] [--json FILE] [--csv FILE]";

// The parameters by their field names, with the Tags of their edits.
const std::vector<std::pair<QString, int>> ParameterTags{
    {"M", 1}, {"K", 2}, {"x0", 3}, {"xx0", 4}, {"n", 5}, {"b", 6},
    {"F", 7}, {"om", 8}, {"m", 9}, {"k", 10}, {"y0", 11}, {"yy0", 12}};

struct BadCommandLine {
    QString reason;
};

// Every message of the window goes to standard error as it comes.
class StderrSink : public RecordingSink {
public:
    void error(QWidget *parent, const QString &text) override
    {
        RecordingSink::error(parent, text);
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    void fault(QWidget *parent, const QString &text) override
    {
        RecordingSink::fault(parent, text);
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
};

std::unique_ptr<CaseWindow> createCase(const QString &text)
{
    if (text == "1")
        return std::make_unique<TChild1>();
    if (text == "2")
        return std::make_unique<TChild2>();
    if (text == "3")
        return std::make_unique<TChild3>();
    if (text == "4")
        return std::make_unique<TChild4>();
    if (text == "5")
        return std::make_unique<TChild5>();
    throw BadCommandLine{QStringLiteral("unknown case \"%1\"").arg(text)};
}

// The steps hold plain pointers to window and to its edits and actions, so they may run only while
// the plan is alive. Moving a Plan is fine: the window itself stays where it is.
struct Plan {
    std::unique_ptr<CaseWindow> window;
    std::vector<std::function<void()>> steps;
    QString png, json, csv;
};

// The split is at the first '=', so x0=a=b sets the text a=b. Names are case-sensitive, M and m
// being two parameters, and one whose edit this case lacks is refused like an unknown one.
std::function<void()> assignment(CaseWindow *window, const QString &item)
{
    const qsizetype eq = item.indexOf('=');
    const QString name = item.left(eq), value = item.mid(eq + 1);
    for (const auto &[field, tag] : ParameterTags) {
        QLineEdit *edit = field == name ? window->editOfTag(tag) : nullptr;
        if (!edit)
            continue;
        // Runs only when its turn comes, so M=1 view M=2 view displays twice with different
        // values. setText does not leave the edit, so EditExit is called to have the text read.
        return [window, edit, value] {
            edit->setText(value);
            window->EditExit(edit);
            // A robot user never keeps the focus, so no display re-reads an edit.
            if (QWidget *focused = window->focusWidget())
                focused->clearFocus();
        };
    }
    throw BadCommandLine{QStringLiteral("no parameter \"%1\" in this case").arg(name)};
}

QAction *commandAction(CaseWindow *window, const QString &command)
{
    auto *child5 = qobject_cast<TChild5 *>(window);
    if (command == "view")
        return window->viewAction();
    if (command == "mas")
        return window->masAction();
    if (command == "clear")
        return window->clearAction();
    if (command == "inc" && child5)
        return child5->incAction();
    if (command == "dec" && child5)
        return child5->decAction();
    throw BadCommandLine{QStringLiteral("unknown command \"%1\" for this case").arg(command)};
}

Plan parse(const QStringList &arguments)
{
    if (arguments.isEmpty())
        throw BadCommandLine{QStringLiteral("no case given")};
    Plan plan;
    plan.window = createCase(arguments[0]);
    bool anyCommand = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &item = arguments[i];
        // ++i takes the file name with the option, so a name with '=' in it is not mistaken for an
        // assignment.
        if (item == "--png" || item == "--json" || item == "--csv") {
            if (i + 1 == arguments.size())
                throw BadCommandLine{QStringLiteral("%1 needs a file").arg(item)};
            (item == "--png" ? plan.png : item == "--json" ? plan.json : plan.csv) = arguments[++i];
        } else if (item.contains('=')) {
            plan.steps.push_back(assignment(plan.window.get(), item));
        } else {
            QAction *action = commandAction(plan.window.get(), item);
            plan.steps.push_back([action] { action->trigger(); });
            anyCommand = true;
        }
    }
    // Assignments alone still draw: M=2 runs as M=2 view. Any command, even clear, turns this off.
    if (!anyCommand)
        plan.steps.push_back([window = plan.window.get()] { window->viewAction()->trigger(); });
    return plan;
}

// Windows other than TChild5 must be a ColorCaseWindow; a new kind needs its own branch.
std::vector<TImgGraph *> viewsOf(CaseWindow *window)
{
    if (auto *child5 = qobject_cast<TChild5 *>(window))
        return {child5->graph1()};
    auto *colour = qobject_cast<ColorCaseWindow *>(window);
    return {colour->graph1(), colour->graph2()};
}

void write(const QString &path, const QByteArray &data)
{
    // QFile buffers, so a full disk may show only at the flush.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
        throw BadCommandLine{QStringLiteral("cannot write \"%1\"").arg(path)};
}

} // namespace

int runPlot(const QStringList &arguments)
{
    StderrSink messages;
    MessageSink *previous = setMessageSink(&messages);
    int status = 0;
    try {
        Plan plan = parse(arguments);
        const std::vector<TImgGraph *> views = viewsOf(plan.window.get());
        // Sized once, as the views are given pointers to its elements.
        std::vector<GraphRecorder> recorders(views.size());
        for (size_t i = 0; i < views.size(); ++i)
            views[i]->setObserver(&recorders[i]);

        for (const auto &step : plan.steps)
            step();

        std::vector<ViewRecord> records;
        for (size_t i = 0; i < views.size(); ++i)
            records.push_back({views[i]->objectName(), views[i]->width(), views[i]->height(),
                               views[i]->world(), recorders[i].ops()});
        if (!plan.png.isEmpty() && !plan.window->grab().save(plan.png, "PNG"))
            throw BadCommandLine{QStringLiteral("cannot write \"%1\"").arg(plan.png)};
        // createCase accepted only 1 to 5, so toInt succeeds.
        if (!plan.json.isEmpty())
            write(plan.json, plotJson(arguments[0].toInt(), messages.texts, records));
        if (!plan.csv.isEmpty())
            write(plan.csv, plotCsv(records));
    } catch (const BadCommandLine &bad) {
        std::fprintf(stderr, "talvin-plot: %s; %s\n", bad.reason.toLocal8Bit().constData(), Usage);
        status = 2;
    }
    setMessageSink(previous);
    return status;
}
