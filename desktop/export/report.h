#pragma once
// The lab report of a case window: one A4 page with the window's caption, the
// date, its picture, and each run's colour and parameters with the table of
// measured against theoretical values.

#include <QString>

class CaseForm;

// False when the file cannot be written.
bool writeReport(const QString &path, CaseForm &window);
