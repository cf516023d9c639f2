/*
 * Turns command-line words into a PlotScript and replays that script on a case window.
 * parsePlotScript walks the words once and remembers two things between them: the preview that is
 * collecting assignments and whether data items are still accepted, so the order of words matters.
 * It checks names against a temporary window of the case and throws BadCommandLine at the first
 * bad word, before any step has run. Output files are only checked and recorded here.
 * runPlotScript then carries out the steps strictly in order.
 */
#include "plotscript.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "numbertext.h"
#include "parameters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

const std::map<std::string, Command> Commands{{"view", Command::View}, {"mas", Command::Mas},
                                              {"clear", Command::Clear}, {"inc", Command::IncMas},
                                              {"dec", Command::DecMas}};

int caseOf(const std::string &text)
{
    // Exactly one character is accepted, so "12" and "1 " are refused, not read as case 1.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5')
        return text[0] - '0';
    throw BadCommandLine("unknown case \"" + text + "\"", "нет случая «" + text + "», случаи — от 1 до 5");
}

bool isOutput(const std::string &item)
{
    return std::find(PlotOutputs.begin(), PlotOutputs.end(), item) != PlotOutputs.end();
}

// "--json=x" and unknown options say what is wrong, rather than being read as
// a parameter or a command.
void checkOption(const std::string &item)
{
    // rfind from position 0 tests only the start of the word. A lone "-" is no option and passes.
    if (item.rfind("--", 0) != 0 || isOutput(item) || item == "--frame")
        return;
    const std::string option = item.substr(0, item.find('='));
    // "--json=x" is cut to "--json", a known output, and gets the hint about a separate word;
    // "--foo=x" falls through to the unknown option message.
    if (option != item && isOutput(option))
        throw BadCommandLine("options take their file as the next argument: " + option + " FILE, not " + item,
                             "имя файла идёт после ключа отдельным словом: " + option + " ФАЙЛ, а не " + item);
    throw BadCommandLine("unknown option \"" + item + "\"", "нет ключа «" + item + "»");
}

// The extension a picture or a report must carry; empty for data.
std::string extensionOf(const std::string &option)
{
    if (option == "--png" || option == "--views-png")
        return ".png";
    if (option == "--svg")
        return ".svg";
    if (option == "--report")
        return ".pdf";
    return {};
}

// Standard output, a device or a pipe: written into as it is.
bool isStream(const std::string &file)
{
    if (file == "-")
        return true;
    // With an error code the query does not throw. A file not yet created does not exist, so it is
    // no stream and its extension is still checked.
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

void checkExtension(const std::string &option, const std::string &file)
{
    const std::string wanted = extensionOf(option);
    if (wanted.empty() || isStream(file))
        return;
    // Compared in lower case, so "PLOT.PNG" is accepted. The lambda takes unsigned char because
    // tolower is undefined for negative values, which bytes of non-ASCII names may have.
    std::string extension = std::filesystem::path(file).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension != wanted)
        throw BadCommandLine(option + " writes " + wanted.substr(1) + ": its file must end in " + wanted +
                                 ", not \"" + file + "\"",
                             "имя файла после " + option + " должно кончаться на " + wanted + ", а не «" + file + "»");
}

// A name's place on the file system, when the system can tell.
std::optional<std::filesystem::path> placeOf(const std::string &name)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    if (error)
        return std::nullopt;
    // weakly_canonical resolves links in the part of the path that exists and accepts a missing
    // tail, as an output file is often still to be created.
    std::filesystem::path place = std::filesystem::weakly_canonical(absolute, error);
    if (error)
        return std::nullopt;
    return place;
}

// Two names of one file: the same text, or the same place once resolved;
// where there is no file system to ask (the page), the same once tidied
// ("./a.json" is "a.json").
bool sameFile(const std::string &a, const std::string &b)
{
    // This comes first so that "-" given to two options counts as one file and is refused.
    if (a == b)
        return true;
    // "-" is standard output, not a path; without this line it would match a file named "./-".
    if (a == "-" || b == "-")
        return false;
    const auto placeA = placeOf(a), placeB = placeOf(b);
    if (placeA && placeB)
        return *placeA == *placeB;
    return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

// All checks come before the record is made, so a throw leaves the outputs as they were. Each new
// file is compared with every one already named, devices included.
void addOutput(PlotScript &script, const std::string &option, const std::string &file)
{
    if (script.outputs.count(option))
        throw BadCommandLine(option + " given twice", "ключ " + option + " указан дважды");
    for (const auto &[other, otherFile] : script.outputs)
        if (sameFile(file, otherFile))
            throw BadCommandLine("\"" + file + "\" named by both " + other + " and " + option,
                                 "файл «" + file + "» назван и после " + other + ", и после " + option);
    checkExtension(option, file);
    script.outputs[option] = file;
}

// The window of a case named on the command line.
std::unique_ptr<CaseWindow> caseWindowOf(int number)
{
    std::unique_ptr<CaseWindow> window = createCaseWindow(number);
    if (!window)
        throw BadCommandLine("unknown case \"" + std::to_string(number) + "\"",
                             "нет случая «" + std::to_string(number) + "», случаи — от 1 до 5");
    return window;
}

} // namespace

PlotScript parsePlotScript(const std::vector<std::string> &arguments)
{
    PlotScript script;
    // Searched before any other check, so it works beside a wrong case or an unknown word. The
    // case number is still 0 in the script returned, so a caller must test help first.
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        script.help = true;
        return script;
    }
    if (arguments.empty())
        throw BadCommandLine("no case given", "в ней не указан случай");
    script.caseNumber = caseOf(arguments[0]);
    // The window's own list of Tags says which names this case has.
    const std::vector<int> tags = caseWindowOf(script.caseNumber)->tags();
    bool anyCommand = false;
    // Points into script.steps, where adding a step may move the elements. Each branch that adds a
    // step therefore clears or replaces it, and an assignment adds one only while it is null.
    // Outputs and --frame add no steps and leave it alone: in "preview M=1 --json f K=2" both
    // texts go to the preview.
    PlotStep *preview = nullptr; // the preview taking the assignments that follow it
    bool dataItems = false;      // "data" takes time=, value=, ... that follow it
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string &item = arguments[i];
        checkOption(item);
        if (isOutput(item)) {
            if (i + 1 == arguments.size())
                throw BadCommandLine(item + " needs a file", "после " + item + " нужно имя файла");
            addOutput(script, item, arguments[++i]);
        } else if (item == "--frame") {
            if (i + 1 == arguments.size())
                throw BadCommandLine("--frame needs a time", "после --frame (&t=) нужно время");
            if (script.frame)
                throw BadCommandLine("--frame given twice", "время (&t=, --frame) указано дважды");
            const auto t = parseNumber(arguments[++i]);
            // The negated comparison refuses NaN as well as negative times, and isfinite refuses
            // infinity.
            if (!t || !(*t >= 0) || !std::isfinite(*t))
                throw BadCommandLine("--frame needs a time of 0 or more, not \"" + arguments[i] + "\"",
                                     "время (&t=) должно быть числом от 0 и больше, а не «" + arguments[i] + "»");
            script.frame = *t;
        } else if (item == "data" || (dataItems && isDataItem(item))) {
            // This branch must stand before the general NAME=VALUE one, which would look up "time"
            // as a parameter of the case.
            takeDataItem(arguments, i, script);
            dataItems = true;
            preview = nullptr;
        } else if (item == "fit") {
            checkFit(script);
            script.steps.emplace_back().fit = true;
            preview = nullptr;
            dataItems = false;
        } else if (const size_t eq = item.find('='); eq != std::string::npos) {
            // An ordinary assignment closes the list of data items, so a "time=2" after it is
            // looked up as a parameter.
            dataItems = false;
            const std::string name = item.substr(0, eq);
            const int tag = tagOfParameter(name);
            // The case's own tags decide, so a parameter that belongs only to other cases is
            // refused here too.
            if (std::find(tags.begin(), tags.end(), tag) == tags.end())
                throw BadCommandLine("no parameter \"" + name + "\" in this case",
                                     "в этом случае нет параметра «" + name + "»");
            // Within one preview a repeated name keeps its last text. Outside it, each assignment
            // is a separate step and all are typed in turn.
            if (preview)
                preview->texts[tag] = item.substr(eq + 1);
            else
                script.steps.push_back({true, tag, item.substr(eq + 1), {}, false, {}});
        } else if (item == "preview") {
            preview = &script.steps.emplace_back();
            preview->preview = true;
        } else {
            preview = nullptr;
            dataItems = false;
            const auto command = Commands.find(item);
            // The end test comes first because the iterator may not be dereferenced there. "inc"
            // and "dec" are refused outside case 5 with the same message as an unknown word.
            const bool scaling = command != Commands.end() &&
                                 (command->second == Command::IncMas || command->second == Command::DecMas);
            if (command == Commands.end() || (scaling && script.caseNumber != 5))
                throw BadCommandLine("unknown command \"" + item + "\" for this case",
                                     "в этом случае нет команды «" + item + "»");
            script.steps.push_back({false, 0, {}, command->second, false, {}});
            anyCommand = true;
        }
    }
    // "M=1 preview M=2" becomes M=1, view, preview. With no preview find_if returns the end, and
    // the view goes last. A "fit" does not count as a command.
    if (!anyCommand) {
        const auto firstPreview = std::find_if(script.steps.begin(), script.steps.end(),
                                               [](const PlotStep &s) { return s.preview; });
        script.steps.insert(firstPreview, {false, 0, {}, Command::View, false, {}});
    }
    return script;
}

// Each preview overwrites the result of the one before, so the last is returned.
std::optional<Preview> runPlotScript(CaseWindow &window, const PlotScript &script,
                                     const std::function<void(int tag, const std::string &text)> &typed,
                                     GraphObserver *previewObserver, PlotLab *lab)
{
    std::optional<Preview> preview;
    for (const PlotStep &step : script.steps) {
        if (step.preview) {
            preview = previewDisplay(window, step.texts, previewObserver);
        } else if (step.fit) {
            // Without a lab the step is passed over. The fit uses the window as it stands now, so
            // assignments later in the script do not affect it.
            if (lab)
                fitPlotLab(*lab, window);
        } else if (step.assignment) {
            if (typed)
                typed(step.tag, step.text);
            window.EditExit(step.tag, step.text);
        } else {
            window.run(step.command);
        }
    }
    return preview;
}
