// Find Member against the physical limit of the same work: opening, reading and closing the
// same 131 full area files with nothing else done.
// Target: a full search costs at most twice the plain read.

#include "bench_support.h"
#include "member_search.h"

#include <QCoreApplication>

namespace {

using namespace vrax;
using namespace vrax::bench;

constexpr int Shown = 200; // what the search window lists

void BM_PlainRead131Files(benchmark::State& state) { plainReadBenchmark(state, sharedDatabase().paths); }

void search(benchmark::State& state, const QString& text, bool expectHits)
{
    const AreaDatabase& db = sharedDatabase();
    int matches = 0;
    for (auto _ : state) {
        const MemberSearchResult result = searchMembers(db.areas, db.dataPath, text, Shown);
        if ((result.matches > 0) != expectHits || !result.unreadable.isEmpty()) {
            state.SkipWithError("unexpected search result");
            return;
        }
        matches = result.matches;
        benchmark::DoNotOptimize(result);
    }
    state.counters["matches"] = matches;
}

// Every field of every member compared, nothing found: the whole cost of the comparison.
void BM_SearchNothingFound(benchmark::State& state) { search(state, QStringLiteral("qqzz"), false); }
// A common name: a tenth of the database matches, the first 200 are listed.
void BM_SearchCommonName(benchmark::State& state) { search(state, QStringLiteral("mary"), true); }
// One keystroke: a letter found in most members.
void BM_SearchOneLetter(benchmark::State& state) { search(state, QStringLiteral("e"), true); }
// Part of a city, with a blank inside.
void BM_SearchPartOfACity(benchmark::State& state) { search(state, QStringLiteral("oak h"), true); }

BENCHMARK(BM_PlainRead131Files)->Apply(configure);
BENCHMARK(BM_SearchNothingFound)->Apply(configure);
BENCHMARK(BM_SearchCommonName)->Apply(configure);
BENCHMARK(BM_SearchOneLetter)->Apply(configure);
BENCHMARK(BM_SearchPartOfACity)->Apply(configure);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the deployment data is found beside the program
    return runBenchmarks(argc, argv, [] { sharedDatabase(); },
                         {{"find member, nothing found", "BM_SearchNothingFound", "BM_PlainRead131Files", 2.0},
                          {"find member, common name", "BM_SearchCommonName", "BM_PlainRead131Files", 2.0},
                          {"find member, one letter", "BM_SearchOneLetter", "BM_PlainRead131Files", 2.0},
                          {"find member, part of a city", "BM_SearchPartOfACity", "BM_PlainRead131Files", 2.0}});
}
