#pragma once
// The preview of a display with candidate values: the case's own display run
// on a scratch copy of the window, so it is exactly what "Отобразить" would
// draw, while the window keeps its pictures, journal, colour queue and edits,
// and no box is shown.

#include "casewindow.h"
#include "graphrecorder.h"
#include "motionlaw.h"
#include "sceneprimitives.h"
#include "segmentclip.h"
#include "worldwindow.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct ViewPreview {
    WorldWindow world;          // the world window the display would leave
    std::vector<GraphOp> ops;   // the drawing calls it would add, in order
};

// A preview's curves on a view of the given size, as the view would draw
// them: mapped by the preview's world window and clipped to the plot area.
struct OverlaySegment {
    PixelSegment segment;
    TColor color;
    int width;
};
std::vector<OverlaySegment> overlaySegments(const ViewPreview &view, int width, int height);
// Those curves as primitives over the view: dashed, unsmoothed like the
// view's own lines, one polyline per joined run of one colour and width,
// clipped to the plot area.
Scene previewScene(const std::vector<OverlaySegment> &segments, int width, int height);

struct Preview {
    // The text of the box the display would show instead of drawing; empty
    // when it draws. A refused display has no views.
    std::string refusal;
    std::vector<ViewPreview> views;
    // How the previewed run would move, and the colour the display would
    // give it: the motion window shows it while the preview lasts.
    std::shared_ptr<const MotionLaw> law;
    TColor colour = 0;
};

// The display with the texts of some edits (by Tag) typed in and left, the
// other fields as the window holds them.
// 'observer', when given, sees the scratch views' calls as they are made (a
// link's budget counts them).
Preview previewDisplay(const CaseWindow &window, const std::map<int, std::string> &texts,
                       GraphObserver *observer = nullptr);
