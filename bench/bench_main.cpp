// The benchmarks run in one application object, off screen, with the messages
// of the windows counted instead of shown.

#include "messagebox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

class CountingSink : public MessageSink {
public:
    void error(QWidget *, const QString &) override { ++count; }
    void fault(QWidget *, const QString &) override { ++count; }
    long long count = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CountingSink messages;
    setMessageSink(&messages);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
