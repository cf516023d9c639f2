// "Исследовать…": sliders that type into the edits and a preview painted over
// the views, never into them.

#include "Unit1Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "casefixture.h"
#include "graphmenu.h"
#include "imggraphview.h"
#include "motionwindow.h"
#include "parameters.h"
#include "parametertags.h"
#include "toolwindows.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

namespace {

// Chooses an entry of a view's menu as a user does.
bool choose(CaseForm &w, const QString &text)
{
    QMenu *menu = w.graphMenu().menuFor(w.graphViews()[0], &w);
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == text)
            entry = a;
    if (entry)
        entry->trigger();
    delete menu;
    return entry;
}

ExploreWindow *openExplore(CaseForm &w)
{
    return choose(w, QStringLiteral("Исследовать…")) ? w.toolWindows().exploreWindow() : nullptr;
}

MotionWindow *openMotion(CaseForm &w)
{
    return choose(w, QStringLiteral("Движение…")) ? w.toolWindows().motionWindow() : nullptr;
}

std::vector<QImage> pictures(CaseForm &w)
{
    std::vector<QImage> out;
    for (ImgGraphView *v : w.graphViews())
        out.push_back(v->image());
    return out;
}

template <class Window>
void motionFollowsPreview(int tag, int steps)
{
    CaseFixture<Window> f;
    f.display();
    MotionWindow *motion = openMotion(f.w);
    QVERIFY(motion);
    motion->slider()->setValue(350); // t = 3.5, paused
    QCOMPARE(motion->timeLabel()->text(), QStringLiteral("t = 3.5"));
    const QImage shown = motion->stage()->grab().toImage();

    ExploreWindow *explore = openExplore(f.w);
    QVERIFY(explore);
    QSlider *slider = explore->sliderOf(tag);
    slider->setFocus();
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    QVERIFY(motion->controller().previewing());
    // The chooser says so, the preview after the runs.
    QCOMPARE(motion->runBox()->currentText(), QStringLiteral("предпросмотр"));
    QCOMPARE(motion->runBox()->currentIndex(), motion->runBox()->count() - 1);
    const QImage previewed = motion->stage()->grab().toImage();
    QVERIFY(previewed != shown);
    QCOMPARE(motion->timeLabel()->text(), QStringLiteral("t = 3.5"));
    const std::vector<CursorMark> marks = motion->controller().marks(0);
    QVERIFY(!marks.empty());

    QTest::keyClick(explore, Qt::Key_Return);
    // The display's run is the one shown (case 5 keeps only its last).
    const auto &runs = f.w.engine().journal().runs();
    QCOMPARE(runs.back().parameters.at(size_t(tag - 1)).second, f.field(tag));
    QCOMPARE(motion->runBox()->currentIndex(), int(runs.size()) - 1);
    QCOMPARE(motion->runBox()->count(), int(runs.size()));
    QVERIFY(!motion->controller().previewing());
    QCOMPARE(motion->timeLabel()->text(), QStringLiteral("t = 3.5"));
    QVERIFY(motion->stage()->grab().toImage() == previewed);
    const std::vector<CursorMark> displayed = motion->controller().marks(0);
    QCOMPARE(displayed.size(), marks.size());
    for (size_t i = 0; i < marks.size(); ++i)
        QVERIFY(displayed[i].x == marks[i].x && displayed[i].y == marks[i].y);
    QVERIFY(f.messages.texts.empty());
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
        const int b = Tagb;
        ExploreWindow *explore = openExplore(f.w);
        QVERIFY(explore);
        QSlider *slider = explore->sliderOf(b);
        QVERIFY(slider);
        const std::vector<QImage> before = pictures(f.w);
        const size_t runs = f.w.engine().journal().runs().size();

        slider->setFocus();
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        const QString text = f.edit(b)->text();
        QVERIFY(text != QStringLiteral("0.5"));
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

        QTest::keyClick(explore, Qt::Key_Return);
        QCOMPARE(f.field(b), text.toDouble());
        QCOMPARE(f.w.engine().journal().runs().size(), runs + 1);
        for (ImgGraphView *v : f.w.graphViews())
            QVERIFY(v->overlay().empty());
        QVERIFY(f.messages.texts.empty());
    }

    // The setup moves as the preview would: while a slider moves, the motion
    // window shows, at its time, exactly the picture the display of those
    // values then shows; a refused value brings the shown run back.
    void motionWindowFollowsThePreview_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<int>("steps");
        QTest::newRow("case 4, b") << 4 << "b" << 60;
        // From om = 1 (the tuning √(k/m)) to well past it.
        QTest::newRow("case 5, om through the tuning") << 5 << "om" << 80;
    }
    void motionWindowFollowsThePreview()
    {
        QFETCH(int, caseNumber);
        QFETCH(QString, parameter);
        QFETCH(int, steps);
        if (caseNumber == 4)
            motionFollowsPreview<Child4Window>(tagOfParameter(parameter.toStdString()), steps);
        else
            motionFollowsPreview<Child5Window>(tagOfParameter(parameter.toStdString()), steps);
    }

    void refusedValueBringsTheShownRunBack()
    {
        CaseFixture<Child4Window> f;
        f.display();
        MotionWindow *motion = openMotion(f.w);
        QVERIFY(motion);
        motion->slider()->setValue(200);
        const QImage shown = motion->stage()->grab().toImage();
        ExploreWindow *explore = openExplore(f.w);
        const int b = Tagb;
        explore->slideTo(b, explore->sliderOf(b)->value() + 100);
        QVERIFY(motion->stage()->grab().toImage() != shown);
        explore->slideTo(b, explore->sliderOf(b)->maximum());
        QCOMPARE(explore->refusalLabel()->text(), QStringLiteral("D>=0"));
        QVERIFY(!motion->controller().previewing());
        QVERIFY(motion->stage()->grab().toImage() == shown);
        // Closing the panel also gives the chosen run back.
        explore->slideTo(b, explore->sliderOf(b)->value() / 2);
        QVERIFY(motion->controller().previewing());
        explore->close();
        QVERIFY(!motion->controller().previewing());
        QVERIFY(motion->stage()->grab().toImage() == shown);
    }

    // Each slider is captioned as its edit is labelled on the form, and named
    // after its column's heading where case 5 has two columns of the same names.
    void slidersAreCaptionedAsTheirEdits_data()
    {
        QTest::addColumn<int>("caseNumber");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("case 1, K") << 1 << "K" << "Жесткость пружины (K):" << "Жесткость пружины (K):";
        QTest::newRow("case 3, om") << 3 << "om" << "Частота воздействия:" << "Частота воздействия:";
        QTest::newRow("case 4, b") << 4 << "b" << "Трение в системе [b]:" << "Трение в системе [b]:";
        QTest::newRow("case 5, M") << 5 << "M" << "Масса груза:" << "Параметры груза: Масса груза:";
        QTest::newRow("case 5, m") << 5 << "m" << "Масса груза:" << "Параметры демпфера: Масса груза:";
        QTest::newRow("case 5, yy0") << 5 << "yy0" << "Скорость груза:" << "Параметры демпфера: Скорость груза:";
    }
    void slidersAreCaptionedAsTheirEdits()
    {
        QFETCH(int, caseNumber);
        QFETCH(QString, parameter);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        std::unique_ptr<CaseFixture<Child1Window>> f1;
        std::unique_ptr<CaseFixture<Child3Window>> f3;
        std::unique_ptr<CaseFixture<Child4Window>> f4;
        std::unique_ptr<CaseFixture<Child5Window>> f5;
        CaseForm *w = nullptr;
        switch (caseNumber) {
        case 1: f1 = std::make_unique<CaseFixture<Child1Window>>(); w = &f1->w; break;
        case 3: f3 = std::make_unique<CaseFixture<Child3Window>>(); w = &f3->w; break;
        case 4: f4 = std::make_unique<CaseFixture<Child4Window>>(); w = &f4->w; break;
        default: f5 = std::make_unique<CaseFixture<Child5Window>>(); w = &f5->w; break;
        }
        ExploreWindow *explore = openExplore(*w);
        QVERIFY(explore);
        const int tag = tagOfParameter(parameter.toStdString());
        QCOMPARE(explore->labelOf(tag)->text(), caption);
        QCOMPARE(explore->labelOf(tag)->buddy(), explore->sliderOf(tag));
        QCOMPARE(explore->sliderOf(tag)->accessibleName(), name);
    }

    // The student closes the case window while its sliders preview into its
    // motion window: the tool windows go with it, and nothing is left reading it.
    // A case window at the screen's right edge: its tools open beside it
    // on the other side, each whole frame on the screen.
    void toolWindowsOpenOnTheScreen()
    {
        CaseFixture<Child5Window> f;
        const QRect screen = f.w.screen()->availableGeometry();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w));
        const int right = screen.right() - f.w.frameGeometry().width() + 1;
        f.w.move(right, screen.top());
        // A window manager moves it in its own time.
        QTRY_COMPARE(f.w.frameGeometry().x(), right);
        f.display();
        MotionWindow *motion = openMotion(f.w);
        ExploreWindow *explore = openExplore(f.w);
        for (QWidget *tool : {static_cast<QWidget *>(motion), static_cast<QWidget *>(explore)}) {
            // Under a window manager the frame arrives in its own time.
            if (QGuiApplication::platformName() == QStringLiteral("xcb"))
                QTRY_VERIFY(tool->frameGeometry().top() < tool->geometry().top());
            QVERIFY2(screen.contains(tool->frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(tool->windowTitle())
                                    .arg(tool->frameGeometry().x()).arg(tool->frameGeometry().y())));
            // Beside it where the screen has room for both.
            if (screen.width() >= f.w.frameGeometry().width() + 8 + tool->frameGeometry().width())
                QVERIFY(!tool->frameGeometry().intersects(f.w.frameGeometry()));
        }
    }

    // The keyboard among a case's windows: a tool window opens with the focus
    // in its first control, Ctrl+F6 visits every open window of the case and
    // Ctrl+Shift+F6 goes back, Escape closes a tool window (a list opened in
    // it first) and leaves the case window be.
    void keysAmongTheCasesWindows()
    {
        CaseFixture<Child4Window> f;
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        f.display();
        MotionWindow *motion = openMotion(f.w);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(motion));
        QVERIFY(motion->focusWidget() && motion->isAncestorOf(motion->focusWidget()));
        ExploreWindow *explore = openExplore(f.w);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(explore));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(explore->sliderOf(TagM)));

        // At a person's pace: the window manager has settled the focus first.
        const auto press = [](int key, Qt::KeyboardModifiers mods) {
            QTRY_VERIFY(QApplication::focusWidget() &&
                        QApplication::focusWidget()->window() == QApplication::activeWindow());
            QTest::qWait(50);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
        };
        const std::vector<QWidget *> forward{&f.w, motion, explore, &f.w};
        for (QWidget *next : forward) {
            press(Qt::Key_F6, Qt::ControlModifier);
            QTRY_COMPARE(QApplication::activeWindow(), next);
        }
        press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(explore));

        // Escape in the case window closes nothing.
        press(Qt::Key_F6, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&f.w));
        press(Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(f.w.isVisible() && motion->isVisible() && explore->isVisible());

        // In the motion window an open list takes Escape first, then the window goes.
        press(Qt::Key_F6, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(motion));
        QComboBox *runs = motion->findChild<QComboBox *>();
        QVERIFY(runs);
        runs->setFocus();
        runs->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(motion->isVisible());
        // The offscreen platform leaves the closed list the active window.
        motion->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(motion));
        press(Qt::Key_Escape, Qt::NoModifier);
        QTRY_VERIFY(!motion->isVisible());

        // The sliders' window goes on Escape, and Ctrl+F6 is left with the case window.
        explore->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(explore));
        press(Qt::Key_Escape, Qt::NoModifier);
        QTRY_VERIFY(!explore->isVisible());
        QVERIFY(f.w.isVisible());
    }

    void closingTheCaseWindowWithItsToolsOpen()
    {
        auto w = std::make_unique<Child4Window>();
        w->show();
        w->viewAction()->trigger();
        MotionWindow *motion = openMotion(*w);
        ExploreWindow *explore = openExplore(*w);
        QVERIFY(motion && explore);
        const int b = Tagb;
        explore->slideTo(b, explore->sliderOf(b)->value() + 40);
        QVERIFY(motion->controller().previewing());
        QPointer<QWidget> watchMotion(motion), watchExplore(explore);
        w->close();
        w.reset();
        QVERIFY(!watchMotion && !watchExplore);
    }

    // × on a case window hides it (the main window keeps it for "Случай"):
    // its playing motion and its sliders went on behind it.
    void closingTheCaseWindowClosesItsTools()
    {
        CaseFixture<Child4Window> f;
        f.display();
        MotionWindow *motion = openMotion(f.w);
        ExploreWindow *explore = openExplore(f.w);
        QVERIFY(motion && explore);
        motion->playButton()->click();
        QVERIFY(motion->controller().player().playing());
        f.w.close();
        QVERIFY(!f.w.isVisible());
        QVERIFY(!f.w.toolWindows().motionWindow() || !f.w.toolWindows().motionWindow()->isVisible());
        QVERIFY(!f.w.toolWindows().exploreWindow() || !f.w.toolWindows().exploreWindow()->isVisible());
        QVERIFY(!f.w.workspace().explore());
        QVERIFY(!f.w.workspace().preview());
    }

    void refusedValueShowsItsTextAndNoCurve()
    {
        CaseFixture<Child4Window> f;
        ExploreWindow *explore = openExplore(f.w);
        QVERIFY(explore);
        const int b = Tagb;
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
        const int k = Tagk;
        const int om = Tagom;
        const int was = explore->sliderOf(k)->value();
        f.type(k, QStringLiteral("0,41234"));
        QVERIFY(explore->sliderOf(k)->value() > was);
        // Another slider moves: the typed text stays as typed.
        explore->slideTo(om, explore->sliderOf(om)->value() + 30);
        QCOMPARE(f.edit(k)->text(), QStringLiteral("0,41234"));
        // The snap button takes om to the tuning √(k/m) or ω0 nearest it.
        explore->slideTo(om, explore->sliderOf(om)->value() - 28);
        explore->snapButtonOf(om)->click();
        const double tuned = f.edit(om)->text().toDouble();
        QVERIFY2(tuned == 1.0 || std::fabs(tuned - std::sqrt(0.41234 / 0.4)) < 1e-15, qPrintable(f.edit(om)->text()));
    }

    // ◆ at the far end of om goes to the nearest notable value all the same,
    // and the panel says which; the tip names each to three digits.
    void snapFromFarSaysWhich()
    {
        CaseFixture<Child4Window> f;
        ExploreWindow *explore = openExplore(f.w);
        QVERIFY(explore);
        const int om = Tagom;
        explore->slideTo(om, explore->sliderOf(om)->maximum());
        explore->snapButtonOf(om)->click();
        QCOMPARE(f.edit(om)->text(), QStringLiteral("1"));
        QVERIFY2(explore->noteLabel()->text().startsWith(QStringLiteral("Особое значение: ")),
                 qPrintable(explore->noteLabel()->text()));
        QVERIFY2(explore->noteLabel()->text().endsWith(QStringLiteral(" = 1")), qPrintable(explore->noteLabel()->text()));
        QVERIFY2(explore->snapButtonOf(om)->toolTip().contains(QStringLiteral("≈ 0.935")),
                 qPrintable(explore->snapButtonOf(om)->toolTip()));
    }
};

QTEST_MAIN(TestExploreWindow)
#include "tst_explorewindow.moc"
