/*
 * Turns the rows of a drawing log into curves and returns the one asked for as a two-column table.
 * Rows are grouped in file order by their view and operation, and each curve keeps the source line
 * of each point. A bad row anywhere fails the whole read, even if it belongs to a curve that was
 * not chosen.
 */
#include "talvincsv.h"

#include "labmessages.h"

#include <cmath>

namespace {

struct Curve {
    std::string name;
    std::vector<double> x, y;
    std::vector<int> lines;
};

} // namespace

LabRead readTalvinCsv(const std::vector<std::string_view> &lines, int dataSet)
{
    std::vector<Curve> curves;
    std::vector<std::string_view> fields;
    // The header at index 0 is skipped unchecked. Blank and '#' lines are skipped too but still
    // counted, so reported numbers match the file.
    for (size_t i = 1; i < lines.size(); ++i) {
        const int line = int(i) + 1;
        if (lines[i].empty() || lines[i].front() == '#')
            continue;
        splitFields(lines[i], Separator::Comma, fields);
        if (fields.size() != 6)
            return {std::nullopt, LabError{LabMessages::ragged(line, int(fields.size()), 6), line, 0}};
        double x = 0, y = 0;
        // Indices 4 and 5 are x and y; messages count columns from 1, hence 5 and 6.
        for (int c : {4, 5}) {
            const CellKind kind = readCell(fields[size_t(c)], DecimalMark::Point, c == 4 ? x : y);
            const std::string name = c == 4 ? "x" : "y";
            if (kind == CellKind::Text || kind == CellKind::Missing)
                return {std::nullopt, LabError{LabMessages::notANumber(line, c + 1, name, std::string(fields[size_t(c)])),
                                               line, c + 1}};
            if (kind == CellKind::Infinite)
                return {std::nullopt, LabError{LabMessages::infinite(line, c + 1, name, std::string(fields[size_t(c)])),
                                               line, c + 1}};
        }
        // A move starts a curve; a line continues the last one of its view.
        if (fields[1] == "move" || curves.empty() || curves.back().name.rfind(std::string(fields[0]), 0) != 0) {
            Curve curve;
            curve.name = std::string(fields[0]);
            curves.push_back(std::move(curve));
        }
        Curve &curve = curves.back();
        // The colour comes from the curve's first "line" row. The space in the suffix marks it as
        // added, and because of the suffix the test above compares only the start of the name.
        if (fields[1] == "line" && curve.name.find(' ') == std::string::npos)
            curve.name += ", кривая цвета " + std::string(fields[2]);
        curve.x.push_back(x);
        curve.y.push_back(y);
        curve.lines.push_back(line);
    }
    if (curves.empty())
        return {std::nullopt, LabError{LabMessages::tooFewRows(0), 0, 0}};
    // dataSet counts from 0, while the message and the listed names count from 1.
    if (dataSet < 0 || size_t(dataSet) >= curves.size())
        return {std::nullopt, LabError{LabMessages::noDataSet(dataSet + 1, int(curves.size())), 0, 0}};

    LabTable table;
    table.format = "Тальвин";
    table.separator = Separator::Comma;
    table.decimal = DecimalMark::Point;
    for (size_t k = 0; k < curves.size(); ++k)
        table.dataSets.push_back(std::to_string(k + 1) + ": " + curves[k].name);
    table.dataSet = dataSet;
    // The points are moved out, so the chosen curve is empty afterwards; its name was copied into
    // the list before.
    Curve &chosen = curves[size_t(dataSet)];
    table.columns.push_back({"x", "", std::move(chosen.x), std::nullopt});
    table.columns.push_back({"y", "", std::move(chosen.y), std::nullopt});
    table.lines = std::move(chosen.lines);
    if (table.rows() < 2)
        return {std::nullopt, LabError{LabMessages::tooFewRows(int(table.rows())), 0, 0}};
    return {std::move(table), std::nullopt};
}
