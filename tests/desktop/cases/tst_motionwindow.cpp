// The motion window: opened from a view's menu, driven by its keys and
// buttons, and its time cursor painted over the views without touching their
// pictures or drawing calls.

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "casefixture.h"
#include "graphmenu.h"
#include "imggraphview.h"
#include "motionwindow.h"
#include "parametertags.h"
#include "toolwindows.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

namespace {

// Opens "Движение…" from the menu of a view as a user does.
template <class F>
MotionWindow *openMotion(F &f, ImgGraphView *view)
{
    QMenu *menu = f.w.graphMenu().menuFor(view, &f.w);
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Движение…"))
            a->trigger();
    delete menu;
    return f.w.toolWindows().motionWindow();
}

// Whether the sweep's button and its rate chooser are on screen as soon as a
// fresh window of a case opens its motion window, before any display.
template <class Window>
std::pair<bool, bool> sweepControlsOnOpening()
{
    CaseFixture<Window> f;
    MotionWindow *m = openMotion(f, f.w.graphViews()[0]);
    QCoreApplication::processEvents();
    return {m->sweepButton()->isVisible(), m->rateBox()->isVisible()};
}

} // namespace

class TestMotionWindow : public QObject {
    Q_OBJECT

private slots:
    void keysAndButtonsMoveTheTime()
    {
        CaseFixture<Child1Window> f;
        f.display();
        MotionWindow *m = openMotion(f, f.w.view1());
        QVERIFY(m && m->isVisible());
        QCOMPARE(m->timeLabel()->text(), QStringLiteral("t = 0.0"));
        QCOMPARE(m->runBox()->currentText(), QStringLiteral("1. тёмно-синий"));
        QCOMPARE(m->speedBox()->currentText(), QStringLiteral("1×"));

        QTest::keyClick(m->stage(), Qt::Key_Right);
        QTest::keyClick(m->stage(), Qt::Key_Right);
        QCOMPARE(m->timeLabel()->text(), QStringLiteral("t = 0.2"));
        QTest::keyClick(m->stage(), Qt::Key_Right, Qt::ShiftModifier); // one period, 2π
        QCOMPARE(m->timeLabel()->text(), QStringLiteral("t = 6.5"));
        QTest::keyClick(m->slider(), Qt::Key_End); // the slider's own keys are the player's
        QCOMPARE(m->controller().player().time(), m->controller().player().end());
        QTest::keyClick(m->stage(), Qt::Key_Home);
        QCOMPARE(m->timeLabel()->text(), QStringLiteral("t = 0.0"));

        // ▶ plays on model time; the button turns into ❚❚.
        QTest::mouseClick(m->playButton(), Qt::LeftButton);
        QCOMPARE(m->playButton()->text(), QStringLiteral("❚❚"));
        QTRY_VERIFY(m->controller().player().time() > 0.2);
        QTest::keyClick(m->stage(), Qt::Key_Space);
        QVERIFY(!m->controller().player().playing());
        QCOMPARE(m->playButton()->text(), QStringLiteral("▶"));
        QTest::mouseClick(m->rewindButton(), Qt::LeftButton);
        QCOMPARE(m->controller().player().time(), 0.0);

        // Hidden, it pauses and takes its cursor off the views.
        QTest::mouseClick(m->playButton(), Qt::LeftButton);
        QVERIFY(!f.w.view1()->cursorMarks().empty());
        m->hide();
        QVERIFY(!m->controller().player().playing());
        QVERIFY(f.w.view1()->cursorMarks().empty());
    }

    // The cursor is an overlay: the pictures and the drawing calls stay the
    // same, what is shown on the screen gets the line and the rings.
    void theCursorLeavesTheViewsAsTheyAre()
    {
        CaseFixture<Child3Window> f;
        f.display();
        auto *v1 = static_cast<ImgGraphView *>(f.w.graphViews()[0]);
        auto *v2 = static_cast<ImgGraphView *>(f.w.graphViews()[1]);
        const QImage before1 = v1->image(), before2 = v2->image();
        const size_t ops1 = f.ops1.ops().size(), ops2 = f.ops2.ops().size();
        const QImage shown1 = v1->grab().toImage();

        MotionWindow *m = openMotion(f, v2);
        QVERIFY(m);
        QTest::keyClick(m->stage(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(f.w.graphViews()[0]->cursorMarks().size(), size_t(2));
        QCOMPARE(f.w.graphViews()[1]->cursorMarks().size(), size_t(1)); // the response ring
        QCOMPARE(v1->image(), before1);
        QCOMPARE(v2->image(), before2);
        QCOMPARE(f.ops1.ops().size(), ops1);
        QCOMPARE(f.ops2.ops().size(), ops2);
        QVERIFY(v1->grab().toImage() != shown1);

        // A press on the time view puts the cursor at its time; a drag follows.
        const TImgGraph &g = *v1->graph();
        const PixelPoint at5 = g.WorldToPixel(5, 0);
        QTest::mousePress(v1, Qt::LeftButton, {}, QPoint(int(at5.x), 60));
        QVERIFY(std::fabs(m->controller().player().time() - 5) < 0.1);
        const PixelPoint at8 = g.WorldToPixel(8, 0);
        QMouseEvent drag(QEvent::MouseMove, QPointF(double(at8.x), 70), v1->mapToGlobal(QPointF(double(at8.x), 70)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v1, &drag);
        QVERIFY(std::fabs(m->controller().player().time() - 8) < 0.1);
        QTest::mouseRelease(v1, Qt::LeftButton, {}, QPoint(int(at8.x), 70));
        QCOMPARE(v1->image(), before1);

        // A new display shows the new run, a clear leaves none.
        f.display();
        QCOMPARE(m->runBox()->count(), 2);
        QCOMPARE(m->runBox()->currentIndex(), 1);
        m->close();
        QVERIFY(f.w.graphViews()[0]->cursorMarks().empty());
    }

    // The sweep runs ω up by real time; the response view's ring follows it,
    // the time views show no cursor; off again, the time cursor is back.
    void theSweepRunsTheFrequency()
    {
        CaseFixture<Child4Window> f;
        f.display();
        MotionWindow *m = openMotion(f, f.w.graphViews()[1]);
        QVERIFY(m->sweepButton()->isVisible() && m->sweepButton()->isEnabled());
        m->rateBox()->setCurrentIndex(4); // 0.5 1/s a second
        QTest::mouseClick(m->sweepButton(), Qt::LeftButton);
        QVERIFY(m->controller().sweep());
        QTRY_VERIFY(m->controller().sweep()->omega() > 0.3);
        QVERIFY(m->sweepLabel()->isVisible());
        QVERIFY(m->sweepLabel()->text().startsWith(QStringLiteral("ω = ")));
        QVERIFY(f.w.graphViews()[0]->cursorMarks().empty());
        QCOMPARE(f.w.graphViews()[1]->cursorMarks().size(), size_t(1));
        QVERIFY(!m->slider()->isEnabled());
        QTest::mouseClick(m->sweepButton(), Qt::LeftButton);
        QVERIFY(!m->controller().sweep());
        QCOMPARE(f.w.graphViews()[0]->cursorMarks().size(), size_t(2));
    }

    // ⏮ in a sweep brings ω back to its start, paused; ▶ at the sweep's
    // end starts it again.
    void rewindAndReplayTheSweep()
    {
        CaseFixture<Child4Window> f;
        f.display();
        MotionWindow *m = openMotion(f, f.w.graphViews()[1]);
        m->rateBox()->setCurrentIndex(4);
        QTest::mouseClick(m->sweepButton(), Qt::LeftButton);
        const double start = m->controller().sweep()->start();
        QTRY_VERIFY(m->controller().sweep()->omega() > start + 0.1);
        QTest::mouseClick(m->rewindButton(), Qt::LeftButton);
        QCOMPARE(m->controller().sweep()->omega(), start);
        QVERIFY(!m->controller().player().playing());
        QCOMPARE(m->playButton()->text(), QStringLiteral("▶"));
        // To the end by the clock's own steps, as if the sweep had run there.
        QTest::mouseClick(m->playButton(), Qt::LeftButton);
        m->controller().sweep()->setOmega(m->controller().sweep()->end());
        QTRY_VERIFY(!m->controller().player().playing());
        QTest::mouseClick(m->playButton(), Qt::LeftButton);
        QVERIFY(m->controller().player().playing());
        QVERIFY(m->controller().sweep()->omega() < start + 0.1);
    }

    // Case 4's x(t) holds the last run only: an earlier run chosen has its
    // ring on the response, none on x(t), and the stage says why.
    void anEarlierRunHasNoCursorOnAClearedView()
    {
        CaseFixture<Child4Window> f;
        f.display();
        f.type(TagK, QStringLiteral("2"));
        f.display();
        MotionWindow *m = openMotion(f, f.w.graphViews()[1]);
        QCOMPARE(f.w.graphViews()[0]->cursorMarks().size(), size_t(2));
        m->runBox()->setCurrentIndex(0);
        emit m->runBox()->activated(0);
        QVERIFY(f.w.graphViews()[0]->cursorMarks().empty());
        QCOMPARE(f.w.graphViews()[1]->cursorMarks().size(), size_t(1));
        QVERIFY(m->sweepLabel()->isVisible());
        QCOMPARE(m->sweepLabel()->text(), QStringLiteral("на графике x(t) — только последнее построение"));
    }

    void theSweepIsForTheForcedCasesOnly()
    {
        CaseFixture<Child1Window> f;
        f.display();
        MotionWindow *m = openMotion(f, f.w.view1());
        QVERIFY(!m->sweepButton()->isVisible());
    }

    // The rate is chosen before the first sweep: its chooser shows with the
    // button, not only after a first ▶.
    void theRateChooserShowsAtOnce_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<bool>("sweepable");
        QTest::addRow("case 1: none") << 1 << false;
        QTest::addRow("case 3") << 3 << true;
        QTest::addRow("case 4") << 4 << true;
        QTest::addRow("case 5") << 5 << true;
    }
    void theRateChooserShowsAtOnce()
    {
        QFETCH(int, caseNumber);
        QFETCH(bool, sweepable);
        const auto [button, rate] = caseNumber == 1   ? sweepControlsOnOpening<Child1Window>()
                                    : caseNumber == 3 ? sweepControlsOnOpening<Child3Window>()
                                    : caseNumber == 4 ? sweepControlsOnOpening<Child4Window>()
                                                      : sweepControlsOnOpening<Child5Window>();
        QCOMPARE(button, sweepable);
        QCOMPARE(rate, sweepable);
    }

    // n typed far below 0 and "Перемасштабировать": the run's time axis ends
    // before 0. The motion window asked for its state at −6·10^300, where the
    // damped motion has long left the double range: the fault left the event
    // loop and the program ended. The state is the run's start, at t = 0.
    void aRunWithNoTimeAxisKeepsTheMotionWindow()
    {
        CaseFixture<Child2Window> f;
        f.display();
        MotionWindow *m = openMotion(f, f.w.view1());
        QVERIFY(m);
        f.set(Tagn, QStringLiteral("-1e300"));
        f.rescale();
        QTest::keyClick(m->stage(), Qt::Key_End);
        QCOMPARE(m->timeLabel()->text(), QStringLiteral("t = 0.0"));
        QCOMPARE(m->controller().state().x, f.field(Tagx0));
    }

    void theDamperWindowShowsBothMasses()
    {
        CaseFixture<Child5Window> f;
        f.display();
        MotionWindow *m = openMotion(f, f.w.view1());
        QVERIFY(m);
        QTest::keyClick(m->stage(), Qt::Key_End);
        QCOMPARE(f.w.graphViews()[0]->cursorMarks().size(), size_t(3));
        bool damper = false;
        for (const ScenePrimitive &p : m->controller().picture().items)
            damper = damper || p.role == "damper load";
        QVERIFY(damper);
    }
};

QTEST_MAIN(TestMotionWindow)
#include "tst_motionwindow.moc"
