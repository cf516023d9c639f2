/*
 * Lays a lab report out as a PDF in memory. reportPdf() sets up the page and calls PageWriter
 * block by block, in reading order. PageWriter keeps the current height in m_top, and its text,
 * figure, key and row blocks draw there and then move it down by what they used. A run's swatch
 * also sets an indent, which holds for the rows below it until it is reset.
 */
#include "report.h"

#include "qttextpainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// Lays the report out from the top of the page downwards.
class PageWriter {
public:
    PageWriter(QPainter &painter, int width, int dotsPerMm)
        : m_painter(painter), m_width(width), m_mm(dotsPerMm)
    {
    }

    // Measures with the same box and flags as it draws, then advances by the measured height. The
    // 10000 only gives the wrapping room downwards. The indent comes from the caller; m_indent is
    // not applied here.
    void text(const QString &line, int points, bool bold = false, int indent = 0)
    {
        setFont(points, bold);
        m_painter.setPen(Qt::black);
        const QRect box(indent, m_top, m_width - indent, 10000);
        const QRect used = m_painter.boundingRect(box, Qt::TextWordWrap, line);
        m_painter.drawText(box, Qt::TextWordWrap, line);
        m_top += used.height();
    }

    // The views side by side, each under its caption.
    void figures(const std::vector<ReportFigure> &figures, const std::vector<QImage> &pictures, int maxHeight)
    {
        if (figures.empty())
            return;
        const int gap = 4 * m_mm;
        // Gaps stand only between figures: a width of 2055 with a gap of 44 gives two figures
        // (2055 - 44) / 2 = 1005 dots each.
        const int column = (m_width - gap * int(figures.size() - 1)) / int(figures.size());
        setFont(10, true);
        const int captionHeight = m_painter.fontMetrics().height();
        int tallest = 0;
        int left = 0;
        for (const ReportFigure &figure : figures) {
            // A figure names its picture by index, and at() throws if the caller passed too few
            // pictures.
            const QImage &picture = pictures.at(figure.view);
            // maxHeight covers caption and picture together, so the caption's height is taken off
            // before the picture is fitted.
            const QSize size = picture.size().scaled(column, maxHeight - captionHeight, Qt::KeepAspectRatio);
            m_painter.drawText(QRect(left, m_top, column, captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                               ::text(figure.caption));
            m_painter.drawImage(QRect(QPoint(left, m_top + captionHeight), size), picture);
            tallest = std::max(tallest, captionHeight + size.height());
            left += column + gap;
        }
        m_top += tallest;
    }

    // The colours in a line, each a swatch and its name; a new line when full.
    void key(const std::vector<ReportKeyEntry> &entries, int points)
    {
        setFont(points, false);
        const QFontMetrics metrics = m_painter.fontMetrics();
        const int size = metrics.ascent();
        int left = 0;
        for (const ReportKeyEntry &entry : entries) {
            // The leading colons reach the free function, which the member text() hides inside
            // this class.
            const QString name = ::text(entry.text);
            const int wide = size + m_mm + metrics.horizontalAdvance(name) + 4 * m_mm;
            // An entry at the start of a line stays there even if it is wider than the page;
            // breaking then would only leave an empty line.
            if (left > 0 && left + wide > m_width) {
                left = 0;
                m_top += metrics.height();
            }
            m_painter.fillRect(QRect(left, m_top + (metrics.height() - size) / 2, size, size), QColor(toRgb(entry.colour)));
            m_painter.setPen(Qt::black);
            m_painter.drawText(QRect(left + size + m_mm, m_top, m_width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                               name);
            left += wide;
        }
        // The loop moves down only when it breaks a line, so the last line is added here.
        if (!entries.empty())
            m_top += metrics.height();
    }

    // A row of the table of quantities: four columns; a long text wraps
    // within its column and the row grows to hold it.
    void row(const std::array<std::string, 4> &cells, int points, bool bold = false)
    {
        setFont(points, bold);
        m_painter.setPen(Qt::black);
        // The shares add up to 100 percent of the page. Each step to the next column is shortened
        // by a quarter of the indent, so the four steps together win the indent back: with an
        // indent of 88, each is 22 dots shorter and the row still ends at the page's width.
        const int widths[4] = {m_width * 40 / 100, m_width * 22 / 100, m_width * 22 / 100, m_width * 16 / 100};
        const int gap = 2 * m_mm;
        // Starting from one line's height keeps a row of empty cells from collapsing.
        int height = m_painter.fontMetrics().height();
        int left = m_indent;
        QRect boxes[4];
        for (int i = 0; i < 4; ++i) {
            const int width = std::min(widths[i] - gap, m_width - left - gap);
            boxes[i] = QRect(left, m_top, width, 10000);
            height = std::max(height, m_painter.boundingRect(boxes[i], Qt::TextWordWrap, ::text(cells[i])).height());
            left += widths[i] - m_indent / 4;
        }
        // Drawn in a second pass, once the tallest cell is known; the boxes share the same top.
        for (int i = 0; i < 4; ++i)
            m_painter.drawText(boxes[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ::text(cells[i]));
        m_top += height;
    }

    // Leaves m_top alone, so the heading written next stands beside the swatch. The indent becomes
    // twice the size: 44 dots give 88.
    void swatch(TColor colour, int size)
    {
        m_painter.fillRect(QRect(0, m_top + size / 4, size, size), QColor(toRgb(colour)));
        m_indent = size * 2;
    }
    void skip(int height) { m_top += height; }
    void resetIndent() { m_indent = 0; }
    int indent() const { return m_indent; }

private:
    void setFont(int points, bool bold)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(points);
        font.setBold(bold);
        m_painter.setFont(font);
    }

    QPainter &m_painter;
    int m_width;
    int m_mm;
    // Both count in dots from the top left corner inside the page margins.
    int m_top = 0;
    int m_indent = 0;
};

} // namespace

QByteArray reportPdf(const ReportContent &report, const std::vector<QImage> &pictures)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(text(report.title));
    pdf.setCreator(QStringLiteral("Тальвин"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    // Whole dots: 3000 / 254 gives 11, a little under the true 11.81, so the spacings come out
    // slightly smaller than their millimetres.
    const int dotsPerMm = pdf.resolution() * 10 / 254;
    PageWriter page(painter, pdf.width(), dotsPerMm);

    page.text(text(report.title), 14, true);
    page.text(text(report.subtitle), 9);
    page.skip(4 * dotsPerMm);
    page.figures(report.figures, pictures, pdf.height() * 40 / 100);
    page.skip(2 * dotsPerMm);
    page.key(report.key, 9);
    page.skip(4 * dotsPerMm);

    page.text(text(report.runsHeading), 11, true);
    for (const ReportRun &run : report.runs) {
        page.skip(2 * dotsPerMm);
        page.swatch(run.colour, 4 * dotsPerMm);
        page.text(text(run.heading), 9, false, page.indent());
        if (!run.rows.empty()) {
            // The column heads come only with a table; a run without rows goes straight on to its
            // tuning text.
            page.row({JournalText::Heads[0], JournalText::Heads[1], JournalText::Heads[2], JournalText::Heads[3]}, 8, true);
            for (const ReportRow &r : run.rows) {
                page.row(r.cells, 8);
                if (!r.note.empty())
                    page.text(text(r.note), 8, false, page.indent());
            }
        }
        if (!run.tuning.empty())
            page.text(text(run.tuning), 8, false, page.indent());
        // row() starts at the indent, so without this the measurement table would be shifted like
        // the rows of the last run.
        page.resetIndent();
    }
    if (!report.measurement.empty()) {
        page.skip(4 * dotsPerMm);
        page.text(text(report.measurementHeading), 11, true);
        for (const auto &[name, value] : report.measurement)
            page.row({name, value, "", ""}, 8);
    }
    // The PDF is complete only after end(), and a failure there gives up the bytes already
    // written.
    return painter.end() ? bytes : QByteArray();
}
