// The case window framework through the engine of case 1: edits and their
// exits, the re-reading at display, the colour queue, clear, rescale and the
// validation order.

#include "Unit1.h"
#include "bitmappixels.h"
#include "casedriver.h"
#include "opsutil.h"
#include "parametertags.h"

#include <cmath>
#include <numbers>

using Case1 = CaseDriver<TChild1>;

namespace {
} // namespace

// Each test builds a fresh driver around a case 1 window, puts values in through its edits or
// straight into its fields, and runs display, clear or rescale. It then reads back the collected
// messages, the recorded drawing calls, the pixels, the colours left in the queue and NeedScale.
// The last two carry over from one command to the next, so the order of calls within a test
// matters: four displays use up the queue, and a finished display fixes the windows until a
// rescale. The expected numbers follow from the defaults M = K = 1, x0 = 3, xx0 = 0 and three
// periods.
class TestCaseWindow : public QObject {
    Q_OBJECT
private slots:
    void leavingAnEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::addRow("number") << "2.5" << true << 2.5;
        QTest::addRow("comma") << "0,5" << true << 0.5;
        QTest::addRow("letters") << "abc" << false << 1.0;
        QTest::addRow("nothing") << "" << false << 1.0;
    }
    // Runs once per row of leavingAnEdit_data. A refused text must leave K at its default of 1,
    // which is why the rejected rows expect 1.0.
    void leavingAnEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        Case1 f;
        f.set(TagK, text.toStdString());
        QCOMPARE(f.field(TagK), value);
        if (accepted) {
            QVERIFY(f.messages.texts.empty());
            QVERIFY(!f.focus);
        } else {
            QCOMPARE(f.messages.texts, Texts{Messages::BadInput});
            // The face is told to give the focus back to the edit that was left.
            QCOMPARE(f.focus, std::optional<int>(TagK));
        }
    }

    // The text is typed but the edit is not left, so display itself has to read it. K = 4 with M =
    // 1 gives omega = 2, and three periods of pi make TMax = 3 pi instead of the default 6 pi.
    void displayReadsTheEditBeingTyped()
    {
        Case1 f;
        f.type(TagK, "4");
        f.display();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(f.field(TagK), 4.0);
        QCOMPARE(f.w.TMax, 2 * std::numbers::pi / 2 * 3); // omega = 2
    }

    // A text that display cannot read ends the command before anything changes: one message, M
    // still 1, all four colours still queued, the windows still unscaled and no ink on either
    // view.
    void badTextAtDisplayStopsItQuietly()
    {
        Case1 f;
        f.type(TagM, "1..2");
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::BadInput});
        QCOMPARE(f.field(TagM), 1.0);
        QCOMPARE(f.w.Colors.size(), size_t(4));
        QVERIFY(f.w.NeedScale);
        QCOMPARE(inkOn(&f.w.ImgGraph1) + inkOn(&f.w.ImgGraph2), 0);

    }

    void displayWithoutAFocusedEditUsesTheFields()
    {
        Case1 f;
        f.type(TagM, "abc"); // typed but never left, and the focus is elsewhere
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(f.field(TagM), 1.0);
        // Three periods of 2 pi are 18.85, and steps of 0.1 fit 188 times, the last one ending at
        // t = 18.8.
        QCOMPARE(lineOps(f.ops1).size(), size_t(188));
    }

    void fiveDisplaysMakeOneSeries()
    {
        Case1 f;
        f.unfocus();
        // The order in which the queue hands out its colours. Each display must use the next one
        // on both graphs.
        const std::vector<TColor> expected{clNavy, clOlive, clFuchsia, clGreen};
        for (TColor c : expected) {
            f.display();
            QCOMPARE(lineOps(f.ops1).back().color, c);
            QCOMPARE(lineOps(f.ops2).back().color, c);
            QCOMPARE(lineOps(f.ops1).back().width, 2);
        }
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(lineOps(f.ops1).size(), size_t(4 * 188));

        // The queue is empty now, so this display announces the redraw, clears both graphs,
        // refills the queue with four colours and takes the first, which leaves three.
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::Redraw});
        // Both graphs were cleared: only the fifth curve is on them, in navy.
        QCOMPARE(lineOps(f.ops1).size(), size_t(188));
        QCOMPARE(f.firstLineColor(f.ops1), clNavy);
        QCOMPARE(f.firstLineColor(f.ops2), clNavy);
        QCOMPARE(f.w.Colors.size(), size_t(3));
        // and the axes were redrawn, since the windows are set.
        QVERIFY(isColor(f.w.ImgGraph1.bitmap(), 10, 50, clBlack));
    }

    // The refill at an empty queue comes before the parameter checks, while a colour is taken only
    // after them. With M = 5 the old curves are therefore gone, nothing new is drawn and all four
    // colours remain.
    void fifthDisplayRedrawsBeforeItsChecks()
    {
        Case1 f;
        f.unfocus();
        for (int i = 0; i < 4; ++i)
            f.display();
        f.set(TagM, "5");
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, (Texts{Messages::Redraw, Messages::BadM}));
        QCOMPARE(f.w.Colors.size(), size_t(4));
        QVERIFY(lineOps(f.ops1).empty());
    }

    // Clear removes the curves and refills the queue but keeps the scaling. The display after it
    // starts again in navy and draws x0 = 1 into the window made for x0 = 3.
    void clearKeepsTheAxesOnceScaled()
    {
        Case1 f;
        f.unfocus();
        f.display();
        f.display();
        const WorldWindow before = f.w.ImgGraph1.world();
        f.clear();
        QVERIFY(lineOps(f.ops1).empty());
        QVERIFY(isColor(f.w.ImgGraph1.bitmap(), 10, 50, clBlack)); // the axis at t = 0
        // Column 105 is the middle of the phase view, where x = 0 lies between the bounds -3 and
        // 3.
        QVERIFY(isColor(f.w.ImgGraph2.bitmap(), 105, 50, clBlack));
        QCOMPARE(f.w.Colors.size(), size_t(4));
        f.set(Tagx0, "1");
        f.unfocus();
        f.display();
        QCOMPARE(f.firstLineColor(f.ops1), clNavy);
        QCOMPARE(f.w.ImgGraph1.world(), before);
    }

    // A new window has NeedScale set and so no world to draw axes for. Clear must then leave both
    // pictures blank and give no message.
    void clearBeforeAnyDisplayDrawsNoAxes()
    {
        Case1 f;
        f.clear();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(inkOn(&f.w.ImgGraph1) + inkOn(&f.w.ImgGraph2), 0);
    }

    void rescaleFollowsTheParameters()
    {
        Case1 f;
        f.unfocus();
        f.display();
        f.display();
        f.set(Tagx0, "2");
        f.set(TagK, "4");
        f.unfocus();
        f.display(); // into the old windows, up to the old TMax
        // The new K alone would give 3 pi. A display without rescale keeps the old TMax, so that
        // its curve can be compared with the earlier ones on the same axes.
        QCOMPARE(f.w.TMax, 6 * std::numbers::pi);
        f.rescale();
        // Three of the four colours were used before. Rescale refills the queue and its own
        // display takes one, so three are left and not none.
        QCOMPARE(f.w.Colors.size(), size_t(3));
        QCOMPARE(f.firstLineColor(f.ops1), clNavy);
        QCOMPARE(f.w.TMax, 3 * std::numbers::pi);
        // The amplitude is now 2 and omega is 2, so x spans -2 to 2 and the velocity on the phase
        // view spans -4 to 4.
        QCOMPARE(f.w.ImgGraph1.world(), (WorldWindow{0, 3 * std::numbers::pi, -2, 2}));
        QCOMPARE(f.w.ImgGraph2.world(), (WorldWindow{-2, 2, -4, 4}));
        QVERIFY(!f.w.NeedScale);
    }

    // Rescaling after a display with other parameters must leave no trace of the earlier picture,
    // so the whole bitmaps are compared with those of a window that never showed anything else.
    void rescaleShowsWhatAFirstDisplayShows()
    {
        // A longer old bound label must not leave digits beside the new one.
        Case1 rescaled;
        rescaled.unfocus();
        rescaled.display();
        rescaled.set(TagK, "4");
        rescaled.set(Tagx0, "0.5");
        rescaled.rescale();
        Case1 fresh;
        fresh.set(TagK, "4");
        fresh.set(Tagx0, "0.5");
        fresh.display();
        QVERIFY(rescaled.messages.texts.empty() && fresh.messages.texts.empty());
        QVERIFY(rescaled.w.ImgGraph1.bitmap() == fresh.w.ImgGraph1.bitmap());
        QVERIFY(rescaled.w.ImgGraph2.bitmap() == fresh.w.ImgGraph2.bitmap());
        // and the drawing calls since the clear are those of the fresh display.
        QCOMPARE(rescaled.ops1.ops().size(), fresh.ops1.ops().size());
        QCOMPARE(rescaled.ops2.ops().size(), fresh.ops2.ops().size());
    }

    // Rescale sets NeedScale before its display runs the checks. When K = 0 stops that display the
    // flag stays set, and the next good display will compute new windows.
    void rescaleThatStopsLeavesNeedScale()
    {
        Case1 f;
        f.unfocus();
        f.display();
        f.set(TagK, "0");
        f.unfocus();
        f.rescale();
        QCOMPARE(f.messages.texts, Texts{Messages::BadK});
        QVERIFY(f.w.NeedScale);
        f.clear(); // windows 1 and 2 draw no axes while NeedScale is set
        QCOMPARE(inkOn(&f.w.ImgGraph1) + inkOn(&f.w.ImgGraph2), 0);
    }

    // The rows pin the limits 0 < M <= 3 and K > 0, and the order M, K, initial state. Where two
    // values are bad, only the message of the first check is expected.
    void validation_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        QTest::addColumn<QString>("message"); // empty: drawn
        QTest::addRow("M = 3 accepted") << 3.0 << 1.0 << 3.0 << 0.0 << "";
        QTest::addRow("M just above 3") << 3.0000001 << 1.0 << 3.0 << 0.0 << qs(Messages::BadM);
        QTest::addRow("M = 3.5") << 3.5 << 1.0 << 3.0 << 0.0 << qs(Messages::BadM);
        QTest::addRow("M = 0") << 0.0 << 1.0 << 3.0 << 0.0 << qs(Messages::BadM);
        QTest::addRow("M = -1") << -1.0 << 1.0 << 3.0 << 0.0 << qs(Messages::BadM);
        QTest::addRow("K = 0") << 1.0 << 0.0 << 3.0 << 0.0 << qs(Messages::BadK);
        QTest::addRow("M and K bad: M first") << 0.0 << 0.0 << 3.0 << 0.0 << qs(Messages::BadM);
        QTest::addRow("no motion") << 1.0 << 1.0 << 0.0 << 0.0 << qs(Messages::BadInitial);
        QTest::addRow("K before the initial state") << 1.0 << -1.0 << 0.0 << 0.0 << qs(Messages::BadK);
    }
    void validation()
    {
        QFETCH(double, M);
        QFETCH(double, K);
        QFETCH(double, x0);
        QFETCH(double, xx0);
        QFETCH(QString, message);
        Case1 f;
        f.w.M = M;
        f.w.K = K;
        f.w.x0 = x0;
        f.w.xx0 = xx0;
        // The values went straight into the fields. With no edit focused, display uses them and
        // does not read an edit's text over them.
        f.unfocus();
        f.display();
        if (message.isEmpty()) {
            QVERIFY(f.messages.texts.empty());
            QCOMPARE(f.w.Colors.size(), size_t(3));
            return;
        }
        QCOMPARE(f.messages.texts, textsOf(message));
        // A stopped display must not use up a colour or mark the window as scaled, or the next
        // curve would start with the wrong colour or without axes.
        QCOMPARE(f.w.Colors.size(), size_t(4));
        QVERIFY(f.w.NeedScale);
        QVERIFY(f.ops1.ops().empty());
        // The next good display takes the colour the stopped one would have had.
        f.w.M = f.w.K = 1;
        f.w.x0 = 1;
        f.display();
        QCOMPARE(f.firstLineColor(f.ops1), clNavy);
    }
};

// The windows paint into their own bitmaps, so these tests run without a Qt application object.
QTEST_APPLESS_MAIN(TestCaseWindow)
#include "tst_casewindow.moc"
