#include "plotrun.h"

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "casereport.h"
#include "classsetrun.h"
#include "labmessages.h"
#include "messagebox.h"
#include "messages.h"
#include "plotdata.h"
#include "plotscript.h"
#include "plotsvg.h"
#include "savefile.h"

#include "imggraphview.h"
#include "motionwindow.h"
#include "toolwindows.h"
#include "ziparchivereader.h"

#include <QFile>
#include <QPainter>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Every message of the window goes to standard error as it comes.
class StderrSink : public RecordingSink {
public:
    void error(const std::string &text) override
    {
        RecordingSink::error(text);
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    void fault(const std::string &text) override
    {
        RecordingSink::fault(text);
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

std::unique_ptr<CaseForm> createWindow(int number)
{
    switch (number) {
    case 1: return std::make_unique<Child1Window>();
    case 2: return std::make_unique<Child2Window>();
    case 3: return std::make_unique<Child3Window>();
    case 4: return std::make_unique<Child4Window>();
    default: return std::make_unique<Child5Window>();
    }
}

std::vector<const TImgGraph *> constViews(CaseWindow &window)
{
    const std::vector<TImgGraph *> views = window.views();
    return {views.begin(), views.end()};
}

// The pictures of the graph views side by side: the exact ones, or those of
// the screen's density where it is higher (QT_SCALE_FACTOR).
QImage viewsPicture(CaseForm &window)
{
    // At the screen's density, as the views show it there.
    std::vector<QImage> pictures;
    int width = 0, height = 0;
    for (const ImgGraphView *view : window.graphViews()) {
        QImage picture = view->sharpImage().isNull() ? view->image() : view->sharpImage().copy();
        picture.setDevicePixelRatio(1);
        width += picture.width();
        height = std::max(height, picture.height());
        pictures.push_back(std::move(picture));
    }
    QImage all(width, height, QImage::Format_RGB32);
    all.fill(Qt::white);
    QPainter painter(&all);
    int left = 0;
    for (const QImage &picture : pictures) {
        painter.drawImage(left, 0, picture);
        left += picture.width();
    }
    return all;
}

// The case window and, when a moment was asked for, its motion window at that
// moment beside it, as they stand on the screen.
QImage windowPicture(CaseForm &window, const PlotData &data)
{
    const QImage caseWindow = window.grab().toImage();
    if (!data.frame)
        return caseWindow;
    window.toolWindows().showMotion();
    MotionWindow *motion = window.toolWindows().motionWindow();
    motion->controller().player().seek(data.frame->t);
    motion->refresh();
    const QImage frame = motion->grab().toImage();
    // The cursor is over the views now: the case window again, with it.
    const QImage withCursor = window.grab().toImage();
    QImage all(withCursor.width() + 8 + frame.width(), std::max(withCursor.height(), frame.height()),
               QImage::Format_RGB32);
    all.setDevicePixelRatio(withCursor.devicePixelRatio());
    all.fill(Qt::white);
    QPainter painter(&all);
    painter.drawImage(0, 0, withCursor);
    painter.drawImage(withCursor.width() / withCursor.devicePixelRatio() + 8, 0, frame);
    return all;
}

// One output of the finished window, as the bytes of its file.
QByteArray outputOf(const std::string &option, CaseForm &window, const PlotData &data)
{
    if (option == "--png")
        return pngData(windowPicture(window, data));
    if (option == "--json")
        return QByteArray::fromStdString(plotJson(data));
    if (option == "--csv")
        return QByteArray::fromStdString(plotCsv(data));
    if (option == "--svg")
        return QByteArray::fromStdString(viewsSvg(constViews(window.engine())));
    if (option == "--views-png")
        return pngData(viewsPicture(window));
    return caseReportPdf(window);
}

// "-" is standard output, where a pipe may take the data.
bool writeOutput(const std::string &file, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    if (file != "-")
        return saveWhole(QString::fromStdString(file), bytes);
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

// The measurement "data" names, read whole only once its size is allowed; a
// file that cannot be read or used says why on standard error.
std::optional<PlotLab> labOf(const PlotScript &script)
{
    if (!script.data)
        return std::nullopt;
    const QString name = QString::fromStdString(script.data->file);
    QFile file(name);
    std::optional<std::string> refusal;
    std::string text;
    if (!file.open(QIODevice::ReadOnly))
        refusal = LabMessages::cannotRead(script.data->file);
    else if (!(refusal = measurementSizeRefusal(std::uint64_t(file.size()))))
        text = file.readAll().toStdString();
    PlotLab lab;
    if (refusal) {
        lab.request = *script.data;
        lab.error = refusal;
    } else {
        ZipArchiveReader archive(text);
        lab = loadPlotLab(*script.data, text, &archive);
    }
    if (lab.error)
        std::fprintf(stderr, "%s\n", lab.error->c_str());
    return lab;
}

// Runs the script's window and writes its outputs; 2 when one cannot be
// written or the measurement cannot be read.
int runScript(const PlotScript &script, const std::vector<std::string> &messages)
{
    const std::unique_ptr<CaseForm> window = createWindow(script.caseNumber);
    std::optional<PlotLab> lab = labOf(script);
    // The edits show what was typed, as on the picture of a user's window.
    const std::optional<Preview> preview = runPlotScript(
        window->engine(), script,
        [&window](int tag, const std::string &text) { window->editOfTag(tag)->setText(QString::fromStdString(text)); },
        nullptr, lab ? &*lab : nullptr);
    std::vector<std::string> all = lab && lab->error ? std::vector<std::string>{*lab->error} : messages;
    if (lab && lab->error)
        all.insert(all.end(), messages.begin(), messages.end());
    PlotData data = plotDataOf(window->engine(), window->windowTitle().toStdString(), all);
    data.preview = preview;
    data.lab = lab;
    if (script.frame) {
        data.frameAsked = true;
        data.frame = lastRunFrame(window->engine(), *script.frame);
    }
    int status = lab && lab->error ? 2 : 0;
    for (const auto &[option, file] : script.outputs) {
        if (!writeOutput(file, outputOf(option, *window, data))) {
            std::fprintf(stderr, "talvin-plot: %s\n", Messages::cannotWrite(file).c_str());
            status = 2;
        }
    }
    return status;
}

} // namespace

int runPlot(const QStringList &arguments)
{
    if (isClassSetCommand(arguments))
        return runClassSet(arguments);
    StderrSink messages;
    MessageSink *previous = setMessageSink(&messages);
    int status = 0;
    try {
        std::vector<std::string> args;
        for (const QString &a : arguments)
            args.push_back(a.toStdString());
        const PlotScript script = parsePlotScript(args);
        if (script.help)
            std::printf("%s\n", PlotUsage.c_str());
        else
            status = runScript(script, messages.texts);
    } catch (const BadCommandLine &bad) {
        std::fprintf(stderr, "talvin-plot: %s; %s\n", bad.what(), PlotUsage.c_str());
        status = 2;
    }
    setMessageSink(previous);
    return status;
}
