#pragma once
// The lab report of a case window: one A4 page laid out from the engine's
// report content (caption, date, each view under its caption, the colour key,
// and each run's parameters with the table of measured against theoretical
// values and the notes on why they differ).

#include <QByteArray>

class CaseForm;

// The PDF file's bytes, made in memory so that only a whole report is ever
// written; empty when Qt's PDF writer fails.
QByteArray reportPdf(CaseForm &window);
