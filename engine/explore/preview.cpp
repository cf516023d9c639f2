/*
 * Runs a window's own display on a throwaway copy and carries the result through three forms:
 * recorded calls in world coordinates, pixel segments clipped to the plot area, and dashed
 * polylines of a scene. previewDisplay gives either a refusal text or the views with the law and
 * colour of the last run. Each view then goes through overlaySegments for a pixel size, and its
 * segments go to previewScene with the same width and height, or the clip rectangle would not
 * match them.
 */
#include "preview.h"

#include "journal.h"
#include "messages.h"
#include "scratchwindow.h"

Preview previewDisplay(const CaseWindow &window, const std::map<int, std::string> &texts,
                       GraphObserver *observer)
{
    std::unique_ptr<CaseWindow> scratch = scratchCopy(window);
    for (TImgGraph *view : scratch->views())
        view->setObserver(observer);
    RecordingSink messages;
    scratch->setMessageSink(&messages);
    Preview preview;
    for (const auto &[tag, text] : texts) {
        // Texts are entered in ascending Tag order and the first refused one ends the preview. The
        // reason is read from the back of the sink, so an edit that returns false must have raised
        // a message first.
        if (!scratch->EditExit(tag, text)) {
            preview.refusal = messages.texts.back();
            return preview;
        }
    }
    scratch->run(Command::View);
    // The redraw notice of an exhausted queue announces a drawing, it refuses nothing.
    for (const std::string &text : messages.texts) {
        if (text != Messages::Redraw) {
            preview.refusal = text;
            return preview;
        }
    }
    for (TImgGraph *view : scratch->views())
        preview.views.push_back({view->world(), view->drawn().ops()});
    // The copy starts without the window's journal, so a run found here was made by this display.
    if (!scratch->journal().runs().empty()) {
        const RunRecord &run = scratch->journal().runs().back();
        preview.law = run.law;
        preview.colour = run.colour;
    }
    return preview;
}

std::vector<OverlaySegment> overlaySegments(const ViewPreview &view, int width, int height)
{
    std::vector<OverlaySegment> out;
    // A world window without extent on one axis cannot be scaled to pixels, so it yields no
    // segments.
    if (view.world.isUnset() || view.world.XMin == view.world.XMax || view.world.YMin == view.world.YMax)
        return out;
    const PixelMapping map = pixelMapping(view.world, width, height);
    PixelPoint pen{};
    for (const GraphOp &op : view.ops) {
        const PixelPoint end = map(op.x, op.y);
        if (op.kind == GraphOp::Line)
            if (const auto piece = clipToPlotArea(pen, end, width, height))
                out.push_back({*piece, op.color, op.width});
        // The pen takes the unclipped end even when nothing of the segment was visible, so a curve
        // that re-enters the plot area does so at the right place.
        pen = end;
    }
    return out;
}

Scene previewScene(const std::vector<OverlaySegment> &segments, int width, int height)
{
    Scene out;
    out.size = {double(width), double(height)};
    auto centre = [](PixelPoint p) { return ScenePoint{p.x + 0.5, p.y + 0.5}; };
    // One polyline per joined run of one colour, so that the dashes flow
    // along the curve instead of starting afresh on every short segment.
    size_t i = 0;
    while (i < segments.size()) {
        const OverlaySegment &first = segments[i];
        ScenePrimitive p;
        p.role = "preview";
        p.kind = ScenePrimitive::Kind::Polyline;
        p.points.push_back(centre(first.segment.from));
        size_t j = i;
        for (; j < segments.size(); ++j) {
            const OverlaySegment &s = segments[j];
            // A clipped-away stretch leaves a gap between one end and the next start: A-B, B-C,
            // D-E become the polylines A-B-C and D-E.
            if (j > i && (s.color != first.color || s.width != first.width || !(s.segment.from == segments[j - 1].segment.to)))
                break;
            p.points.push_back(centre(s.segment.to));
        }
        p.stroke = colourText(first.color);
        p.width = first.width;
        p.roundEnds = false;
        p.dashed = true;
        p.antialiased = false;
        // The plot area, its last row and column included.
        p.clip = {{double(GraphMargin), double(GraphMargin)},
                  {double(width - GraphMargin + 1), double(height - GraphMargin + 1)}};
        out.items.push_back(std::move(p));
        i = j;
    }
    return out;
}
