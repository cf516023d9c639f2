#pragma once
// The lab report of a case window as a PDF: the engine's content, dated today
// in Russian, with the views' pictures.

#include <QByteArray>

class CaseForm;

// Empty when Qt's PDF writer fails.
QByteArray caseReportPdf(CaseForm &window);
