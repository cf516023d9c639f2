// The case windows' faces: their layouts, menus and tab orders, the exit of an
// edit as the focus moves, the busy label, and the views that show the
// engine's pictures.

#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "casefixture.h"
#include "modalboxsink.h"
#include "numbertext.h"
#include "opsutil.h"
#include "parametertags.h"
#include "pixels.h"
#include "qttextpainter.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <numbers>

using Face1 = CaseFixture<Child1Window>;
using Face2 = CaseFixture<Child2Window>;
using Face3 = CaseFixture<Child3Window>;
using Face4 = CaseFixture<Child4Window>;
using Face5 = CaseFixture<Child5Window>;

namespace {

// Sees whether the busy label is up while the curves are drawn.
struct BusyWatch : GraphRecorder {
    // Borrowed, not owned. It must be set before the first line is drawn, because lineTo asks it
    // for its visibility without checking for null.
    QLabel *label = nullptr;
    // Starts true and can only fall, so it also stays true when nothing is drawn at all. A test
    // that reads it must check that something was drawn.
    bool visibleWhileDrawing = true;
    void lineTo(TColor c, int width, double x, double y) override
    {
        // Once one line has been drawn with the label hidden the flag stays false, whatever the
        // label does afterwards.
        visibleWhileDrawing = visibleWhileDrawing && label->isVisible();
        // The base call still records the line, which lets the test ask ops() whether any drawing
        // took place.
        GraphRecorder::lineTo(c, width, x, y);
    }
};
} // namespace

// Qt Test runs the private slots in turn and feeds each row of a name_data slot to the slot called
// name. Each test builds its own fixture, so focus, messages and parameter values start afresh for
// every row.
class TestCaseForms : public QObject {
    Q_OBJECT
private slots:
    void case1LayoutAndMenu()
    {
        Face1 f;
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
        // Positions are relative to the parent widget, not to the screen, so it does not matter
        // where the window opens.
        QCOMPARE(f.w.view1()->geometry(), QRect(8, 164, 210, 210));
        QCOMPARE(f.w.view2()->geometry(), QRect(315, 164, 210, 210));
        // "Рассказать" does nothing.
        top[1]->trigger();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(inkOn(f.w.view1()), 0);
    }

    void case1InitialTextsAreTheDefaults_data()
    {
        // A column's type must match both the value streamed into a row and the type named in
        // QFETCH. Hence the int casts on the tags below and 1.0 rather than 1.
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("value");
        QTest::addRow("M") << int(TagM) << 1.0;
        QTest::addRow("K") << int(TagK) << 1.0;
        QTest::addRow("x0") << int(Tagx0) << 3.0;
        QTest::addRow("xx0") << int(Tagxx0) << 0.0;
        QTest::addRow("n") << int(Tagn) << 3.0;
    }

    void case1InitialTextsAreTheDefaults()
    {
        QFETCH(int, tag);
        QFETCH(double, value);
        Face1 f;
        QCOMPARE(f.field(tag), value);
        // A text that does not parse becomes -999, which none of the rows expects, so it fails the
        // comparison instead of passing as a number.
        QCOMPARE(parseNumber(f.edit(tag)->text().toStdString()).value_or(-999), value);
        // This case has no friction parameter, and editOfTag answers null for a tag without an
        // edit.
        QVERIFY(f.w.editOfTag(Tagb) == nullptr);
    }

    void case1TabOrder()
    {
        Face1 f;
        f.edit(TagM)->setFocus(Qt::MouseFocusReason);
        for (int tag : {TagK, Tagx0, Tagxx0, Tagn}) {
            // Tab goes to whichever widget has the focus now, so each step starts where the last
            // one ended and the first wrong stop fails.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.edit(tag));
        }
    }

    void case2Layout()
    {
        Face2 f;
        QCOMPARE(f.w.windowTitle(), QStringLiteral("Затухающий гармонический осциллятор"));
        QCOMPARE(f.w.view1()->geometry(), QRect(4, 171, 210, 210));
        QCOMPARE(f.w.view2()->geometry(), QRect(317, 171, 210, 210));
        QCOMPARE(f.edit(Tagb)->geometry().topLeft(), QPoint(168, 55));
        // The friction edit, third from the top, comes last in the tab order.
        f.edit(TagM)->setFocus(Qt::MouseFocusReason);
        for (int tag : {TagK, Tagx0, Tagxx0, Tagn, Tagb}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.edit(tag));
        }
        // The loop counts through the tags, so it relies on TagM to Tagb being consecutive and on
        // this case having an edit for each of them.
        for (int tag = TagM; tag <= Tagb; ++tag)
            QCOMPARE(parseNumber(f.edit(tag)->text().toStdString()).value_or(-1), f.field(tag));
        // The loop above only shows that text and field agree. This pins the number itself, since
        // both could drift together.
        QCOMPARE(f.field(Tagb), 0.18);
    }

    void case3Layout()
    {
        Face3 f;
        QCOMPARE(f.w.windowTitle(), QStringLiteral("Периодически возмущаемый консервативный осциллятор"));
        QCOMPARE(f.w.view2()->geometry(), QRect(315, 160, 210, 210));
        QVERIFY(f.w.editOfTag(Tagb) == nullptr);
        // The symbol is a picture, found by its object name. A pixmap that failed to load would be
        // null.
        QVERIFY(!f.w.findChild<QLabel *>("ImageB_om")->pixmap().isNull());
        f.edit(TagM)->setFocus(Qt::MouseFocusReason);
        // F and om are visited between K and x0 here, whereas case 4 leaves them to the end.
        for (int tag : {TagK, TagF, Tagom, Tagx0, Tagxx0, Tagn}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.edit(tag));
        }
        // The tags are listed one by one because Tagb has no edit in this window, so a count
        // through the tags could meet a gap.
        for (int tag : {TagM, TagK, Tagx0, Tagxx0, Tagn, TagF, Tagom})
            QCOMPARE(parseNumber(f.edit(tag)->text().toStdString()).value_or(-1), f.field(tag));
    }

    void case4Layout()
    {
        Face4 f;
        QCOMPARE(f.w.windowTitle(), QStringLiteral("Периодически возмущаемый затухающий осциллятор"));
        QCOMPARE(f.w.view1()->geometry(), QRect(4, 185, 210, 210));
        QCOMPARE(f.w.view2()->geometry(), QRect(312, 185, 210, 210));
        f.edit(TagM)->setFocus(Qt::MouseFocusReason);
        for (int tag : {TagK, Tagx0, Tagxx0, Tagn, Tagb, TagF, Tagom}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.edit(tag));
        }
        for (int tag = TagM; tag <= Tagom; ++tag)
            QCOMPARE(parseNumber(f.edit(tag)->text().toStdString()).value_or(-1), f.field(tag));
    }

    void case5LayoutAndMenu()
    {
        Face5 f;
        QCOMPARE(f.w.windowTitle(), QStringLiteral("Линейный резонансный динамический демпфер"));
        QCOMPARE(f.w.view1()->geometry(), QRect(28, 188, 497, 202));
        QVERIFY(!f.w.busyLabel()->isVisible());
        QCOMPARE(f.w.busyLabel()->text(), QStringLiteral("ЖДИТЕ ОТВЕТА!!!"));
        const auto entries = f.w.menuBar()->actions()[0]->menu()->actions();
        QCOMPARE(entries.size(), 5);
        // The scale submenu takes index 2, which moves the separator and the display entry one
        // place down from where case 1 has them.
        QCOMPARE(entries[2]->text(), QStringLiteral("Масштаб"));
        QCOMPARE(entries[2]->menu()->actions()[0]->text(), QStringLiteral("Увеличить"));
        QCOMPARE(entries[2]->menu()->actions()[1]->text(), QStringLiteral("Уменьшить"));
        QVERIFY(entries[3]->isSeparator());
        QCOMPARE(entries[4]->text(), QStringLiteral("Отобразить"));
        // Twelve parameters, the left column then the right in the tab order.
        f.edit(TagM)->setFocus(Qt::MouseFocusReason);
        for (int tag : {TagK, Tagb, TagF, Tagom, Tagx0, Tagxx0, Tagn, Tagm, Tagk, Tagy0, Tagyy0}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.edit(tag));
        }
        for (int tag = TagM; tag <= Tagyy0; ++tag)
            QCOMPARE(parseNumber(f.edit(tag)->text().toStdString()).value_or(-1), f.field(tag));
        // Eps is not among the twelve edits, so its default is read straight from the logic.
        QCOMPARE(f.w.logic().Eps, 0.01);
    }

    void leavingAnEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::addRow("number") << "2.5" << true << 2.5;
        // A decimal comma is accepted as well as a point: "0,5" must give 0.5.
        QTest::addRow("comma") << "0,5" << true << 0.5;
        // K starts at 1, so 1.0 in the refused rows means that the field kept its old value.
        QTest::addRow("letters") << "abc" << false << 1.0;
        QTest::addRow("nothing") << "" << false << 1.0;
    }
    void leavingAnEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        Face1 f;
        f.set(TagK, text);
        // Checked for both outcomes: an accepted text reaches the field, a refused one leaves it
        // untouched.
        QCOMPARE(f.field(TagK), value);
        if (accepted) {
            QVERIFY(f.messages.texts.empty());
            // x0 follows K in the tab order, so an accepted exit leaves the focus where the move
            // took it.
            QCOMPARE(QApplication::focusWidget(), f.edit(Tagx0));
        } else {
            QCOMPARE(f.messages.texts, Texts{Messages::BadInput});
            // The focus goes back to the edit that was left.
            QCOMPARE(QApplication::focusWidget(), f.edit(TagK));
        }
    }

    // A second edit clicked and typed into before the first one's exit has
    // run (a busy program, or a quick hand), both texts refused: one box
    // each, the focus back on the first, and the window goes on working. The
    // boxes move the focus as a modal box does, the window active again
    // before or after the box returns.
    void twoRefusedEditsGiveOneBoxEach_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("firstGood");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<QString>("secondGood");
        QTest::addColumn<bool>("reactivated");
        // Two orders of reactivation times two pairs of texts give four rows; the %s keeps their
        // names distinct.
        for (const bool reactivated : {true, false}) {
            const char *when = reactivated ? "active before the box returns" : "active after it";
            QTest::addRow("letters in M and K, %s", when) << int(TagM) << "x" << "2" << int(TagK) << "y" << "3"
                                                           << reactivated;
            // These look like numbers but are not finite ones: the largest double is about
            // 1.8e308, so 1e309 overflows. Both must be refused just as letters are.
            QTest::addRow("-inf in b and 1e309 in n, %s", when)
                << int(Tagb) << "-inf" << "0.5" << int(Tagn) << "1e309" << "4" << reactivated;
        }
    }
    void twoRefusedEditsGiveOneBoxEach()
    {
        QFETCH(int, first);
        QFETCH(QString, firstText);
        QFETCH(QString, firstGood);
        QFETCH(int, second);
        QFETCH(QString, secondText);
        QFETCH(QString, secondGood);
        QFETCH(bool, reactivated);
        Face5 f;
        // This sink takes over from the fixture's own, so the refusals below are counted in
        // boxes.texts and not in f.messages.
        ModalBoxSink boxes(&f.w, reactivated);
        setMessageSink(&boxes);
        const double firstValue = f.field(first), secondValue = f.field(second);
        QLineEdit *a = f.edit(first);
        QLineEdit *b = f.edit(second);
        // The click moves the focus, Ctrl+A selects the old text and the keys then replace it.
        // Without the selection the new characters would be added to the old ones.
        const auto typeInto = [](QLineEdit *edit, const QString &text) {
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
        };
        typeInto(a, firstText);
        // The event loop has not run since the first text was typed, so the first edit's exit is
        // still pending when the second already holds a bad text.
        typeInto(b, secondText);
        QVERIFY(boxes.texts.empty()); // the first exit still waits
        QCOMPARE(QApplication::focusWidget(), b);
        // Waiting runs the event loop, and with it the pending exits and their boxes.
        QTest::qWait(100);
        QVERIFY2(boxes.texts == (Texts{Messages::BadInput, Messages::BadInput}),
                 qPrintable(QStringLiteral("%1 boxes").arg(boxes.texts.size())));
        // Retried, because the window may become active again only after a box has returned, and
        // the focus settles after that.
        QTRY_COMPARE(QApplication::focusWidget(), a);
        // A refusal changes neither side: the fields keep their old numbers and the edits keep the
        // bad texts for the user to correct.
        QCOMPARE(f.field(first), firstValue);
        QCOMPARE(f.field(second), secondValue);
        QCOMPARE(a->text(), firstText);
        QCOMPARE(b->text(), secondText);
        // Nothing more comes by itself, and both edits can be mended.
        QTest::qWait(50);
        // Handing the focus back is itself a focus change. If it counted as another exit, a third
        // box would have appeared by now.
        QCOMPARE(boxes.texts.size(), size_t(2));
        typeInto(a, firstGood);
        // Only a click this time, with a wait before typing, so that the first edit's exit runs
        // alone. Its text is now good and the focus must stay on the second.
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, secondGood);
        QTest::mouseClick(a, Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(boxes.texts.size(), size_t(2));
        QCOMPARE(f.field(first), firstGood.toDouble());
        QCOMPARE(f.field(second), secondGood.toDouble());
        QCOMPARE(QApplication::focusWidget(), a);
    }

    // The error box cannot go down to the task bar: a modal box there took its
    // windows along and left the main window waiting for it.
    void theErrorBoxCannotBeMinimised()
    {
        Face1 f;
        // The caller owns the box although it has a parent. Declared after the fixture, it is
        // destroyed before its parent window, which then no longer has it as a child to delete.
        const std::unique_ptr<QMessageBox> box(errorBox(&f.w, QStringLiteral("Ошибка"), QStringLiteral("текст")));
        QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), qsizetype(1));
        // show() returns at once where exec() would block the test in its own event loop.
        box->show();
        // Taking away the button does not stop a minimise that comes from elsewhere, so the state
        // is forced here and the box must restore itself.
        box->showMinimized();
        QTRY_VERIFY(!box->isMinimized());
        QVERIFY(box->isVisible());
    }

    void openingAMenuIsNotAnExit()
    {
        Face1 f;
        f.type(TagM, "abc");
        QMenu *menu = f.w.menuBar()->actions()[0]->menu();
        // popup() does not wait for a choice, so the test can go on while the menu is open.
        menu->popup(f.w.mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        // An exit may be queued rather than run at once. Processing events gives a wrongly queued
        // one the chance to show its box before the check.
        QCoreApplication::processEvents();
        QVERIFY(f.messages.texts.empty());
        menu->hide();
        QCoreApplication::processEvents();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(f.field(TagM), 1.0);
        // The text is read when the display starts, and the focus stays.
        f.display();
        QCOMPARE(f.messages.texts, Texts{Messages::BadInput});
        QCOMPARE(QApplication::focusWidget(), f.edit(TagM));
    }

    // A menu opened with the mouse and closed with Escape leaves the menu bar
    // with the focus; a click into another edit is still an exit of the edit
    // that was typed into.
    void clickingAnotherEditAfterAMenuIsAnExit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("clickAnotherEdit");
        // Two texts times two ways of leaving. 7.0 is the number typed, 1.0 the default that K
        // keeps when letters are refused.
        QTest::addRow("a number, then another edit") << "7" << 7.0 << true << true;
        QTest::addRow("letters, then another edit") << "abc" << 1.0 << false << true;
        QTest::addRow("a number, then the display") << "7" << 7.0 << true << false;
        QTest::addRow("letters, then the display") << "abc" << 1.0 << false << false;
    }
    void clickingAnotherEditAfterAMenuIsAnExit()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        QFETCH(bool, clickAnotherEdit);
        Face1 f;
        QTest::mouseClick(f.edit(TagK), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f.edit(TagK));
        f.edit(TagK)->selectAll();
        QTest::keyClicks(f.edit(TagK), text);
        QMenuBar *bar = f.w.menuBar();
        QAction *graphs = nullptr;
        for (QAction *a : bar->actions())
            if (a->text() == QStringLiteral("Графики"))
                graphs = a;
        QVERIFY(graphs);
        // The titles are not widgets of their own, so the click goes to the bar at the centre of
        // the title's rectangle, given in the bar's coordinates.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(graphs).center());
        QTRY_VERIFY(graphs->menu()->isVisible());
        QTest::keyClick(graphs->menu(), Qt::Key_Escape);
        QTRY_VERIFY(!graphs->menu()->isVisible());
        if (!clickAnotherEdit) {
            // "Отобразить" reads the edit that was being typed into.
            f.display();
            QCOMPARE(f.field(TagK), value);
            QCOMPARE(f.messages.texts, accepted ? Texts{} : Texts{Messages::BadInput});
            return;
        }
        // Asks the window for its own focus child, which does not depend on the window being the
        // active one. This is the state under test: the edit has already lost the focus to the
        // bar.
        QCOMPARE(f.w.focusWidget(), f.w.menuBar());
        QTest::mouseClick(f.edit(Tagx0), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (accepted) {
            QVERIFY(f.messages.texts.empty());
            QCOMPARE(f.w.focusWidget(), f.edit(Tagx0));
        } else {
            QCOMPARE(f.messages.texts, Texts{Messages::BadInput});
            QCOMPARE(f.w.focusWidget(), f.edit(TagK));
        }
        QCOMPARE(f.field(TagK), value);
        // Leaving and displaying once more must not change the outcome: the accepted 7 is kept,
        // and the refused letters still leave K at 1.
        f.unfocus();
        f.messages.texts.clear();
        f.display();
        QCOMPARE(f.field(TagK), value);
        if (accepted)
            QCOMPARE(f.w.logic().TMax, 3 * 2 * std::numbers::pi / std::sqrt(7.0));
    }

    void displayReadsTheEditBeingTyped()
    {
        Face1 f;
        f.type(TagK, "4");
        f.display();
        QVERIFY(f.messages.texts.empty());
        QCOMPARE(f.field(TagK), 4.0);
        // With M = 1 and K = 4 the frequency is sqrt(4 / 1) = 2, one period is 2π / 2 = π, and n =
        // 3 periods give 3π.
        QCOMPARE(f.w.logic().TMax, 3 * std::numbers::pi); // omega = 2
    }

    void theViewsShowTheEnginesPictures()
    {
        Face1 f;
        f.unfocus();
        // With the defaults M = K = 1 and n = 3 the time axis ends at 3 * 2π = 18.85, the bound
        // that the label shows as 18.8.
        f.display();
        QCoreApplication::processEvents();
        for (ImgGraphView *view : {f.w.view1(), f.w.view2()}) {
            // Images of different formats do not compare equal, so the grab is brought to RGB32
            // before it is matched pixel for pixel.
            const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, view->image());
        }
        // The bound labels are painted with the desktop's font: the x label of
        // the time axis, 18.8, has ink inside its box.
        QVERIFY(inkIn(f.w.view1()->image(), QRect(190, 106, 18, 8)) > 5);
        QVERIFY(inkIn(f.w.view1()->image(), QRect(30, 30, 150, 50)) > 50); // the curve
    }

    void paintBoxLabelsThePhasePortrait()
    {
        Face1 f;
        auto *box = f.w.findChild<QWidget *>("PaintBxx");
        QVERIFY(box);
        const QImage picture = box->grab().toImage();
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
        // Only pixels with a grey below 100 of 255 count, which leaves out the pale edges of
        // smoothed text. The low limit allows for different fonts.
        QVERIFY(dark > 10);
    }

    void theBusyLabelIsUpWhileCase5Draws()
    {
        Face5 f;
        BusyWatch watch;
        // Set before the observer is attached, since the first line drawn already reads it.
        watch.label = f.w.busyLabel();
        f.w.logic().ImgGraph1.setObserver(&watch);
        f.unfocus();
        f.display();
        // Without this the next check would pass on an empty drawing.
        QVERIFY(!watch.ops().empty());
        QVERIFY(watch.visibleWhileDrawing);
        QVERIFY(!f.w.busyLabel()->isVisible());
        // and a fault hides it too: a load pushed past the range of a double
        // by its spring, at the first step.
        f.w.logic().K = 10;
        // Written straight into the logic, past the edits. The spring's pull is then 10 * 1e308 =
        // 1e309, more than a double can hold.
        f.w.logic().x0 = 1e308;
        // Zooming draws again from the values just set, so the fault arises during a redraw.
        f.w.incAction()->trigger();
        QCOMPARE(f.messages.faults.size(), size_t(1));
        QVERIFY(!f.w.busyLabel()->isVisible());
    }
};

// Creates the application object that widgets need before any test builds a window. The moc
// include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCaseForms)
#include "tst_caseforms.moc"
