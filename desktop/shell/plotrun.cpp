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
#include "plotsvg.h"
#include "report.h"

#include <QFile>
#include <QLineEdit>

#include <cstdio>
#include <map>
#include <memory>

namespace {

const char *const Usage =
    "usage: talvin-plot CASE [NAME=VALUE | COMMAND]... [--png FILE] [--json FILE] [--csv FILE] "
    "[--svg FILE] [--report FILE.pdf]";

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

const QStringList OutputOptions{"--png", "--json", "--csv", "--svg", "--report"};

struct Plan {
    std::unique_ptr<CaseForm> window;
    std::vector<std::function<void()>> steps;
    std::map<QString, QString> outputs; // option -> file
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
        if (OutputOptions.contains(item)) {
            if (i + 1 == arguments.size())
                throw BadCommandLine{QStringLiteral("%1 needs a file").arg(item)};
            plan.outputs[item] = arguments[++i];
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

bool write(const QString &path, const std::string &text)
{
    const QByteArray data = QByteArray::fromStdString(text);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

std::vector<const TImgGraph *> constViews(CaseWindow &window)
{
    const std::vector<TImgGraph *> views = window.views();
    return {views.begin(), views.end()};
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
        for (const auto &[option, path] : plan.outputs) {
            bool written = true;
            if (option == "--png")
                written = plan.window->grab().save(path, "PNG");
            else if (option == "--json")
                written = write(path, plotJson(data));
            else if (option == "--csv")
                written = write(path, plotCsv(data));
            else if (option == "--svg")
                written = write(path, viewsSvg(constViews(plan.window->engine())));
            else if (option == "--report")
                written = writeReport(path, *plan.window);
            if (!written)
                throw BadCommandLine{QStringLiteral("cannot write \"%1\"").arg(path)};
        }
    } catch (const BadCommandLine &bad) {
        std::fprintf(stderr, "talvin-plot: %s; %s\n", bad.reason.toLocal8Bit().constData(), Usage);
        status = 2;
    }
    setMessageSink(previous);
    return status;
}
