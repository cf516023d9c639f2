#pragma once
// The two columns a student picks from a measurement (time and the measured
// quantity), in the model's units and with its time origin, checked so that
// nothing is drawn or fitted from a time that steps back or repeats.

#include "labtable.h"

#include <string>
#include <vector>

enum class MeasuredKind { Position, Acceleration }; // x, or x'' (a phone's accelerometer)

struct SeriesChoice {
    std::string time = "1";  // a column by its header's text or its number from 1
    std::string value = "2";
    MeasuredKind kind = MeasuredKind::Position;
    double scale = 1;        // to metres: 1 for m, 0.01 for cm, 0.001 for mm
    double shift = 0;        // the moment of release, taken as t = 0
    bool toFirstMaximum = false; // t = 0 at the first maximum instead
    bool sortByTime = false;     // rows out of order are sorted instead of refused
};

struct LabSeries {
    std::vector<double> t, y; // t from the chosen origin, y scaled
    std::vector<int> lines;   // each point's line in the file
    MeasuredKind kind = MeasuredKind::Position;
    std::string timeName, valueName;
    int skipped = 0;  // rows where either value was missing
    int dropped = 0;  // rows before the new origin
    double origin = 0; // the file's time taken as t = 0
};

struct SeriesRead {
    std::optional<LabSeries> series;
    std::optional<LabError> error;
    bool sortable = false; // the error is a time out of order, which sorting mends
};

// The column named 'asked' (its header's text, or its number from 1), or -1.
int columnIndex(const LabTable &table, const std::string &asked);

SeriesRead seriesOf(const LabTable &table, const SeriesChoice &choice);

// The time of the first maximum: the highest point within the first period
// seen in the data (from its crossings of the mean), or within all of it.
double firstMaximumTime(const std::vector<double> &t, const std::vector<double> &y);
