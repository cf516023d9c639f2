/*
 * Gathers the engine's report content under the window's title and today's date, renders one
 * enlarged image per graph view in window order, and hands both to the PDF writer, which returns
 * bytes in memory.
 */
#include "casereport.h"

#include "caseform.h"
#include "imggraphview.h"
#include "pictures.h"
#include "report.h"
#include "reportcontent.h"
#include "scenepainter.h"

#include <QDate>
#include <QLocale>
#include <QPainter>

QByteArray caseReportPdf(CaseForm &window)
{
    const QString date = QLocale(QLocale::Russian).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
    const ReportContent report =
        reportOf(window.workspace(), window.windowTitle().toStdString(), date.toStdString());
    // Four times the screen's pixels: crisp on paper; a measurement's points
    // over them as on the screen.
    std::vector<QImage> pictures;
    for (const ImgGraphView *view : window.graphViews()) {
        QImage picture = viewPicture(*view, 4);
        if (!view->dataScene().items.empty()) {
            // The painter lives only in this block: it must be finished with the image before the
            // image is moved away.
            QPainter painter(&picture);
            paintScene(painter, view->dataScene(), QRectF(picture.rect()));
        }
        pictures.push_back(std::move(picture));
    }
    return reportPdf(report, pictures);
}
