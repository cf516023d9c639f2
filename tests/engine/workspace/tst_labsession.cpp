// A measurement in a case window's workspace, as both faces use it: read,
// accepted with its columns, shown as markers over x(t), fitted with the
// window's M and the fitted values typed into the window's fields.

#include "Unit2.h"
#include "caseworkspace.h"
#include "labmessages.h"
#include "numbertext.h"
#include "parametertags.h"
#include "samplefile.h"

#include <QFile>
#include <QTest>

namespace {

struct Case2 {
    RecordingSink messages;
    CaseWorkspace workspace{std::make_unique<TChild2>()};
    Case2() { workspace.window().setMessageSink(&messages); }
};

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

        // The points lie on the displayed model once it is drawn with the fit.
        w.run(Command::View);
        const TImgGraph &view = *w.window().views()[0];
        const Scene markers = w.lab().markers(2, 0, view.world(), view.Width(), view.Height());
        QVERIFY(markers.items.size() > 100);
        QCOMPARE(markers.items[0].stroke, std::string(DataColour));
        QVERIFY(w.lab().markers(2, 1, view.world(), view.Width(), view.Height()).items.empty());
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
