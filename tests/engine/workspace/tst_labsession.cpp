// A measurement in a case window's workspace, as both faces use it: read,
// accepted with its columns, shown as markers over x(t) and the phase
// portrait, fitted with the window's M and the parameters the student left
// free, its residuals, and the fitted values typed into the window's fields.

#include "Unit2.h"
#include "bitmappixels.h"
#include "caseworkspace.h"
#include "labmessages.h"
#include "labviews.h"
#include "reportcontent.h"
#include "numbertext.h"
#include "parametertags.h"
#include "samplefile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Case2 {
    RecordingSink messages;
    CaseWorkspace workspace{std::make_unique<TChild2>()};
    Case2() { workspace.window().setMessageSink(&messages); }
};

// The Tracker sample read and shown as a student takes it: y, in cm.
bool trackerShown(CaseWorkspace &w)
{
    SeriesChoice choice;
    choice.value = "y";
    choice.scale = 0.01;
    return !w.lab().open("tracker-position.txt", sample("tracker-position.txt")) && !w.showData(choice);
}

// How many markers sit within a few pixels of a curve drawn in the view.
int nearTheCurve(const TImgGraph &view, const Scene &markers)
{
    const Bitmap &b = view.bitmap();
    int near = 0;
    for (const ScenePrimitive &m : markers.items) {
        const int x = int(m.points[0].x + 1.5), y = int(m.points[0].y + 1.5);
        bool found = false;
        for (int dy = -4; dy <= 4 && !found; ++dy)
            for (int dx = -4; dx <= 4 && !found; ++dx) {
                const int px = x + dx, py = y + dy;
                found = px > GraphMargin && py > GraphMargin && px < b.width() - GraphMargin &&
                        py < b.height() - GraphMargin && px != b.width() / 2 && py != b.height() / 2 &&
                        !isWhite(b, px, py) && !isColor(b, px, py, clBlack);
            }
        near += found ? 1 : 0;
    }
    return near;
}

} // namespace

class TestLabSession : public QObject {
    Q_OBJECT
private slots:
    void valueWithItsUncertainty_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("sigma");
        QTest::addColumn<QString>("text");
        QTest::addRow("two decimals") << 12.1034 << 0.0512 << "12.10 ± 0.05";
        QTest::addRow("leading 1 keeps two digits") << 12.1034 << 0.0149 << "12.103 ± 0.015";
        QTest::addRow("small") << 0.05213 << 0.00291 << "0.052 ± 0.003";
        QTest::addRow("large") << 1234.5 << 26.0 << "1234 ± 26";
    }
    void valueWithItsUncertainty()
    {
        QFETCH(double, value);
        QFETCH(double, sigma);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(valueWithSigma(value, sigma)), text);
    }

    void fittedIntoTheFields()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        QVERIFY(!w.lab().open("tracker-position.txt", sample("tracker-position.txt")));
        SeriesChoice choice;
        choice.value = "y";
        choice.scale = 0.01;
        const auto revision = w.revision().lab;
        QVERIFY(!w.showData(choice));
        QVERIFY(w.revision().lab > revision);
        QCOMPARE(w.lab().journalLines().size(), size_t(1));
        QCOMPARE(QString::fromStdString(w.lab().journalLines()[0]),
                 QString("Данные опыта: tracker-position.txt; t — «t», x — «y»; строк: 450; t от 0 до 14.97 с"));
        w.window().EditExit(TagM, "0.25");
        QVERIFY(!w.fitData());
        const QString fit = QString::fromStdString(w.lab().journalLines()[1]);
        QVERIFY2(fit.startsWith("подобрано по данным: K = 12.099 ± 0.002, b = 0.0519 ± 0.0003; x0 = "), qPrintable(fit));
        const auto texts = w.transferFit();
        QCOMPARE(texts.size(), size_t(4));
        QCOMPARE(texts[0].first, int(TagK));
        // The shortest text that reads back as the fitted value itself.
        QCOMPARE(*w.window().fieldOfTag(TagK), w.lab().lastFit()->parameters[FitK].value);
        QCOMPARE(*w.window().fieldOfTag(Tagb), w.lab().lastFit()->parameters[FitB].value);
        QCOMPARE(parseNumber(texts[0].second), std::optional<double>(*w.window().fieldOfTag(TagK)));
        QVERIFY(c.messages.texts.empty());

        // The points lie on the displayed model once it is drawn with the fit,
        // over as many periods as the record holds.
        w.window().EditExit(Tagn, "17");
        w.run(Command::View);
        const TImgGraph &view = *w.window().views()[0];
        const Scene markers = w.lab().markers(2, 0, view.world(), view.Width(), view.Height());
        QVERIFY(markers.items.size() > 100);
        QCOMPARE(markers.items[0].stroke, std::string(DataColour));
        // Over the phase portrait too, each within a few pixels of the spiral drawn.
        const TImgGraph &phase = *w.window().views()[1];
        const Scene onPhase = w.lab().markers(2, 1, phase.world(), phase.Width(), phase.Height());
        QVERIFY(onPhase.items.size() > 100);
        QVERIFY2(nearTheCurve(phase, onPhase) > int(onPhase.items.size() * 9 / 10),
                 qPrintable(QString::number(nearTheCurve(phase, onPhase))));
    }

    // The readout reads a measured point when the pointer is nearer to it
    // than to the curve (and within a few pixels), with the file's line; the
    // curve otherwise.
    void readoutReadsThePoints()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        QVERIFY(trackerShown(w));
        w.window().EditExit(TagM, "0.25");
        QVERIFY(!w.fitData());
        w.transferFit();
        w.run(Command::View);
        const TImgGraph &view = *w.window().views()[0];
        const Scene markers = w.lab().markers(2, 0, view.world(), view.Width(), view.Height());
        // The highest marker: at a crest, where its neighbours lie level.
        const ScenePrimitive &m = *std::min_element(markers.items.begin(), markers.items.end(),
                                                    [](const auto &a, const auto &b) { return a.points[0].y < b.points[0].y; });
        const PixelPoint at{std::int64_t(m.points[0].x + 1.5), std::int64_t(m.points[0].y + 1.5)};
        const PixelPoint far{at.x, at.y + 30};
        const auto read = w.lab().readPoint(w.window(), 0, at, far);
        QVERIFY(read);
        QCOMPARE(read->at.x, at.x);
        QCOMPARE(read->at.y, at.y);
        QVERIFY2(QString::fromStdString(read->text).contains(QRegularExpression("^t = [0-9.]+, x = -?[0-9.e-]+ \\(измерено, строка [0-9]+\\)$")),
                 read->text.c_str());
        // The pointer on the marker reads it, even where the curve is nearer.
        QVERIFY(w.lab().readPoint(w.window(), 0, PixelPoint{at.x, at.y + 2}, PixelPoint{at.x, at.y + 2}));
        // Off the marker, the curve's point nearer than any measured one: the curve is read.
        const PixelPoint beside{at.x, at.y + 5};
        QVERIFY(!w.lab().readPoint(w.window(), 0, beside, beside));
        // A point within reach and nearer than the curve is read.
        QVERIFY(w.lab().readPoint(w.window(), 0, beside, PixelPoint{at.x, at.y + 30}));
        // No point within reach: nothing measured to read.
        QVERIFY(!w.lab().readPoint(w.window(), 0, PixelPoint{at.x, 2}, std::nullopt));

        // On the phase portrait the velocity is an estimate, and says so.
        const TImgGraph &phase = *w.window().views()[1];
        const Scene onPhase = w.lab().markers(2, 1, phase.world(), phase.Width(), phase.Height());
        const ScenePrimitive &q = onPhase.items[onPhase.items.size() / 3];
        const auto readPhase = w.lab().readPoint(
            w.window(), 1, PixelPoint{std::int64_t(q.points[0].x + 1.5), std::int64_t(q.points[0].y + 1.5)}, std::nullopt);
        QVERIFY(readPhase);
        QVERIFY2(QString::fromStdString(readPhase->text).contains(QString::fromUtf8("x′ ≈ ")), readPhase->text.c_str());
    }

    // The report's table of the data set: what was read, then the fit.
    void theReportsTable()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        QVERIFY(reportOf(w, "Случай 2", "1 января 2027").measurement.empty());
        QVERIFY(trackerShown(w));
        w.window().EditExit(TagM, "0.25");
        QVERIFY(!w.fitData());
        const ReportContent report = reportOf(w, "Случай 2", "1 января 2027");
        QCOMPARE(report.measurementHeading, std::string("Данные опыта"));
        QStringList rows;
        for (const auto &[name, value] : report.measurement)
            rows << QString::fromStdString(name + ": " + value);
        QCOMPARE(rows.mid(0, 5), (QStringList{"Файл: tracker-position.txt", "Столбцы: t — «t», x — «y»", "Строк: 450",
                                              "Интервал: t от 0 до 14.97 с", "K: 12.099 ± 0.002"}));
        QVERIFY2(rows.contains("b: 0.0519 ± 0.0003") && rows.contains("Точек в подборе: 450") &&
                     rows.filter(QRegularExpression("^R²: 0\\.99[0-9]{2}$")).size() == 1,
                 qPrintable(rows.join('|')));
    }

    // The motion window shows the measured load beside the model's: at the
    // measured x at the player's time, linear between the points, from the
    // equilibrium the fit found; none without position data.
    void theGhostLoad()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        w.window().EditExit(TagM, "0.25");
        w.window().EditExit(Tagn, "13");
        w.run(Command::View);
        w.openMotion();
        const auto ghosts = [&w] {
            std::vector<ScenePrimitive> out;
            for (const ScenePrimitive &p : w.motionPicture().items)
                if (p.role == "ghost")
                    out.push_back(p);
            return out;
        };
        QVERIFY(ghosts().empty());
        QVERIFY(trackerShown(w));
        QVERIFY(!w.fitData());
        const LabSeries &s = w.lab().series();
        const double level = w.lab().lastFit()->parameters[FitOffset].value;
        QCOMPARE(*w.lab().positionAt(2, s.t[40]), s.y[40] - level);
        QCOMPARE(*w.lab().positionAt(2, (s.t[40] + s.t[41]) / 2), (s.y[40] + s.y[41]) / 2 - level);
        QVERIFY(!w.lab().positionAt(2, s.t.back() + 0.01));
        QVERIFY(!w.lab().positionAt(4, s.t[40]));
        w.transferFit();
        w.run(Command::View);
        w.seek(2.0);
        const std::vector<ScenePrimitive> g = ghosts();
        QCOMPARE(g.size(), size_t(2));
        QCOMPARE(g[0].stroke, std::string(DataColour));
        QVERIFY(g[0].dashed);
        QCOMPARE(g[1].text, std::string("опыт"));
        // The fitted model follows the data: the measured load lies where
        // the model's is, within a few picture units.
        double loadTop = 0;
        for (const ScenePrimitive &p : w.motionPicture().items)
            if (p.role == "load" && p.kind == ScenePrimitive::Kind::Rect)
                loadTop = p.points[0].y;
        QVERIFY2(std::abs(g[0].points[0].y - loadTop) < 3, qPrintable(QString::number(g[0].points[0].y - loadTop)));
        // The ghost follows the data, not the model: a run with K far from
        // the truth moves the model's load, not the measured one.
        w.window().EditExit(TagK, "6");
        w.run(Command::View);
        w.seek(2.0);
        const SceneSetup &setup = w.motion()->pictureSetup();
        QCOMPARE(ghosts()[0].points[0].y, loadRestTop(setup) + *w.lab().positionAt(2, 2.0) * setup.scale);
    }

    // The fit window's check boxes: which parameters each case offers, and
    // their captions, the same in every face.
    void offersOfEachCase_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QStringList>("captions");
        QTest::addRow("case 1: no friction") << 1 << QStringList{"K", "x0", "xx0", "равновесие"};
        QTest::addRow("case 2") << 2 << QStringList{"K", "b", "x0", "xx0", "равновесие"};
        QTest::addRow("case 4: a response") << 4 << QStringList{};
        QTest::addRow("case 5: no fit") << 5 << QStringList{};
    }
    void offersOfEachCase()
    {
        QFETCH(int, caseNumber);
        QFETCH(QStringList, captions);
        QStringList shown;
        for (const FitOffer &o : fitOffers(caseNumber)) {
            shown << QString::fromStdString(o.caption);
            QCOMPARE(QString::fromStdString(o.caption), QString::fromStdString(fitNames()[size_t(o.index)]).replace("offset", "равновесие"));
            QVERIFY(o.freeAtFirst);
        }
        QCOMPARE(shown, captions);
    }

    // K fixed in the fit window: it keeps the value typed into the window,
    // the journal says so, and "Перенести в поля" leaves its text alone.
    void aFixedParameterKeepsItsTypedValue()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        QVERIFY(trackerShown(w));
        w.window().EditExit(TagM, "0.25");
        w.window().EditExit(TagK, "12.2");
        w.lab().setFree(FitK, false);
        QVERIFY(!w.lab().isFree(FitK));
        QVERIFY(!w.fitData());
        const OscillationFit &fit = *w.lab().lastFit();
        QCOMPARE(fit.parameters[FitK].value, 12.2);
        QVERIFY(!fit.parameters[FitK].free);
        QVERIFY(fit.parameters[FitB].free && fit.parameters[FitB].sigma > 0);
        const QString line = QString::fromStdString(w.lab().journalLines()[1]);
        QVERIFY2(line.startsWith("подобрано по данным: K = 12.2 (задано), b = "), qPrintable(line));
        const auto texts = w.transferFit();
        QCOMPARE(texts.size(), size_t(3));
        for (const auto &[tag, text] : texts)
            QVERIFY(tag != TagK);
        QCOMPARE(*w.window().fieldOfTag(TagK), 12.2);

        // Everything fixed: said so, and the fit before stays.
        for (const FitOffer &o : fitOffers(2))
            w.lab().setFree(o.index, false);
        QCOMPARE(*w.fitData(), LabMessages::fitNothingFree());
        QVERIFY(w.lab().lastFit());
        QVERIFY(c.messages.texts.empty());
    }

    // The residual view: data minus the model at each point, whose RMS is the
    // fit's own; nothing before a fit.
    void residualsOfTheFit()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        QVERIFY(trackerShown(w));
        QVERIFY(residualView(w.lab()).items.empty());
        w.window().EditExit(TagM, "0.25");
        QVERIFY(!w.fitData());
        const std::vector<double> r = w.lab().residuals();
        QCOMPARE(r.size(), w.lab().series().t.size());
        double squares = 0, sum = 0;
        for (double v : r) {
            squares += v * v;
            sum += v;
        }
        QCOMPARE(std::sqrt(squares / double(r.size())), w.lab().lastFit()->rms);
        // Noise of 1 mm about the truth: centred on zero.
        QVERIFY(std::abs(sum / double(r.size())) < 0.0002);
        const Scene view = residualView(w.lab());
        QCOMPARE(view.size.width, double(ResidualViewWidth));
        int markers = 0;
        double lowest = 1e9, highest = -1e9;
        for (const ScenePrimitive &p : view.items) {
            if (p.role != "data")
                continue;
            ++markers;
            QCOMPARE(p.fill, std::string(DataColour));
            lowest = std::min(lowest, p.points[0].y);
            highest = std::max(highest, p.points[0].y);
        }
        QVERIFY(markers > 150);
        // The points fill the frame's height: the scale is the residuals' own.
        QVERIFY2(highest - lowest > ResidualViewHeight / 2, qPrintable(QString::number(highest - lowest)));
        QStringList labels;
        for (const ScenePrimitive &p : view.items)
            if (p.role == "label")
                labels << QString::fromStdString(p.text);
        QVERIFY2(labels.contains("остатки: данные − модель, м") && labels.contains("t, с"), qPrintable(labels.join('|')));
    }

    // Acceleration data have no position to draw: no markers on either view,
    // and their residuals are those of x''.
    void accelerationIsComparedWithXdd()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        QVERIFY(!w.lab().open("phone.csv", sample("phyphox-acceleration-point.csv")));
        SeriesChoice choice;
        choice.value = "4";
        choice.kind = MeasuredKind::Acceleration;
        choice.shift = 1;
        QVERIFY(!w.showData(choice));
        QVERIFY(w.lab().velocity().empty());
        w.window().EditExit(TagM, "0.25");
        QVERIFY(!w.fitData());
        w.run(Command::View);
        for (size_t v = 0; v < 2; ++v) {
            const TImgGraph &view = *w.window().views()[v];
            QVERIFY(w.lab().markers(2, v, view.world(), view.Width(), view.Height()).items.empty());
        }
        const std::vector<double> r = w.lab().residuals();
        const LabSeries &s = w.lab().series();
        QCOMPARE(r[5], s.y[5] - w.lab().lastFit()->at(s.t[5]));
        QVERIFY(std::abs(r[5]) < 5 * w.lab().lastFit()->rms);
        QVERIFY(residualView(w.lab()).items.size() > 100);
    }

    // A fit in steps (the page's, which answers between them) takes several
    // and ends where the fit at once ends; the views change only at its end;
    // a new reading abandons a fit under way.
    void aFitInSteps()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        QVERIFY(trackerShown(w));
        w.window().EditExit(TagM, "0.25");
        QVERIFY(!w.fitData());
        const OscillationFit atOnce = *w.lab().lastFit();

        const auto revision = w.revision().lab;
        FitStep step = w.startFitData();
        int steps = 1;
        QVERIFY(!step.done && w.lab().fitting());
        while (!step.done) {
            QCOMPARE(w.revision().lab, revision);
            step = w.fitDataStep();
            ++steps;
        }
        QVERIFY(!step.refusal);
        QVERIFY2(steps > 3, qPrintable(QString::number(steps)));
        QVERIFY(w.revision().lab > revision);
        for (int j = 0; j < FitCount; ++j) {
            QCOMPARE(w.lab().lastFit()->parameters[size_t(j)].value, atOnce.parameters[size_t(j)].value);
            QCOMPARE(w.lab().lastFit()->parameters[size_t(j)].sigma, atOnce.parameters[size_t(j)].sigma);
        }

        QVERIFY(!w.startFitData().done);
        QVERIFY(!w.lab().open("ok.csv", "t,x\n0,1\n1,2\n2,1\n"));
        QVERIFY(!w.showData({}));
        QVERIFY(!w.lab().fitting());
        step = w.fitDataStep();
        QVERIFY(step.done && !step.refusal);
        QVERIFY(!w.lab().lastFit());
        QVERIFY(c.messages.texts.empty());
    }

    void refusalsChangeNothing()
    {
        Case2 c;
        CaseWorkspace &w = c.workspace;
        QCOMPARE(*w.lab().fit(w.window()), LabMessages::fitNoData());
        QCOMPARE(*w.lab().open("x.csv", ""), LabMessages::empty());
        QVERIFY(!w.lab().reading());
        QVERIFY(!w.lab().open("ok.csv", "t,x\n0,1\n1,2\n2,1\n"));
        SeriesChoice choice;
        QVERIFY(!w.showData(choice));
        QVERIFY(!w.lab().open("back.csv", "t,x\n0,1\n2,2\n1,1\n"));
        QVERIFY(w.showData(choice));
        QVERIFY(w.lab().sortable());
        // The points shown are still the first file's.
        QCOMPARE(w.lab().fileName(), std::string("ok.csv"));
        QCOMPARE(w.lab().series().t.size(), size_t(3));
        // No world window yet: no markers, and no fault.
        QVERIFY(w.lab().markers(2, 0, w.window().views()[0]->world(), 210, 210).items.empty());
    }
};

QTEST_APPLESS_MAIN(TestLabSession)
#include "tst_labsession.moc"
