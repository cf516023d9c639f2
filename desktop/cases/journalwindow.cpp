/*
 * Shows the engine's journal as a tree: a heading row per run, with its quantities, notes and
 * tuning line as children. Nothing is updated in place. Each refresh clears the tree and reads the
 * runs again, and a resize does the same because the headings are broken to the current width.
 */
#include "journalwindow.h"

#include "casewindow.h"
#include "qttextpainter.h"
#include "viewmenu.h"

#include <QHeaderView>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QIcon swatch(TColor c)
{
    QPixmap p(12, 12);
    p.fill(QColor(toRgb(c)));
    return QIcon(p);
}

// The heading in lines no wider than 'width', broken between parameters, so
// that every parameter shows however many the case has.
QString wrapped(const QString &heading, const QFontMetrics &metrics, int width)
{
    // Fills lines greedily: 'line' holds the line being built and is what gets measured, 'text'
    // the whole result. With "Run 1, a=2, b=3" and room for "Run 1, a=2" only, the result is "Run
    // 1, a=2,", a line break, then "b=3".
    const QStringList pieces = heading.split(QStringLiteral(", "));
    QString text = pieces.value(0);
    QString line = text;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString longer = line + QStringLiteral(", ") + pieces[i];
        if (metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            text += QStringLiteral(", ") + pieces[i];
        } else {
            // A piece is not broken inside, so one wider than 'width' still stands whole on its
            // own line. A zero or negative width puts every piece on a line of its own.
            line = pieces[i];
            text += QStringLiteral(",\n") + pieces[i];
        }
    }
    return text;
}

} // namespace

JournalWindow::JournalWindow(CaseWindow &engine, QWidget *caseWindow)
    : QWidget(caseWindow, Qt::Tool), m_engine(engine), m_table(new QTreeWidget(this))
{
    setWindowTitle(QString::fromStdString(toolWindowTitle(ToolWindow::Journal, caseWindow->windowTitle().toStdString())));
    // Closing only hides the window, so it can be shown again with its table intact.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_table);
    m_table->setColumnCount(4);
    m_table->setHeaderLabels({JournalText::Heads[0], JournalText::Heads[1], JournalText::Heads[2],
                              JournalText::Heads[3]});
    m_table->setRootIsDecorated(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->header()->setStretchLastSection(false);
    // The first column takes the width the three value columns leave, which is why refresh() fits
    // only columns 1 to 3 to their contents.
    m_table->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    resize(660, 300);
    refresh();
}

void JournalWindow::refresh()
{
    // Clearing deletes the items, so an item pointer taken through table() does not survive a
    // refresh.
    m_table->clear();
    const std::vector<RunRecord> &runs = m_engine.journal().runs();
    // m_extra is empty until setExtraLines is called, and calling an empty std::function would
    // throw.
    for (const std::string &line : m_extra ? m_extra() : std::vector<std::string>{}) {
        auto *item = new QTreeWidgetItem(m_table, {QString::fromStdString(line)});
        item->setFirstColumnSpanned(true);
        item->setToolTip(0, QString::fromStdString(line));
    }
    if (runs.empty()) {
        auto *empty = new QTreeWidgetItem(m_table, {QString::fromUtf8(NoRunsText)});
        empty->setFirstColumnSpanned(true);
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunRecord &run = runs[i];
        // Runs are numbered from 1, so the run at index 0 is headed as number 1.
        const QString heading = QString::fromStdString(JournalText::heading(i + 1, run));
        auto *head = new QTreeWidgetItem(m_table);
        head->setIcon(0, swatch(run.colour));
        head->setToolTip(0, heading);
        head->setFirstColumnSpanned(true);
        QFont bold = head->font(0);
        bold.setBold(true);
        head->setFont(0, bold);
        // Measured in the bold font the row is drawn with, as bold text is usually wider than the
        // default. The tooltip keeps the heading unbroken.
        head->setText(0, wrapped(heading, QFontMetrics(bold), headingWidth()));
        for (const Quantity &q : run.quantities) {
            auto *row = new QTreeWidgetItem(head, {QString::fromStdString(q.name), QString::fromStdString(JournalText::measured(q)),
                                                   QString::fromStdString(JournalText::theory(q)), QString::fromStdString(JournalText::difference(q))});
            // A note appears twice: as the tooltip of the difference column and as a spanned row
            // under its quantity, where it can be read without hovering.
            if (!JournalText::note(q).empty()) {
                const QString note = QString::fromStdString(JournalText::note(q));
                row->setToolTip(3, note);
                auto *why = new QTreeWidgetItem(head, {QStringLiteral("  ") + note});
                why->setFirstColumnSpanned(true);
                why->setToolTip(0, note);
            }
        }
        if (run.tuned)
            new QTreeWidgetItem(head, {QString::fromStdString(JournalText::tuning(run))});
        head->setExpanded(true);
    }
    for (int c = 1; c < 4; ++c)
        m_table->resizeColumnToContents(c);
}

int JournalWindow::headingWidth() const
{
    // The row less the swatch and the spaces around it and the text.
    const QStyle *style = m_table->style();
    // Taken from the viewport, not the column, since a heading spans all the columns. The
    // remaining terms leave some slack, so text that just fits is not cut off.
    return m_table->viewport()->width() - style->pixelMetric(QStyle::PM_SmallIconSize) -
           4 * style->pixelMetric(QStyle::PM_FocusFrameHMargin) - 12;
}

void JournalWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The line breaks depend on the width, so the list is rebuilt. This also expands every run
    // again.
    refresh();
}
