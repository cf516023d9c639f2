#include "plotrun.h"

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "imggraphview.h"
#include "messagebox.h"
#include "parameters.h"
#include "plotdata.h"

#include <QFile>
#include <QLineEdit>

#include <cstdio>
#include <memory>

namespace {

const char *const Usage =
    "usage: talvin-plot CASE [NAME=VALUE | COMMAND]... [--png FILE] [--json FILE] [--csv FILE]";

struct BadCommandLine {
    QString reason;
};

// Every message of the window goes to standard error as it comes.
class StderrSink : public RecordingSink {
public:
    void error(const std::string &text) override
    {
        RecordingSink::error(text);
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    void fault(const std::string &text) override
    {
        RecordingSink::fault(text);
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

std::unique_ptr<CaseForm> createCase(const QString &text)
{
    if (text == "1")
        return std::make_unique<Child1Window>();
    if (text == "2")
        return std::make_unique<Child2Window>();
    if (text == "3")
        return std::make_unique<Child3Window>();
    if (text == "4")
        return std::make_unique<Child4Window>();
    if (text == "5")
        return std::make_unique<Child5Window>();
    throw BadCommandLine{QStringLiteral("unknown case \"%1\"").arg(text)};
}

struct Plan {
    std::unique_ptr<CaseForm> window;
    std::vector<std::function<void()>> steps;
    QString png, json, csv;
};

std::function<void()> assignment(CaseForm *window, const QString &item)
{
    const qsizetype eq = item.indexOf('=');
    const QString name = item.left(eq), value = item.mid(eq + 1);
    QLineEdit *edit = window->editOfTag(tagOfParameter(name.toStdString()));
    if (!edit)
        throw BadCommandLine{QStringLiteral("no parameter \"%1\" in this case").arg(name)};
    return [window, edit, value] {
        edit->setText(value);
        window->EditExit(edit);
        // A robot user never keeps the focus, so no display re-reads an edit.
        if (QWidget *focused = window->focusWidget())
            focused->clearFocus();
    };
}

QAction *commandAction(CaseForm *window, const QString &command)
{
    auto *child5 = qobject_cast<Child5Window *>(window);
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
    if (!anyCommand)
        plan.steps.push_back([window = plan.window.get()] { window->viewAction()->trigger(); });
    return plan;
}

void write(const QString &path, const std::string &text)
{
    const QByteArray data = QByteArray::fromStdString(text);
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
        for (const auto &step : plan.steps)
            step();

        const PlotData data = plotDataOf(plan.window->engine(),
                                         plan.window->windowTitle().toStdString(), messages.texts);
        if (!plan.png.isEmpty() && !plan.window->grab().save(plan.png, "PNG"))
            throw BadCommandLine{QStringLiteral("cannot write \"%1\"").arg(plan.png)};
        if (!plan.json.isEmpty())
            write(plan.json, plotJson(data));
        if (!plan.csv.isEmpty())
            write(plan.csv, plotCsv(data));
    } catch (const BadCommandLine &bad) {
        std::fprintf(stderr, "talvin-plot: %s; %s\n", bad.reason.toLocal8Bit().constData(), Usage);
        status = 2;
    }
    setMessageSink(previous);
    return status;
}
