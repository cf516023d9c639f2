#pragma once
// A student's measurement in one case window, for every face: the file's text
// read, the columns chosen in the preview, the points over the x(t) view, the
// fit of the case's parameters and the texts it types into the edits. A face
// reads the file (or takes a dropped one) and shows what this decides.

#include "casewindow.h"
#include "curves.h"
#include "datapreview.h"
#include "labarchive.h"
#include "fitoffers.h"
#include "labseries.h"
#include "oscillationfit.h"
#include "responsefit.h"
#include "sceneprimitives.h"
#include "worldwindow.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The data's own colour, none of the four of the queue: dark orange.
inline constexpr const char *DataColour = "#d2691e";

// A measured point under the readout: "t = 1.23, x = 0.0456 (измерено, строка 57)".
struct MeasuredReadout {
    std::string text;
    PixelPoint at;
};

// Where a fit taken in steps stands: done, with its refusal if it has one.
struct FitStep {
    bool done = true;
    std::optional<std::string> refusal;
};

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

    // A parameter's check box in the fit window: free to fit, or fixed at
    // the value typed into the window (the equilibrium's level at 0).
    void setFree(int index, bool free);
    bool isFree(int index) const { return m_free.at(std::size_t(index)); }

    // "Подобрать параметры": the refusal instead of numbers, if any.
    std::optional<std::string> fit(CaseWindow &window);
    // The same in steps, for a face that answers its user between them:
    // startFit takes the first, fitStep each next one until one is done.
    // A new reading or a new start abandons a fit under way.
    FitStep startFit(CaseWindow &window);
    FitStep fitStep();
    bool fitting() const { return m_fitter != nullptr; }
    const std::optional<OscillationFit> &lastFit() const { return m_fit; }
    const std::optional<ResponseFit> &lastResponse() const { return m_response; }
    // "Перенести в поля": each fitted case parameter's Tag with the shortest
    // text that reads back as its value.
    std::vector<std::pair<int, std::string>> fittedTexts(int caseNumber) const;

    // The journal's lines: the data set, and the fit when there is one:
    // «подобрано по данным: K = 12.10 ± 0.05, b = 0.052 ± 0.003».
    std::vector<std::string> journalLines() const;

    // The data set and its fit as a table of two columns for the report
    // (labsummary.cpp): file, columns, rows, span, then each fitted value with
    // its σ, the RMS residual, R² and the points. Empty without data.
    std::vector<std::array<std::string, 2>> summaryRows(int caseNumber) const;

    // The points as small markers over a view of the window (labviews.cpp):
    // position data on x(t) and, with the velocity estimated from them, on
    // the phase portrait of cases 1 and 2; a response on its view in cases 3
    // and 4. In the view's world window; nothing before the view has one.
    // After a fit the equilibrium found is taken off, so the points lie over
    // the curve.
    Scene markers(int caseNumber, std::size_t view, const WorldWindow &world, int width, int height) const;
    // The readout over a view (labreadout.cpp): the measured point nearest
    // the pointer, read instead of the curve when the pointer is on its
    // marker (within 3 pixels), or within 8 pixels and no farther than the
    // curve's point (at 'curve', none when no curve is drawn). Its words, in
    // the axes' names, and its pixel.
    std::optional<MeasuredReadout> readPoint(CaseWindow &window, std::size_t view, PixelPoint pointer,
                                             std::optional<PixelPoint> curve) const;
    // The measured position at t, linear between the points, from the
    // equilibrium found by the fit (from 0 before one); nothing outside the
    // data or for acceleration data and a response.
    std::optional<double> positionAt(int caseNumber, double t) const;
    // The velocity estimated at each point (NaN where none), for the phase
    // portrait: empty for acceleration data and a response.
    const std::vector<double> &velocity() const { return m_velocity; }
    // Data minus the fitted model at each point, against t (or ω for a
    // response); empty before a fit.
    std::vector<double> residuals() const;

private:
    // Where point i lies over a view, in world coordinates, if it is drawn there.
    std::optional<WorldPoint> drawnAt(int caseNumber, std::size_t view, std::size_t i) const;
    // Its pixel, when it falls inside the view's plot area.
    std::optional<PixelPoint> plottedAt(int caseNumber, std::size_t view, std::size_t i, const PixelMapping &map,
                                        int width, int height) const;

    std::string m_fileName, m_shownFile;
    MeasurementSource m_source; // while the preview reads it
    std::optional<LabTable> m_table;
    std::optional<LabSeries> m_series;
    std::vector<double> m_velocity;
    std::optional<OscillationFit> m_fit;
    std::unique_ptr<OscillationFitter> m_fitter; // a fit under way
    std::optional<ResponseFit> m_response;
    bool m_sortable = false;
    std::array<bool, FitCount> m_free{true, true, true, true, true};
};

// "12.10 ± 0.05": the uncertainty to one significant digit (two when it
// starts with 1), the value to the same decimal place.
std::string valueWithSigma(double value, double sigma);
