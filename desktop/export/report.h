#pragma once
// The lab report of a case window: one A4 page laid out from the engine's
// report content (caption, date, each view under its caption, the colour key,
// and each run's parameters with the table of measured against theoretical
// values and the notes on why they differ).

#include "reportcontent.h"

#include <QByteArray>
#include <QImage>

#include <vector>

// The PDF file's bytes, made in memory so that only a whole report is ever
// written; empty when Qt's PDF writer fails. 'pictures' holds each graph
// view's picture, by the view's number the figures give.
QByteArray reportPdf(const ReportContent &report, const std::vector<QImage> &pictures);
