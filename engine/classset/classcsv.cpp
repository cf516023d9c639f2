/*
 * Reads spreadsheet CSV into a header and numbered rows, and writes single fields back. readCsv
 * walks the text once as a small state machine, inside or outside quotes, and closes a row at each
 * line break outside them. Columns are then found by header name through CsvTable::column, which
 * readRoster uses to build the students. Line numbers are carried along so that errors can point
 * into the file.
 */
#include "classcsv.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// Latin and Russian capitals in lower case (a header "ФИО" is "фио").
std::string lowered(const std::string &s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // At the last byte next is 0, which matches no Cyrillic range, so an incomplete pair is
        // passed on as it is.
        const unsigned char next = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        // In UTF-8 these small letters lie 0x20 higher under the same lead byte: D0 90 becomes D0
        // B0.
        if (c == 0xD0 && next >= 0x90 && next <= 0x9F) { // А..П
            out += char(0xD0);
            out += char(next + 0x20);
            ++i;
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р..Я
            out += char(0xD1);
            out += char(next - 0x20);
            ++i;
        } else if (c == 0xD0 && next == 0x81) { // Ё
            out += "\xD1\x91";
            ++i;
        } else {
            out += char(std::tolower(c));
        }
    }
    return out;
}

std::string trimmed(const std::string &s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

// The leftmost matching header wins; the order of the names does not matter.
int CsvTable::column(const std::vector<std::string> &names) const
{
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string h = lowered(trimmed(header[i]));
        for (const std::string &n : names)
            if (h == lowered(n))
                return int(i);
    }
    return -1;
}

CsvTable readCsv(const std::string &input, const std::string &what)
{
    std::string text = input;
    // A BOM left in place would become part of the first header, and "id" would not be found.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    const std::string firstLine = text.substr(0, text.find('\n'));
    const char separator = firstLine.find(';') != std::string::npos ? ';' : ',';

    CsvTable table;
    std::vector<std::string> row;
    std::string field;
    // any records that the row has held a quote or a separator. It tells a blank line from a row
    // of empty fields: ";;" is kept as three empty fields, a line of spaces is dropped.
    bool quoted = false, any = false;
    // line is the current line, rowLine the one where the row began; they differ when a quoted
    // field spans lines.
    int line = 1, rowLine = 1, quoteLine = 0;
    auto endRow = [&] {
        row.push_back(field);
        field.clear();
        const bool blank = !any && row.size() == 1 && trimmed(row[0]).empty();
        if (!blank) {
            // The first row that is not blank becomes the header, the later ones are data.
            if (table.header.empty() && table.rows.empty())
                table.header = row;
            else
                table.rows.emplace_back(rowLine, row);
        }
        row.clear();
        any = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote stands for one quote and both characters are used up; a single one
            // closes the quoted part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // A break inside quotes belongs to the field but is still counted, so the numbers
                // of later rows stay true to the file.
                if (c == '\n')
                    ++line;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
            quoteLine = line;
        } else if (c == separator) {
            row.push_back(field);
            field.clear();
            any = true;
        } else if (c == '\n') {
            endRow();
            rowLine = ++line;
        } else if (c != '\r') {
            field += c;
        }
    }
    if (quoted)
        throw TaskError(what + ", строка " + std::to_string(quoteLine) + ": кавычка не закрыта");
    // The last row may lack a line break. After a final break nothing is pending and no extra row
    // is made.
    if (any || !field.empty())
        endRow();
    if (table.header.empty())
        throw TaskError(what + ": файл пуст");
    return table;
}

// A field such as a"b is written as "a""b", which readCsv turns back into a"b.
std::string csvField(const std::string &text)
{
    const bool plain = text.find_first_of(",\"\r\n") == std::string::npos &&
                       (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain)
        return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::vector<Student> readRoster(const std::string &text)
{
    const std::string what = "список студентов";
    const CsvTable table = readCsv(text, what);
    const int id = table.column({"id", "номер"});
    const int name = table.column({"name", "имя", "фио", "студент"});
    if (id < 0 || name < 0)
        throw TaskError(what + ", строка 1: нужны столбцы id и name (или «номер» и «имя»)");
    std::vector<Student> out;
    std::map<std::string, int> seen;
    for (const auto &[line, row] : table.rows) {
        const std::string where = what + ", строка " + std::to_string(line);
        // A row may be shorter than the header: a missing id is an error, a missing name is only
        // left empty.
        const std::string studentId = size_t(id) < row.size() ? trimmed(row[size_t(id)]) : "";
        if (studentId.empty())
            throw TaskError(where + ": нет id студента");
        if (const auto it = seen.find(studentId); it != seen.end())
            throw TaskError(where + ": id «" + studentId + "» уже есть в строке " + std::to_string(it->second));
        seen[studentId] = line;
        out.push_back({studentId, size_t(name) < row.size() ? trimmed(row[size_t(name)]) : ""});
    }
    if (out.empty())
        throw TaskError(what + ": в нём нет ни одного студента");
    return out;
}
