// The explore panel: sliders, their texts, and the preview of a display.

#include "explorepanel.h"
#include "messages.h"
#include "motioncontroller.h"
#include "numbertext.h"
#include "parametertags.h"
#include "plotbudget.h"
#include "plotdata.h"
#include "plotscript.h"
#include "preview.h"

#include "Unit2.h"
#include "Unit5.h"

#include <QTest>

namespace {

// Checks that a preview equals the display it stands for and leaves its window untouched, and that
// the sliders give texts the window can read. On the usual path windowAfter makes a case window,
// previewDisplay or an ExplorePanel draws a preview, and then either the same text is entered and
// displayed or the window is compared with a Snapshot taken before. RecordingSink collects the
// window's messages, so a preview that raised one would be noticed. Graph operations are compared
// by sameOps without any tolerance, with colour and width counted for lines alone.
bool sameOps(const std::vector<GraphOp> &a, const std::vector<GraphOp> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].x != b[i].x || a[i].y != b[i].y
            || (a[i].kind == GraphOp::Line && (a[i].color != b[i].color || a[i].width != b[i].width)))
            return false;
    return true;
}

// Everything of a window a preview must leave as it was.
struct Snapshot {
    std::vector<std::vector<Pixel>> pixels;
    std::vector<std::vector<GraphOp>> ops;
    size_t runs = 0;
    std::vector<double> fields;
    bool needScale = false;

    // Copies the pixels, operations and field values out of the window, so that later drawing
    // cannot change what was taken.
    explicit Snapshot(CaseWindow &w)
    {
        for (TImgGraph *v : w.views()) {
            const Bitmap &b = v->bitmap();
            pixels.emplace_back(b.data(), b.data() + size_t(b.width()) * b.height());
            ops.push_back(v->drawn().ops());
        }
        runs = w.journal().runs().size();
        for (int tag : w.tags())
            fields.push_back(*w.fieldOfTag(tag));
        needScale = w.NeedScale;
    }
    bool operator==(const Snapshot &o) const
    {
        // The counts are compared first, because the loop indexes both lists by the size of one.
        bool opsSame = ops.size() == o.ops.size();
        for (size_t i = 0; opsSame && i < ops.size(); ++i)
            opsSame = sameOps(ops[i], o.ops[i]);
        return opsSame && pixels == o.pixels && runs == o.runs && fields == o.fields
            && needScale == o.needScale;
    }
};

// The colour queue of a ColorCaseWindow. For a window of another kind the result is empty both
// before and after, so comparing the two says nothing about it.
std::deque<TColor> colorsOf(CaseWindow &w)
{
    if (auto *c = dynamic_cast<ColorCaseWindow *>(&w))
        return c->Colors;
    return {};
}

// A case window with its messages recorded, after some displays whose
// messages are forgotten.
std::unique_ptr<CaseWindow> windowAfter(int caseNumber, int displays, RecordingSink &messages)
{
    // The window is given a pointer to the sink, so a test declares the sink before the window and
    // the sink outlives it.
    auto w = createCaseWindow(caseNumber);
    w->setMessageSink(&messages);
    for (int i = 0; i < displays; ++i)
        w->run(Command::View);
    messages.texts.clear();
    return w;
}

// The calls a view receives from now on, cleared with it.
struct Watch {
    // The views hold pointers to these elements. The vector gets its full size in the constructor
    // and must not grow afterwards, and a Watch has to live as long as its views draw.
    std::vector<GraphRecorder> recorders;
    explicit Watch(CaseWindow &w) : recorders(w.views().size())
    {
        for (size_t i = 0; i < recorders.size(); ++i)
            w.views()[i]->setObserver(&recorders[i]);
    }
};
} // namespace

class TestExplore : public QObject {
    Q_OBJECT
private slots:
    void previewIsTheDisplay_data()
    {
        // The rows mix windows with no display yet and windows with up to four behind them, and
        // take in a decimal comma, the resonance and the tuned damper.
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<int>("before"); // displays run before the preview
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("text");
        QTest::addRow("case 1, first display, x0") << 1 << 0 << int(Tagx0) << "1.7";
        QTest::addRow("case 1, third display, K") << 1 << 2 << int(TagK) << "2.5";
        QTest::addRow("case 1, queue exhausted, n") << 1 << 4 << int(Tagn) << "5";
        QTest::addRow("case 2, first display, b") << 2 << 0 << int(Tagb) << "0.42";
        QTest::addRow("case 2, second display, M") << 2 << 1 << int(TagM) << "0,7";
        QTest::addRow("case 3, first display, om") << 3 << 0 << int(Tagom) << "1.3";
        QTest::addRow("case 3, at resonance") << 3 << 1 << int(Tagom) << "1";
        QTest::addRow("case 4, first display, b") << 4 << 0 << int(Tagb) << "1.2";
        QTest::addRow("case 4, second display, om") << 4 << 1 << int(Tagom) << "0.9";
        QTest::addRow("case 5, first display, om") << 5 << 0 << int(Tagom) << "1.2";
        QTest::addRow("case 5, tuned damper") << 5 << 1 << int(Tagk) << "0.4";
    }
    void previewIsTheDisplay()
    {
        QFETCH(int, caseNumber);
        QFETCH(int, before);
        QFETCH(int, tag);
        QFETCH(QString, text);
        RecordingSink messages;
        auto w = windowAfter(caseNumber, before, messages);

        // Taken before the edit below, while the field still holds its old value, so the preview
        // has to apply the text by itself.
        const Preview p = previewDisplay(*w, {{tag, text.toStdString()}});
        QCOMPARE(p.refusal, std::string());
        QCOMPARE(p.views.size(), w->views().size());

        // Attached after the preview, so the recorders hold the calls of the real display alone.
        Watch watch(*w);
        QVERIFY(w->EditExit(tag, text.toStdString()));
        w->run(Command::View);
        for (const std::string &t : messages.texts)
            QCOMPARE(t, Messages::Redraw);
        for (size_t i = 0; i < p.views.size(); ++i) {
            // Two empty lists would count as equal, so an empty preview is ruled out before the
            // comparison.
            QVERIFY(!p.views[i].ops.empty());
            QVERIFY(sameOps(p.views[i].ops, watch.recorders[i].ops()));
            const WorldWindow &a = p.views[i].world, &b = w->views()[i]->world();
            QVERIFY(a.XMin == b.XMin && a.XMax == b.XMax && a.YMin == b.YMin && a.YMax == b.YMax);
        }
        // The motion the preview shows is the displayed run's, in its colour.
        const RunRecord &run = w->journal().runs().back();
        QVERIFY(p.law && run.law);
        QCOMPARE(p.colour, run.colour);
        QCOMPARE(p.law->TMax, run.law->TMax);
        // Samples both motions at steps of TMax / 37 and asks for exact equality. The loop needs
        // TMax above zero, or t would never move on.
        for (double t = 0; t <= run.law->TMax; t += run.law->TMax / 37) {
            const MotionState a = motionState(*p.law, t), b = motionState(*run.law, t);
            QVERIFY(a.x == b.x && a.v == b.v && a.y == b.y && a.w == b.w && a.force == b.force);
        }
    }

    // Before any display the motion window has nothing to show but a
    // preview; the display that follows shows its own run instead.
    void motionFollowsAPreviewBeforeAnyRun()
    {
        RecordingSink messages;
        auto w = windowAfter(4, 0, messages);
        MotionController c(*w);
        QVERIFY(!c.hasRun());
        const Preview p = previewDisplay(*w, {{Tagb, "1.2"}});
        c.showPreview(p.law, p.colour);
        // The journal is still empty here: the preview alone makes hasRun true.
        QVERIFY(c.hasRun() && c.previewing());
        QCOMPARE(c.colour(), p.colour);
        c.player().seek(2.5);
        const Scene shown = c.picture();
        // Built straight from the law at the time sought, so the controller's picture agrees only
        // if it uses the preview's law and the player's time.
        const Scene expected = scene(sceneSetup(*p.law), motionState(*p.law, 2.5));
        QCOMPARE(shown.items.size(), expected.items.size());
        for (size_t i = 0; i < shown.items.size(); ++i)
            for (size_t k = 0; k < shown.items[i].points.size(); ++k)
                QCOMPARE(shown.items[i].points[k].y, expected.items[i].points[k].y);
        c.refresh(); // nothing new in the journal: the preview stays
        QVERIFY(c.previewing());

        QVERIFY(w->EditExit(Tagb, "1.2"));
        w->run(Command::View);
        // The refresh finds the new run in the journal, drops the preview and chooses run 0, the
        // first one. The player's time stays at 2.5, so the motion does not jump back to its
        // start.
        c.refresh();
        QVERIFY(!c.previewing());
        QCOMPARE(c.chosen(), 0);
        QCOMPARE(c.player().time(), 2.5);
        c.showPreview(nullptr, 0); // a refused value: the run comes back
        QVERIFY(!c.previewing() && c.hasRun());
    }

    void previewLeavesTheWindowAlone_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<int>("before");
        for (int c = 1; c <= 5; ++c) {
            QTest::addRow("case %d before any display", c) << c << 0;
            QTest::addRow("case %d after one", c) << c << 1;
        }
        QTest::addRow("case 2, queue exhausted") << 2 << 4;
        QTest::addRow("case 4, queue exhausted") << 4 << 4;
    }
    void previewLeavesTheWindowAlone()
    {
        QFETCH(int, caseNumber);
        QFETCH(int, before);
        RecordingSink messages;
        auto w = windowAfter(caseNumber, before, messages);
        // Taken before the panel exists, so building the panel is checked along with its previews.
        const Snapshot was(*w);
        const std::deque<TColor> colors = colorsOf(*w);

        ExplorePanel panel(*w);
        for (int tag : w->tags()) {
            // The slides add up: each preview draws with the sliders moved so far. Its refusal is
            // not looked at, since a refused preview has to leave the window alone too.
            panel.slide(tag, panel.slider(tag)->steps / 3);
            panel.preview();
        }
        QVERIFY(was == Snapshot(*w));
        // The Snapshot does not hold the colour queue, so it is compared apart. A preview that
        // used up a colour would change the curve of the next display.
        QVERIFY(colors == colorsOf(*w));
        QVERIFY(messages.texts.empty());
    }

    void refusedValue_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addRow("case 2, overdamped") << 2 << int(Tagb) << "2" << QString::fromStdString(Messages::Overdamped);
        QTest::addRow("case 4, overdamped") << 4 << int(Tagb) << "2.5" << QString::fromStdString(Messages::Overdamped);
        QTest::addRow("case 1, M above 3") << 1 << int(TagM) << "3.5" << QString::fromStdString(Messages::BadM);
        QTest::addRow("case 3, om zero") << 3 << int(Tagom) << "0" << QString::fromStdString(Messages::BadOm);
        QTest::addRow("case 5, not a number") << 5 << int(Tagk) << "0.4x" << QString::fromStdString(Messages::BadInput);
        QTest::addRow("case 1, too long a time axis") << 1 << int(Tagn) << "1e6" << QString::fromStdString(Messages::LongTimeAxis);
    }
    void refusedValue()
    {
        QFETCH(int, caseNumber);
        QFETCH(int, tag);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        RecordingSink messages;
        auto w = windowAfter(caseNumber, 0, messages);
        // The refusal comes back inside the Preview, worded as the window's own message, while the
        // views stay empty and the sink receives nothing.
        const Preview p = previewDisplay(*w, {{tag, text.toStdString()}});
        QCOMPARE(QString::fromStdString(p.refusal), refusal);
        QVERIFY(p.views.empty());
        QVERIFY(messages.texts.empty());
    }

    void everyPositionHasAShortTextOfItsOwn()
    {
        for (int c = 1; c <= 5; ++c) {
            auto w = createCaseWindow(c);
            const ExplorePanel panel(*w);
            for (const SliderModel &s : panel.sliders()) {
                // Positions run from 0 to steps, both included. Each text has to lead back to the
                // position that gave it, so no two positions of a slider can share a text.
                for (int p = 0; p <= s.steps; ++p) {
                    const std::string text = s.textAt(p);
                    const std::optional<double> v = parseNumber(text);
                    QVERIFY2(v, text.c_str());
                    QVERIFY2(s.nearestPosition(*v) == p, (s.label + " " + text).c_str());
                    QVERIFY2(text.size() <= 8, (s.label + " " + text).c_str());
                }
            }
        }
    }

    void typedTextStaysAsTyped()
    {
        TChild2 w;
        ExplorePanel panel(w);
        // The slider goes to the position nearest to the number, but the text keeps its comma and
        // its digits instead of taking that position's own text.
        panel.type(Tagb, "0,18333");
        const int p = panel.position(Tagb);
        QCOMPARE(p, panel.slider(Tagb)->nearestPosition(0.18333));
        // Moving another slider changes b's range (it ends short of 2√(KM)), not its text.
        panel.slide(TagM, panel.slider(TagM)->nearestPosition(2));
        panel.slide(TagK, panel.slider(TagK)->steps / 2);
        QCOMPARE(panel.text(Tagb), std::string("0,18333"));
        // Both views are drawn, so the typed text is also accepted after the other sliders have
        // moved.
        QCOMPARE(panel.preview().views.size(), size_t(2));
        // A text that does not read keeps its slider where it was.
        panel.type(Tagx0, "0.8.");
        QCOMPARE(panel.text(Tagx0), std::string("0.8."));
        QCOMPARE(panel.preview().refusal, Messages::BadInput);
    }

    void caseTwoFrictionStopsShortOfCritical()
    {
        TChild2 w;
        ExplorePanel panel(w);
        // The critical friction is 2·√(K·M). With K = 1 it grows from about 0.447 at M = 0.05 to 2
        // at M = 1 and 3.46 at M = 3, so the range of b has to follow M.
        for (double M : {0.05, 1.0, 3.0}) {
            panel.slide(TagM, panel.slider(TagM)->nearestPosition(M));
            // Looked up after M has moved, because a slide can change this slider's range. The
            // reference is not used again once b itself has been slid.
            const SliderModel &b = *panel.slider(Tagb);
            const double critical = 2 * std::sqrt(std::stod(panel.text(TagK)) * std::stod(panel.text(TagM)));
            QVERIFY(b.valueAt(b.steps) < critical);
            panel.slide(Tagb, b.steps);
            // The text is checked besides the value, since it is what the preview reads and
            // rounding could carry it up to the critical friction.
            QVERIFY(parseNumber(panel.text(Tagb)).value() < critical);
            const Preview p = panel.preview();
            QVERIFY2(p.refusal.empty(), p.refusal.c_str());
        }
    }

    void snapReachesNotableValuesExactly()
    {
        TChild5 w5;
        ExplorePanel p5(w5);
        // The tuning k = m·om² = 0.4·1² with the defaults. A slide moves the
        // notable values, so a slider is looked up afresh after each.
        QCOMPARE(p5.slide(Tagk, p5.slider(Tagk)->nearestPosition(0.4) + 3, true), std::string("0.4"));
        // With k at 0.4 the tuning lies at om = √(0.4 / 0.4) = 1, and 0.97 is near enough to be
        // pulled to it.
        QCOMPARE(p5.slide(Tagom, p5.slider(Tagom)->nearestPosition(0.97), true), std::string("1"));
        // Without snap the slider gives its own position's text.
        QVERIFY(p5.slide(Tagk, p5.slider(Tagk)->nearestPosition(0.4) + 3) != "0.4");

        auto w4 = createCaseWindow(4);
        ExplorePanel p4(*w4);
        // Defaults: ω0 = 1, h = 0.25: the response peak at √(1 − 0.125).
        const SliderModel &om = *p4.slider(Tagom);
        QCOMPARE(om.notables.size(), size_t(2));
        // The notable values stand in rising order: the peak at √0.875 ≈ 0.935, then ω0 = 1.
        // snapNearestFromAnywhere relies on the same order.
        QCOMPARE(om.notables[0].value, std::sqrt(1 - 2 * 0.25 * 0.25));
        QCOMPARE(om.notables[1].value, 1.0);
        // Snapping pulls 2.05 to the critical friction, 2. The slider of this case can reach that
        // value, unlike the one in case 2, and it is the preview that refuses it.
        QCOMPARE(p4.slide(Tagb, p4.slider(Tagb)->nearestPosition(2.05), true), std::string("2"));
        QCOMPARE(p4.preview().refusal, Messages::Overdamped);
    }

    // ◆ goes to the nearest notable value from anywhere on the slider, and
    // names it to three significant digits.
    void snapNearestFromAnywhere()
    {
        auto w4 = createCaseWindow(4);
        ExplorePanel p4(*w4);
        // A snap rebuilds the sliders: their names are taken first.
        const std::vector<NotableValue> notables = p4.slider(Tagom)->notables;
        // From position 0 the lower notable value is the nearest, and from the last position the
        // upper one.
        QCOMPARE(p4.snapNearest(Tagom, 0), std::string("Особое значение: ") + notables[0].name + " ≈ 0.935");
        // The message shows three digits, but the field gets the exact text; a field of 0.935
        // would miss the peak itself.
        QCOMPARE(p4.text(Tagom), exactText(std::sqrt(1 - 2 * 0.25 * 0.25)));
        QCOMPARE(p4.snapNearest(Tagom, p4.slider(Tagom)->steps), std::string("Особое значение: ") + notables[1].name + " = 1");
        QCOMPARE(p4.text(Tagom), std::string("1"));
        // A slider without notable values says nothing and stays.
        const std::string x0 = p4.text(Tagx0);
        QVERIFY(p4.slider(Tagx0)->notables.empty());
        QCOMPARE(p4.snapNearest(Tagx0, 0), std::string());
        QCOMPARE(p4.text(Tagx0), x0);
    }

    void notableTextHasThreeDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The sign tells whether digits were lost: 0.79057 becomes 0.791 with "≈", while 2 and
        // 0.125 fit in three digits and get "=".
        QTest::addRow("rounded") << 0.7905694150420949 << QStringLiteral("a ≈ 0.791");
        QTest::addRow("whole") << 2.0 << QStringLiteral("a = 2");
        QTest::addRow("three digits exactly") << 0.125 << QStringLiteral("a = 0.125");
        // Digits count from the first one that is not zero, so the text is 0.000123 and not a
        // plain 0.
        QTest::addRow("small") << 0.000123456 << QStringLiteral("a ≈ 0.000123");
    }

    void notableTextHasThreeDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(notableText({"a", value})), text);
    }

    void companionAddsThePreviewAndNothingElse_data()
    {
        QTest::addColumn<QStringList>("plain");
        QTest::addColumn<QStringList>("previews");
        // The last preview, b = 2.1, lies past the critical friction of 2, so for this row the
        // test compares a refusal and empty views.
        QTest::addRow("case 4, b through the critical friction")
            << QStringList{"4", "b=0.3"} << QStringList{"preview", "b=0.8", "preview", "b=2.1"};
        QTest::addRow("case 5, om through the tuning")
            << QStringList{"5", "view", "om=1.1"} << QStringList{"preview", "om=1", "k=0.4"};
        QTest::addRow("case 1, after two displays")
            << QStringList{"1", "view", "x0=1", "view"} << QStringList{"preview", "x0=2", "n=4"};
    }
    void companionAddsThePreviewAndNothingElse()
    {
        QFETCH(QStringList, plain);
        QFETCH(QStringList, previews);
        auto args = [](const QStringList &l) {
            std::vector<std::string> out;
            for (const QString &s : l)
                out.push_back(s.toStdString());
            return out;
        };
        const PlotScript a = parsePlotScript(args(plain));
        const PlotScript b = parsePlotScript(args(plain + previews));
        auto wa = createCaseWindow(a.caseNumber);
        auto wb = createCaseWindow(b.caseNumber);
        // A script without a preview gives back an empty optional. With several, the Preview
        // returned is that of the last.
        QVERIFY(!runPlotScript(*wa, a));
        const std::optional<Preview> p = runPlotScript(*wb, b);
        QVERIFY(p);
        // Both windows ran the same words before the previews, so a difference here would come
        // from the previews.
        QVERIFY(Snapshot(*wa) == Snapshot(*wb));

        PlotData da = plotDataOf(*wa, "c");
        PlotData db = plotDataOf(*wb, "c");
        // The text is made twice from the same data, before and after the preview is set, so the
        // preview is all that can make the two differ.
        const std::string without = plotJson(db);
        db.preview = p;
        const std::string with = plotJson(db);
        QCOMPARE(without, plotJson(da));
        // The same text with the preview before the closing brace.
        QVERIFY(with.size() > without.size());
        // The closing brace lies in the last two characters of the plain text. All that stands
        // before them has to stay as it was, and the preview's key begins right at that place.
        QCOMPARE(with.substr(0, without.size() - 2), without.substr(0, without.size() - 2));
        QCOMPARE(with.find(", \"preview\": ["), without.size() - 2);

        // The last preview is the display of its texts on the window as it was.
        std::map<int, std::string> texts = b.steps.back().texts;
        // No preview has been run on this window, so an equal result also shows that earlier
        // previews in the script left nothing behind in the last one.
        const Preview direct = previewDisplay(*wa, texts);
        QCOMPARE(p->refusal, direct.refusal);
        QCOMPARE(p->views.size(), direct.views.size());
        for (size_t i = 0; i < direct.views.size(); ++i)
            QVERIFY(sameOps(p->views[i].ops, direct.views[i].ops));
    }

    void companionPreviewOfARefusedValue()
    {
        const PlotScript s = parsePlotScript({"2", "preview", "b=2"});
        auto w = createCaseWindow(2);
        const std::optional<Preview> p = runPlotScript(*w, s);
        // A refused preview is still a Preview: the optional is set and the views are empty. The
        // JSON therefore carries an empty list and the reason beside it, where a script without a
        // preview has neither key.
        QVERIFY(p && p->views.empty());
        PlotData d = plotDataOf(*w, "c");
        d.preview = p;
        const std::string json = plotJson(d);
        QVERIFY(json.find("\"preview\": [], \"previewRefusal\": \"D>=0\"}") != std::string::npos);
        // The display before the preview drew the defaults.
        QCOMPARE(w->journal().runs().size(), size_t(1));
    }

    // A link's previews draw against its budget like its displays.
    void linkPreviewsCountInTheBudget()
    {
        const PlotScript line = parsePlotScript({"1", "clear", "preview", "n=1000"});
        const BudgetedPlot run = runBudgetedPlot(line, 100'000);
        QVERIFY(run.refusal);
        QCOMPARE(*run.refusal, overBudgetText(100'000));
        // The shorter preview, n = 5, passes under the same budget, so it is the amount a preview
        // draws that counts and not its mere presence.
        const BudgetedPlot small = runBudgetedPlot(parsePlotScript({"1", "preview", "n=5"}), 100'000);
        QVERIFY(!small.refusal);
        QVERIFY(small.preview && small.preview->views.size() == 2 && !small.preview->views[0].ops.empty());
    }

    // A preview's curves as the faces paint them: one dashed polyline per
    // joined run of one colour and width, on pixel centres, unsmoothed,
    // clipped to the plot area with its last row and column.
    void thePreviewAsPrimitives()
    {
        // The first two segments meet at (40, 30) in one colour and width and join into three
        // points. The third starts away from (90, 120) and opens a new line. The fourth touches it
        // at (150, 60) but differs in colour and width, so it is a third item.
        const std::vector<OverlaySegment> segments{
            {{{12, 80}, {40, 30}}, clOlive, 1}, {{{40, 30}, {90, 120}}, clOlive, 1},
            {{{95, 20}, {150, 60}}, clOlive, 1}, {{{150, 60}, {190, 90}}, clRed, 2},
        };
        const Scene sc = previewScene(segments, 210, 170);
        QCOMPARE(sc.items.size(), size_t(3));
        QCOMPARE(sc.items[0].points.size(), size_t(3));
        // Half a pixel is added to reach the pixel's centre: 90 becomes 90.5 and 120 becomes
        // 120.5.
        QCOMPARE(sc.items[0].points[2].x, 90.5);
        QCOMPARE(sc.items[0].points[2].y, 120.5);
        QCOMPARE(sc.items[1].points.size(), size_t(2));
        QCOMPARE(sc.items[2].stroke, std::string("#ff0000"));
        QCOMPARE(sc.items[2].width, 2.0);
        for (const ScenePrimitive &p : sc.items) {
            QVERIFY(p.dashed && !p.antialiased);
            // The clip is given by two corners. In a picture of 210 by 170 with margins of 10 the
            // last column is 200 and the last row 160; adding one to each keeps them inside, hence
            // 201 and 161.
            QCOMPARE(p.clip.size(), size_t(2));
            QCOMPARE(p.clip[0].x, 10.0);
            QCOMPARE(p.clip[1].x, 201.0);
            QCOMPARE(p.clip[1].y, 161.0);
        }
    }
};

// This main creates no application object, so a test added here cannot count on an event loop.
QTEST_APPLESS_MAIN(TestExplore)
#include "tst_explore.moc"
