/*
 * Shares the response picture, axis limits and time-view redraw among the forced-motion windows.
 */
#include "forcedcasewindow.h"

#include "picture.h"

#include <QLabel>

void ForcedCaseWindow::attachResponseLabel(QLabel *label)
{
    label->setPixmap(svgPicture(QStringLiteral(":/b_om.svg"), label->size()));
}

bool ForcedCaseWindow::checkAxisSteps(double timeSpan, double frequencySpan)
{
    // A failed time check stops here, so at most one message appears.
    return checkTimeSteps(timeSpan) && checkFrequencySteps(frequencySpan);
}

void ForcedCaseWindow::redrawTimeAxes()
{
    graph1()->ClearGraph();
    graph1()->DrawAxes();
}
