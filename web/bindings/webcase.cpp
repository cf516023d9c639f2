/*
 * Ties one case window to the page: calls from JavaScript go to the workspace, and the window's
 * messages come back through the face object. adopt installs each new window and rebuilds what
 * depends on it: the raw pointer m_window, a readout and a last point per view, and the dense
 * pictures. Those lists are indexed by view number, so they must be renewed together. Pictures go
 * out as views into the module's memory, other answers as values or strings.
 */
#include "webcase.h"

#include "keptmemory.h"
#include "plotdata.h"
#include "plotsvg.h"
#include "reportcontent.h"
#include "viewdescription.h"
#include "values.h"
#include "webtask.h"

#include <emscripten/val.h>

#include <algorithm>

using emscripten::val;

// The face is stored before adopt, which makes this object the window's face and message sink:
// from then on its calls are passed to m_face.
WebCase::WebCase(int number, val face) : m_face(std::move(face))
{
    adopt(createCaseWindow(number));
}

// At density 1 each mirror is taken off and the list stays empty; above it the i-th picture
// belongs to the i-th view. The canvases hold bare pointers to the pictures, so the caller must
// keep the list while the views are painted.
std::vector<std::unique_ptr<DensePicture>> densePicturesOf(CaseWindow &window, int density)
{
    std::vector<std::unique_ptr<DensePicture>> out;
    for (TImgGraph *view : window.views()) {
        if (density == 1) {
            view->canvas().setMirror(nullptr);
            continue;
        }
        auto &dense = out.emplace_back(std::make_unique<DensePicture>());
        dense->start(view->bitmap(), density);
        view->canvas().setMirror(dense.get());
    }
    return out;
}

void WebCase::adopt(std::unique_ptr<CaseWindow> window,
                    std::optional<std::vector<std::unique_ptr<DensePicture>>> dense)
{
    // Asked of the old workspace before it is replaced, so that an open motion window can be
    // opened again on the new one below.
    const bool motion = m_workspace && m_workspace->motionOpen();
    m_workspace = std::make_unique<CaseWorkspace>(std::move(window));
    m_window = &m_workspace->window();
    // The page emulates extended precision: its displays and previews
    // have the page's smaller bounds.
    m_window->setWorkBudget(WorkBudget::Page);
    m_window->setFace(this);
    m_window->setMessageSink(this);
    m_readouts.clear();
    for (TImgGraph *view : m_window->views())
        m_readouts.emplace_back(*view);
    m_points.assign(m_readouts.size(), std::nullopt);
    // Pictures already drawn into are kept as they are; setDensity would start new ones from the
    // exact bitmaps.
    if (dense)
        m_dense = std::move(*dense);
    else
        setDensity(m_density);
    if (motion)
        motionOpen();
}

val WebCase::pixels(int i)
{
    const Bitmap &b = m_window->views().at(size_t(i))->bitmap();
    return val(emscripten::typed_memory_view(size_t(b.width()) * b.height(), b.data()));
}

void WebCase::setDensity(int density)
{
    // Out of range values are brought to the nearest end: 0 gives 1, 5 gives 3. The canvases are
    // pointed at the new pictures, or at none, before the assignment frees the old ones.
    m_density = std::clamp(density, 1, 3);
    m_dense = densePicturesOf(*m_window, m_density);
}

val WebCase::densePixels(int i)
{
    if (m_density == 1)
        return pixels(i);
    const Bitmap &b = m_dense.at(size_t(i))->bitmap();
    return val(emscripten::typed_memory_view(size_t(b.width()) * b.height(), b.data()));
}

double WebCase::field(int tag)
{
    // An unknown tag reads as 0, just like a field that holds 0.
    const double *f = m_window->fieldOfTag(tag);
    return f ? *f : 0;
}

val WebCase::readout(int view, int px, int py, int steps)
{
    GraphReadout &r = m_readouts.at(size_t(view));
    std::optional<ReadoutPoint> &point = m_points.at(size_t(view));
    // A step with no point snapped yet has nothing to move from, so it snaps to the nearest one
    // instead.
    point = steps == 0 || !point ? r.nearest(px, py) : r.step(*point, steps);
    // A measured point nearer the pointer than the curve is read instead.
    if (steps == 0) {
        // The curve's point stays in m_points even when the measured one is returned, so a later
        // step goes on along the curve. With no curve, a measured point can still be read.
        const std::optional<PixelPoint> curve = point ? std::optional(r.pixel(*point)) : std::nullopt;
        if (const auto measured = m_workspace->lab().readPoint(*m_window, size_t(view), PixelPoint{px, py}, curve))
            return val(ReadoutValue{measured->text, double(measured->at.x), double(measured->at.y), DataColour});
    }
    if (!point)
        return val::null();
    const AxisNames names = m_window->axisNames(size_t(view), r.colour(*point));
    const PixelPoint at = r.pixel(*point);
    return val(ReadoutValue{r.text(*point, names.horizontal, names.vertical), double(at.x), double(at.y),
                            colourText(r.colour(*point))});
}

val WebCase::journal()
{
    return journalRuns(m_window->journal().runs(), openTask(number()));
}

val WebCase::describeView(int view)
{
    // The leading :: picks the free function; without it the name would mean this method.
    const ViewDescription d = ::describeView(*m_window, std::size_t(view));
    val out = val::object();
    out.set("name", d.name);
    out.set("text", d.text);
    return out;
}

val WebCase::report(const std::string &title, const std::string &date)
{
    return reportValue(reportOf(*m_workspace, title, date));
}

std::string WebCase::json(const std::string &caption)
{
    return plotJson(plotDataOf(*m_window, caption));
}

std::string WebCase::csv(const std::string &caption)
{
    std::optional<std::string> text = plotCsv(plotDataOf(*m_window, caption), DataFileLimit);
    if (!text) {
        m_face.call<void>("error", oversizedDataText(DataFileLimit));
        return std::string();
    }
    return *text;
}

std::string WebCase::svg(int i)
{
    return viewSvg(*m_window->views().at(size_t(i)));
}

std::optional<EditText> WebCase::activeEdit() const
{
    const val edit = m_face.call<val>("activeEdit");
    if (edit.isNull() || edit.isUndefined())
        return std::nullopt;
    return EditText{edit["tag"].as<int>(), edit["text"].as<std::string>()};
}

void WebCase::showBusy(bool shown)
{
    m_face.call<void>("showBusy", shown);
}

void WebCase::error(const std::string &text)
{
    m_face.call<void>("error", text);
}

void WebCase::fault(const std::string &text)
{
    m_face.call<void>("fault", text);
}

val WebCase::kept() const
{
    // Byte counts cross as doubles, which JavaScript reads as plain numbers, exact up to 2^53.
    const KeptMemory k = keptMemory(*m_workspace);
    val out = val::object();
    out.set("drawing", double(k.drawing));
    out.set("steps", double(k.steps));
    out.set("preview", double(k.preview));
    out.set("total", double(k.total()));
    out.set("bound", double(keptMemoryBound(m_window->number(), m_window->workBudget())));
    return out;
}
