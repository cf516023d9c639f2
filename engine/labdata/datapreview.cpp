/*
 * Builds what every face shows before a measurement is used: a summary of how the table was read,
 * its headers, its first rows and the captions of the form. The functions keep no state beyond
 * constant lists built on first use.
 */
#include "datapreview.h"

#include "numbertext.h"

#include <cmath>

DataPreview previewOf(const LabTable &table, int firstRows)
{
    DataPreview preview;
    preview.summary = "Формат: " + table.format + " · разделитель: " + separatorName(table.separator) +
                      " · десятичный знак: " + decimalMarkName(table.decimal) +
                      " · строк: " + groupedDigits((long long)table.rows());
    for (const LabColumn &column : table.columns) {
        const std::string &n = column.name, &u = column.unit;
        // A name such as "Time (s)" already carries its unit: with unit "s" the compare looks at
        // index 8 - 1 - 1 = 6, just before the closing bracket. The length test runs first and
        // keeps that subtraction from wrapping below zero on short names.
        const bool unitShown = u.empty() || (n.size() > u.size() + 2 && n.compare(n.size() - u.size() - 1, u.size(), u) == 0);
        preview.headers.push_back(unitShown ? column.name : column.name + " [" + column.unit + "]");
    }
    for (size_t r = 0; r < table.rows() && r < size_t(firstRows); ++r) {
        std::vector<std::string> row;
        for (const LabColumn &column : table.columns)
            row.push_back(std::isnan(column.values[r]) ? std::string("—") : formatNumber("%.7g", column.values[r]));
        preview.rows.push_back(std::move(row));
    }
    preview.dataSets = table.dataSets;
    return preview;
}

const std::vector<UnitChoice> &unitChoices()
{
    static const std::vector<UnitChoice> units{{"м", 1}, {"см", 0.01}, {"мм", 0.001}};
    return units;
}

const std::vector<std::string> &kindNames()
{
    static const std::vector<std::string> names{"положение x", "ускорение x''"};
    return names;
}

PreviewCaptions previewCaptions(int caseNumber)
{
    PreviewCaptions c;
    const bool response = caseNumber == 3 || caseNumber == 4;
    c.argument = response ? "Частота ω:" : "Время t:";
    c.sort = response ? "упорядочить строки по частоте" : "упорядочить строки по времени";
    return c;
}
