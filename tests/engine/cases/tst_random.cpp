// Random texts and random menu commands in all five windows, with invariants
// checked after every command. Reproducible: the seed is printed with every
// failure and can be set with TALVIN_SEED.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "casedriver.h"
#include "parameters.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace {

// Counts the drawing calls of a command and notes any that is not finite.
struct Watch : GraphObserver {
    long long calls = 0;
    bool allFinite = true;
    void cleared() override {}
    void movedTo(double x, double y) override { note(x, y); }
    void lineTo(TColor, int, double x, double y) override { note(x, y); }
    void note(double x, double y)
    {
        ++calls;
        allFinite = allFinite && std::isfinite(x) && std::isfinite(y);
    }
};

// A face whose focus the test moves: a typed text stays in its edit for the
// next display to read.
struct RandomFace : CaseFace {
    std::optional<EditText> focused;
    bool busy = false;
    std::optional<EditText> activeEdit() const override { return focused; }
    void showBusy(bool shown) override { busy = shown; }
};

// Half the texts are plausible, so that displays get past their checks.
const QStringList Plausible{"0.5", "1", "1.6", "2", "3", "0.8", "1,25", "0.2", "0.4", "4", "7"};
const QStringList Any{"1",   "0.5",  "2,5",   "3",     "0",  "-1",  "-0.3", "1e300", "-1e300",
                      "1e-300", "1e9", "50",  "abc",   "",   " 7 ", "1e400", "0.18", "4",
                      "2",   "1..2", "1,5e1", "0.4",   "12", "0.01", "-5"};

} // namespace

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void randomCommandsKeepTheInvariants()
    {
        const unsigned seed = qEnvironmentVariableIsSet("TALVIN_SEED")
                                  ? qEnvironmentVariableIntValue("TALVIN_SEED")
                                  : 20261217u;
        std::mt19937 random(seed);
        auto pick = [&](int n) { return int(random() % unsigned(n)); };

        RecordingSink messages;
        const Texts allowed{Messages::BadInput,     Messages::Redraw,
                            Messages::BadM,         Messages::BadK,
                            Messages::BadOm,        Messages::BadInitial,
                            Messages::BadDamperMass, Messages::BadDamperStiffness,
                            Messages::Overdamped,   Messages::LongTimeAxis,
                            Messages::LongFrequencyAxis, Messages::TooManySteps,
                            faultText(ArithmeticFault::DivisionByZero),
                            faultText(ArithmeticFault::InvalidOperation),
                            faultText(ArithmeticFault::Overflow)};

        std::vector<std::unique_ptr<CaseWindow>> windows;
        windows.push_back(std::make_unique<TChild1>());
        windows.push_back(std::make_unique<TChild2>());
        windows.push_back(std::make_unique<TChild3>());
        windows.push_back(std::make_unique<TChild4>());
        auto child5 = std::make_unique<TChild5>();
        child5->maxSteps = 20000; // the budget itself is what is checked, not its size
        TChild5 *c5 = child5.get();
        windows.push_back(std::move(child5));

        Watch watch;
        BlockTextPainter text;
        RandomFace face;
        for (auto &w : windows) {
            w->setFace(&face);
            w->setMessageSink(&messages);
            w->setTextPainter(&text);
            for (TImgGraph *view : w->views())
                view->setObserver(&watch);
        }

        const int commands = 3000;
        for (int i = 0; i < commands; ++i) {
            const int which = pick(5);
            CaseWindow *w = windows[which].get();
            QString did;
            face.focused.reset();
            if (pick(2) == 0) {
                const std::vector<int> tags = w->tags();
                const int tag = tags[pick(int(tags.size()))];
                const QStringList &pool = pick(2) == 0 ? Plausible : Any;
                const std::string typed = pool[pick(int(pool.size()))].toStdString();
                const QString name = qs(std::string(parameterName(tag)));
                if (pick(5) == 0) {
                    // Typed, and left for the next display to read.
                    face.focused = EditText{tag, typed};
                    did = QString("typed \"%1\" into %2").arg(qs(typed), name);
                    w->run(Command::View);
                } else {
                    w->EditExit(tag, typed);
                    did = QString("set %1 to \"%2\"").arg(name, qs(typed));
                }
            } else {
                const Command c = std::array{Command::Clear, Command::Mas, Command::View,
                                             Command::View, Command::IncMas,
                                             Command::DecMas}[pick(w == c5 ? 6 : 4)];
                did = QString("command %1").arg(int(c));
                w->run(c);
            }
            const QString where = QString("seed %1, command %2 in case %3: %4")
                                      .arg(seed).arg(i).arg(which + 1).arg(did);
            for (const std::string &m : messages.texts)
                QVERIFY2(std::find(allowed.begin(), allowed.end(), m) != allowed.end(),
                         qPrintable(where + ": message " + qs(m)));
            messages.texts.clear();
            QVERIFY2(watch.allFinite, qPrintable(where + ": a drawing call that is not finite"));
            QVERIFY2(!face.busy, qPrintable(where + ": the busy label stays"));
            // The work guards: a million steps of 0.1 on each axis of cases 1 to 4
            // (three curves on one view there), the step budget in case 5.
            const long long bound = w == c5 ? 4LL * c5->maxSteps + 8 : 5LL * (1000000 + 3);
            QVERIFY2(watch.calls <= bound, qPrintable(where + ": " + QString::number(watch.calls) + " calls"));
            watch.calls = 0;
        }
    }
};

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
