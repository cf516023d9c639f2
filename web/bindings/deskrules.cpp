// The words and rules of the desk that need no case window: the view's menu,
// the tool windows' titles, the names offered for files, what Escape and
// Ctrl+F6 do among the windows, and where a tool window opens.
#include "toolplacement.h"
#include "viewmenu.h"
#include "windowkeys.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

// [{text, name}]: a separator has no text.
val viewMenuEntries()
{
    val out = val::array();
    for (const ViewMenuEntry &e : viewMenu()) {
        val entry = val::object();
        entry.set("text", e.text);
        entry.set("name", e.name);
        out.call<void>("push", entry);
    }
    return out;
}

// [{label, suffix, scale}], the picture formats of "Сохранить рисунок…".
val pictureFormatList()
{
    val out = val::array();
    for (const PictureFormat &f : pictureFormats()) {
        val format = val::object();
        format.set("label", f.label);
        format.set("suffix", f.suffix);
        format.set("scale", f.scale);
        out.call<void>("push", format);
    }
    return out;
}

// The file name of the view'th view's picture in the format'th format.
std::string pictureName(int caseNumber, int view, int format)
{
    const auto &formats = pictureFormats();
    if (view < 0 || format < 0 || std::size_t(format) >= formats.size())
        return caseFileStem(caseNumber);
    return pictureFileName(caseNumber, std::size_t(view), formats[std::size_t(format)]);
}

// "journal", "motion" or "explore" and the case window's caption.
std::string toolTitle(const std::string &tool, const std::string &caption)
{
    return toolWindowTitle(tool == "motion"    ? ToolWindow::Motion
                           : tool == "explore" ? ToolWindow::Explore
                                               : ToolWindow::Journal,
                           caption);
}

std::string noRunsText()
{
    return NoRunsText;
}

// "menu", "window" or "": what Escape closes.
std::string escapeTarget(bool menuOpen, bool focusInToolWindow)
{
    switch (escapeAct(menuOpen, focusInToolWindow)) {
    case EscapeAct::CloseMenu: return "menu";
    case EscapeAct::CloseToolWindow: return "window";
    case EscapeAct::Nothing: break;
    }
    return "";
}

// The index of the window Ctrl+F6 brings forward; 'current' -1: none has the focus.
int nextWindowIndex(int count, int current, int step)
{
    if (count <= 0)
        return -1;
    return int(nextWindow(std::size_t(count),
                          current < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(current)), step));
}

ScreenRect rectOf(const val &r)
{
    return {r["x"].as<int>(), r["y"].as<int>(), r["width"].as<int>(), r["height"].as<int>()};
}

// {x, y} of a tool window of width × height opened beside 'anchor' (the case
// window, or its tool window already open), clear of the case window, on 'screen'.
val placeToolWindow(val anchor, val caseWindow, int width, int height, val screen)
{
    const ScreenRect at = placeTool(rectOf(anchor), rectOf(caseWindow), width, height, rectOf(screen));
    val out = val::object();
    out.set("x", at.x);
    out.set("y", at.y);
    return out;
}

} // namespace

EMSCRIPTEN_BINDINGS(talvin_desk)
{
    emscripten::function("viewMenuEntries", &viewMenuEntries);
    emscripten::function("pictureFormats", &pictureFormatList);
    emscripten::function("pictureFileName", &pictureName);
    emscripten::function("caseFileStem", &caseFileStem);
    emscripten::function("toolWindowTitle", &toolTitle);
    emscripten::function("noRunsText", &noRunsText);
    emscripten::function("escapeTarget", &escapeTarget);
    emscripten::function("nextWindowIndex", &nextWindowIndex);
    emscripten::function("placeToolWindow", &placeToolWindow);
}
