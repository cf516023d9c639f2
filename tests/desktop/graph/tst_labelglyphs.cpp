// The engine's glyph table against the Qt text painter it was made from: the
// committed table is what this machine's font gives, and the bound labels the
// engine paints from it are the desktop's pixels, on their own and in every
// case window.

#include "bitmappixels.h"
#include "casewindow.h"
#include "glyphtextpainter.h"
#include "labelglyphsource.h"
#include "numbertext.h"
#include "plotscript.h"
#include "qttextpainter.h"

#include <QFile>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Both painters' text on the same spot of a white picture, with the box
// filled as the canvas fills it.
Bitmap painted(TextPainter &painter, const std::string &text, int x, int y, TColor colour)
{
    Bitmap picture(40, 24);
    const Font font{GraphFont.name, GraphFont.points, colour};
    const TextSize size = painter.measure(font, text);
    picture.fill({x, y, size.width, size.height}, pixelOf(clOlive));
    painter.paint(picture, x, y, font, text);
    return picture;
}

QString differences(const Bitmap &a, const Bitmap &b)
{
    QString out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                out += QStringLiteral("(%1, %2) ").arg(x).arg(y);
    return out;
}

} // namespace

class TestLabelGlyphs : public QObject {
    Q_OBJECT
private slots:
    void committedTableIsTheInstalledFonts_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<QString>("file");
        QTest::addRow("exact") << 1 << QStringLiteral("labelglyphs.cpp");
        QTest::addRow("density 2") << 2 << QStringLiteral("labelglyphs2.cpp");
        QTest::addRow("density 3") << 3 << QStringLiteral("labelglyphs3.cpp");
    }
    void committedTableIsTheInstalledFonts()
    {
        QFETCH(int, density);
        QFETCH(QString, file);
        QFile committed(QStringLiteral(TALVIN_SOURCE_DIR "/engine/graph/") + file);
        QVERIFY(committed.open(QIODevice::ReadOnly));
        const std::string source =
            labelGlyphSource(rasterizeLabelGlyphs(density), labelFontDescription(), density);
        QCOMPARE(QString::fromStdString(source), QString::fromUtf8(committed.readAll()));
    }

    // At densities 2 and 3 a whole label from the table is what Qt paints on a
    // picture of that density, its glyphs set by their summed advances.
    void paintsAsQtAtDensity_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<QString>("text");
        for (int density : {2, 3})
            for (const char *text : {"0.0", "19.0", "-3.2", "-1234.6", "98765.4", "1.0e+05", "-inf", "nan"})
                QTest::addRow("%s at %d", text, density) << density << QString::fromLatin1(text);
    }
    void paintsAsQtAtDensity()
    {
        QFETCH(int, density);
        QFETCH(QString, text);
        const std::string t = text.toStdString();
        const Font font = GraphFont;
        QImage qt(QSize(60, 14) * density, QImage::Format_RGB32);
        qt.setDotsPerMeterX(3780);
        qt.setDotsPerMeterY(3780);
        qt.setDevicePixelRatio(density);
        qt.fill(Qt::white);
        {
            const QFont q = toQFont(font, false);
            QPainter painter(&qt);
            painter.setFont(q);
            painter.setPen(QColor(toRgb(font.color)));
            painter.drawText(3, 2 + QFontMetrics(q, &qt).ascent(), text);
        }
        Bitmap glyphs(qt.width(), qt.height());
        GlyphTextPainter::labelsAt(density).paint(glyphs, 3 * density, 2 * density, font, t);
        Bitmap fromQt(qt.width(), qt.height());
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x)
                fromQt.row(y)[x] = qt.pixel(x, y);
        QVERIFY(inkIn(glyphs, wholeOf(glyphs)) > 0);
        QVERIFY2(fromQt == glyphs, qPrintable(differences(fromQt, glyphs)));
    }

    void paintsAsQt_data()
    {
        QTest::addColumn<QString>("text");
        for (char a : LabelCharacters)
            QTest::addRow("%c", a) << QString(QChar(a));
        // Every pair a number can have side by side; the letters come only in
        // "inf" and "nan" (the font's ligatures and kerning of "ff", "fi" and
        // "f-" are no label's).
        const QString numeric = QStringLiteral("0123456789+-.e");
        for (QChar a : numeric)
            for (QChar b : numeric)
                QTest::addRow("%s", qPrintable(QString(a) + b)) << QString(a) + b;
        for (const char *text : {"1.0e+05", "-2.5e-10", "inf", "-inf", "nan", "-nan", "1inf", "0nan"})
            QTest::addRow("%s", text) << QString::fromLatin1(text);
        const double inf = std::numeric_limits<double>::infinity();
        for (double v : {0.0, -0.0, 19.0, -3.2, 4.0, 0.05, -0.05, 6.2831853, -1234.56, 98765.4, 1e15,
                         -2e9, inf, -inf, std::nan("")}) {
            const std::string label = formatNumber("%.1f", v);
            QTest::addRow("%s", label.c_str()) << QString::fromStdString(label);
        }
    }
    void paintsAsQt()
    {
        QFETCH(QString, text);
        const std::string t = text.toStdString();
        const Font font = GraphFont;
        QCOMPARE(GlyphTextPainter::labels().measure(font, t).width, QtTextPainter::instance().measure(font, t).width);
        QCOMPARE(GlyphTextPainter::labels().measure(font, t).height, QtTextPainter::instance().measure(font, t).height);
        // Inside the picture, and cut by each of its edges.
        for (const QPoint at : {QPoint(6, 6), QPoint(-3, -4), QPoint(36, 18)})
            for (TColor colour : {clBlack, clFuchsia}) {
                const Bitmap qt = painted(QtTextPainter::instance(), t, at.x(), at.y(), colour);
                const Bitmap glyphs = painted(GlyphTextPainter::labels(), t, at.x(), at.y(), colour);
                QVERIFY2(qt == glyphs, qPrintable(differences(qt, glyphs)));
            }
    }

    // Each window's views after displays with labels of every kind (axes
    // through the plot area, dotted frames, negative and long bounds) are the
    // desktop's pixels with Qt's painter.
    void caseWindowsPaintAsQt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("case 1") << QStringList{"1"};
        QTest::addRow("case 1, far and large") << QStringList{"1", "x0=-250", "n=40", "view", "M=0.5", "view"};
        QTest::addRow("case 2") << QStringList{"2"};
        QTest::addRow("case 3") << QStringList{"3"};
        QTest::addRow("case 3, resonance") << QStringList{"3", "om=1", "view"};
        QTest::addRow("case 4") << QStringList{"4", "b=0.3", "view", "b=1.2", "view"};
        QTest::addRow("case 5") << QStringList{"5", "view", "inc", "dec", "dec"};
        QTest::addRow("case 5, slow") << QStringList{"5", "om=0.05", "n=3", "view"};
    }
    void caseWindowsPaintAsQt()
    {
        QFETCH(QStringList, arguments);
        std::vector<std::string> args;
        for (const QString &a : arguments)
            args.push_back(a.toStdString());
        const PlotScript script = parsePlotScript(args);
        struct NoFocus : CaseFace {
            std::optional<EditText> activeEdit() const override { return std::nullopt; }
        } face;
        RecordingSink sink;
        auto withGlyphs = createCaseWindow(script.caseNumber);
        auto withQt = createCaseWindow(script.caseNumber);
        withQt->setTextPainter(&QtTextPainter::instance());
        for (CaseWindow *w : {withGlyphs.get(), withQt.get()}) {
            w->setFace(&face);
            w->setMessageSink(&sink);
            runPlotScript(*w, script);
        }
        for (size_t i = 0; i < withQt->views().size(); ++i) {
            const Bitmap &qt = withQt->views()[i]->bitmap();
            const Bitmap &glyphs = withGlyphs->views()[i]->bitmap();
            QVERIFY2(qt == glyphs, qPrintable(differences(qt, glyphs)));
        }
    }
};

QTEST_MAIN(TestLabelGlyphs)
#include "tst_labelglyphs.moc"
