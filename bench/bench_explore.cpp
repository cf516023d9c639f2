// Dragging a slider of "Исследовать…": from the slider's value change to the
// preview computed and painted over every view of the case window, for each
// case with its defaults after one display, and again with the motion window
// open, whose setup follows each move. Prints the median and the 95th
// percentile of 200 moves, in microseconds.

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "countingsink.h"
#include "imggraphview.h"
#include "motionwindow.h"
#include "parameters.h"
#include "toolwindows.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The slider each case is explored by: the one a lesson sweeps.
template <class Window>
void measure(int number, const char *parameter, bool motion)
{
    Window w;
    w.show();
    w.viewAction()->trigger();
    if (motion)
        w.toolWindows().showMotion();
    w.toolWindows().showExplore();
    ExploreWindow *explore = w.toolWindows().exploreWindow();
    QSlider *slider = explore->sliderOf(tagOfParameter(parameter));
    const int start = slider->value();
    std::vector<double> us;
    for (int i = 0; i < 200; ++i) {
        // Back and forth over twenty positions, as a hand drags.
        const int position = start - 10 + (i % 40 < 20 ? i % 20 : 20 - i % 20);
        QElapsedTimer timer;
        timer.start();
        slider->setValue(position);
        for (ImgGraphView *view : w.graphViews())
            view->repaint();
        if (motion)
            w.toolWindows().motionWindow()->repaint();
        us.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(us.begin(), us.end());
    std::printf("case %d, %-3s%s  median %7.0f us   p95 %7.0f us\n", number, parameter,
                motion ? " with the motion window" : "", us[us.size() / 2], us[us.size() * 95 / 100]);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CountingSink sink;
    setMessageSink(&sink);
    for (const bool motion : {false, true}) {
        measure<Child1Window>(1, "K", motion);
        measure<Child2Window>(2, "b", motion);
        measure<Child3Window>(3, "om", motion);
        measure<Child4Window>(4, "b", motion);
        measure<Child5Window>(5, "om", motion);
    }
    return 0;
}
