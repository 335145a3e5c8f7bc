// The check-in search of the member store against the physical limit of the same work:
// opening, reading and closing the same 131 area files with nothing else done.
// Target: a miss costs at most twice the plain read.

#include "bench_support.h"
#include "clock.h"
#include "member_store.h"

#include <QCoreApplication>

#include <functional>

namespace {

using namespace vrax;
using namespace vrax::bench;

// The weekday-mark check that the check-in does for every slot it passes over.
struct WeekdayVisitor {
    long marks = 0;
    void operator()(QLatin1String s)
    {
        if (s == QLatin1String("SUN") || s == QLatin1String("MON") || s == QLatin1String("TUE")
            || s == QLatin1String("WED") || s == QLatin1String("FRI") || s == QLatin1String("SAT")
            || s.startsWith(QLatin1String("THU")))
            ++marks;
    }
};

void BM_PlainRead131Files(benchmark::State& state) { plainReadBenchmark(state, sharedDatabase().paths); }

void findCall(benchmark::State& state, const QString& call, bool expectMatch, bool withVisitor = true)
{
    const AreaDatabase& db = sharedDatabase();
    SystemClock clock;
    MemberStore store(clock);
    WeekdayVisitor weekdays;
    std::function<void(QLatin1String)> passed;
    if (withVisitor)
        passed = [&weekdays](QLatin1String status) { weekdays(status); };
    for (auto _ : state) {
        const FindResult result = store.FindCall(db.areas, db.dataPath, call, passed);
        if (result.match.has_value() != expectMatch || !result.unreadable.isEmpty()) {
            state.SkipWithError("unexpected search result");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    // Weekday codes seen per search: shows that the visitor did its work.
    state.counters["marks"] = benchmark::Counter(double(weekdays.marks), benchmark::Counter::kAvgIterations);
}

const QString MissCall = QStringLiteral("W9ZZZ"); // no generated call has a digit in position 2

void BM_FindCallMiss(benchmark::State& state) { findCall(state, MissCall, false); }

void BM_FindCallHitLastArea(benchmark::State& state) { findCall(state, callFor(AreaCount, MaxRecords), true); }

// For comparison: the same miss with no passed-slot visitor, the store's own share of the work.
void BM_FindCallMissNoVisitor(benchmark::State& state) { findCall(state, MissCall, false, false); }

BENCHMARK(BM_PlainRead131Files)->Apply(configure);
BENCHMARK(BM_FindCallMiss)->Apply(configure);
BENCHMARK(BM_FindCallHitLastArea)->Apply(configure);
BENCHMARK(BM_FindCallMissNoVisitor)->Apply(configure);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the deployment data is found beside the program
    return runBenchmarks(argc, argv, [] { sharedDatabase(); },
                         {{"check-in search, miss", "BM_FindCallMiss", "BM_PlainRead131Files", 2.0},
                          {"check-in search, hit 131", "BM_FindCallHitLastArea", "BM_PlainRead131Files"},
                          {"miss, no visitor", "BM_FindCallMissNoVisitor", "BM_PlainRead131Files"}});
}
