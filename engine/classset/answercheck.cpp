/*
 * Grades a class in one pass over two CSV texts. checkAnswers pairs each quantity column of the
 * key with its tolerance column, indexes the answer rows by student id, then walks the key's rows
 * and turns each cell into a Mark. Both writers take the resulting sheet and rely on a student's
 * marks standing in the same order as sheet.keys. Malformed input ends in a TaskError, so no
 * partial sheet is returned.
 */
#include "answercheck.h"

#include "classcsv.h"
#include "numbertext.h"
#include "taskfile.h"

#include <map>

namespace {

std::string trimmed(const std::string &s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A column of -1 or a row shorter than the header gives an empty string, so a missing cell and a
// blank one look the same to the callers.
std::string field(const std::vector<std::string> &row, int column)
{
    return column >= 0 && size_t(column) < row.size() ? trimmed(row[size_t(column)]) : std::string();
}

// "2%" gives a relative 0.02 and "0.01" an absolute 0.01; the text is kept as written for display.
Tolerance toleranceOf(const std::string &text, const std::string &where)
{
    Tolerance t;
    t.text = text;
    t.relative = !text.empty() && text.back() == '%';
    const auto amount = parseNumber(t.relative ? text.substr(0, text.size() - 1) : text);
    // Written as !(x > 0) so that a NaN is refused along with zero and negatives.
    if (!amount || !(*amount > 0))
        throw TaskError(where + ": неверный допуск «" + text + "»");
    t.amount = t.relative ? *amount / 100 : *amount;
    return t;
}

const char *symbol(Mark m)
{
    switch (m) {
    case Mark::Right: return "✓";
    case Mark::Wrong: return "✗";
    case Mark::NoAnswer: return "нет ответа";
    default: return "не число";
    }
}

} // namespace

int StudentMarks::right() const
{
    int n = 0;
    for (Mark m : marks)
        n += m == Mark::Right;
    return n;
}

MarkSheet checkAnswers(const std::string &keyText, const std::string &answersText)
{
    const CsvTable key = readCsv(keyText, "ключ");
    const CsvTable answers = readCsv(answersText, "ответы");
    MarkSheet sheet;
    // The name column is optional: keyName is then -1, equals no column index below, and the names
    // come out empty.
    const int keyId = key.column({"id"}), keyName = key.column({"name"});
    if (keyId < 0)
        throw TaskError("ключ, строка 1: нет столбца id");
    std::vector<std::pair<int, int>> keyColumns; // value, tolerance
    for (size_t c = 0; c < key.header.size(); ++c) {
        const std::string h = trimmed(key.header[c]);
        // The suffix " tolerance" is 10 characters long, and the size test asks for at least one
        // character before it. Tolerance columns are skipped here because they are looked up from
        // their quantity, so they may stand anywhere in the header.
        if (int(c) == keyId || int(c) == keyName || (h.size() > 10 && h.substr(h.size() - 10) == " tolerance"))
            continue;
        const int tolerance = key.column({h + " tolerance"});
        if (tolerance < 0)
            throw TaskError("ключ, строка 1: нет столбца «" + h + " tolerance»");
        sheet.keys.push_back(h);
        keyColumns.emplace_back(int(c), tolerance);
    }

    const int answerId = answers.column({"id", "номер"});
    if (answerId < 0)
        throw TaskError("ответы, строка 1: нет столбца id");
    std::vector<int> answerColumns;
    // A quantity without a column in the answers is stored as -1 and no error is raised; field()
    // then reads it as empty and the whole class gets NoAnswer for it.
    for (const std::string &k : sheet.keys)
        answerColumns.push_back(answers.column({k}));
    // The pointers refer to rows inside answers, which is const and lives to the end of the
    // function.
    std::map<std::string, const std::vector<std::string> *> given;
    std::map<std::string, int> givenLine;
    for (const auto &[line, row] : answers.rows) {
        const std::string id = field(row, answerId);
        const std::string where = "ответы, строка " + std::to_string(line);
        if (id.empty())
            throw TaskError(where + ": нет id студента");
        if (givenLine.count(id))
            throw TaskError(where + ": ответы студента «" + id + "» уже есть в строке " +
                            std::to_string(givenLine[id]));
        given[id] = &row;
        givenLine[id] = line;
    }

    // Collects the ids met in the key for the check after the loop.
    std::map<std::string, bool> known;
    for (const auto &[line, row] : key.rows) {
        const std::string where = "ключ, строка " + std::to_string(line);
        StudentMarks s{field(row, keyId), field(row, keyName), {}};
        known[s.id] = true;
        const auto it = given.find(s.id);
        for (size_t k = 0; k < sheet.keys.size(); ++k) {
            // The key's value and tolerance are checked for absent students too, so a broken key
            // is reported whoever has answered.
            const auto value = parseNumber(field(row, keyColumns[k].first));
            if (!value)
                throw TaskError(where + ": в столбце «" + sheet.keys[k] + "» не число");
            const Tolerance tolerance = toleranceOf(field(row, keyColumns[k].second), where);
            const std::string answer = it == given.end() ? "" : field(*it->second, answerColumns[k]);
            // Emptiness is tested before parsing, which keeps NoAnswer apart from NotANumber.
            if (answer.empty())
                s.marks.push_back(Mark::NoAnswer);
            else if (const auto number = parseNumber(answer); !number)
                s.marks.push_back(Mark::NotANumber);
            else
                s.marks.push_back(tolerance.accepts(*number, *value) ? Mark::Right : Mark::Wrong);
        }
        sheet.students.push_back(s);
    }
    // Runs after the key loop because known is complete only then. The map is sorted by id, so of
    // several unknown students the one with the lowest id is reported, not the one on the earliest
    // line.
    for (const auto &[id, line] : givenLine)
        if (!known.count(id))
            throw TaskError("ответы, строка " + std::to_string(line) + ": студента «" + id + "» нет в ключе");
    return sheet;
}

std::string marksText(const MarkSheet &sheet)
{
    std::string out;
    for (const StudentMarks &s : sheet.students) {
        out += s.id + "  " + s.name;
        for (size_t k = 0; k < sheet.keys.size(); ++k)
            out += "  " + sheet.keys[k] + " " + symbol(s.marks[k]);
        out += "  " + std::to_string(s.right()) + "/" + std::to_string(sheet.keys.size()) + "\n";
    }
    return out;
}

// Wrong, missing and non-numeric answers all become 0 here; marksText is the output that tells
// them apart. With two quantities and one right, a row ends in "1,0,1,2".
std::string marksCsv(const MarkSheet &sheet)
{
    std::string out = "id,name";
    for (const std::string &k : sheet.keys)
        out += "," + csvField(k);
    out += ",right,of\n";
    for (const StudentMarks &s : sheet.students) {
        out += csvField(s.id) + "," + csvField(s.name);
        for (Mark m : s.marks)
            out += m == Mark::Right ? ",1" : ",0";
        out += "," + std::to_string(s.right()) + "," + std::to_string(sheet.keys.size()) + "\n";
    }
    return out;
}
