// What a case window keeps at the longest displays its budget lets through:
// four runs overlaid (case 5: one) and a slider's preview of one more, on the
// desktop's budget and on the page's, against the bound, with the process's
// resident memory. Prints one line per case and budget.

#include "caseworkspace.h"
#include "casefactory.h"
#include "keptmemory.h"
#include "parametertags.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct QuietFace : CaseFace {
    std::optional<EditText> activeEdit() const override { return std::nullopt; }
};

struct QuietSink : MessageSink {
    void error(const std::string &) override {}
    void fault(const std::string &) override {}
};

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

// n for the most steps of each case within a budget (ω = 1 or the force's).
void measure(int caseNumber, const char *n, int slid, WorkBudget budget)
{
    QuietFace face;
    QuietSink sink;
    CaseWorkspace ws(createCaseWindow(caseNumber));
    ws.window().setFace(&face);
    ws.window().setMessageSink(&sink);
    ws.window().setWorkBudget(budget);
    ws.editExit(Tagn, n);
    std::size_t most = 0;
    for (int i = 0; i < 4; ++i) {
        ws.run(Command::View);
        most = std::max(most, keptMemory(ws).total());
    }
    ws.openExplore({});
    ws.slide(slid, ws.explore()->position(slid) + 3, false);
    const KeptMemory k = keptMemory(ws);
    most = std::max(most, k.total());
    const std::size_t bound = keptMemoryBound(caseNumber, budget);
    std::printf("case %d, %-7s n = %-6s most kept %7.1f MB (drawing %6.1f, steps %6.1f, preview %6.1f at the end), "
                "bound %6.1f MB, resident %6.1f MB\n",
                caseNumber, budget == WorkBudget::Page ? "page" : "desktop", n, most / 1e6, k.drawing / 1e6,
                k.steps / 1e6, k.preview / 1e6, bound / 1e6, residentKiB() / 1024.0);
}

} // namespace

int main()
{
    // 15 900 periods of 2π in steps of 0.1: 999 000 steps; 1590: 99 900.
    measure(1, "15900", Tagx0, WorkBudget::Desktop);
    measure(1, "1590", Tagx0, WorkBudget::Page);
    measure(4, "1540", TagF, WorkBudget::Page);
    // Case 5: 3100 periods of the force take 24 349 steps; 127 000, about 10^6.
    measure(5, "127000", Tagyy0, WorkBudget::Desktop);
    measure(5, "3100", Tagyy0, WorkBudget::Page);
    return 0;
}
