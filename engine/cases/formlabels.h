#pragma once
// Which label of a case window's form names which edit, as a student reads
// the form: the nearest label ending left of the edit on the same line, under
// the heading of its column where the form has headings (case 5's load and
// damper have fields of the same names). Every face reads its form into these
// records and labels its edits, and the explore panel's sliders, from the
// answer.

#include <string>
#include <vector>

struct FormWidget {
    enum class Kind { Label, Heading, Edit };
    std::string name;
    Kind kind = Kind::Label;
    int x = 0, y = 0, width = 0, height = 0;
};

struct EditCaption {
    std::string edit;
    std::string label;   // empty when no label stands left of the edit
    std::string heading; // empty where the form has no headings
};

// The edits' captions in reading order: column by column (a heading's
// column, in the order of the headings from the left), top to bottom.
std::vector<EditCaption> editCaptions(const std::vector<FormWidget> &widgets);
