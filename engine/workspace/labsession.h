#pragma once
// A student's measurement in one case window, for every face: the file's text
// read, the columns chosen in the preview, the points over the x(t) view, the
// fit of the case's parameters and the texts it types into the edits. A face
// reads the file (or takes a dropped one) and shows what this decides.

#include "casewindow.h"
#include "datapreview.h"
#include "labarchive.h"
#include "labseries.h"
#include "oscillationfit.h"
#include "responsefit.h"
#include "sceneprimitives.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The data's own colour, none of the four of the queue: dark orange.
inline constexpr const char *DataColour = "#d2691e";

class LabSession {
public:
    // A file of 'bytes' bytes: the refusal before it is read whole, if any.
    static std::optional<std::string> sizeRefusal(std::uint64_t bytes);

    // Reads a file for the preview: a text, or a ZIP archive whose tables the
    // face's reader unpacks, each a data set of the preview. The refusal, if
    // it cannot be read; nothing shown changes until the preview is accepted.
    std::optional<std::string> open(const std::string &fileName, std::string text, const ReadChoice &choice = {},
                                    ArchiveReader *archive = nullptr);
    // The same file read again with a corrected separator, decimal mark or
    // data set; the refusal leaves the earlier reading.
    std::optional<std::string> reread(const ReadChoice &choice);
    bool reading() const { return m_table.has_value(); }
    const LabTable &table() const { return *m_table; }
    DataPreview preview() const { return previewOf(*m_table); }

    // The preview accepted with these columns: the refusal of a choice that
    // cannot be drawn or fitted (and what was shown before stays).
    std::optional<std::string> accept(const SeriesChoice &choice);
    // The last accepted choice asks to sort a time out of order.
    bool sortable() const { return m_sortable; }

    bool hasData() const { return m_series.has_value(); }
    const LabSeries &series() const { return *m_series; }
    const std::string &fileName() const { return m_shownFile; }
    void clear();

    // The bytes the measurement keeps (the file's text while the preview
    // reads it, the table and the points), and the most it can keep.
    std::size_t keptBytes() const;
    static std::size_t keptBound();

    // "Подобрать параметры": the refusal instead of numbers, if any.
    std::optional<std::string> fit(CaseWindow &window);
    const std::optional<OscillationFit> &lastFit() const { return m_fit; }
    const std::optional<ResponseFit> &lastResponse() const { return m_response; }
    // "Перенести в поля": each fitted case parameter's Tag with the shortest
    // text that reads back as its value.
    std::vector<std::pair<int, std::string>> fittedTexts(int caseNumber) const;

    // The journal's lines: the data set, and the fit when there is one:
    // «подобрано по данным: K = 12.10 ± 0.05, b = 0.052 ± 0.003».
    std::vector<std::string> journalLines() const;

    // The points as small markers over a view of the window (the x(t) view of
    // position data in cases 1 and 2, the response view of cases 3 and 4), in
    // the view's world window; nothing before the view has one. After a fit
    // the equilibrium found is taken off, so the points lie over the curve.
    Scene markers(int caseNumber, std::size_t view, const WorldWindow &world, int width, int height) const;

private:
    std::string m_fileName, m_shownFile;
    MeasurementSource m_source; // while the preview reads it
    std::optional<LabTable> m_table;
    std::optional<LabSeries> m_series;
    std::optional<OscillationFit> m_fit;
    std::optional<ResponseFit> m_response;
    bool m_sortable = false;
};

// "12.10 ± 0.05": the uncertainty to one significant digit (two when it
// starts with 1), the value to the same decimal place.
std::string valueWithSigma(double value, double sigma);
