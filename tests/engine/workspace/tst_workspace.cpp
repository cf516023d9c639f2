// The case workspace: the rules between a case window, its motion window and
// its explore panel, decided once for every face.

#include "caseworkspace.h"
#include "keptmemory.h"
#include "messagesink.h"
#include "parametertags.h"
#include "plotscript.h"
#include "toolplacement.h"
#include "windowkeys.h"

#include <QTest>

#include <cmath>

namespace {


// A workspace as a face holds it: no edit has the focus, the boxes recorded,
// every change counted.
struct Desk : CaseFace {
    std::unique_ptr<CaseWorkspace> ws;
    RecordingSink messages;
    int changes = 0;

    explicit Desk(int caseNumber) : ws(std::make_unique<CaseWorkspace>(createCaseWindow(caseNumber)))
    {
        ws->window().setFace(this);
        ws->window().setMessageSink(&messages);
        ws->setListener([this] { ++changes; });
    }
    std::optional<EditText> activeEdit() const override { return std::nullopt; }

    void type(int tag, const std::string &text) { QVERIFY(ws->editExit(tag, text)); }
    void display() { ws->run(Command::View); }
    MotionController &motion() { return *ws->motion(); }
    // Slides a parameter's slider to the position nearest a value.
    void slideTo(int tag, double value)
    {
        ws->slide(tag, ws->explore()->slider(tag)->nearestPosition(value), false);
    }
};

} // namespace

class TestWorkspace : public QObject {
    Q_OBJECT
private slots:
    void motionFollowsThePreviewAndTheCommit();
    void motionOpenedDuringAPreviewShowsIt();
    void aRefusedPreviewOrClosingThePanelShowsTheChosenRun();
    void aCommandEndsThePreview();
    void commitStopsAtARefusedEdit();
    void closingTheCaseClosesItsTools();
    void aRefusedEditTakesTheFocusOnlyFromTheStudent();
    void sweepRewindAndReplay_data();
    void sweepRewindAndReplay();
    void cursorOnlyWhereTheRunIsDrawn_data();
    void cursorOnlyWhereTheRunIsDrawn();
    void toolWindowsOpenOnScreen_data();
    void toolWindowsOpenOnScreen();
    void secondToolLeavesTheCaseWindowClear_data();
    void secondToolLeavesTheCaseWindowClear();
    void secondToolAtTheScreensEdge();
    void escapeClosesTheInnermost_data();
    void escapeClosesTheInnermost();
    void ctrlF6VisitsEveryWindow_data();
    void ctrlF6VisitsEveryWindow();
    void whatAWindowKeepsStaysWithinItsBound_data();
    void whatAWindowKeepsStaysWithinItsBound();
};

void TestWorkspace::motionFollowsThePreviewAndTheCommit()
{
    Desk d(4);
    d.display();
    d.ws->openMotion();
    d.ws->openExplore({});
    const int before = d.changes;
    d.slideTo(Tagb, 0.9);
    QVERIFY(d.changes > before);
    QVERIFY(d.ws->preview() && d.ws->preview()->refusal.empty());
    QVERIFY(d.motion().previewing());
    // The chooser lists the preview after the run, chosen, dashed.
    const auto entries = d.motion().entries();
    QCOMPARE(entries.size(), size_t(2));
    QCOMPARE(entries[1].name, std::string("предпросмотр"));
    QVERIFY(entries[1].dashed && !entries[0].dashed);
    QCOMPARE(entries[1].colour, d.ws->preview()->colour);
    QCOMPARE(d.motion().chosenEntry(), 1);
    // Choosing the preview's own entry keeps it.
    d.ws->chooseRun(1);
    QVERIFY(d.motion().previewing());

    QVERIFY(!d.ws->commit());
    QCOMPARE(d.ws->window().journal().runs().size(), size_t(2));
    QVERIFY(!d.ws->preview());
    QVERIFY(!d.motion().previewing());
    QCOMPARE(d.motion().chosen(), 1);
    QCOMPARE(d.motion().entries().size(), size_t(2));
    QVERIFY(!d.motion().entries()[1].dashed);
}

void TestWorkspace::motionOpenedDuringAPreviewShowsIt()
{
    Desk d(5);
    d.display();
    d.ws->openExplore({});
    d.slideTo(Tagom, 1.3);
    d.ws->openMotion();
    QVERIFY(d.motion().previewing());
    QCOMPARE(d.motion().colour(), d.ws->preview()->colour);
}

// Closing the case window ends its motion and its preview: nothing plays or
// previews behind a closed window.
void TestWorkspace::closingTheCaseClosesItsTools()
{
    Desk d(4);
    d.display();
    d.ws->openMotion();
    d.ws->motionAct(MotionAct::Toggle);
    QVERIFY(d.motion().player().playing());
    d.ws->openExplore({});
    d.slideTo(Tagb, 0.3);
    QVERIFY(d.ws->preview());
    const int before = d.changes;
    d.ws->closeCase();
    QVERIFY(!d.ws->motion() && !d.ws->explore() && !d.ws->preview());
    QVERIFY(d.changes > before);
    QVERIFY(!d.ws->advance(0.5)); // no motion left to move
    // The window is as it was: its journal kept, ready to open its tools again.
    QCOMPARE(d.ws->window().journal().runs().size(), size_t(1));
    d.ws->openMotion();
    QVERIFY(d.ws->motion() && !d.motion().player().playing());
}

// Two refused edits must not hand the focus, and a box, to each other for
// ever: the one left for a focus given back shows its box, and stays left.
void TestWorkspace::aRefusedEditTakesTheFocusOnlyFromTheStudent()
{
    using By = CaseWorkspace::LeftBy;
    Desk d(1);
    QVERIFY(d.ws->leaveEdit(TagM, "abc", By::Student));
    QVERIFY(!d.ws->leaveEdit(TagK, "xyz", By::FocusGivenBack));
    QCOMPARE(d.messages.texts.size(), size_t(2)); // a box for each
    QVERIFY(!d.ws->leaveEdit(TagM, "2", By::Student));
    QCOMPARE(d.messages.texts.size(), size_t(2));
}

void TestWorkspace::aRefusedPreviewOrClosingThePanelShowsTheChosenRun()
{
    Desk d(2);
    d.display();
    d.ws->openMotion();
    d.ws->openExplore({{Tagb, "5"}});
    // b = 5 is past case 2's critical friction for K = M = 1.
    d.ws->type(Tagb, "5");
    QVERIFY(d.ws->preview() && !d.ws->preview()->refusal.empty());
    QVERIFY(!d.motion().previewing());
    d.ws->type(Tagb, "0.3");
    QVERIFY(d.motion().previewing());
    d.ws->closeExplore();
    QVERIFY(!d.motion().previewing());
    QCOMPARE(d.motion().chosen(), 0);
}

void TestWorkspace::aCommandEndsThePreview()
{
    Desk d(1);
    d.display();
    d.ws->openMotion();
    d.ws->openExplore({});
    d.slideTo(TagK, 4);
    QVERIFY(d.motion().previewing());
    d.ws->run(Command::Clear);
    QVERIFY(!d.ws->preview());
    QVERIFY(!d.motion().previewing());
    QVERIFY(!d.motion().hasRun());
}

void TestWorkspace::commitStopsAtARefusedEdit()
{
    Desk d(1);
    d.ws->openExplore({{TagK, "abc"}});
    QCOMPARE(d.ws->commit(), std::optional<int>(TagK));
    QCOMPARE(d.messages.texts, std::vector<std::string>{"Неверный ввод параметров"});
    QVERIFY(d.ws->window().journal().runs().empty());
}

void TestWorkspace::sweepRewindAndReplay_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addRow("case 3") << 3;
    QTest::addRow("case 4") << 4;
    QTest::addRow("case 5") << 5;
}

void TestWorkspace::sweepRewindAndReplay()
{
    QFETCH(int, caseNumber);
    Desk d(caseNumber);
    d.display();
    d.ws->openMotion();
    d.ws->setSweep(true, 4);
    const FrequencySweep *sweep = d.motion().sweep();
    QVERIFY(sweep);
    const double start = sweep->omega();
    d.ws->advance(1);
    QVERIFY(sweep->omega() > start);
    // ⏮ in a sweep: ω back to its start, paused.
    d.ws->motionAct(MotionAct::Rewind);
    QCOMPARE(sweep->omega(), start);
    QVERIFY(!d.motion().player().playing());
    // ▶ goes on; at the end it stops; ▶ there starts the sweep again.
    d.ws->motionAct(MotionAct::Toggle);
    QVERIFY(d.motion().player().playing());
    for (int i = 0; i < 1000 && d.ws->advance(1); ++i) {
    }
    QVERIFY(!d.motion().player().playing());
    QCOMPARE(sweep->omega(), sweep->end());
    d.ws->motionAct(MotionAct::Toggle);
    QVERIFY(d.motion().player().playing());
    QCOMPARE(sweep->omega(), start);
    QVERIFY(d.motion().sweep() == sweep);
}

void TestWorkspace::cursorOnlyWhereTheRunIsDrawn_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<bool>("earlierOnTimeView");
    QTest::addRow("case 1 overlays its runs") << 1 << true;
    QTest::addRow("case 3 keeps the last x(t)") << 3 << false;
    QTest::addRow("case 4 keeps the last x(t)") << 4 << false;
}

void TestWorkspace::cursorOnlyWhereTheRunIsDrawn()
{
    QFETCH(int, caseNumber);
    QFETCH(bool, earlierOnTimeView);
    Desk d(caseNumber);
    d.display();
    d.type(TagK, "2");
    d.display();
    d.ws->openMotion();
    QVERIFY(!d.motion().marks(0).empty());
    QVERIFY(d.motion().note().empty());
    d.ws->chooseRun(0);
    QCOMPARE(!d.motion().marks(0).empty(), earlierOnTimeView);
    // The response (or phase portrait) holds every run.
    QVERIFY(!d.motion().marks(1).empty());
    QCOMPARE(d.motion().note().empty(), earlierOnTimeView);
    // Nor does a drag along x(t) move a cursor that is not there.
    QCOMPARE(d.ws->dragCursor(0, 100), earlierOnTimeView);
}

Q_DECLARE_METATYPE(ScreenRect)

void TestWorkspace::toolWindowsOpenOnScreen_data()
{
    QTest::addColumn<ScreenRect>("anchor");
    QTest::addColumn<ScreenRect>("expected");
    // A 300 × 520 tool on a 1280 × 900 screen.
    QTest::addRow("right of the window") << ScreenRect{52, 7, 548, 433} << ScreenRect{608, 7, 300, 520};
    QTest::addRow("window at the top edge, caption kept") << ScreenRect{0, -18, 548, 433}
                                                          << ScreenRect{556, 0, 300, 520};
    QTest::addRow("no room at right: left of it") << ScreenRect{700, 100, 548, 433}
                                                   << ScreenRect{392, 100, 300, 520};
    QTest::addRow("room on neither side: inside at right") << ScreenRect{100, 100, 1000, 433}
                                                            << ScreenRect{980, 100, 300, 520};
    QTest::addRow("low on the screen: moved up") << ScreenRect{52, 600, 548, 433}
                                                  << ScreenRect{608, 380, 300, 520};
}

void TestWorkspace::toolWindowsOpenOnScreen()
{
    QFETCH(ScreenRect, anchor);
    QFETCH(ScreenRect, expected);
    const ScreenRect placed = placeTool(anchor, 300, 520, {0, 0, 1280, 900});
    QVERIFY2(placed == expected, qPrintable(QStringLiteral("%1, %2").arg(placed.x).arg(placed.y)));
}

// The second tool follows the first, but never over the case window.
void TestWorkspace::secondToolLeavesTheCaseWindowClear_data()
{
    QTest::addColumn<ScreenRect>("first");
    QTest::addColumn<ScreenRect>("expected");
    // The case window at the screen's right: 747, 0, 533 × 438.
    QTest::addRow("beside the first, below the case") << ScreenRect{400, 460, 300, 300}
                                                      << ScreenRect{708, 447, 462, 453};
    // Right of the first would cover the case window: beside the case window
    // instead, over the first tool, as the screen has no room for all three.
    QTest::addRow("the case window at the screen's right") << ScreenRect{437, 0, 300, 520}
                                                           << ScreenRect{277, 0, 462, 453};
}

void TestWorkspace::secondToolLeavesTheCaseWindowClear()
{
    QFETCH(ScreenRect, first);
    QFETCH(ScreenRect, expected);
    const ScreenRect placed = placeTool(first, {747, 0, 533, 438}, 462, 453, {0, 0, 1280, 900});
    QVERIFY2(placed == expected, qPrintable(QStringLiteral("%1, %2").arg(placed.x).arg(placed.y)));
}

// The case window at the left: the first tool beside it, the second at the
// screen's right edge, touching the first and covering neither.
void TestWorkspace::secondToolAtTheScreensEdge()
{
    const ScreenRect placed = placeTool({600, 13, 300, 470}, {52, 7, 540, 440}, 380, 120, {0, 0, 1280, 900});
    const ScreenRect expected{900, 13, 380, 120};
    QVERIFY2(placed == expected, qPrintable(QStringLiteral("%1, %2").arg(placed.x).arg(placed.y)));
}

void TestWorkspace::escapeClosesTheInnermost_data()
{
    QTest::addColumn<bool>("menuOpen");
    QTest::addColumn<bool>("inTool");
    QTest::addColumn<int>("act");
    QTest::addRow("a menu over a tool window") << true << true << int(EscapeAct::CloseMenu);
    QTest::addRow("a menu over the case window") << true << false << int(EscapeAct::CloseMenu);
    QTest::addRow("a tool window") << false << true << int(EscapeAct::CloseToolWindow);
    QTest::addRow("the case window stays") << false << false << int(EscapeAct::Nothing);
}

void TestWorkspace::escapeClosesTheInnermost()
{
    QFETCH(bool, menuOpen);
    QFETCH(bool, inTool);
    QFETCH(int, act);
    QCOMPARE(int(escapeAct(menuOpen, inTool)), act);
}

void TestWorkspace::ctrlF6VisitsEveryWindow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current"); // -1: no window has the focus
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("next");
    QTest::addRow("forward") << 3 << 0 << 1 << 1;
    QTest::addRow("forward past the last") << 3 << 2 << 1 << 0;
    QTest::addRow("backward past the first") << 3 << 0 << -1 << 2;
    QTest::addRow("none focused, forward") << 3 << -1 << 1 << 0;
    QTest::addRow("none focused, backward") << 3 << -1 << -1 << 2;
    QTest::addRow("one window") << 1 << 0 << 1 << 0;
}

void TestWorkspace::ctrlF6VisitsEveryWindow()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, step);
    QFETCH(int, next);
    const std::optional<std::size_t> from =
        current < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(current));
    QCOMPARE(int(nextWindow(std::size_t(count), from, step)), next);
}


// The longest displays the page's budget lets through, overlaid until the
// colour queue clears, with a preview of one more: what the window keeps
// comes near its bound and never passes it.
void TestWorkspace::whatAWindowKeepsStaysWithinItsBound_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slid");
    // 1590 periods of 2π in steps of 0.1: 99,903 steps, just inside 10^5.
    QTest::newRow("case 1, the longest time axis") << 1 << int(Tagn) << "1590" << int(Tagx0);
    // 3100 periods of the force: 24,349 steps, just inside the budget of 25,000.
    QTest::newRow("case 5, the most steps a run completes") << 5 << int(Tagn) << "3100" << int(Tagyy0);
}

void TestWorkspace::whatAWindowKeepsStaysWithinItsBound()
{
    QFETCH(int, caseNumber);
    QFETCH(int, tag);
    QFETCH(QString, text);
    QFETCH(int, slid);
    Desk d(caseNumber);
    d.ws->window().setWorkBudget(WorkBudget::Page);
    const std::size_t bound = keptMemoryBound(caseNumber, WorkBudget::Page);
    d.type(tag, text.toStdString());
    std::size_t most = 0;
    for (int i = 0; i < 6; ++i) {
        d.display();
        most = std::max(most, keptMemory(*d.ws).total());
        QVERIFY2(keptMemory(*d.ws).total() <= bound,
                 qPrintable(QString("display %1: %2 of %3 bytes").arg(i + 1).arg(keptMemory(*d.ws).total()).arg(bound)));
    }
    d.ws->openExplore({});
    d.ws->slide(slid, d.ws->explore()->position(slid) + 3, false);
    QVERIFY(d.ws->preview() && !d.ws->preview()->views.empty());
    const KeptMemory kept = keptMemory(*d.ws);
    QVERIFY(kept.preview > 0);
    most = std::max(most, kept.total());
    QVERIFY2(kept.total() <= bound, qPrintable(QString("with the preview: %1 of %2 bytes").arg(kept.total()).arg(bound)));
    QVERIFY2(most > bound / 3, qPrintable(QString("the most kept, %1 bytes, is far below the bound %2").arg(most).arg(bound)));
}

QTEST_APPLESS_MAIN(TestWorkspace)
#include "tst_workspace.moc"
