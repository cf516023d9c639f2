// The measurement's table in the report.
#include "labsession.h"

#include "numbertext.h"

// The case number only picks the labels and units; the fitted rows follow whichever of m_response
// and m_fit is set.
std::vector<std::array<std::string, 2>> LabSession::summaryRows(int caseNumber) const
{
    std::vector<std::array<std::string, 2>> rows;
    if (!m_series)
        return rows;
    const LabSeries &s = *m_series;
    // A response's rows are frequencies and amplitudes.
    const bool response = caseNumber == 3 || caseNumber == 4;
    const std::string argument = response ? "ω" : "t";
    const std::string what = response ? "|B|" : s.kind == MeasuredKind::Position ? "x" : "x''";
    rows.push_back({"Файл", m_shownFile});
    rows.push_back({"Столбцы", argument + " — «" + s.timeName + "», " + what + " — «" + s.valueName + "»"});
    rows.push_back({"Строк", groupedDigits((long long)s.t.size())});
    // The ends are read as the first and last points, so the series must hold at least one point
    // and run in ascending order for this to be its span.
    rows.push_back({"Интервал", argument + " от " + formatNumber("%.3g", s.t.front()) + " до " +
                                    formatNumber("%.4g", s.t.back()) + (response ? " 1/с" : " с")});
    const auto quality = [&rows](double rms, double r2, int points) {
        rows.push_back({"СКО остатков", formatNumber("%.3g", rms)});
        rows.push_back({"R²", formatNumber("%.4f", r2)});
        rows.push_back({"Точек в подборе", groupedDigits(points)});
    };
    if (m_response) {
        const ResponseFit &r = *m_response;
        rows.push_back({"K", valueWithSigma(r.K, r.sigmaK)});
        if (r.damped)
            rows.push_back({"b", valueWithSigma(r.b, r.sigmaB)});
        quality(r.rms, r.r2, r.points);
    }
    if (m_fit) {
        // Indexed by parameter number, so the order must match FitB and its fellow constants; a
        // shorter list would leave null names.
        const char *names[FitCount] = {"K", "b", "x0", "xx0", "равновесие"};
        for (int j = 0; j < FitCount; ++j) {
            const FitParameter &q = m_fit->parameters[std::size_t(j)];
            // Only a b fixed at exactly 0 loses its row; one fixed at another value is listed as
            // given, and a free b stays even if it came out as 0.
            if (j == FitB && !q.free && q.value == 0)
                continue;
            rows.push_back({names[j], q.free ? valueWithSigma(q.value, q.sigma) : formatNumber("%.6g", q.value) + " (задано)"});
        }
        quality(m_fit->rms, m_fit->r2, m_fit->points);
    }
    return rows;
}
