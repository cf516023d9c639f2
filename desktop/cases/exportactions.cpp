/*
 * Turns a graph view, the plotted data or the report into a file, or a view into a clipboard
 * image. The saves share one path: ask() settles the file name, a write method makes the bytes,
 * and saved() reports a failure or remembers the folder. An empty path from the dialog ends the
 * action before anything is made. For pictures, the text of the chosen filter carries the subject,
 * format and scale from pictureFilters to writePicture, so the two must agree on its wording.
 */
#include "exportactions.h"

#include "casereport.h"
#include "caseform.h"
#include "imggraphview.h"
#include "messages.h"
#include "pictures.h"
#include "plotdata.h"
#include "plotsvg.h"
#include "savedialog.h"
#include "savefile.h"
#include "viewmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

// These texts open the filter lines, and writePicture tells a window picture from a view picture
// by that beginning, so neither may be the start of the other.
const QString PictureOfView = QStringLiteral("Рисунок графика");
const QString PictureOfWindow = QStringLiteral("Рисунок окна");

const QString LastFolder = QStringLiteral("lastFolder");

QSettings settings()
{
    // QSettings cannot be copied; it can be returned by value only because the temporary is built
    // directly in the caller's place.
    return QSettings(QStringLiteral("Talvin"), QStringLiteral("talvin"));
}

QString askWithDialog(QWidget *parent, const QString &title, const QStringList &filters,
                      const QString &name, QString *selected)
{
    // Starts in the home folder until a first successful save has stored another.
    SaveDialog dialog(parent, title, settings().value(LastFolder, QDir::homePath()).toString(), filters, name);
    // On cancel the caller's filter is left untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    *selected = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

} // namespace

ExportActions::ExportActions(CaseForm &window) : QObject(&window), m_window(window)
{
    askSavePath = [this](const QString &title, const QStringList &filters, const QString &name,
                         QString *selected) {
        return askWithDialog(&m_window, title, filters, name, selected);
    };
}

QStringList ExportActions::pictureFilters()
{
    // Every format for a view; the window's picture is a PNG only.
    QStringList filters;
    // The view's formats come first, so the first of them is the filter ask() starts from.
    for (const QString &what : {PictureOfView, PictureOfWindow})
        for (const PictureFormat &format : pictureFormats())
            if (what == PictureOfView || format.suffix == "png")
                filters << QStringLiteral("%1, %2 (*.%3)")
                               .arg(what, QString::fromStdString(format.label), QString::fromStdString(format.suffix));
    return filters;
}

void ExportActions::copyPicture(ImgGraphView *view)
{
    QApplication::clipboard()->setImage(viewPicture(*view, 1));
}

// The filter is preset so that a callback which does not set it still leaves a usable suffix;
// value(0) gives an empty string for an empty list. The suffix follows the filter chosen, not the
// suggested name.
QString ExportActions::ask(const QString &title, const QStringList &filters, const QString &name, QString *filter)
{
    *filter = filters.value(0);
    const QString path = askSavePath(title, filters, name, filter);
    return path.isEmpty() ? path : SaveDialog::withSuffix(path, SaveDialog::suffixOf(*filter));
}

void ExportActions::savePicture(ImgGraphView *view)
{
    QString filter;
    const QString path = ask(QStringLiteral("Сохранить рисунок"), pictureFilters(), pictureStem(view) + ".png", &filter);
    if (!path.isEmpty())
        writePicture(view, path, filter);
}

void ExportActions::saveData()
{
    QString filter;
    const QString path = ask(QStringLiteral("Сохранить данные"), {QStringLiteral("Данные CSV (*.csv)")}, caseStem() + ".csv", &filter);
    if (!path.isEmpty())
        writeData(path);
}

void ExportActions::saveReport()
{
    QString filter;
    const QString path = ask(QStringLiteral("Сохранить отчёт"), {QStringLiteral("Отчёт PDF (*.pdf)")}, caseStem() + ".pdf", &filter);
    if (!path.isEmpty())
        writeReportFile(path);
}

bool ExportActions::writePicture(ImgGraphView *view, const QString &path, const QString &filter)
{
    // SVG is drawn from the graph itself and needs no scale; the filters offer it for views only,
    // so the window case does not arise.
    if (SaveDialog::suffixOf(filter) == QStringLiteral("svg"))
        return saved(saveWhole(path, QByteArray::fromStdString(viewSvg(*view->graph()))), path);
    int scale = 1;
    // The loop does not stop at a match, so the last matching format wins: if one label were "A"
    // and a later one "A B", a filter with "A B" would match both and take the second scale. With
    // no match the scale stays 1.
    for (const PictureFormat &format : pictureFormats())
        if (filter.contains(QString::fromStdString(format.label)))
            scale = format.scale;
    const QImage picture = filter.startsWith(PictureOfWindow) ? windowPicture(m_window, scale)
                                                              : viewPicture(*view, scale);
    return saved(savePng(path, picture), path);
}

bool ExportActions::writeData(const QString &path)
{
    const PlotData data = plotDataOf(m_window.engine(), m_window.windowTitle().toStdString());
    const std::optional<std::string> csv = plotCsv(data, DataFileLimit);
    // No text comes back when the data would exceed the limit. Nothing is written then, and the
    // remembered folder does not change.
    if (!csv) {
        WindowMessages(&m_window).error(oversizedDataText(DataFileLimit));
        return false;
    }
    return saved(saveWhole(path, QByteArray::fromStdString(*csv)), path);
}

bool ExportActions::writeReportFile(const QString &path)
{
    const QByteArray pdf = caseReportPdf(m_window);
    // An empty report stops before the file is touched and gets the same message as a failed
    // write.
    return saved(!pdf.isEmpty() && saveWhole(path, pdf), path);
}

QString ExportActions::caseStem() const
{
    return QString::fromStdString(caseFileStem(m_window.engine().number()));
}

QString ExportActions::pictureStem(const ImgGraphView *view) const
{
    const std::vector<ImgGraphView *> &views = m_window.graphViews();
    const auto at = std::find(views.begin(), views.end(), view);
    // A view that is not among the window's own is named after the case alone.
    if (at == views.end())
        return caseStem();
    return QString::fromStdString(viewFileStem(m_window.engine().number(), size_t(at - views.begin())));
}

// Passes ok through, so the write methods can return it directly. For /home/a/x.png the folder
// stored is /home/a.
bool ExportActions::saved(bool ok, const QString &path)
{
    if (!ok)
        WindowMessages(&m_window).error(Messages::cannotWrite(QDir::toNativeSeparators(path).toStdString()));
    else
        // The next dialog opens where a file was last really written.
        settings().setValue(LastFolder, QFileInfo(path).absolutePath());
    return ok;
}
