/*
 * Takes a measurement file from disk to the case window. openFile() reads it into the workspace's
 * lab session and opens the preview dialog; when the student confirms, showAsked() hands the
 * choice to the workspace and brings up the data window. The session holds the state, and
 * refresh() copies it to the graph views and that window. Refusals come back as optional texts and
 * are shown through the form's messages.
 */
#include "labdataactions.h"

#include "caseform.h"
#include "imggraphview.h"
#include "labmessages.h"
#include "labviews.h"
#include "ziparchivereader.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

LabDataActions::LabDataActions(CaseForm &form) : QObject(&form), m_form(form) {}

void LabDataActions::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(
        &m_form, QStringLiteral("Данные опыта"), QString(),
        QStringLiteral("Таблицы измерений (*.csv *.txt *.tsv *.dat *.zip);;Все файлы (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    // A cancelled dialog returns an empty path.
    if (!path.isEmpty())
        openFile(path);
}

void LabDataActions::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_form.messages().error(LabMessages::cannotRead(path.toStdString()));
        return;
    }
    // Checked before readAll(), so that a file over the limit is never loaded into memory.
    if (const auto refusal = LabSession::sizeRefusal(std::uint64_t(file.size()))) {
        m_form.messages().error(*refusal);
        return;
    }
    LabSession &lab = m_form.workspace().lab();
    const QByteArray bytes = file.readAll();
    // The view points into 'bytes', which is declared first and therefore outlives the archive.
    ZipArchiveReader archive(std::string_view(bytes.constData(), size_t(bytes.size())));
    // A refusal returns before the dialog is replaced, so a preview already on screen stays there.
    if (const auto refusal = lab.open(QFileInfo(path).fileName().toStdString(), bytes.toStdString(), {}, &archive)) {
        m_form.messages().error(*refusal);
        return;
    }
    // One preview at a time: the earlier one is closed, and deletes itself, before m_dialog points
    // to the new one. The handlers below act on m_dialog, not on the sender.
    if (m_dialog)
        m_dialog->close();
    m_dialog = new LabDataDialog(lab, previewCaptions(m_form.workspace().caseNumber()), &m_form);
    connect(m_dialog, &LabDataDialog::showAsked, this, &LabDataActions::showAsked);
    connect(m_dialog, &LabDataDialog::layoutChanged, this, &LabDataActions::layoutChanged);
    m_dialog->show();
}

void LabDataActions::layoutChanged()
{
    if (const auto refusal = m_dialog->readAgain())
        m_form.messages().error(*refusal);
}

void LabDataActions::showAsked()
{
    // choice() gives nothing only when the shift is not a number, so the message can quote the
    // text of that field.
    const std::optional<SeriesChoice> choice = m_dialog->choice();
    if (!choice) {
        m_form.messages().error(LabMessages::badShift(m_dialog->shift()->text().toStdString()));
        return;
    }
    if (const auto refusal = m_form.workspace().showData(*choice)) {
        m_form.messages().error(*refusal);
        return;
    }
    // Accepted only after the workspace has taken the data. On either refusal above, the dialog
    // stays open with its settings for the student to correct.
    m_dialog->accept();
    showWindow();
}

void LabDataActions::showWindow()
{
    // Created on first use and then reused: closing it only hides it, so it comes back where the
    // student left it. Only a new window is placed, 8 pixels to the right of the case window.
    if (!m_window) {
        const int number = m_form.workspace().caseNumber();
        m_window = new LabDataWindow(QStringLiteral("Данные опыта — ") + m_form.windowTitle(), previewCaptions(number),
                                     fitOffers(number), &m_form);
        connect(m_window, &LabDataWindow::freeChanged, this,
                [this](int index, bool free) { m_form.workspace().lab().setFree(index, free); });
        connect(m_window, &LabDataWindow::fitAsked, this, &LabDataActions::fit);
        connect(m_window, &LabDataWindow::transferAsked, this, &LabDataActions::transfer);
        m_window->move(m_form.frameGeometry().topRight() + QPoint(8, 0));
    }
    // Filled before it is shown, so the window does not first appear empty.
    refresh();
    m_window->show();
    m_window->raise();
}

void LabDataActions::fit()
{
    if (const auto refusal = m_form.workspace().fitData())
        m_form.messages().error(*refusal);
}

void LabDataActions::transfer()
{
    // A tag for which the form has no edit is skipped.
    for (const auto &[tag, text] : m_form.workspace().transferFit())
        if (QLineEdit *edit = m_form.editOfTag(tag))
            edit->setText(QString::fromStdString(text));
}

void LabDataActions::refresh()
{
    const LabSession &lab = m_form.workspace().lab();
    const std::vector<ImgGraphView *> &views = m_form.graphViews();
    for (size_t i = 0; i < views.size(); ++i) {
        const TImgGraph *graph = views[i]->graph();
        // A view without a graph gets an empty scene, which replaces the markers set earlier.
        views[i]->setDataScene(graph ? lab.markers(m_form.engine().number(), i, graph->world(), graph->Width(), graph->Height()) : Scene{});
        if (!graph || !lab.hasData()) {
            // An empty function takes away the earlier reader, so the view stops asking for points
            // when there is no graph or no data.
            views[i]->setPointReader({});
            continue;
        }
        // Captures the view's index and looks up the session at each call, so a reading comes from
        // the data as it is then, not as it was at this refresh.
        views[i]->setPointReader([this, i](PixelPoint pointer, std::optional<PixelPoint> curve) {
            return m_form.workspace().lab().readPoint(m_form.engine(), i, pointer, curve);
        });
    }
    if (m_window) {
        QStringList lines;
        for (const std::string &line : lab.journalLines())
            lines << QString::fromStdString(line);
        m_window->setLines(lines);
        // setFree() blocks the box's signal, so copying the state out does not send freeChanged
        // back into the session.
        for (const FitOffer &offer : fitOffers(m_form.engine().number()))
            m_window->setFree(offer.index, lab.isFree(offer.index));
        m_window->setResiduals(residualView(lab));
    }
}
