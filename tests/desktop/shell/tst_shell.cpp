// Start-up, the main window and the About window.

#include "Talvin.h"
#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "Unitbeg.h"
#include "Unitmain.h"
#include "casefixture.h"
#include "graphrecorder.h"
#include "messagebox.h"
#include "parametertags.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

// The name is the action's object name and must match exactly, as findChild gives null otherwise
// and the callers use the result at once. FormMain is looked up on each call because init() runs
// CreateWindows() again for every test.
QAction *entry(const QString &name)
{
    return FormMain->findChild<QAction *>(name);
}

// Only windows listed by CreatedWindows() count, so menus and other top-level widgets do not
// disturb the totals. After init() the total is 1, the main window.
int visibleWindows()
{
    int n = 0;
    for (QWidget *w : CreatedWindows())
        n += w->isVisible() ? 1 : 0;
    return n;
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first init(), so the application's set-up is shared by
    // all the tests while the windows are not.
    void initTestCase()
    {
        quietOffscreenWarnings();
        InitApplication();
    }

    // Runs before each test and before each data row, so every row begins with the main window
    // alone on screen.
    void init()
    {
        CreateWindows();
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
    }

    // Qt Test calls this after a failed test too, so a check that returns early still has its
    // windows destroyed.
    void cleanup() { DestroyWindows(); }

    void startUp()
    {
        // The order matters beyond this test: eachCaseEntryShowsItsOneWindow finds case i at index
        // i + 1, after the main and About windows.
        const std::vector<QWidget *> expected{FormMain, FormAbout, Child1, Child2, Child3, Child4, Child5};
        QCOMPARE(CreatedWindows(), expected);
        QCOMPARE(visibleWindows(), 1);
        QVERIFY(FormMain->isVisible());
        QCOMPARE(FormMain->windowTitle(), QStringLiteral("Тальвин в линейных колебательных системах"));
        QCOMPARE(FormMain->pos(), QPoint(140, 120));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Тальвин"));

        QStringList top;
        for (QAction *a : FormMain->menuBar()->actions())
            top << a->text();
        // A mismatch returns from the test here, so the fixed indexes 1, 0, 3 and 2 below are used
        // only on a menu bar known to hold these four entries.
        QCOMPARE(top, (QStringList{"Окна", "Случай", "Расскажи", "Помощь"}));
        QStringList cases;
        for (QAction *a : FormMain->menuBar()->actions()[1]->menu()->actions())
            cases << a->text();
        QCOMPARE(cases, (QStringList{"Автономный консервативный линейный осциллятор...",
                                     "Затухающий гармонический осциллятор...",
                                     "Периодически возмущаемый консервативный осциллятор...",
                                     "Периодически возмущаемый затухающий осциллятор...",
                                     "Линейный резонансный динамический демпфер..."}));
        const auto wins = FormMain->menuBar()->actions()[0]->menu()->actions();
        QCOMPARE(wins.size(), 3);
        QCOMPARE(wins[0]->text(), QStringLiteral("каскад"));
        QVERIFY(wins[1]->isSeparator());
        QCOMPARE(wins[2]->text(), QStringLiteral("выход"));
        QCOMPARE(FormMain->menuBar()->actions()[3]->menu()->actions()[0]->text(),
                 QStringLiteral("О программе"));
        QVERIFY(FormMain->menuBar()->actions()[2]->menu() == nullptr);
    }

    void eachCaseEntryShowsItsOneWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // Row S1 carries index 2 and row S5 index 6, skipping the two windows that are not cases.
        for (int i = 1; i <= 5; ++i)
            QTest::addRow("S%d", i) << QString("S%1").arg(i) << i + 1;
    }
    void eachCaseEntryShowsItsOneWindow()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QWidget *window = CreatedWindows()[index];
        // Taken before the first trigger, so the comparison below fails if either trigger makes
        // another top-level widget instead of showing the existing window.
        const int topLevels = QApplication::topLevelWidgets().size();
        entry(name)->trigger();
        QVERIFY(window->isVisible());
        entry(name)->trigger();
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
        QCOMPARE(visibleWindows(), 2);
        // Subtracting 2 turns the window's index back into a case counted from zero: S3 has index
        // 4 and is expected at the third place, (42, 6).
        QCOMPARE(window->pos(), (std::vector<QPoint>{{52, 7}, {38, 2}, {42, 6}, {48, 2}, {49, 13}}[index - 2]));
    }

    void aClosedCaseWindowComesBackAsItWas()
    {
        RecordingSink messages;
        MessageSink *previous = setMessageSink(&messages);
        entry("S1")->trigger();
        Child1->logic().x0 = 2;
        // Drawn twice on purpose: the two entries expected in Colors at the end, with the picture
        // and x0, show that closing the window dropped nothing.
        Child1->viewAction()->trigger();
        Child1->viewAction()->trigger();
        const QImage picture = Child1->view1()->image();
        Child1->close();
        QVERIFY(!Child1->isVisible());
        QVERIFY(FormMain->isVisible());
        entry("S1")->trigger();
        QVERIFY(Child1->isVisible());
        QCOMPARE(Child1->logic().x0, 2.0);
        QCOMPARE(Child1->view1()->image(), picture);
        QCOMPARE(Child1->logic().Colors.size(), size_t(2));
        setMessageSink(previous);
    }

    void aMinimisedCaseWindowIsRestoredWhereItWas()
    {
        entry("S3")->trigger();
        Child3->logic().F = 1.5;
        // Read before minimising, as the place the same menu entry must bring the window back to.
        const QPoint place = Child3->pos();
        Child3->showMinimized();
        QVERIFY(Child3->isMinimized());
        entry("S3")->trigger();
        QVERIFY(!Child3->isMinimized());
        QVERIFY(Child3->isVisible());
        QCOMPARE(Child3->pos(), place);
        QCOMPARE(Child3->logic().F, 1.5);
    }

    // translate() returns the source text when no translation is loaded, so a missing one shows up
    // here as English. Context and source must match Qt's own strings exactly, the ampersand
    // included.
    void qtsOwnTextsAreRussian()
    {
        // The edits' context menu and the standard buttons.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Отменить действие"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Выделить всё"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    }

    void cascadeAndTellChangeNothing()
    {
        entry("S2")->trigger();
        entry("S5")->trigger();
        // Taken once both case windows are shown, so that only the two entries triggered next
        // could account for a change.
        const QRect g2 = Child2->geometry(), g5 = Child5->geometry(), gm = FormMain->geometry();
        entry("cascad")->trigger();
        entry("tell")->trigger();
        QCOMPARE(Child2->geometry(), g2);
        QCOMPARE(Child5->geometry(), g5);
        QCOMPARE(FormMain->geometry(), gm);
        QCOMPARE(visibleWindows(), 3);
    }

    void aboutWindow()
    {
        QCOMPARE(FormAbout->windowTitle(), QStringLiteral("О системе"));
        QCOMPARE(FormAbout->pos(), QPoint(87, 61));
        QCOMPARE(FormAbout->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(FormAbout->findChild<QLabel *>("Label3")->text(),
                 QString(17, ' ') + "Т А Л Ь В И Н" + QString(18, ' ') + "учебно-лабораторный комплекс");
        QCOMPARE(FormAbout->findChild<QLabel *>("Label4")->text(),
                 QStringLiteral("Линейный резонансный демпфер Лабораторная работа №1"));
        QCOMPARE(FormAbout->findChild<QLabel *>("Label5")->text(),
                 QStringLiteral("Разработчики проекта Тальвин"));
        QVERIFY(FormAbout->findChild<QPushButton *>("BitBtnOk")->font().bold());
    }

    void aboutIsModalAndEndsWithOkOrClose_data()
    {
        QTest::addColumn<bool>("byOk");
        QTest::addRow("Ok") << true;
        QTest::addRow("title-bar close") << false;
    }
    void aboutIsModalAndEndsWithOkOrClose()
    {
        QFETCH(bool, byOk);
        entry("S1")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(Child1));
        QLineEdit *edit = Child1->editOfTag(TagM);
        // Keys sent to a window's handle go to the widget with the focus, so the window must be
        // active and the edit focused before the trial key.
        Child1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Child1));
        edit->setFocus();
        // Without a modal window, the same input reaches the edit.
        QTest::keyClick(Child1->windowHandle(), Qt::Key_0);
        QCOMPARE(edit->text(), QStringLiteral("10"));
        const QString before = edit->text();
        // The second round shows that the About window opens modally again after it has been
        // closed once.
        for (int round = 0; round < 2; ++round) {
            bool wasModal = false, visible = false;
            // Set before the trigger, which blocks: the timer fires inside the modal window's own
            // event loop. The lambda only records what it sees, since a failed QVERIFY in it would
            // leave just the lambda, with the window still open and the trigger never returning.
            QTimer::singleShot(50, this, [&] {
                wasModal = QApplication::activeModalWidget() == FormAbout;
                visible = FormAbout->isVisible();
                // Input through the window system to another window is refused.
                QTest::keyClick(Child1->windowHandle(), Qt::Key_9);
                QTest::mouseClick(FormMain->windowHandle(), Qt::LeftButton, {}, QPoint(20, 10));
                // Both ways must close the window, or the test would hang in the trigger.
                if (byOk)
                    FormAbout->findChild<QPushButton *>("BitBtnOk")->click();
                else
                    FormAbout->close();
            });
            entry("about")->trigger(); // returns when the window is closed
            QVERIFY(wasModal && visible);
            QVERIFY(!FormAbout->isVisible());
            QCOMPARE(edit->text(), before);
        }
        QCOMPARE(visibleWindows(), 2);
    }

    void exitEndsTheProgramWithEveryWindowOpen()
    {
        for (const char *name : {"S1", "S2", "S3", "S4", "S5"})
            entry(name)->trigger();
        QCOMPARE(visibleWindows(), 6);
        bool ended = false;
        // A zero timer fires only once exec() is running, and that is needed because a request to
        // quit made before the loop starts has no effect.
        QTimer::singleShot(0, this, [] { entry("exit")->trigger(); });
        QTimer failSafe;
        failSafe.setSingleShot(true);
        // If the exit entry does not end the loop, this does after five seconds with status 99, so
        // the test fails on the status instead of hanging.
        connect(&failSafe, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
        failSafe.start(5000);
        const int status = QCoreApplication::exec();
        ended = status == 0;
        QVERIFY(ended);
        QVERIFY(!FormMain->isVisible());
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
