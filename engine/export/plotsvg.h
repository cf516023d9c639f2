#pragma once
// Graph views as a vector figure for print: the axes and bound labels where
// the view draws them, and each curve as one polyline in its colour and width,
// clipped to the plot area. Coordinates are the view's pixels, unrounded.

#include "Imggraph.h"

#include <string>
#include <vector>

// One view as a whole SVG document.
std::string viewSvg(const TImgGraph &view);

// Several views side by side, left to right with a gap between them, as the
// case windows place them.
std::string viewsSvg(const std::vector<const TImgGraph *> &views);
