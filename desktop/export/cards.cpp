/*
 * Prints the cards of a class set as a PDF held in memory. cardsPdf() fixes Qt's hash seed around
 * writeCards(), which places one card per student on a grid and has CardPainter draw it with its
 * QR code. Once the painter has ended and the file is complete, makeReproducible() overwrites the
 * dates and ids in the bytes. The roster and the variants run in parallel: entry i of one belongs
 * to entry i of the other.
 */
#include "cards.h"

#include "qrcode.h"
#include "tasklink.h"

#include <QBuffer>
#include <QHashFunctions>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// With these sizes a card on A4 is (210 - 20) / 2 = 95 mm wide and (297 - 20) / 4 = 69.25 mm high.
// Padding leaves 87 by 61.25 mm inside, so changing one value moves the space left for the text
// and the link.
constexpr int Columns = 2;
constexpr int Rows = 4;
constexpr double MarginMm = 10;
constexpr double PaddingMm = 4;
constexpr double QrMm = 32;

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The QR code with its quiet zone of four modules, dark runs of a row as one
// rectangle each.
void paintQr(QPainter &painter, const QRectF &place, const QrModules &code)
{
    painter.fillRect(place, Qt::white);
    if (code.size == 0)
        return;
    // Four quiet modules on both sides make the 8: a code of 25 modules divides the place by 33.
    const double module = place.width() / (code.size + 8);
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size;) {
            if (!code.at(x, y)) {
                ++x;
                continue;
            }
            // The inner loop moves x past the whole run, which is why the outer loop has no step
            // of its own.
            const int start = x;
            while (x < code.size && code.at(x, y))
                ++x;
            painter.fillRect(QRectF(place.left() + (start + 4) * module, place.top() + (y + 4) * module,
                                    (x - start) * module, module),
                             Qt::black);
        }
}

class CardPainter {
public:
    CardPainter(QPainter &painter, double dotsPerMm) : m_painter(painter), m_mm(dotsPerMm) {}

    void card(const QRectF &frame, const ClassTask &task, const Student &student, const Variant &variant,
              const std::string &link)
    {
        QPen cut(Qt::gray, 0.2 * m_mm, Qt::DashLine);
        m_painter.setPen(cut);
        m_painter.drawRect(frame);
        m_painter.setPen(Qt::black);

        const QRectF inner = frame.adjusted(PaddingMm * m_mm, PaddingMm * m_mm, -PaddingMm * m_mm, -PaddingMm * m_mm);
        const QRectF qr(inner.right() - QrMm * m_mm, inner.top(), QrMm * m_mm, QrMm * m_mm);
        paintQr(m_painter, qr, qrCode(QByteArray::fromStdString(link)));

        // The text column stops 3 mm short of the QR code: 87 - 35 leaves 52 mm. Each write()
        // returns where its text ended, and that becomes the top of the next one, so a title that
        // wraps pushes the rest down.
        QRectF column(inner.left(), inner.top(), inner.width() - (QrMm + 3) * m_mm, inner.height());
        column.setTop(write(column, text(task.title), 8.5, true));
        column.setTop(write(column, text(student.name + " (" + student.id + ")"), 9, true) + 1.5 * m_mm);
        column.setTop(write(column, text(parametersText(task.caseNumber, variant.parameters)), 8, false) + 1.5 * m_mm);
        // names is read by the index of the question, so the variant needs a name for each
        // question asked.
        for (size_t k = 0; k < task.asked.size(); ++k)
            column.setTop(write(column, "• " + text(questionLabel(variant.names[k], task.asked[k])), 7.5, false));

        QFont mono(QStringLiteral("DejaVu Sans Mono"));
        mono.setPointSizeF(5.5);
        m_painter.setFont(mono);
        const QRectF linkBox(inner.left(), qr.bottom() + 2 * m_mm, inner.width(), inner.bottom() - qr.bottom() - 2 * m_mm);
        // The link is measured first so that it can be set against the bottom edge of the card,
        // whatever number of lines it takes. It may break at any character, since a link has few
        // spaces to wrap at.
        const QRectF needed = m_painter.boundingRect(linkBox, Qt::TextWrapAnywhere, text(link));
        m_painter.drawText(QRectF(linkBox.left(), inner.bottom() - needed.height(), linkBox.width(), needed.height()),
                           Qt::TextWrapAnywhere, text(link));
    }

private:
    // Wrapped text at the top of the box; returns where it ends.
    double write(const QRectF &box, const QString &s, double points, bool bold)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        m_painter.setFont(font);
        QRectF used;
        m_painter.drawText(box, Qt::TextWordWrap, s, &used);
        return used.bottom();
    }

    QPainter &m_painter;
    double m_mm;
};

// Qt writes the moment of writing and a random document id into every PDF:
// the same set must give the same bytes, so each is overwritten in place
// with fixed digits (the date becomes 1 January 2000, 00:00:00), keeping its
// length and so every offset of the cross-reference table.
void makeReproducible(QByteArray &pdf)
{
    // Overwrites the first capture group of each match. Latin-1 turns one byte into one character,
    // so match positions are byte positions in the PDF. Digits are taken from the given string and
    // then continue as zeros: a time zone of +02'00' after the fourteen digits becomes +00'00'.
    // Letters are replaced only when the string is empty, as for the ids; punctuation stays, and
    // so does the T within an XMP date.
    const auto fix = [&pdf](const char *pattern, const char *digits) {
        const QRegularExpression expression(QString::fromLatin1(pattern));
        QRegularExpressionMatchIterator it = expression.globalMatch(QString::fromLatin1(pdf));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const char *d = digits;
            for (qsizetype i = m.capturedStart(1); i < m.capturedEnd(1); ++i)
                if (QChar::fromLatin1(pdf[i]).isDigit() || (!*digits && QChar::fromLatin1(pdf[i]).isLetter()))
                    pdf[i] = *d ? *d++ : '0';
        }
    };
    fix("/(?:CreationDate|ModDate) \\(D:([^)]*)\\)", "20000101000000");
    fix("<xmp:(?:CreateDate|ModifyDate|MetadataDate)>([^<]*)<", "20000101000000");
    fix("<xmpMM:(?:DocumentID|InstanceID)>(?:uuid:)?([^<]*)<", "");
    fix("/ID \\[(<[0-9a-fA-F]*> ?<[0-9a-fA-F]*>)\\]", "");
}

QByteArray writeCards(const ClassTask &task, const std::vector<Student> &roster, const std::vector<Variant> &variants,
                      const std::string &base);

} // namespace

QByteArray cardsPdf(const ClassTask &task, const std::vector<Student> &roster, const std::vector<Variant> &variants,
                    const std::string &base)
{
    // The writer keeps its fonts in hashes, and writes them in the hashes'
    // order: with a fixed seed, the same order every time.
    QHashSeed::setDeterministicGlobalSeed();
    const QByteArray bytes = writeCards(task, roster, variants, base);
    // The seed is global to the process, so it goes back to a random one as soon as the bytes are
    // made. The writer lives inside writeCards() and is gone by then.
    QHashSeed::resetRandomGlobalSeed();
    return bytes;
}

namespace {

QByteArray writeCards(const ClassTask &task, const std::vector<Student> &roster, const std::vector<Variant> &variants,
                      const std::string &base)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Without page margins the painter's origin is the corner of the paper, and MarginMm is added
    // by hand below.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(text(task.title));
    pdf.setCreator(QStringLiteral("Тальвин"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    // At 300 dots per inch this is about 11.81 dots per mm, kept as a fraction so that the grid
    // does not drift.
    const double mm = pdf.resolution() / 25.4;
    const double cardWidth = (210 - 2 * MarginMm) / Columns * mm;
    const double cardHeight = (297 - 2 * MarginMm) / Rows * mm;
    CardPainter cards(painter, mm);
    for (size_t i = 0; i < roster.size(); ++i) {
        // The place within the page, row by row: student 13 has place 5, which is column 1 of row
        // 2, at 105 mm from the left and 148.5 mm from the top. Student 8 has place 0 and opens a
        // new page; student 0 does not, as begin() has already opened the first.
        const size_t place = i % (Columns * Rows);
        if (i > 0 && place == 0)
            pdf.newPage();
        const QRectF frame(MarginMm * mm + double(place % Columns) * cardWidth,
                           MarginMm * mm + double(place / Columns) * cardHeight, cardWidth, cardHeight);
        cards.card(frame, task, roster[i], variants[i], studentLink(base, task, variants[i]));
    }
    // Ending the painter finishes the file, so the bytes can be patched only after it.
    if (!painter.end())
        return {};
    makeReproducible(bytes);
    return bytes;
}

} // namespace
