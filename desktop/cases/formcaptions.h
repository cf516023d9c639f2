#pragma once
// The captions of a case window's edits: the form's labels and headings read
// into the engine's records, and its answer as the widgets themselves.

#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

struct FormCaption {
    QLineEdit *edit = nullptr;
    QLabel *label = nullptr;   // null when no label names the edit
    QLabel *heading = nullptr; // null where the form has no headings
};

// In the form's reading order.
std::vector<FormCaption> formCaptions(QWidget &form);
