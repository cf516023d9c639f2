#include "graphmenu.h"

#include "caseform.h"
#include "explorewindow.h"
#include "imggraphview.h"
#include "journalwindow.h"
#include "messages.h"
#include "pictures.h"
#include "plotdata.h"
#include "plotsvg.h"
#include "report.h"
#include "savedialog.h"
#include "savefile.h"
#include "toolplacement.h"
#include "viewmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace {

const QString PictureOfView = QStringLiteral("Рисунок графика");
const QString PictureOfWindow = QStringLiteral("Рисунок окна");

const QString LastFolder = QStringLiteral("lastFolder");

QSettings settings()
{
    return QSettings(QStringLiteral("Talvin"), QStringLiteral("talvin"));
}

QString askWithDialog(QWidget *parent, const QString &title, const QStringList &filters,
                      const QString &name, QString *selected)
{
    SaveDialog dialog(parent, title, settings().value(LastFolder, QDir::homePath()).toString(), filters, name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    *selected = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

// Shown in front, with the keyboard's focus.
void bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

GraphMenu::GraphMenu(CaseForm &window) : QObject(&window), m_window(window)
{
    askSavePath = [this](const QString &title, const QStringList &filters, const QString &name,
                         QString *selected) {
        return askWithDialog(&m_window, title, filters, name, selected);
    };
}

QStringList GraphMenu::pictureFilters()
{
    // Every format for a view; the window's picture is a PNG only.
    QStringList filters;
    for (const QString &what : {PictureOfView, PictureOfWindow})
        for (const PictureFormat &format : pictureFormats())
            if (what == PictureOfView || format.suffix == "png")
                filters << QStringLiteral("%1, %2 (*.%3)")
                               .arg(what, QString::fromStdString(format.label), QString::fromStdString(format.suffix));
    return filters;
}

QMenu *GraphMenu::menuFor(ImgGraphView *view, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ViewMenuEntry &entry : viewMenu()) {
        if (entry.text.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromStdString(entry.text));
        action->setObjectName(QString::fromStdString(entry.name));
        connect(action, &QAction::triggered, this, [this, view, act = entry.act] { run(act, view); });
    }
    return menu;
}

void GraphMenu::run(ViewAct act, ImgGraphView *view)
{
    switch (act) {
    case ViewAct::Journal: return showJournal();
    case ViewAct::Motion: return showMotion();
    case ViewAct::Explore: return showExplore();
    case ViewAct::CopyPicture: return copyPicture(view);
    case ViewAct::SavePicture: return savePicture(view);
    case ViewAct::SaveData: return saveData();
    case ViewAct::Report: return saveReport();
    }
}

void GraphMenu::showJournal()
{
    if (!m_journal) {
        m_journal = new JournalWindow(m_window.engine(), &m_window);
        // Beside the case window, so neither hides the other.
        placeBeside(m_journal, &m_window);
    }
    m_journal->refresh();
    bringForward(m_journal);
}

void GraphMenu::showMotion()
{
    if (!m_motion) {
        m_motion = new MotionWindow(m_window);
        // Beside the sliders when they are open, so that the setup stays in sight.
        placeBeside(m_motion, m_explore && m_explore->isVisible() ? static_cast<QWidget *>(m_explore)
                                                                   : static_cast<QWidget *>(&m_window));
    }
    m_window.workspace().openMotion();
    bringForward(m_motion);
}

void GraphMenu::showExplore()
{
    if (!m_explore) {
        m_explore = new ExploreWindow(m_window);
        placeBeside(m_explore, m_motion && m_motion->isVisible() ? static_cast<QWidget *>(m_motion)
                                                                  : static_cast<QWidget *>(&m_window));
    }
    bringForward(m_explore);
}

void GraphMenu::placeBeside(QWidget *tool, const QWidget *anchor)
{
    // A tool not yet shown has no frame of its own: it gets the case window's.
    const QSize frame = m_window.frameGeometry().size() - m_window.geometry().size();
    const QSize size = (tool->testAttribute(Qt::WA_Resized) ? tool->size() : tool->sizeHint()) + frame;
    const QRect a = anchor->frameGeometry();
    const QRect screen = m_window.screen()->availableGeometry();
    const ScreenRect at = placeTool({a.x(), a.y(), a.width(), a.height()}, size.width(), size.height(),
                                    {screen.x(), screen.y(), screen.width(), screen.height()});
    tool->move(at.x, at.y);
}

void GraphMenu::refresh()
{
    const CaseWorkspace::Revision now = m_window.workspace().revision();
    const CaseWorkspace::Revision was = std::exchange(m_shown, now);
    if (m_journal && m_journal->isVisible() && now.journal != was.journal)
        m_journal->refresh();
    if (m_explore && now.preview != was.preview)
        m_explore->showPreview();
    if (m_motion && (now.motion != was.motion || now.journal != was.journal))
        m_motion->refresh();
}

void GraphMenu::closeAll()
{
    delete m_motion;
    delete m_explore;
    delete m_journal;
}

void GraphMenu::copyPicture(ImgGraphView *view)
{
    QApplication::clipboard()->setImage(viewPicture(*view, 1));
}

QString GraphMenu::ask(const QString &title, const QStringList &filters, const QString &name, QString *filter)
{
    *filter = filters.value(0);
    const QString path = askSavePath(title, filters, name, filter);
    return path.isEmpty() ? path : SaveDialog::withSuffix(path, SaveDialog::suffixOf(*filter));
}

void GraphMenu::savePicture(ImgGraphView *view)
{
    QString filter;
    const QString path = ask(QStringLiteral("Сохранить рисунок"), pictureFilters(), pictureStem(view) + ".png", &filter);
    if (!path.isEmpty())
        writePicture(view, path, filter);
}

void GraphMenu::saveData()
{
    QString filter;
    const QString path = ask(QStringLiteral("Сохранить данные"), {QStringLiteral("Данные CSV (*.csv)")}, caseStem() + ".csv", &filter);
    if (!path.isEmpty())
        writeData(path);
}

void GraphMenu::saveReport()
{
    QString filter;
    const QString path = ask(QStringLiteral("Сохранить отчёт"), {QStringLiteral("Отчёт PDF (*.pdf)")}, caseStem() + ".pdf", &filter);
    if (!path.isEmpty())
        writeReportFile(path);
}

bool GraphMenu::writePicture(ImgGraphView *view, const QString &path, const QString &filter)
{
    if (SaveDialog::suffixOf(filter) == QStringLiteral("svg"))
        return saved(saveWhole(path, QByteArray::fromStdString(viewSvg(*view->graph()))), path);
    int scale = 1;
    for (const PictureFormat &format : pictureFormats())
        if (filter.contains(QString::fromStdString(format.label)))
            scale = format.scale;
    const QImage picture = filter.startsWith(PictureOfWindow) ? windowPicture(m_window, scale)
                                                              : viewPicture(*view, scale);
    return saved(savePng(path, picture), path);
}

bool GraphMenu::writeData(const QString &path)
{
    const PlotData data = plotDataOf(m_window.engine(), m_window.windowTitle().toStdString());
    const std::optional<std::string> csv = plotCsv(data, DataFileLimit);
    if (!csv) {
        WindowMessages(&m_window).error(oversizedDataText(DataFileLimit));
        return false;
    }
    return saved(saveWhole(path, QByteArray::fromStdString(*csv)), path);
}

bool GraphMenu::writeReportFile(const QString &path)
{
    const QByteArray pdf = reportPdf(m_window);
    return saved(!pdf.isEmpty() && saveWhole(path, pdf), path);
}

QString GraphMenu::caseStem() const
{
    return QString::fromStdString(caseFileStem(m_window.engine().number()));
}

QString GraphMenu::pictureStem(const ImgGraphView *view) const
{
    const std::vector<ImgGraphView *> &views = m_window.graphViews();
    const auto at = std::find(views.begin(), views.end(), view);
    if (at == views.end())
        return caseStem();
    return QString::fromStdString(viewFileStem(m_window.engine().number(), size_t(at - views.begin())));
}

bool GraphMenu::saved(bool ok, const QString &path)
{
    if (!ok)
        WindowMessages(&m_window).error(Messages::cannotWrite(QDir::toNativeSeparators(path).toStdString()));
    else
        // The next dialog opens where a file was last really written.
        settings().setValue(LastFolder, QFileInfo(path).absolutePath());
    return ok;
}
