#include "casereport.h"

#include "caseform.h"
#include "imggraphview.h"
#include "pictures.h"
#include "report.h"
#include "reportcontent.h"

#include <QDate>
#include <QLocale>

QByteArray caseReportPdf(CaseForm &window)
{
    const QString date = QLocale(QLocale::Russian).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
    const ReportContent report =
        reportOf(window.engine(), window.windowTitle().toStdString(), date.toStdString());
    // Four times the screen's pixels: crisp on paper.
    std::vector<QImage> pictures;
    for (const ImgGraphView *view : window.graphViews())
        pictures.push_back(viewPicture(*view, 4));
    return reportPdf(report, pictures);
}
