// A random student at the whole program: every case window opened from the
// main menu, their motion, sliders and journal windows, then clicks, drags,
// keys, typed extremes, menu commands and closed windows from a fixed seed, a
// bounded number of events. Nothing may crash (the sanitizer build runs it
// too), no box may stay modal, and at the end every case window still draws
// and keeps no more than its bound. TALVIN_SESSION_EVENTS and
// TALVIN_SESSION_SEED run a longer or another session; TALVIN_SESSION_LOG=1
// prints each act and the resident memory every 250 events.

#include "Talvin.h"
#include "Unit1Window.h"
#include "Unit2Window.h"
#include "Unit3Window.h"
#include "Unit4Window.h"
#include "Unit5Window.h"
#include "Unitbeg.h"
#include "Unitmain.h"
#include "casefixture.h"
#include "graphmenu.h"
#include "imggraphview.h"
#include "keptmemory.h"
#include "toolwindows.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <malloc.h>

#include <cstdint>
#include <functional>

namespace {

// A fixed generator (SplitMix64) and a fixed mapping to a range: the same
// session from the same seed with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n > 0 ? int(next() % std::uint64_t(n)) : 0; }
    double unit() { return double(next() >> 11) / double(std::uint64_t(1) << 53); }
    template <class T> T pick(const std::vector<T> &list) { return list[size_t(below(int(list.size())))]; }

private:
    std::uint64_t m_state;
};

// Texts a student types: plausible ones, ones the windows refuse, extremes.
const std::vector<QString> Texts{"1",    "0",     "-1",    "2.5",  "0,5",   "abc", "",       "1e20",
                                 "1e3",  "1e9",   "1e300", "-1e300", "1e-300", "NaN", "-inf", "1e309",
                                 "3",    "0.01",  "100",   "-0.5", "7",     "50",  "99999999999999999999",
                                 "0.4",  "1.6",   "12",    "0.18", " 7 ",   "1..2", "1,5e1"};

const std::vector<int> Keys{Qt::Key_Space,  Qt::Key_Left,     Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                            Qt::Key_Tab,    Qt::Key_Return,   Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Up,
                            Qt::Key_Down,   Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_F6};

// Entries of the view's menu that open Qt's file dialog: a person would
// answer that box, which a session without a display cannot.
bool opensFileDialog(const QAction *a)
{
    return a->text().startsWith(QStringLiteral("Сохранить")) || a->text().startsWith(QStringLiteral("Отчёт")) ||
           a->text().startsWith(QStringLiteral("Данные опыта"));
}

std::vector<CaseForm *> caseForms()
{
    return {Child1, Child2, Child3, Child4, Child5};
}

// The open windows in a fixed order (Qt lists its top-level widgets in an
// order of their addresses).
std::vector<QWidget *> visibleWindows()
{
    std::vector<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu *>(w) && w->windowType() != Qt::Popup && w != FormAbout)
            out.push_back(w);
    std::sort(out.begin(), out.end(),
              [](const QWidget *a, const QWidget *b) { return a->windowTitle() < b->windowTitle(); });
    return out;
}

// The controls of a kind a person can reach in every open window.
template <class W> std::vector<W *> visibleOf()
{
    std::vector<W *> out;
    for (QWidget *window : visibleWindows())
        for (W *w : window->findChildren<W *>())
            if (w->isVisible() && w->isEnabled())
                out.push_back(w);
    return out;
}

QPoint somewhere(Random &random, const QWidget *w)
{
    return {random.below(std::max(1, w->width())), random.below(std::max(1, w->height()))};
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

class Session {
public:
    Session(std::uint64_t seed) : random(seed) {}

    // One act of the student, named for the log.
    QString act()
    {
        const std::vector<QWidget *> windows = visibleWindows();
        QWidget *window = random.pick(windows);
        switch (random.below(12)) {
        case 0:
            return openCase();
        case 1:
        case 2:
            return typeText();
        case 3:
            return caseCommand();
        case 4:
            return viewMenuEntry();
        case 5:
        case 6:
            return click(window);
        case 7:
            return drag();
        case 8:
            return key(window);
        case 9:
            return wait();
        case 10:
            return random.below(6) ? wait() : closeWindow(window);
        default:
            return slide();
        }
    }

    Random random;

private:
    QString openCase()
    {
        const int n = 1 + random.below(5);
        FormMain->findChild<QAction *>(QStringLiteral("S%1").arg(n))->trigger();
        return QStringLiteral("open %1").arg(n);
    }

    CaseForm *visibleCase()
    {
        std::vector<CaseForm *> shown;
        for (CaseForm *f : caseForms())
            if (f->isVisible())
                shown.push_back(f);
        return shown.empty() ? nullptr : random.pick(shown);
    }

    QString typeText()
    {
        const std::vector<QLineEdit *> edits = visibleOf<QLineEdit>();
        if (edits.empty())
            return openCase();
        QLineEdit *edit = random.pick(edits);
        const QString text = random.pick(Texts);
        edit->window()->activateWindow();
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        if (random.below(2))
            QTest::keyClick(edit, random.below(2) ? Qt::Key_Tab : Qt::Key_Return);
        return QStringLiteral("type '%1' in %2").arg(text, edit->objectName());
    }

    QString caseCommand()
    {
        CaseForm *form = visibleCase();
        if (!form)
            return openCase();
        std::vector<QAction *> commands;
        std::function<void(QMenu *)> collect = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->menu())
                    collect(a->menu());
                else if (!a->isSeparator() && a->isEnabled())
                    commands.push_back(a);
            }
        };
        for (QAction *top : form->menuBar()->actions())
            if (top->menu())
                collect(top->menu());
        if (commands.empty())
            return wait();
        QAction *a = random.pick(commands);
        a->trigger();
        return QStringLiteral("case %1: %2").arg(form->workspace().caseNumber()).arg(a->text());
    }

    QString viewMenuEntry()
    {
        CaseForm *form = visibleCase();
        if (!form)
            return openCase();
        ImgGraphView *view = random.pick(form->graphViews());
        QMenu *menu = form->graphMenu().menuFor(view, form);
        std::vector<QAction *> entries;
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled() && !a->menu() && !opensFileDialog(a))
                entries.push_back(a);
        QString name = QStringLiteral("view menu: none");
        if (!entries.empty()) {
            QAction *a = random.pick(entries);
            name = QStringLiteral("view menu of %1: %2").arg(form->workspace().caseNumber()).arg(a->text());
            a->trigger();
        }
        delete menu;
        return name;
    }

    QString click(QWidget *window)
    {
        // Mostly on a control, sometimes anywhere in the window.
        std::vector<QWidget *> targets;
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !qobject_cast<QComboBox *>(w))
                targets.push_back(w);
        QWidget *target = targets.empty() || !random.below(5) ? window : random.pick(targets);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, somewhere(random, target));
        return QStringLiteral("click %1 %2").arg(target->metaObject()->className(), target->objectName());
    }

    QString drag()
    {
        std::vector<QWidget *> targets;
        for (QWidget *w : visibleOf<QSlider>())
            targets.push_back(w);
        for (QWidget *w : visibleOf<ImgGraphView>())
            targets.push_back(w);
        if (targets.empty())
            return viewMenuEntry();
        QWidget *target = random.pick(targets);
        QPoint at = somewhere(random, target);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        const int moves = 1 + random.below(8);
        for (int i = 0; i < moves; ++i) {
            at += QPoint(random.below(41) - 20, random.below(7) - 3);
            QTest::mouseMove(target, at);
        }
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
        return QStringLiteral("drag %1").arg(target->objectName());
    }

    QString key(QWidget *window)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        const int k = random.pick(Keys);
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (k == Qt::Key_F6)
            modifiers = random.below(2) ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
        else if (!random.below(4))
            modifiers = Qt::ShiftModifier;
        QTest::keyClick(target, Qt::Key(k), modifiers);
        return QStringLiteral("key %1").arg(k, 0, 16);
    }

    QString slide()
    {
        const std::vector<QSlider *> sliders = visibleOf<QSlider>();
        if (sliders.empty())
            return viewMenuEntry();
        QSlider *slider = random.pick(sliders);
        slider->setFocus();
        const int steps = 1 + random.below(12);
        const Qt::Key k = random.below(2) ? Qt::Key_Right : Qt::Key_Left;
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(slider, random.below(6) ? k : Qt::Key_PageUp);
        return QStringLiteral("slide %1").arg(slider->objectName());
    }

    QString wait()
    {
        // The motion plays meanwhile, the sliders' previews settle.
        QTest::qWait(5 + random.below(40));
        return QStringLiteral("wait");
    }

    QString closeWindow(QWidget *window)
    {
        if (window == FormMain)
            return wait();
        window->close();
        return QStringLiteral("close %1").arg(window->windowTitle());
    }
};

} // namespace

class TestRandomSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        InitApplication();
        previousSink = setMessageSink(&messages);
        CreateWindows();
        FormMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormMain));
    }

    void cleanupTestCase()
    {
        DestroyWindows();
        setMessageSink(previousSink);
    }

    void aStudentAtRandomCrashesNothing()
    {
        const std::uint64_t seed = qEnvironmentVariableIsSet("TALVIN_SESSION_SEED")
                                       ? qEnvironmentVariable("TALVIN_SESSION_SEED").toULongLong()
                                       : 20261218u;
        const int events = qEnvironmentVariableIsSet("TALVIN_SESSION_EVENTS")
                               ? qEnvironmentVariableIntValue("TALVIN_SESSION_EVENTS")
                               : 1500;
        const bool log = qEnvironmentVariableIntValue("TALVIN_SESSION_LOG") == 1;

        // The texts each window starts with, to type back at the end.
        std::vector<std::map<QLineEdit *, QString>> started;
        for (CaseForm *form : caseForms()) {
            std::map<QLineEdit *, QString> texts;
            for (QLineEdit *e : form->findChildren<QLineEdit *>())
                texts[e] = e->text();
            started.push_back(texts);
        }
        // Every case drawn, cases 4 and 5 with their motion and sliders open.
        for (CaseForm *form : caseForms()) {
            FormMain->findChild<QAction *>(QStringLiteral("S%1").arg(form->workspace().caseNumber()))->trigger();
            form->viewAction()->trigger();
        }
        for (CaseForm *form : {static_cast<CaseForm *>(Child4), static_cast<CaseForm *>(Child5)}) {
            form->toolWindows().showMotion();
            form->toolWindows().showExplore();
        }

        // A box that would wait for a person is a fault of the session's own:
        // note it and answer it, so that the session goes on.
        int modalBoxes = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                ++modalBoxes;
                box->close();
            }
        });
        answer.start(50);

        Session session(seed);
        QStringList acts;
        for (int event = 0; event < events; ++event) {
            acts << session.act();
            QCoreApplication::processEvents();
            if (log) {
                const long resident = residentKiB();
                const struct mallinfo2 heap = mallinfo2();
                qInfo().noquote() << event << acts.last() << "in use KiB" << (heap.uordblks + heap.hblkhd) / 1024
                                  << "resident KiB" << resident;
            }
            if (acts.size() > 10)
                acts.removeFirst();
            // What each window keeps stays within its bound after every act.
            for (CaseForm *form : caseForms()) {
                const int n = form->workspace().caseNumber();
                const std::size_t kept = keptMemory(form->workspace()).total();
                QVERIFY2(kept <= keptMemoryBound(n, WorkBudget::Desktop),
                         qPrintable(QStringLiteral("case %1 keeps %2 bytes after %3").arg(n).arg(kept).arg(acts.join(", "))));
            }
        }
        answer.stop();
        QCOMPARE(modalBoxes, 0);

        // Four runs at most overlaid (case 5 keeps one).
        for (CaseForm *form : caseForms())
            QVERIFY(form->engine().journal().runs().size() <= (form->workspace().caseNumber() == 5 ? 1u : 4u));

        // Still answering: each window, its texts typed back, draws afresh.
        for (CaseForm *form : caseForms()) {
            const int n = form->workspace().caseNumber();
            FormMain->findChild<QAction *>(QStringLiteral("S%1").arg(n))->trigger();
            for (const auto &[edit, text] : started[size_t(n - 1)]) {
                edit->setText(text);
                form->EditExit(edit);
            }
            messages.texts.clear();
            form->masAction()->trigger();
            QVERIFY2(messages.texts.empty(), qPrintable(QStringLiteral("case %1: %2").arg(n).arg(
                                                 messages.texts.empty() ? QString() : QString::fromStdString(messages.texts.front()))));
            QCOMPARE(form->engine().journal().runs().size(), size_t(1));
        }
        if (log)
            qInfo() << "resident KiB at the end" << residentKiB() << "last acts" << acts;
    }

private:
    RecordingSink messages;
    MessageSink *previousSink = nullptr;
};

QTEST_MAIN(TestRandomSession)
#include "tst_randomsession.moc"
