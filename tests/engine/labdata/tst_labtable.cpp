// A measurement's text read as a student's file comes: separators and decimal
// marks detected, headers with units, missing cells, the formats of phones,
// video analysis and data loggers, Talvin's own data file; and every bad file
// refused with the line and column it fails at.

#include "Unit2.h"
#include "casedriver.h"
#include "datapreview.h"
#include "labmessages.h"
#include "labseries.h"
#include "labtable.h"
#include "numbertext.h"
#include "oscillationfit.h"
#include "plotdata.h"
#include "samplefile.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cmath>

// Rows and QFETCH carry the vector through Qt's metatype system. The declaration stands outside
// any namespace and ahead of the first addColumn that names the type.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// For texts that are expected to read. QVERIFY cannot be used here, because it returns without a
// value, so a failed read ends the whole test program through qFatal instead of failing one row.
// Tests of refused files call readMeasurement themselves. The message relies on the reader setting
// an error whenever it gives no table.
LabTable tableOf(const std::string &text, const ReadChoice &choice = {})
{
    const LabRead read = readMeasurement(text, choice);
    if (!read.table)
        qFatal("not read: %s", read.error->text.c_str());
    return *read.table;
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the rows for the
// slot named without that ending, which then runs once per row. The tests share no members and can
// run alone or in any order. They follow the data's path: text through readMeasurement to a
// LabTable, from there to the preview or through seriesOf to a series, and on to the fit.
class TestLabTable : public QObject {
    Q_OBJECT
private slots:
    void layoutsDetected_data()
    {
        // The separator and the decimal mark travel as int, so the two enums need no metatype of
        // their own; layoutsDetected casts the table's values the same way.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("decimal");
        QTest::addColumn<std::vector<double>>("secondColumn");
        QTest::addRow("comma, point") << "t,x\n0,1.5\n0.1,-2.25E-1\n" << int(Separator::Comma)
                                      << int(DecimalMark::Point) << std::vector<double>{1.5, -0.225};
        // Here a comma must not split cells: "0,1;-2,25E-1" is the two cells 0.1 and -0.225, not
        // four.
        QTest::addRow("semicolon, comma") << "t;x\n0;1,5\n0,1;-2,25E-1\n" << int(Separator::Semicolon)
                                          << int(DecimalMark::Comma) << std::vector<double>{1.5, -0.225};
        QTest::addRow("tab, comma") << "t\tx\n0\t1,5\n0,1\t-0,225\n" << int(Separator::Tab)
                                    << int(DecimalMark::Comma) << std::vector<double>{1.5, -0.225};
        // Leading blanks and runs of several blanks must not produce empty cells: "  t   x" is
        // still two columns.
        QTest::addRow("spaces, point") << "  t   x\n 0   1.5\n 0.1 -0.225\n" << int(Separator::Spaces)
                                       << int(DecimalMark::Point) << std::vector<double>{1.5, -0.225};
        // There is no header, so the first line is already data and both lines must come back as
        // rows. The carriage returns must not end up in the last cell.
        QTest::addRow("spaces, comma") << "0 1,5\r\n0,1 -0,225\r\n" << int(Separator::Spaces)
                                       << int(DecimalMark::Comma) << std::vector<double>{1.5, -0.225};
        // The first two data rows hold integers only and say nothing about the decimal mark. Only
        // "2,5" in the third settles it, so detection cannot stop at the first row that reads.
        QTest::addRow("integers first, commas later")
            << "t;x\n0;1\n1;2\n2;2,5\n3;0,5\n" << int(Separator::Semicolon) << int(DecimalMark::Comma)
            << std::vector<double>{1, 2, 2.5, 0.5};
        // An empty last cell, "NaN" and "nan" all become NaN, and their rows stay: four lines of
        // data give four values, which keeps the columns aligned.
        QTest::addRow("missing as empty and NaN") << "t,x\n0,1\n0.1,\n0.2,NaN\n0.3,nan\n" << int(Separator::Comma)
                                                  << int(DecimalMark::Point)
                                                  << std::vector<double>{1, NAN, NAN, NAN};
        // Each line ends in a tab, which would make a third, empty column; layoutsDetected accepts
        // exactly two.
        QTest::addRow("byte order mark, trailing tabs") << "\xEF\xBB\xBFt\tx\t\n0\t1\t\n1\t2\t\n" << int(Separator::Tab)
                                                        << int(DecimalMark::Point) << std::vector<double>{1, 2};
    }
    void layoutsDetected()
    {
        QFETCH(QString, text);
        QFETCH(int, separator);
        QFETCH(int, decimal);
        QFETCH(std::vector<double>, secondColumn);
        const LabTable table = tableOf(text.toStdString());
        QCOMPARE(int(table.separator), separator);
        QCOMPARE(int(table.decimal), decimal);
        QCOMPARE(table.columns.size(), size_t(2));
        const std::vector<double> &got = table.columns[1].values;
        // Sizes are compared first because the loop indexes the expected values by the length of
        // those read.
        QCOMPARE(got.size(), secondColumn.size());
        // NaN is not equal to itself, so a missing cell needs the second half of the condition.
        // Numbers must match the literal exactly, with no tolerance.
        for (size_t i = 0; i < got.size(); ++i)
            QVERIFY2(got[i] == secondColumn[i] || (std::isnan(got[i]) && std::isnan(secondColumn[i])),
                     qPrintable(QString("row %1: %2").arg(i).arg(got[i])));
    }

    // The student corrects what was detected: the same cells read otherwise.
    void choiceOverridesDetection()
    {
        const std::string text = "t x\n0 1,5\n1 2,5\n";
        const LabTable asPoint = tableOf(text, {std::nullopt, DecimalMark::Point, 0});
        QVERIFY(asPoint.columns[1].fault);
        QCOMPARE(asPoint.columns[1].fault->line, 2);
        const LabTable asComma = tableOf(text, {Separator::Spaces, DecimalMark::Comma, 0});
        QCOMPARE(asComma.columns[1].values, (std::vector<double>{1.5, 2.5}));
    }

    void pointAndCommaFilesReadAlike()
    {
        const LabTable comma = tableOf(sample("phyphox-acceleration-comma.csv"));
        const LabTable point = tableOf(sample("phyphox-acceleration-point.csv"));
        QCOMPARE(int(comma.decimal), int(DecimalMark::Comma));
        QCOMPARE(int(comma.separator), int(Separator::Semicolon));
        QCOMPARE(int(point.decimal), int(DecimalMark::Point));
        QCOMPARE(comma.rows(), size_t(2200));
        // The loop below indexes both tables by the first one's columns, so the counts have to
        // agree before it starts.
        QCOMPARE(comma.columns.size(), point.columns.size());
        for (size_t c = 0; c < comma.columns.size(); ++c) {
            QCOMPARE(comma.columns[c].name, point.columns[c].name);
            const auto &a = comma.columns[c].values, &b = point.columns[c].values;
            // Given both ends of both ranges, std::equal also fails when the lengths differ. NaN
            // counts as equal to NaN, because both files have missing cells in the same places.
            QVERIFY(std::equal(a.begin(), a.end(), b.begin(), b.end(),
                               [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); }));
        }
        // A CSV header keeps its whole text as the name, unit included, while the unit is also
        // available apart from it, without the brackets.
        QCOMPARE(comma.columns[0].name, std::string("Time (s)"));
        QCOMPARE(comma.columns[3].unit, std::string("m/s^2"));
        // phyphox pads a short column with NaN: missing, not a fault.
        QVERIFY(std::isnan(comma.columns[1].values.back()));
        QVERIFY(!comma.columns[1].fault);
    }

    void formatsOfTheBench_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<int>("rows");
        // The line in the file, counted from 1, where the first row of numbers stands. It shows
        // how many heading lines were passed over.
        QTest::addColumn<int>("firstLine");
        QTest::addRow("Tracker") << "tracker-position.txt" << "Tracker" << QStringList{"t", "x", "y"}
                                 << QStringList{"", "", ""} << 450 << 4;
        // Here the unit is no part of the name, unlike in the CSV row below, where "omega (1/s)"
        // keeps it and the unit is given again as "1/s".
        QTest::addRow("Vernier") << "vernier-position.txt" << "Vernier Format 3" << QStringList{"Time", "Position"}
                                 << QStringList{"s", "m"} << 300 << 8;
        QTest::addRow("response") << "response-case4.csv" << "CSV" << QStringList{"omega (1/s)", "amplitude (m)"}
                                  << QStringList{"1/s", "m"} << 45 << 2;
    }
    void formatsOfTheBench()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QStringList, names);
        QFETCH(QStringList, units);
        QFETCH(int, rows);
        QFETCH(int, firstLine);
        const LabTable table = tableOf(sample(file.toUtf8().constData()));
        QCOMPARE(QString::fromStdString(table.format), format);
        QStringList gotNames, gotUnits;
        for (const LabColumn &c : table.columns) {
            gotNames << QString::fromStdString(c.name);
            gotUnits << QString::fromStdString(c.unit);
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotUnits, units);
        QCOMPARE(int(table.rows()), rows);
        // Each row remembers its line in the file, so that later messages can point to it. With
        // Tracker's three lines of heading the first entry is 4.
        QCOMPARE(table.lines.front(), firstLine);
    }

    // A run saved with "Сохранить данные…" comes back as data: each curve a
    // data set, its points the drawn ones.
    void talvinsOwnDataFile()
    {
        CaseDriver<TChild2> d;
        d.display();
        // One field is changed between the two displays, so the second curve differs from the
        // first; the comparison of the two data sets further down depends on it.
        d.set(6, "0.3");
        d.display();
        const std::string csv = plotCsv(plotDataOf(d.w, "case 2"));
        const LabTable first = tableOf(csv);
        QCOMPARE(first.format, std::string("Тальвин"));
        QCOMPARE(first.dataSets.size(), size_t(4)); // two curves on each view
        QVERIFY(QString::fromStdString(first.dataSets[0]).startsWith("1: ImgGraph1"));
        const std::vector<GraphOp> &ops = d.ops1.ops();
        QCOMPARE(first.rows(), size_t(442)); // the move to (0, x0) and 441 segments
        QCOMPARE(first.columns[0].values[0], 0.0);
        QCOMPARE(first.columns[1].values[0], 0.8);
        const LabTable second = tableOf(csv, {std::nullopt, std::nullopt, 1});
        QCOMPARE(second.dataSet, 1);
        QCOMPARE(second.rows(), first.rows());
        QVERIFY(second.columns[1].values[1] != first.columns[1].values[1]);
        // The second curve's points are the drawn ones, to the last bit.
        const size_t secondMove = ops.size() / 2;
        QCOMPARE(ops[secondMove].kind, GraphOp::Move);
        for (size_t i = 0; i < second.rows(); ++i) {
            QCOMPARE(second.columns[0].values[i], ops[secondMove + i].x);
            QCOMPARE(second.columns[1].values[i], ops[secondMove + i].y);
        }
        // The choice counts data sets from 0 and the message from 1, so asking for 7 is answered
        // with "набора 8".
        const LabRead none = readMeasurement(csv, {std::nullopt, std::nullopt, 7});
        QCOMPARE(QString::fromStdString(none.error->text), QString("В файле 4 набора данных, набора 8 нет."));
    }

    // A file with fewer data sets than asked for says how many it has, the noun agreeing.
    void missingDataSetNamesTheCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        // The noun follows the last digit: 1 takes "набор", 2 to 4 take "набора", the rest
        // "наборов". Numbers ending in 11 to 14 are the exception and take "наборов", so 21 goes
        // with 1, but 11 and 111 do not.
        QTest::addRow("1") << 1 << "В файле 1 набор данных, набора 2 нет.";
        QTest::addRow("2") << 2 << "В файле 2 набора данных, набора 2 нет.";
        QTest::addRow("5") << 5 << "В файле 5 наборов данных, набора 2 нет.";
        QTest::addRow("11") << 11 << "В файле 11 наборов данных, набора 2 нет.";
        QTest::addRow("12") << 12 << "В файле 12 наборов данных, набора 2 нет.";
        QTest::addRow("21") << 21 << "В файле 21 набор данных, набора 2 нет.";
        QTest::addRow("104") << 104 << "В файле 104 набора данных, набора 2 нет.";
        QTest::addRow("111") << 111 << "В файле 111 наборов данных, набора 2 нет.";
    }
    void missingDataSetNamesTheCount()
    {
        QFETCH(int, count);
        QFETCH(QString, message);
        // The first argument is the number as the user sees it, counted from 1. The function only
        // builds the sentence and does not compare the two numbers, so 2 can stand beside a count
        // of 5.
        QCOMPARE(QString::fromStdString(LabMessages::noDataSet(2, count)), message);
    }

    void previewShowsHowItWasRead()
    {
        // The 3 limits the rows shown, not the count in the summary, which still gives all 2200
        // with a no-break space between the thousands.
        const DataPreview p = previewOf(tableOf(sample("phyphox-acceleration-comma.csv")), 3);
        QCOMPARE(QString::fromStdString(p.summary),
                 QString("Формат: CSV · разделитель: точка с запятой · десятичный знак: запятая · строк: 2\u00a0200"));
        QCOMPARE(p.headers.size(), size_t(5));
        QCOMPARE(p.rows.size(), size_t(3));
        // Cells are shown with a decimal point even though the file was written with commas.
        QCOMPARE(QString::fromStdString(p.rows[1][0]), QString("0.01030608"));
        const DataPreview v = previewOf(tableOf(sample("vernier-position.txt")));
        // Vernier's name comes without its unit, so the preview adds it in square brackets.
        QCOMPARE(QString::fromStdString(v.headers[1]), QString("Position [m]"));
    }

    void badFilesSayWhatAndWhere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The line the message refers to, counted from 1; 0 means that the complaint concerns the
        // file as a whole.
        QTest::addColumn<int>("line");
        QTest::addRow("empty") << "" << "Файл пуст: в нём нет ни одной строки данных." << 0;
        QTest::addRow("blank lines only") << "\n  \n\t\n" << "Файл пуст: в нём нет ни одной строки данных." << 0;
        QTest::addRow("binary") << QString::fromLatin1("t,x\n0,1\n\x01\x02PK", 13)
                                << "Файл не текстовый: в строке 3 двоичные данные. Сохраните измерения как CSV или "
                                   "текст с разделителями."
                                << 3;
        QTest::addRow("no numbers") << "name,mass\nload,heavy\n"
                                    << "В файле нет числовых столбцов: ни одна строка не читается как числа, "
                                       "разделённые запятой, точкой с запятой, табуляцией или пробелами."
                                    << 0;
        QTest::addRow("one column") << "x\n1\n2\n"
                                    << "В файле один числовой столбец (строка 2): нужны хотя бы два, время и "
                                       "измеренная величина."
                                    << 2;
        QTest::addRow("one row") << "t,x\n0,1\n" << "В файле 1 строка данных: для графика нужны хотя бы две." << 2;
        // The rows before it settle the width at three, so the short row is refused with its own
        // line instead of being filled up with missing cells.
        QTest::addRow("ragged") << "t,x,y\n0,1,2\n1,2,3\n2,3\n" << "Строка 4: значений 2, а столбцов 3." << 4;
    }
    void badFilesSayWhatAndWhere()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, line);
        const LabRead read = readMeasurement(text.toUtf8().toStdString());
        QVERIFY(!read.table);
        QCOMPARE(QString::fromStdString(read.error->text), message);
        QCOMPARE(read.error->line, line);
    }

    // A cell reads to the same double as the number typed into a field, at
    // the edges of the range too, with either decimal mark.
    void cellsReadAsTypedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("a tenth") << "0.1";
        QTest::addRow("phyphox's") << "1.751839330E-1";
        // 2^53 + 1 lies exactly between the doubles 9007199254740992 and 9007199254740994.
        // Rounding to even gives the lower one, and a reader that rounds differently shows up
        // here.
        QTest::addRow("halfway between two doubles") << "9007199254740993";
        QTest::addRow("long mantissa") << "3.14159265358979323846264338327950288";
        QTest::addRow("largest") << "1.7976931348623157e308";
        QTest::addRow("smallest normal") << "2.2250738585072014e-308";
        QTest::addRow("denormal") << "4.9e-324";
        // Too small for even the least denormal, yet still a number and not an error. As the bits
        // are compared, the sign of a resulting zero has to agree too.
        QTest::addRow("below every double") << "-1e-400";
        QTest::addRow("signed exponent") << "+12.5E+02";
    }
    void cellsReadAsTypedNumbers()
    {
        QFETCH(QString, text);
        const std::string point = text.toStdString();
        std::string comma = point;
        // Rows without a point, such as 9007199254740993, stay the same text and are simply read
        // under both marks.
        std::replace(comma.begin(), comma.end(), '.', ',');
        const std::optional<double> typed = parseNumber(point);
        QVERIFY(typed);
        double cell = 0, commaCell = 0;
        QCOMPARE(readCell(point, DecimalMark::Point, cell), CellKind::Number);
        QCOMPARE(readCell(comma, DecimalMark::Comma, commaCell), CellKind::Number);
        // The bits are compared and not the values, so a difference in the last place or in the
        // sign of a zero is not passed over.
        QCOMPARE(std::bit_cast<std::uint64_t>(cell), std::bit_cast<std::uint64_t>(*typed));
        QCOMPARE(std::bit_cast<std::uint64_t>(commaCell), std::bit_cast<std::uint64_t>(*typed));
    }

    // The limit is checked on the size alone, before a byte is read.
    void sizeLimitStated()
    {
        // The limit itself is still accepted; only a larger size is refused.
        QVERIFY(!measurementSizeRefusal(MeasurementFileLimit));
        // 100 << 20 is 104857600 bytes and must be reported as 100.0 МБ, so a megabyte here is
        // 2^20 bytes.
        const auto refusal = measurementSizeRefusal(std::uint64_t(100) << 20);
        QVERIFY(refusal);
        QCOMPARE(QString::fromStdString(*refusal),
                 QString("Файл не прочитан: в нём 100.0 МБ, а данные опыта берутся из файлов до 64 МБ (около двух "
                         "миллионов строк)."));
    }

    void chosenColumnsChecked_data()
    {
        QTest::addColumn<QString>("text");
        // Time and value are each given as a column's name from the header or as its number,
        // counted from 1.
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sortable");
        // The text cell does not stop the file from being read as a table. It is refused only when
        // its column is chosen, with line, column and the cell as written.
        QTest::addRow("text in the value") << "t,x\n0,1\n1,abc\n2,3\n" << "1" << "2"
                                           << "Не число: строка 3, столбец 2 («x»): «abc»." << false;
        QTest::addRow("infinity") << "t;x\n0;1\n1;inf\n" << "t" << "x"
                                  << "Бесконечное или слишком большое значение: строка 3, столбец 2 («x»): «inf»."
                                  << false;
        QTest::addRow("beyond a double") << "t;x\n0;1\n1;1e999\n" << "t" << "x"
                                         << "Бесконечное или слишком большое значение: строка 3, столбец 2 («x»): "
                                            "«1e999»."
                                         << false;
        // Sortable is true only where sorting would cure the refusal: 0, 0.2, 0.1 becomes an
        // increasing time. In the next row 0.1 occurs twice, and no order makes that increase.
        QTest::addRow("time steps back") << "t,x\n0,1\n0.2,2\n0.1,3\n" << "t" << "x"
                                         << "Время не возрастает: в строке 4 t = 0.1, а в строке 3 было 0.2. "
                                            "Упорядочьте строки по времени или выберите другой столбец."
                                         << true;
        QTest::addRow("time repeats") << "t,x\n0,1\n0.1,2\n0.1,3\n" << "t" << "x"
                                      << "Время повторяется: t = 0.1 в строках 3 и 4." << false;
        QTest::addRow("unknown column") << "t,x\n0,1\n1,2\n" << "t" << "y"
                                        << "В файле нет столбца «y»: укажите его название из заголовка или номер, "
                                           "начиная с 1."
                                        << false;
        QTest::addRow("column 3 of 2") << "t,x\n0,1\n1,2\n" << "1" << "3"
                                       << "В файле нет столбца «3»: укажите его название из заголовка или номер, "
                                          "начиная с 1."
                                       << false;
        QTest::addRow("all NaN") << "t,x,y\n0,1,NaN\n1,2,NaN\n" << "t" << "y"
                                 << "В столбце «y» меньше двух значений: остальные пусты или NaN." << false;
        // "t" and "1" name the same column in two ways, so the comparison has to be made after
        // both are resolved, not on the texts.
        QTest::addRow("same column") << "t,x\n0,1\n1,2\n" << "t" << "1"
                                     << "Время и измеренная величина взяты из одного столбца («t»): выберите разные."
                                     << false;
    }
    void chosenColumnsChecked()
    {
        QFETCH(QString, text);
        QFETCH(QString, time);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(bool, sortable);
        SeriesChoice choice;
        choice.time = time.toStdString();
        choice.value = value.toStdString();
        const SeriesRead read = seriesOf(tableOf(text.toStdString()), choice);
        QVERIFY(!read.series);
        QCOMPARE(QString::fromStdString(read.error->text), message);
        QCOMPARE(read.sortable, sortable);
    }

    void seriesInTheModelsUnits()
    {
        const LabTable table = tableOf("t;x;note\n0,5;10;NaN\n0,1;20;1\n0,7;NaN;2\n0,9;40;3\n");
        SeriesChoice choice;
        choice.value = "x";
        choice.scale = 0.01;
        choice.sortByTime = true;
        SeriesRead read = seriesOf(table, choice);
        QVERIFY(read.series);
        QCOMPARE(read.series->t, (std::vector<double>{0.1, 0.5, 0.9}));
        QCOMPARE(read.series->y, (std::vector<double>{0.2, 0.1, 0.4}));
        QCOMPARE(read.series->lines, (std::vector<int>{3, 2, 5}));
        QCOMPARE(read.series->skipped, 1);
        // The moment of release becomes t = 0; what came before is dropped.
        choice.shift = 0.5;
        // The shift is subtracted from the times: 0.1 falls below zero and is dropped, 0.5 becomes
        // 0 and is kept, 0.9 becomes 0.4.
        read = seriesOf(table, choice);
        QCOMPARE(read.series->t, (std::vector<double>{0.0, 0.4}));
        QCOMPARE(read.series->dropped, 1);
    }

    // Any text at all reads to a table or to a message: mutated samples
    // (bytes changed, inserted, dropped; seeded) never crash the reader, the
    // column choice or the fit, and a table is always whole.
    void mutatedFilesReadOrSayWhy()
    {
        // A fixed start makes each run produce the same 800 texts, so a failing round can be
        // repeated. Changing it, the alphabet or the order of the calls to next gives different
        // texts.
        std::uint64_t state = 2026;
        auto next = [&state] {
            std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        };
        // The cut at 6000 bytes counts bytes, not lines, so the last line may already be
        // incomplete before any edit.
        const std::string phone = sample("phyphox-acceleration-comma.csv").substr(0, 6000);
        const std::vector<std::string> originals{phone, sample("tracker-position.txt"), sample("vernier-position.txt"),
                                                 sample("response-case4.csv")};
        // Mostly characters that mean something to the reader: digits, marks, separators, line
        // ends, signs, a quote and the letters of NaN and inf. The last two are a control byte and
        // a byte that valid UTF-8 never contains.
        const std::string alphabet = "0123456789.,;\t\n\r -+eE\"#NaNinf\x01\xff";
        int tables = 0, messages = 0;
        for (int round = 0; round < 800; ++round) {
            std::string text = originals[next() % originals.size()];
            // One to six edits. An erase can empty the text, and the position is taken modulo its
            // size, so the loop must stop there or divide by zero.
            for (int edits = 1 + int(next() % 6); edits > 0 && !text.empty(); --edits) {
                const size_t at = next() % text.size();
                const char c = alphabet[next() % alphabet.size()];
                switch (next() % 3) {
                case 0: text[at] = c; break;
                case 1: text.insert(at, 1, c); break;
                // Removes 1 to 40 bytes. The position is inside the text, and std::string cuts the
                // count short at its end, so no bound is needed.
                default: text.erase(at, 1 + next() % 40);
                }
            }
            const LabRead read = readMeasurement(text);
            // Exactly one of the two is set; callers, tableOf among them, read the error without
            // checking it once the table is absent.
            QVERIFY(read.table.has_value() != read.error.has_value());
            if (!read.table) {
                QVERIFY(!read.error->text.empty());
                ++messages;
                continue;
            }
            ++tables;
            for (const LabColumn &c : read.table->columns)
                QCOMPARE(c.values.size(), read.table->rows());
            // Rows are kept in the order of the file, so their line numbers never go down,
            // whatever lines were damaged.
            QVERIFY(std::is_sorted(read.table->lines.begin(), read.table->lines.end()));
            // Nothing is chosen here, so seriesOf picks the columns itself. A refusal is as good
            // an outcome as a series, provided there is exactly one of them.
            const SeriesRead series = seriesOf(*read.table, SeriesChoice{});
            QVERIFY(series.series.has_value() != series.error.has_value());
            if (series.series) {
                FitRequest request;
                const OscillationFit fit = fitOscillation(*series.series, request);
                // The fit may decline, but if it gives a result, its rms must be a finite number;
                // NaN or infinity fails here.
                QVERIFY(fit.refusal || std::isfinite(fit.rms));
            }
        }
        // Guards against a loop that passes without testing anything: enough texts must get
        // through to the table checks, and enough must be refused.
        QVERIFY(tables > 100 && messages > 10);
    }

    void firstMaximumFound()
    {
        // sin 2t peaks first at π/4 ≈ 0.785, between the samples 0.75 and 0.80. The tolerance of
        // 0.03 accepts 0.80 but not 0.75, which is 0.035 away. Later peaks fall closer to a
        // sample, such as the one at 16.5, whose value is higher than at 0.80, so looking for the
        // largest sample would fail.
        std::vector<double> t, y;
        for (int i = 0; i < 400; ++i) {
            t.push_back(i * 0.05);
            y.push_back(std::sin(2 * t.back()));
        }
        QVERIFY(std::abs(firstMaximumTime(t, y) - M_PI / 4) <= 0.03);
    }
};

// Runs the tests without creating an application object. The moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_APPLESS_MAIN(TestLabTable)
#include "tst_labtable.moc"
