#pragma once
// The lab report of a case window: one A4 page with the window's caption, the
// date, its picture, and each run's colour and parameters with the table of
// measured against theoretical values.

#include <QByteArray>

class CaseForm;

// The PDF file's bytes, made in memory so that only a whole report is ever
// written; empty when Qt's PDF writer fails.
QByteArray reportPdf(CaseForm &window);
