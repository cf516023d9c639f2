// The case window framework and the free oscillator, through the real case 1 window.

#include "Imggraph.h"
#include "Unit1.h"
#include "casefixture.h"
#include "numbertext.h"
#include "pixels.h"

#include <QMenu>
#include <QMenuBar>

#include <cmath>
#include <numbers>

using Case1 = CaseFixture<TChild1>;

namespace {
enum Tag { TagM = 1, TagK, Tagx0, Tagxx0, Tagn };

int ink(TImgGraph *g)
{
    return inkIn(g->image(), g->image().rect());
}

// Leaves out the Move ops. The first entry is therefore the end of the first segment, one time
// step after the start, and the size is the number of segments.
std::vector<GraphOp> lines(const GraphRecorder &r)
{
    std::vector<GraphOp> out;
    for (const GraphOp &op : r.ops())
        if (op.kind == GraphOp::Line)
            out.push_back(op);
    return out;
}
} // namespace

// Each test builds its own window, so parameters, colours and scale begin at their defaults.
// Curves are checked through the recorded world coordinates, f.ops1 for x(t) and f.ops2 for the
// phase portrait. The length of f.w.colors() tells how far a display got: 4 at the start, one less
// after a display that passed the checks.
class TestUnit1 : public QObject {
    Q_OBJECT
private slots:
    void layoutAndMenu()
    {
        Case1 f;
        QCOMPARE(f.w.windowTitle(), QStringLiteral("Автономный консервативный линейный осциллятор"));
        const auto top = f.w.menuBar()->actions();
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->text(), QStringLiteral("Графики"));
        QCOMPARE(top[1]->text(), QStringLiteral("Рассказать"));
        const auto entries = top[0]->menu()->actions();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0]->text(), QStringLiteral("Очистить"));
        QCOMPARE(entries[1]->text(), QStringLiteral("Перемасштабировать"));
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3]->text(), QStringLiteral("Отобразить"));
        QCOMPARE(f.w.graph1()->geometry(), QRect(8, 164, 210, 210));
        QCOMPARE(f.w.graph2()->geometry(), QRect(315, 164, 210, 210));
        // "Рассказать" does nothing.
        top[1]->trigger();
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(ink(f.w.graph1()), 0);
    }

    void initialTextsAreTheDefaults_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("value");
        QTest::addRow("M") << int(TagM) << 1.0;
        QTest::addRow("K") << int(TagK) << 1.0;
        QTest::addRow("x0") << int(Tagx0) << 3.0;
        QTest::addRow("xx0") << int(Tagxx0) << 0.0;
        QTest::addRow("n") << int(Tagn) << 3.0;
    }
    void initialTextsAreTheDefaults()
    {
        QFETCH(int, tag);
        QFETCH(double, value);
        Case1 f;
        QCOMPARE(f.field(tag), value);
        QCOMPARE(parseNumber(f.edit(tag)->text().toStdString()).value_or(-999), value);
        // Tag 6 belongs to a parameter this case does not have; asking for it gives null, not some
        // other edit.
        QVERIFY(f.w.editOfTag(6) == nullptr);
    }

    void tabOrder()
    {
        Case1 f;
        f.edit(TagM)->setFocus(Qt::MouseFocusReason);
        for (int tag : {TagK, Tagx0, Tagxx0, Tagn}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.edit(tag));
        }
    }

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
    void leavingAnEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        Case1 f;
        // set also leaves the edit, which is what makes the window read the text; with accepted
        // text the focus has moved on to x0.
        f.set(TagK, text);
        QCOMPARE(f.field(TagK), value);
        if (accepted) {
            QVERIFY(f.messages.texts.isEmpty());
            QCOMPARE(QApplication::focusWidget(), f.edit(Tagx0));
        } else {
            QCOMPARE(f.messages.texts, QStringList{Messages::BadInput});
            // The focus goes back to the edit that was left.
            QCOMPARE(QApplication::focusWidget(), f.edit(TagK));
        }
    }

    void openingAMenuIsNotAnExit()
    {
        Case1 f;
        // The bad text makes the check sharp: had opening or closing the menu counted as leaving
        // the edit, BadInput would already be in the messages.
        f.type(TagM, "abc");
        QMenu *menu = f.w.menuBar()->actions()[0]->menu();
        menu->popup(f.w.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(f.messages.texts.isEmpty());
        menu->hide();
        QCoreApplication::processEvents();
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.field(TagM), 1.0);
        // The text is read when the display starts.
        f.display();
        QCOMPARE(f.messages.texts, QStringList{Messages::BadInput});
    }

    void displayReadsTheEditBeingTyped()
    {
        Case1 f;
        f.type(TagK, "4");
        f.display();
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.field(TagK), 4.0);
        // omega is sqrt(K/M) = sqrt(4/1) = 2, so three periods take 3π. With the old K = 1 it
        // would be 6π, so this shows that the typed 4 was used.
        QCOMPARE(f.w.TMax, 2 * std::numbers::pi / 2 * 3); // omega = 2
    }

    void badTextAtDisplayStopsItQuietly()
    {
        Case1 f;
        f.type(TagM, "1..2");
        f.display();
        QCOMPARE(f.messages.texts, QStringList{Messages::BadInput});
        QCOMPARE(f.field(TagM), 1.0);
        QCOMPARE(f.w.colors().size(), size_t(4));
        QVERIFY(f.w.NeedScale);
        QCOMPARE(ink(f.w.graph1()) + ink(f.w.graph2()), 0);
        // The focus stays where it was: the display does not move it.
        QCOMPARE(QApplication::focusWidget(), f.edit(TagM));
    }

    void displayWithoutAFocusedEditUsesTheFields()
    {
        Case1 f;
        f.edit(TagM)->setText("abc"); // typed but never left
        // With no edit in focus the display has no text to re-read, so "abc" goes unnoticed and M
        // keeps 1.
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.field(TagM), 1.0);
        // TMax is 6π, about 18.85. Steps of 0.1 fit 188 times, up to 18.8; the next, 18.9, would
        // pass the end.
        QCOMPARE(lines(f.ops1).size(), size_t(188));
    }

    void fiveDisplaysMakeOneSeries()
    {
        Case1 f;
        f.unfocus();
        const QList<TColor> expected{clNavy, clOlive, clFuchsia, clGreen};
        for (TColor c : expected) {
            f.display();
            QCOMPARE(lines(f.ops1).back().color, c);
            QCOMPARE(lines(f.ops2).back().color, c);
            QCOMPARE(lines(f.ops1).back().width, 2);
        }
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(lines(f.ops1).size(), size_t(4 * 188));

        // No colour is left for a fifth curve. The display reports Redraw, clears both views,
        // refills the colours and starts again with navy, which leaves 4 - 1 = 3.
        f.display();
        QCOMPARE(f.messages.texts, QStringList{Messages::Redraw});
        // Both graphs were cleared: only the fifth curve is on them, in navy.
        QCOMPARE(lines(f.ops1).size(), size_t(188));
        QCOMPARE(f.firstLineColor(f.ops1), clNavy);
        QCOMPARE(f.firstLineColor(f.ops2), clNavy);
        QCOMPARE(f.w.colors().size(), size_t(3));
        // and the axes were redrawn, since the windows are set.
        QVERIFY(isColor(f.w.graph1()->image(), 10, 50, clBlack));
    }

    void fifthDisplayRedrawsBeforeItsChecks()
    {
        Case1 f;
        f.unfocus();
        for (int i = 0; i < 4; ++i)
            f.display();
        // M = 5 is above the limit of 3 and fails the check, but only after the series was
        // restarted. The views thus hold no curve and the colours are back at four although
        // nothing new was drawn.
        f.set(TagM, "5");
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, (QStringList{Messages::Redraw, Messages::BadM}));
        QCOMPARE(f.w.colors().size(), size_t(4));
        QVERIFY(lines(f.ops1).empty());
    }

    void clearKeepsTheAxesOnceScaled()
    {
        Case1 f;
        f.unfocus();
        f.display();
        f.display();
        const WorldWindow before = f.w.graph1()->world();
        f.clear();
        QVERIFY(lines(f.ops1).empty());
        QVERIFY(isColor(f.w.graph1()->image(), 10, 50, clBlack)); // the axis at t = 0
        QVERIFY(isColor(f.w.graph2()->image(), 105, 50, clBlack));
        QCOMPARE(f.w.colors().size(), size_t(4));
        // x0 = 1 alone would call for a world of -1 to 1. The world must still equal the one saved
        // before the clear, since clearing does not ask for a new scale.
        f.set(Tagx0, "1");
        f.unfocus();
        f.display();
        QCOMPARE(f.firstLineColor(f.ops1), clNavy);
        QCOMPARE(f.w.graph1()->world(), before);
    }

    void clearBeforeAnyDisplayDrawsNoAxes()
    {
        Case1 f;
        f.clear();
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(ink(f.w.graph1()) + ink(f.w.graph2()), 0);
    }

    void rescaleFollowsTheParameters()
    {
        Case1 f;
        f.unfocus();
        f.display();
        f.display();
        // With x0 = 2, K = 4 and M = 1, omega is 2: the amplitude is 2, the top speed 2 * 2 = 4
        // and three periods take 3π. These give the worlds expected after the rescale, while the
        // plain display before it keeps the old 6π.
        f.set(Tagx0, "2");
        f.set(TagK, "4");
        f.unfocus();
        f.display(); // into the old windows, up to the old TMax
        QCOMPARE(f.w.TMax, 6 * std::numbers::pi);
        f.rescale();
        QCOMPARE(f.w.colors().size(), size_t(3));
        QCOMPARE(f.firstLineColor(f.ops1), clNavy);
        QCOMPARE(f.w.TMax, 3 * std::numbers::pi);
        QCOMPARE(f.w.graph1()->world(), (WorldWindow{0, 3 * std::numbers::pi, -2, 2}));
        QCOMPARE(f.w.graph2()->world(), (WorldWindow{-2, 2, -4, 4}));
        QVERIFY(!f.w.NeedScale);
    }

    void rescaleThatStopsLeavesNeedScale()
    {
        Case1 f;
        f.unfocus();
        f.display();
        // K = 0 is refused, but the rescale has by then set NeedScale, and it stays set because no
        // new scale was computed.
        f.set(TagK, "0");
        f.unfocus();
        f.rescale();
        QCOMPARE(f.messages.texts, QStringList{Messages::BadK});
        QVERIFY(f.w.NeedScale);
        f.clear(); // windows 1 and 2 draw no axes while NeedScale is set
        QCOMPARE(ink(f.w.graph1()) + ink(f.w.graph2()), 0);
    }

    // The checks run in the order M, K, initial state and stop at the first failure, which the
    // rows with two bad values pin down. M must be above 0 and at most 3, K above 0, and x0 and
    // xx0 may not both be 0.
    void validation_data()
    {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("K");
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        QTest::addColumn<QString>("message"); // empty: drawn
        QTest::addRow("M = 3 accepted") << 3.0 << 1.0 << 3.0 << 0.0 << "";
        QTest::addRow("M just above 3") << 3.0000001 << 1.0 << 3.0 << 0.0 << Messages::BadM;
        QTest::addRow("M = 3.5") << 3.5 << 1.0 << 3.0 << 0.0 << Messages::BadM;
        QTest::addRow("M = 0") << 0.0 << 1.0 << 3.0 << 0.0 << Messages::BadM;
        QTest::addRow("M = -1") << -1.0 << 1.0 << 3.0 << 0.0 << Messages::BadM;
        QTest::addRow("K = 0") << 1.0 << 0.0 << 3.0 << 0.0 << Messages::BadK;
        QTest::addRow("M and K bad: M first") << 0.0 << 0.0 << 3.0 << 0.0 << Messages::BadM;
        QTest::addRow("no motion") << 1.0 << 1.0 << 0.0 << 0.0 << Messages::BadInitial;
        QTest::addRow("K before the initial state") << 1.0 << -1.0 << 0.0 << 0.0 << Messages::BadK;
    }
    void validation()
    {
        QFETCH(double, M);
        QFETCH(double, K);
        QFETCH(double, x0);
        QFETCH(double, xx0);
        QFETCH(QString, message);
        Case1 f;
        // The fields are set directly, past the edits. Without the unfocus below, a focused edit
        // would be read at the display and could overwrite its field.
        f.w.M = M;
        f.w.K = K;
        f.w.x0 = x0;
        f.w.xx0 = xx0;
        f.unfocus();
        f.display();
        if (message.isEmpty()) {
            QVERIFY(f.messages.texts.isEmpty());
            QCOMPARE(f.w.colors().size(), size_t(3));
            return;
        }
        QCOMPARE(f.messages.texts, QStringList{message});
        QCOMPARE(f.w.colors().size(), size_t(4));
        QVERIFY(f.w.NeedScale);
        QVERIFY(f.ops1.ops().empty());
        // The next good display takes the colour the stopped one would have had.
        f.w.M = f.w.K = 1;
        // Rows with x0 = xx0 = 0 would be refused again without this.
        f.w.x0 = 1;
        f.display();
        QCOMPARE(f.firstLineColor(f.ops1), clNavy);
    }

    // n = 0 makes TMax 0, a time axis without length. The result is no validation message but a
    // fault raised later: one colour is already spent, yet NeedScale stays set and nothing is
    // drawn.
    void zeroPeriodsIsAFaultAfterTheColour()
    {
        Case1 f;
        f.set(Tagn, "0");
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.faults.size(), 1);
        QCOMPARE(f.messages.texts, f.messages.faults);
        QCOMPARE(f.w.colors().size(), size_t(3));
        QVERIFY(f.w.NeedScale);
        QCOMPARE(ink(f.w.graph1()) + ink(f.w.graph2()), 0);
    }

    void negativePeriodsDrawNoCurve()
    {
        // TMax becomes -2 * 2π = -4π. The start t = 0 is already beyond it, so no segment is
        // drawn, and no message is given.
        Case1 f;
        f.set(Tagn, "-2");
        f.unfocus();
        f.display();
        QVERIFY(f.messages.texts.isEmpty());
        QCOMPARE(f.w.graph1()->world().XMax, -4 * std::numbers::pi);
        QVERIFY(lines(f.ops1).empty());
        QCOMPARE(f.ops1.ops().size(), size_t(1)); // the pen is placed
    }

    void tooLongATimeAxisIsRefused()
    {
        Case1 f;
        // Ten million periods give a TMax of about 6.3e7, or some 6.3e8 steps of 0.1. The refusal
        // comes before a colour is taken.
        f.set(Tagn, "1e7");
        f.unfocus();
        f.display();
        QCOMPARE(f.messages.texts, QStringList{Messages::BadN});
        QCOMPARE(f.w.colors().size(), size_t(4));
        QVERIFY(f.w.NeedScale);
        // Once scaled, the stored axis decides: a changed n no longer matters.
        f.set(Tagn, "3");
        f.unfocus();
        f.display();
        f.set(Tagn, "1e7");
        f.unfocus();
        f.display();
        // The single BadN is the one from the first try; the two displays since then both went
        // through and took a colour each, 4 - 2 = 2.
        QCOMPARE(f.messages.texts, QStringList{Messages::BadN});
        QCOMPARE(f.w.colors().size(), size_t(2));
    }

    void defaultDisplay()
    {
        Case1 f;
        f.unfocus();
        f.display();
        const double TMax = 6 * std::numbers::pi;
        QCOMPARE(f.w.TMax, TMax);
        QCOMPARE(f.w.graph1()->world(), (WorldWindow{0, TMax, -3, 3}));
        QCOMPARE(f.w.graph2()->world(), (WorldWindow{-3, 3, -3, 3}));
        QVERIFY(!f.w.NeedScale);

        const auto &ops1 = f.ops1.ops();
        const auto &ops2 = f.ops2.ops();
        QCOMPARE(ops1.size(), size_t(189));
        QCOMPARE(ops2.size(), size_t(189));
        QCOMPARE(ops1[0].kind, GraphOp::Move);
        QCOMPARE(ops1[0].x, 0.0);
        QCOMPARE(ops1[0].y, 3.0);
        QCOMPARE(ops2[0].x, 3.0);
        QCOMPARE(ops2[0].y, 0.0);
        // t grows by repeated addition of 0.1, up to the last sum not above TMax.
        double t = 0;
        for (size_t i = 1; i < ops1.size(); ++i) {
            t += 0.1;
            QCOMPARE(ops1[i].x, t);
            // With omega = 1 the motion is x = 3 cos t with velocity -3 sin t; the second view
            // takes the same x as its horizontal value.
            QVERIFY(std::abs(ops1[i].y - 3 * std::cos(t)) < 1e-12);
            QCOMPARE(ops2[i].x, ops1[i].y);
            QVERIFY(std::abs(ops2[i].y + 3 * std::sin(t)) < 1e-12);
            QCOMPARE(ops1[i].color, clNavy);
        }
        QVERIFY(std::abs(ops1.back().x - 18.8) < 1e-9);
        // The circle goes down first: negative velocity after the start.
        QVERIFY(ops2[1].y < 0);
        // and the curve is on the picture, in navy, on top of the axes.
        QVERIFY(inkIn(f.w.graph1()->image(), QRect(20, 20, 170, 170)) > 300);
        // The start (0, 3) lies in the top left corner, around pixel (10, 10). Any of three
        // neighbouring pixels will do, so the test does not depend on how the two pixel wide pen
        // is placed.
        QVERIFY(isColor(f.w.graph1()->image(), 10, 10, clNavy) ||
                isColor(f.w.graph1()->image(), 11, 10, clNavy) ||
                isColor(f.w.graph1()->image(), 10, 11, clNavy));
    }

    void signOfTheAmplitude_data()
    {
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("xx0");
        // The world runs from -A to A across and from -A * omega to A * omega upwards, where A
        // takes the sign of x0, or of xx0 if x0 is 0. For x0 = -3 and omega = 1 that is 3 to -3 on
        // both axes.
        QTest::addColumn<WorldWindow>("phase");
        QTest::addColumn<double>("firstX"); // x at t = 0.1
        QTest::addColumn<int>("startRow");  // pixel row of x0 on the x(t) view
        QTest::addRow("x0 < 0") << -3.0 << 0.0 << WorldWindow{3, -3, 3, -3} << -3 * std::cos(0.1) << 10;
        QTest::addRow("x0 = 0, xx0 > 0")
            << 0.0 << 2.0 << WorldWindow{-2, 2, -2, 2} << 2 * std::sin(0.1) << 105;
        QTest::addRow("x0 = 0, xx0 < 0")
            << 0.0 << -2.0 << WorldWindow{2, -2, 2, -2} << -2 * std::sin(0.1) << 105;
    }
    void signOfTheAmplitude()
    {
        QFETCH(double, x0);
        QFETCH(double, xx0);
        QFETCH(WorldWindow, phase);
        QFETCH(double, firstX);
        Case1 f;
        f.w.x0 = x0;
        f.w.xx0 = xx0;
        f.unfocus();
        f.display();
        QCOMPARE(f.w.graph2()->world(), phase);
        QCOMPARE(f.w.graph1()->world().YMin, phase.XMin);
        QVERIFY(std::abs(lines(f.ops1)[0].y - firstX) < 1e-12);
        // A negative amplitude turns the axis over: x0 = -3 starts at the top.
        QTEST(int(f.w.graph1()->WorldToPixel(0, x0).y), "startRow");
        // The phase portrait leaves its start towards the sign of xx0 ... or of -x0.
        const double firstPhaseX = lines(f.ops2)[0].x;
        // For x0 = -3 the first x is -3 cos 0.1, about -2.985: the step is +0.015, and times x0 it
        // is negative, so the motion heads back to 0.
        QVERIFY(xx0 != 0 ? (firstPhaseX - x0) * xx0 > 0 : (firstPhaseX - x0) * x0 < 0);
    }

    void paintBoxLabelsThePhasePortrait()
    {
        Case1 f;
        auto *box = f.w.findChild<QWidget *>("PaintBxx");
        QVERIFY(box);
        const QImage picture = box->grab().toImage();
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
        // Counting dark pixels shows that a label was painted without tying the test to a font;
        // more than ten is enough.
        QVERIFY(dark > 10);
    }
};



QTEST_MAIN(TestUnit1)
#include "tst_unit1.moc"
