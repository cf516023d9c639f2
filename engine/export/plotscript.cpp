#include "plotscript.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "numbertext.h"
#include "parameters.h"

#include <algorithm>
#include <cmath>

namespace {

const std::map<std::string, Command> Commands{{"view", Command::View}, {"mas", Command::Mas},
                                              {"clear", Command::Clear}, {"inc", Command::IncMas},
                                              {"dec", Command::DecMas}};

int caseOf(const std::string &text)
{
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5')
        return text[0] - '0';
    throw BadCommandLine("unknown case \"" + text + "\"");
}

} // namespace

std::unique_ptr<CaseWindow> createCaseWindow(int number)
{
    switch (number) {
    case 1: return std::make_unique<TChild1>();
    case 2: return std::make_unique<TChild2>();
    case 3: return std::make_unique<TChild3>();
    case 4: return std::make_unique<TChild4>();
    case 5: return std::make_unique<TChild5>();
    default: throw BadCommandLine("unknown case \"" + std::to_string(number) + "\"");
    }
}

PlotScript parsePlotScript(const std::vector<std::string> &arguments)
{
    if (arguments.empty())
        throw BadCommandLine("no case given");
    PlotScript script;
    script.caseNumber = caseOf(arguments[0]);
    // The window's own list of Tags says which names this case has.
    const std::vector<int> tags = createCaseWindow(script.caseNumber)->tags();
    bool anyCommand = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string &item = arguments[i];
        if (std::find(PlotOutputs.begin(), PlotOutputs.end(), item) != PlotOutputs.end()) {
            if (i + 1 == arguments.size())
                throw BadCommandLine(item + " needs a file");
            script.outputs[item] = arguments[++i];
        } else if (item == "--frame") {
            if (i + 1 == arguments.size())
                throw BadCommandLine("--frame needs a time");
            if (script.frame)
                throw BadCommandLine("--frame given twice");
            const auto t = parseNumber(arguments[++i]);
            if (!t || !(*t >= 0) || !std::isfinite(*t))
                throw BadCommandLine("--frame needs a time of 0 or more, not \"" + arguments[i] + "\"");
            script.frame = *t;
        } else if (const size_t eq = item.find('='); eq != std::string::npos) {
            const std::string name = item.substr(0, eq);
            const int tag = tagOfParameter(name);
            if (std::find(tags.begin(), tags.end(), tag) == tags.end())
                throw BadCommandLine("no parameter \"" + name + "\" in this case");
            script.steps.push_back({true, tag, item.substr(eq + 1), {}});
        } else {
            const auto command = Commands.find(item);
            const bool scaling = command != Commands.end() &&
                                 (command->second == Command::IncMas || command->second == Command::DecMas);
            if (command == Commands.end() || (scaling && script.caseNumber != 5))
                throw BadCommandLine("unknown command \"" + item + "\" for this case");
            script.steps.push_back({false, 0, {}, command->second});
            anyCommand = true;
        }
    }
    if (!anyCommand)
        script.steps.push_back({false, 0, {}, Command::View});
    return script;
}

void runPlotScript(CaseWindow &window, const PlotScript &script,
                   const std::function<void(int tag, const std::string &text)> &typed)
{
    for (const PlotStep &step : script.steps) {
        if (step.assignment) {
            if (typed)
                typed(step.tag, step.text);
            window.EditExit(step.tag, step.text);
        } else {
            window.run(step.command);
        }
    }
}
