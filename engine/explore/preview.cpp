#include "preview.h"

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
    if (view.world.isUnset() || view.world.XMin == view.world.XMax || view.world.YMin == view.world.YMax)
        return out;
    const PixelMapping map = pixelMapping(view.world, width, height);
    PixelPoint pen{};
    for (const GraphOp &op : view.ops) {
        const PixelPoint end = map(op.x, op.y);
        if (op.kind == GraphOp::Line)
            if (const auto piece = clipToPlotArea(pen, end, width, height))
                out.push_back({*piece, op.color, op.width});
        pen = end;
    }
    return out;
}
