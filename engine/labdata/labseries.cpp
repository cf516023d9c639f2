/*
 * Picks a time column and a measured column out of a table and makes one checked series of them.
 * The columns are found first, then rows with a missing value are left out, times are sorted if
 * asked and checked to rise strictly, and last the origin is moved. That order matters: both the
 * search for the first maximum and the cut at the origin rely on rising times. The first failed
 * check ends the work with an error and no series.
 */
#include "labseries.h"

#include "labmessages.h"
#include "oscillationestimate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

std::string trimmedName(const std::string &s)
{
    const size_t a = s.find_first_not_of(' ');
    const size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

SeriesRead failure(const LabError &error, bool sortable = false) { return {std::nullopt, error, sortable}; }

} // namespace

int columnIndex(const LabTable &table, const std::string &asked)
{
    const std::string name = trimmedName(asked);
    for (size_t c = 0; c < table.columns.size(); ++c)
        if (table.columns[c].name == name)
            return int(c);
    // Header text is tried first, so a column headed "3" wins over the third column. Fewer than
    // six digits keep stoi within int, 99999 at most; "0" or a number past the last column gives
    // -1.
    if (!name.empty() && name.size() < 6 && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int number = std::stoi(name);
        if (number >= 1 && size_t(number) <= table.columns.size())
            return number - 1;
    }
    return -1;
}

SeriesRead seriesOf(const LabTable &table, const SeriesChoice &choice)
{
    const int tc = columnIndex(table, choice.time);
    if (tc < 0)
        return failure({LabMessages::noSuchColumn(choice.time)});
    const int vc = columnIndex(table, choice.value);
    if (vc < 0)
        return failure({LabMessages::noSuchColumn(choice.value)});
    const LabColumn &time = table.columns[size_t(tc)];
    const LabColumn &value = table.columns[size_t(vc)];
    if (tc == vc)
        return failure({LabMessages::sameColumns(time.name)});
    // Only the two chosen columns matter here; a fault in another column doesn't stop the series.
    for (const LabColumn *column : {&time, &value})
        if (column->fault)
            return failure(*column->fault);
    // Written as a negation so that a NaN scale is refused along with zero and negative ones.
    if (!(choice.scale > 0) || !std::isfinite(choice.scale) || !std::isfinite(choice.shift))
        return failure({LabMessages::badScale()});

    LabSeries series;
    series.kind = choice.kind;
    series.timeName = time.name;
    series.valueName = value.name;
    series.t.reserve(table.rows());
    series.y.reserve(table.rows());
    series.lines.reserve(table.rows());
    for (size_t r = 0; r < table.rows(); ++r) {
        // Dropping the whole row keeps t, y and lines matched by index.
        if (std::isnan(time.values[r]) || std::isnan(value.values[r])) {
            ++series.skipped;
            continue;
        }
        series.t.push_back(time.values[r]);
        series.y.push_back(value.values[r] * choice.scale);
        series.lines.push_back(table.lines[r]);
    }
    if (series.t.size() < 2)
        return failure({LabMessages::noValues(std::isnan(time.values[0]) ? time.name : value.name)});

    if (choice.sortByTime) {
        std::vector<size_t> order(series.t.size());
        std::iota(order.begin(), order.end(), size_t(0));
        // Rows of equal time keep their file order and end up side by side, so the check below
        // still refuses them as repeated.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return series.t[a] < series.t[b]; });
        LabSeries sorted = series;
        for (size_t i = 0; i < order.size(); ++i) {
            sorted.t[i] = series.t[order[i]];
            sorted.y[i] = series.y[order[i]];
            sorted.lines[i] = series.lines[order[i]];
        }
        series = std::move(sorted);
    }
    for (size_t i = 1; i < series.t.size(); ++i) {
        if (series.t[i] == series.t[i - 1])
            return failure({LabMessages::timeRepeated(series.lines[i], series.lines[i - 1], series.t[i]),
                            series.lines[i], tc + 1});
        if (series.t[i] < series.t[i - 1])
            return failure({LabMessages::timeNotIncreasing(series.lines[i], series.t[i], series.lines[i - 1],
                                                           series.t[i - 1]),
                            series.lines[i], tc + 1},
                           true);
    }

    // A new origin drops what came before it: the load held before release.
    const double origin = choice.toFirstMaximum ? firstMaximumTime(series.t, series.y) : choice.shift;
    if (choice.toFirstMaximum || choice.shift != 0) {
        // With times 0, 1, 2, 3 and origin 1.5, first is 2: two points are dropped and the rest
        // become 0.5 and 1.5. A point exactly at the origin is kept.
        const size_t first = size_t(std::lower_bound(series.t.begin(), series.t.end(), origin) - series.t.begin());
        series.dropped = int(first);
        series.t.erase(series.t.begin(), series.t.begin() + long(first));
        series.y.erase(series.y.begin(), series.y.begin() + long(first));
        series.lines.erase(series.lines.begin(), series.lines.begin() + long(first));
        for (double &t : series.t)
            t -= origin;
        series.origin = origin;
        if (series.t.size() < 2)
            return failure({LabMessages::tooFewRows(int(series.t.size()))});
    }
    return {std::move(series), std::nullopt, false};
}

double firstMaximumTime(const std::vector<double> &t, const std::vector<double> &y)
{
    const OscillationEstimate estimate = estimateOscillation(t, y);
    // One period from the first point, or the whole record when omega is 0. The strict comparison
    // below keeps the earliest of equal highs. t must not be empty.
    const double end = estimate.omega > 0 ? t.front() + 2 * M_PI / estimate.omega : t.back();
    size_t best = 0;
    for (size_t i = 0; i < t.size() && t[i] <= end; ++i)
        if (y[i] > y[best])
            best = i;
    return t[best];
}
