#include "report.h"

#include "caseform.h"
#include "journal.h"
#include "pictures.h"
#include "qttextpainter.h"

#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Lays text out from the top of the page downwards.
class PageWriter {
public:
    PageWriter(QPainter &painter, int width) : m_painter(painter), m_width(width) {}

    void text(const QString &line, int points, bool bold = false, int indent = 0)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(points);
        font.setBold(bold);
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        const QRect box(indent, m_top, m_width - indent, 10000);
        const QRect used = m_painter.boundingRect(box, Qt::TextWordWrap, line);
        m_painter.drawText(box, Qt::TextWordWrap, line);
        m_top += used.height();
    }

    void picture(const QImage &image, int maxHeight)
    {
        const QSize size = image.size().scaled(m_width, maxHeight, Qt::KeepAspectRatio);
        m_painter.drawImage(QRect(QPoint(0, m_top), size), image);
        m_top += size.height();
    }

    // A row of the table of quantities: four columns.
    void row(const QStringList &cells, int points, bool bold = false)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(points);
        font.setBold(bold);
        m_painter.setFont(font);
        const int lineHeight = QFontMetrics(font, m_painter.device()).height();
        const int widths[4] = {m_width * 40 / 100, m_width * 22 / 100, m_width * 22 / 100,
                               m_width * 16 / 100};
        int left = m_indent;
        for (int i = 0; i < 4 && i < cells.size(); ++i) {
            m_painter.drawText(QRect(left, m_top, widths[i] - m_indent / 4, lineHeight),
                               Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
            left += widths[i] - m_indent / 4;
        }
        m_top += lineHeight;
    }

    void swatch(TColor colour, int size)
    {
        m_painter.fillRect(QRect(0, m_top + size / 4, size, size), QColor(toRgb(colour)));
        m_indent = size * 2;
    }
    void skip(int height) { m_top += height; }
    void resetIndent() { m_indent = 0; }
    int indent() const { return m_indent; }

private:
    QPainter &m_painter;
    int m_width;
    int m_top = 0;
    int m_indent = 0;
};

} // namespace

bool writeReport(const QString &path, CaseForm &window)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(window.windowTitle());
    pdf.setCreator(QStringLiteral("Тальвин"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const int width = pdf.width();
    const int dotsPerMm = pdf.resolution() * 10 / 254;
    PageWriter page(painter, width);

    page.text(window.windowTitle(), 14, true);
    page.text(QStringLiteral("Тальвин, случай %1 · %2")
                  .arg(window.engine().number())
                  .arg(QLocale(QLocale::Russian).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"))),
              9);
    page.skip(4 * dotsPerMm);
    page.picture(windowPicture(window, 4), pdf.height() * 45 / 100);
    page.skip(5 * dotsPerMm);

    const std::vector<RunRecord> &runs = window.engine().journal().runs();
    page.text(runs.empty() ? QStringLiteral("Построений нет: ни одно отображение не выполнено после очистки.")
                           : QStringLiteral("Построения"),
              11, true);
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunRecord &run = runs[i];
        page.skip(2 * dotsPerMm);
        page.swatch(run.colour, 4 * dotsPerMm);
        page.text(QString::fromStdString(JournalText::heading(i + 1, run)), 9, false, page.indent());
        if (!run.quantities.empty()) {
            page.row({JournalText::Heads[0], JournalText::Heads[1], JournalText::Heads[2],
                      JournalText::Heads[3]},
                     8, true);
            for (const Quantity &q : run.quantities) {
                page.row({QString::fromStdString(q.name), QString::fromStdString(JournalText::measured(q)), QString::fromStdString(JournalText::theory(q)),
                          QString::fromStdString(JournalText::difference(q))},
                         8);
                if (!JournalText::note(q).empty())
                    page.text(QString::fromStdString(JournalText::note(q)), 8, false, page.indent());
            }
        }
        if (run.tuned)
            page.text(QString::fromStdString(JournalText::tuning(run)), 8, false, page.indent());
        page.resetIndent();
    }
    return painter.end();
}
