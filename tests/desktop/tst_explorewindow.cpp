// "Исследовать…": sliders that type into the edits and a preview painted over
// the views, never into them.

#include "Unit4Window.h"
#include "Unit5Window.h"
#include "casefixture.h"
#include "graphmenu.h"
#include "imggraphview.h"
#include "parameters.h"

#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

namespace {

// Finds the menu entry by its visible text in the menu of the first view and triggers it, so the
// window comes up by the path a user takes. The result is null when no entry has that text;
// callers check it before use.
ExploreWindow *openExplore(CaseForm &w)
{
    QMenu *menu = w.graphTools().menuFor(w.graphViews()[0], &w);
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Исследовать…"))
            entry = a;
    if (!entry)
        return nullptr;
    entry->trigger();
    delete menu;
    return w.graphTools().exploreWindow();
}

// One picture per view, in the order of graphViews(), so that two calls can be compared with a
// single ==.
std::vector<QImage> pictures(CaseForm &w)
{
    std::vector<QImage> out;
    for (ImgGraphView *v : w.graphViews())
        out.push_back(v->image());
    return out;
}

} // namespace

class TestExploreWindow : public QObject {
    Q_OBJECT
private slots:
    void dragTypesIntoTheEditAndPreviewsOverThePicture()
    {
        CaseFixture<Child4Window> f;
        f.unfocus();
        f.display();
        const int b = tagOfParameter("b");
        ExploreWindow *explore = openExplore(f.w);
        QVERIFY(explore);
        QSlider *slider = explore->sliderOf(b);
        QVERIFY(slider);
        const std::vector<QImage> before = pictures(f.w);
        // Counted before the slider moves: the preview has to leave this number alone, and the
        // display below has to raise it by exactly one.
        const size_t runs = f.w.engine().journal().runs().size();

        slider->setFocus();
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        const QString text = f.edit(b)->text();
        QVERIFY(text != QStringLiteral("0.5"));
        // The slider writes a short number such as 0.74, not all the digits of a double.
        QVERIFY2(text.size() <= 6, qPrintable(text));
        for (ImgGraphView *v : f.w.graphViews())
            QVERIFY(!v->overlay().empty());
        // The next colour of the queue, on the response view.
        QCOMPARE(f.w.graphViews()[1]->overlay().front().color, clOlive);
        QVERIFY(pictures(f.w) == before);
        QCOMPARE(f.w.engine().journal().runs().size(), runs);
        QVERIFY(f.messages.texts.empty());
        // The field is not read until the display.
        QCOMPARE(f.field(b), 0.5);

        // Return in the explore window acts as the display: the edit's text is read into the
        // field, one run joins the journal and the overlays go.
        QTest::keyClick(explore, Qt::Key_Return);
        QCOMPARE(f.field(b), text.toDouble());
        QCOMPARE(f.w.engine().journal().runs().size(), runs + 1);
        for (ImgGraphView *v : f.w.graphViews())
            QVERIFY(v->overlay().empty());
        QVERIFY(f.messages.texts.empty());
    }

    void refusedValueShowsItsTextAndNoCurve()
    {
        CaseFixture<Child4Window> f;
        ExploreWindow *explore = openExplore(f.w);
        QVERIFY(explore);
        const int b = tagOfParameter("b");
        // At the top of its range b is a value the case refuses. The reason goes to the label of
        // the explore window, and the message list stays empty.
        explore->slideTo(b, explore->sliderOf(b)->maximum());
        QCOMPARE(explore->refusalLabel()->text(), QStringLiteral("D>=0"));
        for (ImgGraphView *v : f.w.graphViews())
            QVERIFY(v->overlay().empty());
        QVERIFY(f.messages.texts.empty());
    }

    void typedTextMovesTheSliderAndStays()
    {
        CaseFixture<Child5Window> f;
        ExploreWindow *explore = openExplore(f.w);
        QVERIFY(explore);
        const int k = tagOfParameter("k");
        const int om = tagOfParameter("om");
        const int was = explore->sliderOf(k)->value();
        f.type(k, QStringLiteral("0,41234"));
        QVERIFY(explore->sliderOf(k)->value() > was);
        // Another slider moves: the typed text stays as typed.
        explore->slideTo(om, explore->sliderOf(om)->value() + 30);
        // The decimal comma and the fifth digit would both be lost if the edit were rewritten from
        // the slider's position.
        QCOMPARE(f.edit(k)->text(), QStringLiteral("0,41234"));
        // The snap button takes om to the tuning √(k/m) or ω0 nearest it.
        explore->slideTo(om, explore->sliderOf(om)->value() - 28);
        // 30 steps up and 28 back leave om two steps above its start, if no end of the range
        // stopped it, so the button has a distance to cover.
        explore->snapButtonOf(om)->click();
        const double tuned = f.edit(om)->text().toDouble();
        // With k = 0.41234 and m = 0.4 the tuning is √1.03085 ≈ 1.0153, and the other candidate is
        // 1. The tolerance of 1e-15 demands the full digits of the double in the edit, unlike the
        // short text a drag types.
        QVERIFY2(tuned == 1.0 || std::fabs(tuned - std::sqrt(0.41234 / 0.4)) < 1e-15, qPrintable(f.edit(om)->text()));
    }
};

QTEST_MAIN(TestExploreWindow)
#include "tst_explorewindow.moc"
