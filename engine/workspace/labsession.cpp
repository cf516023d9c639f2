#include "labsession.h"

#include "labmessages.h"
#include "numbertext.h"
#include "parametertags.h"
#include "slidermodel.h"
#include "worldwindow.h"

#include <cmath>
#include <limits>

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
    m_fileName = fileName;
    m_source = std::move(*source.source);
    m_table = std::move(read.table);
    return std::nullopt;
}

std::optional<std::string> LabSession::reread(const ReadChoice &choice)
{
    LabRead read = readSource(m_source, choice);
    if (!read.table)
        return read.error->text;
    m_table = std::move(read.table);
    return std::nullopt;
}

std::optional<std::string> LabSession::accept(const SeriesChoice &choice)
{
    SeriesRead read = seriesOf(*m_table, choice);
    m_sortable = read.sortable;
    if (!read.series)
        return read.error->text;
    m_series = std::move(read.series);
    m_shownFile = m_fileName;
    // The preview is done with the file: its text is not kept.
    m_source = {};
    m_fit.reset();
    m_response.reset();
    return std::nullopt;
}

void LabSession::clear()
{
    m_series.reset();
    m_fit.reset();
    m_response.reset();
    m_shownFile.clear();
}

std::optional<std::string> LabSession::fit(CaseWindow &window)
{
    if (!m_series)
        return LabMessages::fitNoData();
    const int number = window.number();
    if (number == 3 || number == 4) {
        ResponseFit result = fitResponse(*m_series, *window.fieldOfTag(TagM), *window.fieldOfTag(TagF), number == 4);
        if (result.refusal)
            return result.refusal;
        m_fit.reset();
        m_response = std::move(result);
        return std::nullopt;
    }
    if (number != 1 && number != 2)
        return LabMessages::fitCaseWithoutModel(number);
    FitRequest request;
    request.M = *window.fieldOfTag(TagM);
    request.damped = number == 2;
    OscillationFit result = fitOscillation(*m_series, request);
    if (result.refusal)
        return result.refusal;
    m_fit = std::move(result);
    return std::nullopt;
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
    const auto &p = m_fit->parameters;
    texts.emplace_back(TagK, exactText(p[FitK].value));
    if (caseNumber == 2)
        texts.emplace_back(Tagb, exactText(p[FitB].value));
    texts.emplace_back(Tagx0, exactText(p[FitX0].value));
    texts.emplace_back(Tagxx0, exactText(p[FitXX0].value));
    return texts;
}

std::string valueWithSigma(double value, double sigma)
{
    if (!(sigma > 0) || !std::isfinite(sigma))
        return formatNumber("%.6g", value);
    const int lead = int(std::floor(std::log10(sigma)));
    const bool two = sigma / std::pow(10.0, lead) < 2;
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
        std::string fit = "подобрано по данным: K = " + valueWithSigma(p[FitK].value, p[FitK].sigma);
        if (p[FitB].free)
            fit += ", b = " + valueWithSigma(p[FitB].value, p[FitB].sigma);
        fit += "; x0 = " + valueWithSigma(p[FitX0].value, p[FitX0].sigma) +
               ", xx0 = " + valueWithSigma(p[FitXX0].value, p[FitXX0].sigma) +
               "; равновесие " + valueWithSigma(p[FitOffset].value, p[FitOffset].sigma) +
               "; СКО " + formatNumber("%.3g", m_fit->rms) + ", R² = " + formatNumber("%.4f", m_fit->r2) +
               ", точек " + groupedDigits(m_fit->points);
        lines.push_back(fit);
    }
    return lines;
}

Scene LabSession::markers(int caseNumber, std::size_t view, const WorldWindow &world, int width, int height) const
{
    Scene out;
    out.size = {double(width), double(height)};
    const bool response = caseNumber == 3 || caseNumber == 4;
    const std::size_t shownOn = response ? 1 : 0;
    if (!m_series || (!response && m_series->kind != MeasuredKind::Position) || view != shownOn ||
        world.XMin == world.XMax || world.YMin == world.YMax)
        return out;
    const PixelMapping map = pixelMapping(world, width, height);
    const double level = m_fit && !response ? m_fit->parameters[FitOffset].value : 0;
    const std::vector<ScenePoint> clip{{double(GraphMargin), double(GraphMargin)},
                                       {double(width - GraphMargin + 1), double(height - GraphMargin + 1)}};
    // Dense records would bury the curve: at most one marker a pixel column.
    std::int64_t lastColumn = std::numeric_limits<std::int64_t>::min();
    for (size_t i = 0; i < m_series->t.size(); ++i) {
        const PixelPoint p = map(m_series->t[i], m_series->y[i] - level);
        if (p.x == lastColumn || p.x < GraphMargin || p.x > width - GraphMargin || p.y < GraphMargin ||
            p.y > height - GraphMargin)
            continue;
        lastColumn = p.x;
        ScenePrimitive marker;
        marker.role = "data";
        marker.kind = ScenePrimitive::Kind::Ellipse;
        marker.points = {{p.x - 1.5, p.y - 1.5}, {p.x + 2.5, p.y + 2.5}};
        marker.stroke = DataColour;
        marker.fill = DataColour;
        marker.width = 1;
        marker.clip = clip;
        out.items.push_back(std::move(marker));
    }
    return out;
}

std::size_t LabSession::keptBytes() const
{
    std::size_t bytes = 0;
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
    return bytes;
}

std::size_t LabSession::keptBound()
{
    // A file within the limit: its text, and at most one number every two
    // bytes (a digit and a separator), each kept as a double with its row's
    // line in the table and again as a point of the series; vectors grown by
    // doubling hold up to twice what they use.
    const std::size_t text = std::size_t(MeasurementFileLimit);
    const std::size_t cells = text / 2;
    return text + 2 * (cells * (sizeof(double) + sizeof(int))) + 2 * (cells * (2 * sizeof(double) + sizeof(int)));
}
