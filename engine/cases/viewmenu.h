#pragma once
// The menu of a graph view, for every face, and the words of what it opens:
// the tool windows' titles, the picture formats, the names offered for the
// files, the line of an empty journal.

#include <cstddef>
#include <string>
#include <vector>

enum class ViewAct { Journal, Motion, Explore, CopyPicture, SavePicture, SaveData, Report, LabData };

struct ViewMenuEntry {
    std::string text; // empty: a separator
    std::string name; // the entry's name, for the faces' tests and bindings
    ViewAct act = ViewAct::Journal; // a separator's means nothing
};

// The entries in order: the tool windows and a student's measurement, a
// separator, what to take away.
const std::vector<ViewMenuEntry> &viewMenu();

enum class ToolWindow { Journal, Motion, Explore };

// "Движение — Вынужденные колебания …": the tool's word and its case window's caption.
std::string toolWindowTitle(ToolWindow tool, const std::string &caseCaption);

// A view's picture as a file: PNG with every pixel repeated 'scale' times
// each way, or SVG (scale 0).
struct PictureFormat {
    std::string label;  // "PNG 2×", "SVG"
    std::string suffix; // "png", "svg"
    int scale = 1;
};
const std::vector<PictureFormat> &pictureFormats();

// "talvin-case4": the data, the report, the picture of the whole window.
std::string caseFileStem(int caseNumber);
// "talvin-case4-graph2": a view's picture, so that the two views of a window
// never save under one name ('view' counts from 0, the name from 1).
std::string viewFileStem(int caseNumber, std::size_t view);
// A download of a view's picture, its scale in the name where it has one:
// "talvin-case4-graph2-2x.png", "talvin-case4-graph2.svg".
std::string pictureFileName(int caseNumber, std::size_t view, const PictureFormat &format);

// The one line of a journal without runs, in its table and in the motion
// window's chooser.
inline constexpr const char *NoRunsText = "Построений нет";
