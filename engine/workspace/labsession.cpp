/*
 * Takes a measurement from file text to fitted parameters. open and reread build a table, accept
 * turns the chosen columns into a series with an estimated velocity, and the fit steps leave their
 * result in m_fit or m_response, which the texts, journal lines and residuals then read. The order
 * matters: accept dereferences the table, so a successful open must come first, and a new series
 * drops the fits of the old one.
 */
#include "labsession.h"

#include "labmessages.h"
#include "numbertext.h"
#include "oscillationestimate.h"
#include "parametertags.h"
#include "slidermodel.h"
#include "velocityestimate.h"

#include <cmath>

std::optional<std::string> LabSession::sizeRefusal(std::uint64_t bytes)
{
    return measurementSizeRefusal(bytes);
}

std::optional<std::string> LabSession::open(const std::string &fileName, std::string text, const ReadChoice &choice,
                                            ArchiveReader *archive)
{
    SourceRead source = measurementSource(std::move(text), archive);
    if (!source.source)
        return source.refusal;
    LabRead read = readSource(*source.source, choice);
    if (!read.table)
        return read.error->text;
    // Members are replaced only once both the source and the table have been read, so a refused
    // file leaves the previous ones in place. The series on show changes only in accept.
    m_fileName = fileName;
    m_source = std::move(*source.source);
    m_table = std::move(read.table);
    return std::nullopt;
}

std::optional<std::string> LabSession::reread(const ReadChoice &choice)
{
    // Works on the text kept by open, which accept empties, so rereading belongs between the two.
    LabRead read = readSource(m_source, choice);
    if (!read.table)
        return read.error->text;
    m_table = std::move(read.table);
    return std::nullopt;
}

std::optional<std::string> LabSession::accept(const SeriesChoice &choice)
{
    SeriesRead read = seriesOf(*m_table, choice);
    // Stored before the refusal is checked, so it is known for a refused choice as well.
    m_sortable = read.sortable;
    if (!read.series)
        return read.error->text;
    m_series = std::move(read.series);
    // Cleared first because only position data gets a velocity; any other kind must not keep the
    // previous series' estimate.
    m_velocity.clear();
    if (m_series->kind == MeasuredKind::Position)
        m_velocity = estimateVelocity(m_series->t, m_series->y, estimateOscillation(m_series->t, m_series->y).omega);
    // Kept apart from m_fileName, since another file may be opened while this series is still
    // shown.
    m_shownFile = m_fileName;
    // The preview is done with the file: its text is not kept.
    m_source = {};
    // A running fit and finished results belong to the previous series and would be wrong beside
    // the new one.
    m_fitter.reset();
    m_fit.reset();
    m_response.reset();
    return std::nullopt;
}

void LabSession::clear()
{
    // The table and the choice of free parameters stay, so accept can be called again without
    // reopening the file.
    m_fitter.reset();
    m_series.reset();
    m_velocity.clear();
    m_fit.reset();
    m_response.reset();
    m_shownFile.clear();
}

FitStep LabSession::startFit(CaseWindow &window)
{
    // Starting again abandons a fit still in progress, even if the new one is then refused.
    m_fitter.reset();
    if (!m_series)
        return {true, LabMessages::fitNoData()};
    const int number = window.number();
    if (number == 3 || number == 4) {
        // Cases 3 and 4 are fitted in this one call, without a fitter to step; only case 4 is
        // damped. A refusal keeps the earlier result.
        ResponseFit result = fitResponse(*m_series, *window.fieldOfTag(TagM), *window.fieldOfTag(TagF), number == 4);
        if (result.refusal)
            return {true, result.refusal};
        m_fit.reset();
        m_response = std::move(result);
        return {};
    }
    if (number != 1 && number != 2)
        return {true, LabMessages::fitCaseWithoutModel(number)};
    FitRequest request;
    request.M = *window.fieldOfTag(TagM);
    request.damped = number == 2;
    request.free = m_free;
    // Case 1 has no damping, so its b is fixed at 0 and the edit for b is not read.
    request.fixed = {*window.fieldOfTag(TagK), number == 2 ? *window.fieldOfTag(Tagb) : 0.0,
                     *window.fieldOfTag(Tagx0), *window.fieldOfTag(Tagxx0), 0.0};
    m_fitter = std::make_unique<OscillationFitter>(*m_series, request);
    // The first step is taken at once, so the start itself may already return a finished fit.
    return fitStep();
}

FitStep LabSession::fitStep()
{
    // With no fitter the default FitStep must count as done: fit() loops until done and would
    // otherwise never end.
    if (!m_fitter)
        return {};
    if (!m_fitter->step())
        return {false, std::nullopt};
    OscillationFit result = m_fitter->result();
    // The result is held by value, so the fitter can go before it is used. A refusal below leaves
    // the earlier m_fit untouched.
    m_fitter.reset();
    if (result.refusal)
        return {true, result.refusal};
    m_fit = std::move(result);
    return {};
}

std::optional<std::string> LabSession::fit(CaseWindow &window)
{
    FitStep s = startFit(window);
    while (!s.done)
        s = fitStep();
    return s.refusal;
}

void LabSession::setFree(int index, bool free)
{
    // at() throws for an index out of range, a negative one included, since the cast makes it
    // huge. The choice is read at the next startFit.
    m_free.at(std::size_t(index)) = free;
}

std::vector<std::pair<int, std::string>> LabSession::fittedTexts(int caseNumber) const
{
    std::vector<std::pair<int, std::string>> texts;
    if (m_response) {
        texts.emplace_back(TagK, exactText(m_response->K));
        if (m_response->damped)
            texts.emplace_back(Tagb, exactText(m_response->b));
        return texts;
    }
    if (!m_fit)
        return texts;
    // A fixed parameter keeps the text the student typed.
    const auto &p = m_fit->parameters;
    const std::pair<int, int> fields[] = {{FitK, TagK}, {FitB, Tagb}, {FitX0, Tagx0}, {FitXX0, Tagxx0}};
    // With only K and b free, case 2 gives two texts, for TagK and Tagb; in any other case b is
    // left out.
    for (const auto &[index, tag] : fields)
        if (p[std::size_t(index)].free && (index != FitB || caseNumber == 2))
            texts.emplace_back(tag, exactText(p[std::size_t(index)].value));
    return texts;
}

std::string valueWithSigma(double value, double sigma)
{
    // The negated test catches NaN as well as zero and negative sigmas. The value then stands
    // alone, with six significant digits.
    if (!(sigma > 0) || !std::isfinite(sigma))
        return formatNumber("%.6g", value);
    // The decimals follow sigma: two significant digits when its leading digit is 1, otherwise
    // one. For 0.0123 lead is -2 and the ratio 1.23, giving 3 decimals, so 4.56789 reads 4.568 ±
    // 0.012; for 0.05 the ratio is 5, giving 2 decimals.
    const int lead = int(std::floor(std::log10(sigma)));
    const bool two = sigma / std::pow(10.0, lead) < 2;
    // Never below zero: a sigma of 300 is printed in whole units, not rounded to hundreds.
    const int decimals = std::max(0, -(lead - (two ? 1 : 0)));
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", decimals);
    return formatNumber(format, value) + " ± " + formatNumber(format, sigma);
}

std::vector<std::string> LabSession::journalLines() const
{
    std::vector<std::string> lines;
    if (!m_series)
        return lines;
    const LabSeries &s = *m_series;
    const char *what = s.kind == MeasuredKind::Position ? "x" : "x''";
    // front() and back() need a series with at least one point.
    lines.push_back("Данные опыта: " + m_shownFile + "; t — «" + s.timeName + "», " + what + " — «" + s.valueName +
                    "»; строк: " + groupedDigits((long long)s.t.size()) + "; t от " + formatNumber("%.3g", s.t.front()) +
                    " до " + formatNumber("%.4g", s.t.back()) + " с");
    if (m_response) {
        const ResponseFit &r = *m_response;
        std::string fit = "подобрано по данным: K = " + valueWithSigma(r.K, r.sigmaK);
        if (r.damped)
            fit += ", b = " + valueWithSigma(r.b, r.sigmaB);
        lines.push_back(fit + "; СКО " + formatNumber("%.3g", r.rms) + ", R² = " + formatNumber("%.4f", r.r2) +
                        ", точек " + groupedDigits(r.points));
    }
    if (m_fit) {
        const auto &p = m_fit->parameters;
        // A fixed parameter is named as given, never with an uncertainty.
        const auto shown = [&p](int index) {
            const FitParameter &q = p[std::size_t(index)];
            return q.free ? valueWithSigma(q.value, q.sigma) : formatNumber("%.6g", q.value) + " (задано)";
        };
        std::string fit = "подобрано по данным: K = " + shown(FitK);
        // A b fixed at zero means no damping and is left out; a free b is named even if it came
        // out as zero.
        if (p[FitB].free || p[FitB].value != 0)
            fit += ", b = " + shown(FitB);
        fit += "; x0 = " + shown(FitX0) + ", xx0 = " + shown(FitXX0) + "; равновесие " + shown(FitOffset) +
               "; СКО " + formatNumber("%.3g", m_fit->rms) + ", R² = " + formatNumber("%.4f", m_fit->r2) +
               ", точек " + groupedDigits(m_fit->points);
        lines.push_back(fit);
    }
    return lines;
}

std::vector<double> LabSession::residuals() const
{
    std::vector<double> r;
    if (!m_series || (!m_fit && !m_response))
        return r;
    r.reserve(m_series->t.size());
    // Measured minus model: 1.2 measured against 1.0 fitted gives 0.2. m_fit is preferred if both
    // results exist.
    for (std::size_t i = 0; i < m_series->t.size(); ++i)
        r.push_back(m_series->y[i] - (m_fit ? m_fit->at(m_series->t[i]) : m_response->at(m_series->t[i])));
    return r;
}

std::size_t LabSession::keptBytes() const
{
    std::size_t bytes = 0;
    // Capacities are counted, not sizes, because reserved room is held too. After accept the
    // source has no texts left to count.
    for (const std::string &text : m_source.texts)
        bytes += text.capacity();
    if (m_table) {
        for (const LabColumn &column : m_table->columns)
            bytes += column.values.capacity() * sizeof(double);
        bytes += m_table->lines.capacity() * sizeof(int);
    }
    if (m_series)
        bytes += (m_series->t.capacity() + m_series->y.capacity()) * sizeof(double) +
                 m_series->lines.capacity() * sizeof(int);
    bytes += m_velocity.capacity() * sizeof(double);
    return bytes;
}

std::size_t LabSession::keptBound()
{
    // A file within the limit: its text, and at most one number every two
    // bytes (a digit and a separator), each kept as a double with its row's
    // line in the table, and again as a point of the series with its line
    // and its estimated velocity; vectors grown by doubling hold up to twice
    // what they use.
    const std::size_t text = std::size_t(MeasurementFileLimit);
    // With 8-byte doubles and 4-byte ints, a limit of 1,000,000 bytes gives 500,000 cells:
    // 12,000,000 bytes for the table and 28,000,000 for the series and velocity. With the text
    // that makes 41 times the limit.
    const std::size_t cells = text / 2;
    return text + 2 * (cells * (sizeof(double) + sizeof(int))) + 2 * (cells * (3 * sizeof(double) + sizeof(int)));
}
