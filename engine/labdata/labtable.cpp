#include "labtable.h"

#include "labmessages.h"
#include "talvincsv.h"

#include <array>
#include <cmath>

namespace {

// How the numbers of a text are laid out, and where they start.
struct Layout {
    Separator separator = Separator::Comma;
    DecimalMark decimal = DecimalMark::Point;
    size_t dataStart = 0; // index of the first row's line
    size_t fields = 0;
};

bool isComment(std::string_view line) { return !line.empty() && line.front() == '#'; }

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// A cell that reads as a number, or is missing, with either decimal mark
// (or with the one given).
bool numeric(std::string_view cell, const std::optional<DecimalMark> &mark, bool &anyNumber)
{
    double value;
    for (DecimalMark m : {DecimalMark::Point, DecimalMark::Comma}) {
        if (mark && m != *mark)
            continue;
        const CellKind kind = readCell(cell, m, value);
        if (kind == CellKind::Number || kind == CellKind::Infinite) {
            anyNumber = true;
            return true;
        }
        if (kind == CellKind::Missing)
            return true;
    }
    return false;
}

bool numericLine(const std::vector<std::string_view> &fields, const std::optional<DecimalMark> &mark)
{
    bool anyNumber = false;
    for (std::string_view f : fields)
        if (!numeric(f, mark, anyNumber))
            return false;
    return anyNumber;
}

// The first line of at least 'minFields' numbers under a separator: the rows
// start there, and a later row with another count is reported, not skipped.
std::optional<Layout> layoutFor(const std::vector<std::string_view> &lines, Separator separator,
                                const std::optional<DecimalMark> &mark, size_t minFields)
{
    std::vector<std::string_view> fields;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isComment(lines[i]) || isBlankLine(lines[i]))
            continue;
        splitFields(lines[i], separator, fields);
        while (!fields.empty() && fields.back().empty())
            fields.pop_back();
        if (fields.size() < minFields || !numericLine(fields, mark))
            continue;
        const size_t count = fields.size();
        return Layout{separator, DecimalMark::Point, i, count};
    }
    return std::nullopt;
}

// The mark the numbers use: a comma when more cells carry one than a point.
DecimalMark decimalOf(const std::vector<std::string_view> &lines, const Layout &layout)
{
    if (layout.separator == Separator::Comma)
        return DecimalMark::Point;
    std::vector<std::string_view> fields;
    int points = 0, commas = 0;
    for (size_t i = layout.dataStart, seen = 0; i < lines.size() && seen < 1000; ++i, ++seen) {
        splitFields(lines[i], layout.separator, fields);
        for (std::string_view f : fields) {
            points += f.find('.') != std::string_view::npos;
            commas += f.find(',') != std::string_view::npos;
        }
    }
    return commas > points ? DecimalMark::Comma : DecimalMark::Point;
}

// The first byte no text holds (a control other than tab and line ends).
std::optional<int> binaryLine(std::string_view text)
{
    int line = 1;
    for (unsigned char c : text) {
        if (c == '\n')
            ++line;
        else if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f)
            return line;
    }
    return std::nullopt;
}

// "Time (s)" -> "s"; "x [m]" -> "m".
std::string unitInName(const std::string &name)
{
    for (auto [open, close] : std::array<std::pair<char, char>, 2>{{{'(', ')'}, {'[', ']'}}}) {
        const size_t end = name.rfind(close);
        const size_t start = name.rfind(open, end);
        if (end != std::string::npos && start != std::string::npos && end == name.size() - 1)
            return name.substr(start + 1, end - start - 1);
    }
    return {};
}

// The names (and units) from the lines just above the first row that have
// as many fields: the first of them names the columns and, when there are
// several (Vernier: names, short names, units), the last gives the units.
void readHeader(const std::vector<std::string_view> &lines, const Layout &layout, LabTable &table)
{
    std::vector<std::string_view> fields;
    std::vector<size_t> block;
    for (size_t i = layout.dataStart; i-- > 0;) {
        if (isBlankLine(lines[i]) && block.empty())
            continue;
        if (isComment(lines[i]))
            break;
        splitFields(lines[i], layout.separator, fields);
        while (fields.size() > layout.fields && fields.back().empty())
            fields.pop_back();
        if (fields.size() != layout.fields)
            break;
        block.insert(block.begin(), i);
    }
    table.columns.resize(layout.fields);
    for (size_t c = 0; c < layout.fields; ++c)
        table.columns[c].name = "Столбец " + std::to_string(c + 1);
    if (block.empty())
        return;
    splitFields(lines[block.front()], layout.separator, fields);
    for (size_t c = 0; c < layout.fields; ++c) {
        const std::string name = unquoted(fields[c]);
        if (!name.empty())
            table.columns[c].name = name;
        table.columns[c].unit = unitInName(table.columns[c].name);
    }
    if (block.size() > 1) {
        splitFields(lines[block.back()], layout.separator, fields);
        for (size_t c = 0; c < layout.fields; ++c)
            table.columns[c].unit = unquoted(fields[c]);
    }
    const size_t before = block.front();
    if (lines.front().rfind("Vernier Format", 0) == 0)
        table.format = std::string(lines.front());
    else if (before > 0 && layout.separator == Separator::Tab)
        table.format = "Tracker";
}

LabRead failure(std::string text, int line = 0, int column = 0)
{
    return {std::nullopt, LabError{std::move(text), line, column}};
}

} // namespace

std::optional<std::string> measurementSizeRefusal(std::uint64_t bytes)
{
    if (bytes > MeasurementFileLimit)
        return LabMessages::tooLarge(bytes, MeasurementFileLimit);
    return std::nullopt;
}

LabRead readMeasurement(std::string_view text, const ReadChoice &choice)
{
    if (const auto refusal = measurementSizeRefusal(text.size()))
        return failure(*refusal);
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (isBlankLine(text) || text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return failure(LabMessages::empty());
    if (const auto line = binaryLine(text))
        return failure(LabMessages::binary(*line), *line);

    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.front() == TalvinCsvHeader)
        return readTalvinCsv(lines, choice.dataSet);

    std::optional<Layout> layout;
    const std::array<Separator, 4> order{Separator::Tab, Separator::Semicolon, Separator::Comma, Separator::Spaces};
    for (Separator s : order) {
        if (choice.separator && s != *choice.separator)
            continue;
        if ((layout = layoutFor(lines, s, choice.decimal, 2)))
            break;
    }
    // A decimal mark the student set that no line reads with: the lines
    // still lay out, and the cells it cannot read show as faults.
    for (Separator s : order) {
        if (layout || !choice.decimal)
            break;
        if (!choice.separator || s == *choice.separator)
            layout = layoutFor(lines, s, std::nullopt, 2);
    }
    if (!layout) {
        const auto single = layoutFor(lines, choice.separator.value_or(Separator::Spaces), choice.decimal, 1);
        if (single)
            return failure(LabMessages::oneColumn(int(single->dataStart) + 1), int(single->dataStart) + 1);
        return failure(LabMessages::noNumbers());
    }
    layout->decimal = choice.decimal ? *choice.decimal : decimalOf(lines, *layout);

    LabTable table;
    table.format = "CSV";
    table.separator = layout->separator;
    table.decimal = layout->decimal;
    readHeader(lines, *layout, table);
    const size_t count = layout->fields;
    for (LabColumn &column : table.columns)
        column.values.reserve(lines.size() - layout->dataStart);
    table.lines.reserve(lines.size() - layout->dataStart);

    std::vector<std::string_view> fields;
    for (size_t i = layout->dataStart; i < lines.size(); ++i) {
        if (isBlankLine(lines[i]) || isComment(lines[i]))
            continue;
        const int line = int(i) + 1;
        splitFields(lines[i], layout->separator, fields);
        // A separator closing every line is no column.
        while (fields.size() > count && fields.back().empty())
            fields.pop_back();
        if (fields.size() != count)
            return failure(LabMessages::ragged(line, int(fields.size()), int(count)), line);
        for (size_t c = 0; c < count; ++c) {
            LabColumn &column = table.columns[c];
            double value = NAN;
            const CellKind kind = readCell(fields[c], layout->decimal, value);
            if (kind == CellKind::Infinite || kind == CellKind::Text) {
                value = NAN;
                if (!column.fault) {
                    const std::string cell(fields[c]);
                    column.fault = LabError{kind == CellKind::Text
                                                ? LabMessages::notANumber(line, int(c) + 1, column.name, cell)
                                                : LabMessages::infinite(line, int(c) + 1, column.name, cell),
                                            line, int(c) + 1};
                }
            }
            column.values.push_back(value);
        }
        table.lines.push_back(line);
    }
    if (table.rows() < 2)
        return failure(LabMessages::tooFewRows(int(table.rows())), table.rows() ? table.lines.front() : 0);
    return {std::move(table), std::nullopt};
}
