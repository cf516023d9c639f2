/*
 * Supplies the fixed entries, titles and file names that go with a graph view. The two lists are
 * built on first use and returned by reference, so callers share one copy for the rest of the
 * program. File names are built in layers: the case stem, then the view number, then the scale and
 * suffix.
 */
#include "viewmenu.h"

const std::vector<ViewMenuEntry> &viewMenu()
{
    static const std::vector<ViewMenuEntry> entries{
        {"Журнал построений…", "journal", ViewAct::Journal},
        {"Движение…", "motion", ViewAct::Motion},
        {"Исследовать…", "explore", ViewAct::Explore},
        {"Данные опыта…", "labData", ViewAct::LabData},
        {"", "", ViewAct::Journal},
        {"Копировать рисунок", "copyPicture", ViewAct::CopyPicture},
        {"Сохранить рисунок…", "savePicture", ViewAct::SavePicture},
        {"Сохранить данные…", "saveData", ViewAct::SaveData},
        {"Отчёт…", "report", ViewAct::Report},
    };
    return entries;
}

std::string toolWindowTitle(ToolWindow tool, const std::string &caseCaption)
{
    // Any tool other than Journal and Motion gets the last word, so a new ToolWindow value needs
    // its own branch.
    const char *word = tool == ToolWindow::Journal  ? "Журнал построений"
                       : tool == ToolWindow::Motion ? "Движение"
                                                    : "Исследовать";
    return std::string(word) + " — " + caseCaption;
}

const std::vector<PictureFormat> &pictureFormats()
{
    static const std::vector<PictureFormat> formats{
        {"PNG 1×", "png", 1},
        {"PNG 2×", "png", 2},
        {"PNG 4×", "png", 4},
        {"SVG", "svg", 0},
    };
    return formats;
}

std::string caseFileStem(int caseNumber)
{
    return "talvin-case" + std::to_string(caseNumber);
}

std::string viewFileStem(int caseNumber, std::size_t view)
{
    return caseFileStem(caseNumber) + "-graph" + std::to_string(view + 1);
}

std::string pictureFileName(int caseNumber, std::size_t view, const PictureFormat &format)
{
    // The three PNG formats share one suffix, so the scale keeps their names apart. Case 4, view 1
    // at scale 4 gives "talvin-case4-graph2-4x.png"; a scale of 0 adds nothing.
    const std::string scale = format.scale > 0 ? "-" + std::to_string(format.scale) + "x" : "";
    return viewFileStem(caseNumber, view) + scale + "." + format.suffix;
}
