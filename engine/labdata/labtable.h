#pragma once
// A measurement read from a file's text: its columns of numbers, how the text
// was laid out (format, separator, decimal mark) and where each row stood, so
// every later message can name a line. The reader never refuses a column for
// a bad cell; it keeps the first one, and choosing that column reports it.

#include "delimited.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The longest file read as a measurement, checked before the file is read:
// Talvin's own data files go up to 64 MB, a seven-minute phone record with
// four columns is about 15 MB.
constexpr std::uint64_t MeasurementFileLimit = std::uint64_t(64) << 20;

// The refusal of a file of 'bytes' bytes, or nothing when it may be read.
std::optional<std::string> measurementSizeRefusal(std::uint64_t bytes);

// What the student set in the preview; unset means detected.
struct ReadChoice {
    std::optional<Separator> separator;
    std::optional<DecimalMark> decimal;
    int dataSet = 0; // in a file of several data sets (Talvin's curves), which one
};

struct LabError {
    std::string text;
    int line = 0;   // 0: the whole file
    int column = 0; // 0: the whole line
};

struct LabColumn {
    std::string name; // the header's text, or "Столбец N"
    std::string unit; // from "(s)" or "[m]" in the name, or a units line
    std::vector<double> values; // NaN where the cell is empty or NaN
    std::optional<LabError> fault; // the first cell that is not a number
};

struct LabTable {
    std::string format; // "CSV", "Tracker", "Vernier Format 3", "Тальвин"
    Separator separator = Separator::Comma;
    DecimalMark decimal = DecimalMark::Point;
    std::vector<LabColumn> columns;
    std::vector<int> lines;            // each row's line in the file
    std::vector<std::string> dataSets; // the data sets a file offers, when more than one
    int dataSet = 0;

    size_t rows() const { return lines.size(); }
};

struct LabRead {
    std::optional<LabTable> table;
    std::optional<LabError> error; // set when nothing could be read
};

LabRead readMeasurement(std::string_view text, const ReadChoice &choice = {});
