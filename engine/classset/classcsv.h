#pragma once
// CSV as spreadsheets save it: UTF-8 with or without a BOM, a comma or a
// semicolon between fields (whichever the header line uses; a semicolon
// when it has both), fields in double quotes with "" inside, CRLF or LF.
// The rosters, the key and the students' answers are read this way.

#include "variants.h"

#include <string>
#include <vector>

struct CsvTable {
    std::vector<std::string> header;
    // Each data row with its line in the file, blank lines left out.
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    // The column whose header is one of the names (case ignored for ASCII
    // letters), or -1.
    int column(const std::vector<std::string> &names) const;
};

// Throws TaskError with the line of a quote left open or of an empty file.
CsvTable readCsv(const std::string &text, const std::string &what);

// One field for a comma-separated file: quoted when it holds a comma, a
// quote, a line break or blanks at an end.
std::string csvField(const std::string &text);

// The students of a roster: an id column ("id", "номер") and a name column
// ("name", "имя", "фио", "студент"). Every error names its line: a row
// without an id, an id given twice.
std::vector<Student> readRoster(const std::string &text);
