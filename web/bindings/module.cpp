// The engine as the page calls it: the module's table of classes and
// functions, and the few answers that need no case window.
#include "casemenu.h"
#include "formlabels.h"
#include "webarchive.h"
#include "journal.h"
#include "link.h"
#include "linkparameters.h"
#include "motionplayer.h"
#include "viewdescription.h"
#include "values.h"
#include "webcase.h"
#include "webtask.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The refusal of a file of this many bytes before it is read, or "".
std::string labSizeRefusal(double bytes)
{
    // The byte count comes as a double, JavaScript's own number. A negative one is raised to 0
    // first, because converting a negative double to an unsigned integer is undefined; a fraction
    // is cut, so 1024.9 is judged as 1024.
    return LabSession::sizeRefusal(std::uint64_t(std::max(bytes, 0.0))).value_or("");
}

// Calls itself for each entry that has items, so the JSON nests as deep as the menu does; an empty
// list gives "[]".
std::string menuJson(const std::vector<MenuEntry> &entries)
{
    std::string out = "[";
    for (const MenuEntry &e : entries) {
        // The text starts as "[", so a length over 1 means an entry is already written: the first
        // gets no comma, each later one does.
        out += out.size() > 1 ? ", " : "";
        out += "{\"text\": \"" + e.text + "\", \"name\": \"" + e.name + "\"";
        // An entry without a command has no "command" key at all, so the page must test for it.
        // The number is the enumerator's value, the form in which WebCase::run takes a command
        // back.
        if (e.command)
            out += ", \"command\": " + std::to_string(int(*e.command));
        // Leaving the key out for an entry without items also ends the recursion. A plain entry
        // with command 5 becomes {"text": "...", "name": "...", "command": 5}.
        if (!e.items.empty())
            out += ", \"items\": " + menuJson(e.items);
        out += "}";
    }
    return out + "]";
}

// The menu line of a case window, as the engine describes it, in JSON.
std::string caseMenusJson(int caseNumber)
{
    return menuJson(caseMenus(caseNumber));
}

// The captions of a form's edits in reading order, from its widgets
// ([{name, kind: 'label' | 'heading' | 'edit', x, y, width, height}]):
// [{edit, label, heading}].
val editCaptionsOf(val widgets)
{
    // The widgets are copied into plain records first, so the matching of captions to edits works
    // on C++ data and makes no calls into JavaScript. They keep the order in which the page listed
    // them.
    std::vector<FormWidget> form;
    const int count = widgets["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val w = widgets[i];
        const std::string kind = w["kind"].as<std::string>();
        // A kind other than 'edit' or 'heading' counts as a label, a misspelt one included.
        form.push_back({w["name"].as<std::string>(),
                        kind == "edit" ? FormWidget::Kind::Edit
                        : kind == "heading" ? FormWidget::Kind::Heading
                                            : FormWidget::Kind::Label,
                        w["x"].as<int>(), w["y"].as<int>(), w["width"].as<int>(), w["height"].as<int>()});
    }
    // The result is copied into the type that registerValues knows, since arrayOf can convert only
    // what Embind has registered.
    std::vector<CaptionValue> captions;
    for (const EditCaption &c : editCaptions(form))
        captions.push_back({c.edit, c.label, c.heading});
    return arrayOf(captions);
}

// The column heads of the journal's table.
val journalHeads()
{
    // Strings need no record of their own here: Embind converts std::string itself.
    return arrayOf(std::vector<std::string>(std::begin(JournalText::Heads), std::end(JournalText::Heads)));
}

// The module's linear memory: it grows with what the engine holds and never
// shrinks, so its size is the most the page has needed.
double memoryBytes()
{
    // The builtin counts pages of 64 KiB, so 256 pages give 16777216 bytes. The cast comes before
    // the product because 65536 pages make 2^32 bytes, which a 32-bit size cannot hold.
    return double(__builtin_wasm_memory_size(0)) * 65536;
}

// An absent refusal becomes "", so the page tests one string instead of an optional.
std::string playRefusal(const std::string &play)
{
    return linkPlayRefusal(play).value_or("");
}

// Takes a JavaScript array and copies it into a vector, so the page can pass a plain array here,
// unlike plotCheck, which takes a StringList.
std::string ignoredText(val names)
{
    return linkIgnoredText(emscripten::vecFromJSArray<std::string>(names));
}

// Asks the class, not a player, so the page can have the name with no motion window open.
std::string playName(bool playing)
{
    return MotionPlayer::playName(playing);
}

} // namespace

// Runs while the module starts, before the page can call in. The quoted names are what JavaScript
// sees: a renamed C++ method keeps its page name until the string is changed too, and a new method
// stays out of the page's reach until it has a line here.
EMSCRIPTEN_BINDINGS(talvin)
{
    // Without this, val(record) and arrayOf of these records would still compile but throw when
    // the page calls the function that makes them.
    registerValues();
    // The arguments of plotCheck and WebCase::plot: the page creates a StringList, fills it with
    // push_back and deletes it afterwards.
    emscripten::register_vector<std::string>("StringList");
    // An object made by the page lives in the module's memory, and JavaScript's garbage collector
    // is not to be relied on to free it: the page calls delete() on it when the case is done with.
    emscripten::class_<WebCase>("WebCase")
        .constructor<int, val>()
        .function("number", &WebCase::number)
        .function("viewCount", &WebCase::viewCount)
        .function("viewWidth", &WebCase::viewWidth)
        .function("viewHeight", &WebCase::viewHeight)
        .function("pixels", &WebCase::pixels)
        .function("setDensity", &WebCase::setDensity)
        .function("density", &WebCase::density)
        .function("densePixels", &WebCase::densePixels)
        .function("editExit", &WebCase::editExit)
        .function("leaveEdit", &WebCase::leaveEdit)
        .function("run", &WebCase::run)
        .function("field", &WebCase::field)
        .function("plot", &WebCase::plot)
        .function("json", &WebCase::json)
        .function("csv", &WebCase::csv)
        .function("svg", &WebCase::svg)
        .function("readout", &WebCase::readout)
        .function("journal", &WebCase::journal)
        .function("report", &WebCase::report)
        .function("describeView", &WebCase::describeView)

        .function("caseClosed", &WebCase::caseClosed)
        .function("kept", &WebCase::kept)
        .function("motionOpen", &WebCase::motionOpen)
        .function("motionClose", &WebCase::motionClose)
        .function("motionInfo", &WebCase::motionInfo)
        .function("motionFrame", &WebCase::motionFrame)
        .function("motionMarks", &WebCase::motionMarks)
        .function("motionKey", &WebCase::motionKey)
        .function("motionAdvance", &WebCase::motionAdvance)
        .function("motionToggle", &WebCase::motionToggle)
        .function("motionPause", &WebCase::motionPause)
        .function("motionSeek", &WebCase::motionSeek)
        .function("linkSeek", &WebCase::linkSeek)
        .function("motionSlider", &WebCase::motionSlider)
        .function("motionSpeed", &WebCase::motionSpeed)
        .function("motionChoose", &WebCase::motionChoose)
        .function("motionDrag", &WebCase::motionDrag)
        .function("motionSweep", &WebCase::motionSweep)
        .function("motionSweepRate", &WebCase::motionSweepRate)

        .function("exploreOpen", &WebCase::exploreOpen)
        .function("exploreSliders", &WebCase::exploreSliders)
        .function("exploreSlide", &WebCase::exploreSlide)
        .function("exploreSnap", &WebCase::exploreSnap)
        .function("explorePositions", &WebCase::explorePositions)
        .function("exploreType", &WebCase::exploreType)
        .function("exploreEnd", &WebCase::exploreEnd)
        .function("exploreLeaveEdits", &WebCase::exploreLeaveEdits)
        .function("explorePreview", &WebCase::explorePreview)
        .function("labOpen", &WebCase::labOpen)
        .function("labCaptions", &WebCase::labCaptions)
        .function("labReread", &WebCase::labReread)
        .function("labShow", &WebCase::labShow)
        .function("labFit", &WebCase::labFit)
        .function("labFitStart", &WebCase::labFitStart)
        .function("labFitStep", &WebCase::labFitStep)
        .function("labTransfer", &WebCase::labTransfer)
        .function("labLines", &WebCase::labLines)
        .function("labMarkers", &WebCase::labMarkers)
        .function("labOffers", &WebCase::labOffers)
        .function("labSetFree", &WebCase::labSetFree)
        .function("labResiduals", &WebCase::labResiduals);
    // These take no WebCase, so the page can call them before any case is open.
    emscripten::function("labSizeRefusal", &labSizeRefusal);
    emscripten::function("labIsArchive", &labIsArchive);
    emscripten::function("plotCheck", &plotCheck);
    // Some page names differ from the C++ ones: this and the next one are bound to the wrappers
    // above, which turn the engine's types into ones that cross.
    emscripten::function("linkPlayRefusal", &playRefusal);
    emscripten::function("linkIgnoredText", &ignoredText);
    emscripten::function("playName", &playName);
    emscripten::function("memoryBytes", &memoryBytes);
    emscripten::function("caseMenusJson", &caseMenusJson);
    emscripten::function("journalHeads", &journalHeads);
    // Bound to the wrapper that takes JavaScript widgets, not to the engine's function of the same
    // name, which takes FormWidget records.
    emscripten::function("editCaptions", &editCaptionsOf);
    emscripten::function("taskOpen", &taskOpen);
    emscripten::function("taskCheck", &taskCheck);
    emscripten::function("classVariant", &classVariant);
}
