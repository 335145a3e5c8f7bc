// The check-in search of the member store against the physical limit of the same work:
// opening, reading and closing the same 131 area files with nothing else done.
//
// The fixture is a temporary folder holding 131 full area files (100 member records each),
// built once. After the runs the program prints the miss time, the plain-read time and
// their ratio, which should stay at or below 2.

#include "area_table.h"
#include "clock.h"
#include "member_record.h"
#include "member_store.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using vrax::AreaCount;
using vrax::MaxRecords;
using vrax::RecordLength;

// A distinct, valid-looking callsign for every (area, slot): one of A, K, N, W, a letter,
// a digit and two or three letters. No generated call has a digit in position 2.
QString callFor(int area, int slot)
{
    const int n = (area - 1) * MaxRecords + (slot - 1);
    QString call;
    call += QChar(u"AKNW"[n % 4]);
    call += QChar(u'A' + (n / 4) % 26);
    call += QChar(u'0' + (n / 104) % 10);
    call += QChar(u'A' + (n / 1040) % 26); // n < 27040, so the first five characters are unique
    call += QChar(u'A' + (n * 7) % 26);
    if (n % 3 != 0)
        call += QChar(u'A' + (n * 11) % 26);
    return call;
}

QByteArray field(const QString& text, int width)
{
    QByteArray bytes = text.left(width).toLatin1();
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

struct Fixture {
    QTemporaryDir dir;
    vrax::AreaTable areas = vrax::AreaTable::deployment();
    QString dataPath;
    QStringList paths; // the 131 area files in table order
    QString missCall = QStringLiteral("W9ZZZ");         // a digit in position 2: no generated call
    QString lastCall = callFor(AreaCount, MaxRecords); // slot 100 of area 131

    Fixture()
    {
        if (!dir.isValid()) {
            std::fprintf(stderr, "cannot create a temporary folder\n");
            std::exit(1);
        }
        dataPath = dir.path() + QLatin1Char('/');
        static const char* const names[] = {"JOHN", "MARY", "ROBERT", "PATRICIA", "MICHAEL",
                                            "LINDA", "WILLIAM", "ELIZABETH", "DAVID", "CNTY EOC"};
        static const char* const classes[] = {"EXTRA", "GENERAL", "TECH", "ADVANCED", "GENERAL"};
        static const char* const weekdays[] = {"SUN", "MON", "TUE", "WED", "THURSDAY", "FRI", "SAT"};
        static const char* const cities[] = {"SPRINGFIELD", "RIVERTON", "OAK HOLLOW", "MILLBROOK",
                                             "FAIRVIEW HEIGHTS", "LAKE CRESTWOOD VILLAGE"};
        for (int area = 1; area <= AreaCount; ++area) {
            const QString path = dataPath + areas.AreaFileNames(area);
            paths.append(path);
            QByteArray bytes;
            bytes.reserve(RecordLength * MaxRecords);
            for (int slot = 1; slot <= MaxRecords; ++slot) {
                const int n = (area - 1) * MaxRecords + (slot - 1);
                // Every 50th record carries a weekday code, like the net control stations.
                const QString status = QString::fromLatin1(n % 50 == 7 ? weekdays[(n / 50) % 7]
                                                                       : classes[n % 5]);
                QString city = QString::fromLatin1(cities[n % 6]);
                if (!vrax::AreaTable::isHomeArea(area))
                    city += QStringLiteral(" TX");
                const QString date = QStringLiteral("%1/%2/20%3")
                                         .arg(1 + n % 12, 2, 10, QLatin1Char('0'))
                                         .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                                         .arg(20 + n % 5);
                bytes += field(callFor(area, slot), vrax::MemberRecord::CallWidth);
                bytes += field(QString::fromLatin1(names[n % 10]), vrax::MemberRecord::NameWidth);
                bytes += field(areas.AreaNames(area), vrax::MemberRecord::CountyWidth);
                bytes += field(status, vrax::MemberRecord::StatusWidth);
                bytes += field(city, vrax::MemberRecord::CityWidth);
                bytes += field(date, vrax::MemberRecord::LastDateWidth);
            }
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                std::exit(1);
            }
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The weekday-mark check that the check-in does for every slot it passes over.
struct WeekdayVisitor {
    long marks = 0;
    void operator()(QLatin1String s)
    {
        if (s == QLatin1StringView("SUN") || s == QLatin1StringView("MON") || s == QLatin1StringView("TUE")
            || s == QLatin1StringView("WED") || s == QLatin1StringView("FRI") || s == QLatin1StringView("SAT")
            || s.startsWith(QLatin1StringView("THU")))
            ++marks;
    }
};

void BM_PlainRead131Files(benchmark::State& state)
{
    const Fixture& f = fixture();
    std::vector<char> buffer(RecordLength * MaxRecords);
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : f.paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("cannot open an area file");
                return;
            }
            total += file.read(buffer.data(), qint64(buffer.size()));
            file.close();
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(buffer.data());
    }
}

void findCall(benchmark::State& state, const QString& call, bool expectMatch, bool withVisitor = true)
{
    Fixture& f = fixture();
    vrax::SystemClock clock;
    vrax::MemberStore store(clock);
    WeekdayVisitor weekdays;
    std::function<void(QLatin1String)> passed;
    if (withVisitor)
        passed = [&weekdays](QLatin1String status) { weekdays(status); };
    for (auto _ : state) {
        const vrax::FindResult result = store.FindCall(f.areas, f.dataPath, call, passed);
        if (result.match.has_value() != expectMatch || !result.unreadable.isEmpty()) {
            state.SkipWithError("unexpected search result");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    // Weekday codes seen per search: shows that the visitor did its work.
    state.counters["marks"] = benchmark::Counter(double(weekdays.marks), benchmark::Counter::kAvgIterations);
}

void BM_FindCallMiss(benchmark::State& state)
{
    findCall(state, fixture().missCall, false);
}

void BM_FindCallHitLastArea(benchmark::State& state)
{
    const Fixture& f = fixture();
    vrax::SystemClock clock;
    vrax::MemberStore probe(clock);
    const vrax::FindResult where = probe.FindCall(f.areas, f.dataPath, f.lastCall);
    if (!where.match || where.match->areaIndex != AreaCount || where.match->slot != MaxRecords) {
        state.SkipWithError("the last call is not in slot 100 of area 131");
        return;
    }
    findCall(state, f.lastCall, true);
}

// For comparison: the same miss with no passed-slot visitor, the store's own share of the work.
void BM_FindCallMissNoVisitor(benchmark::State& state)
{
    findCall(state, fixture().missCall, false, false);
}

// Other work on the machine only ever adds time, so each benchmark is repeated and the fastest
// repetition ("min") stands for it; mean and median are shown too.
double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_PlainRead131Files)->Apply(configure);
BENCHMARK(BM_FindCallMiss)->Apply(configure);
BENCHMARK(BM_FindCallHitLastArea)->Apply(configure);
BENCHMARK(BM_FindCallMissNoVisitor)->Apply(configure);

// The console output as usual, plus the per-iteration times of every run kept by name.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0; // nanoseconds per iteration
        double cpu = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // With repetitions the fastest one ("min") stands for the benchmark; without, the run.
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "min")
                continue;
            const std::string name = run.run_name.function_name;
            if (!aggregate && m_fromMin.count(name))
                continue;
            const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_times[name] = {run.GetAdjustedRealTime() * toNs, run.GetAdjustedCPUTime() * toNs};
            if (aggregate)
                m_fromMin.insert(name);
        }
    }

    const Times* find(const std::string& name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Times> m_times;
    std::set<std::string> m_fromMin;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    fixture(); // built once, before any timing

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto* plain = reporter.find("BM_PlainRead131Files");
    const auto* miss = reporter.find("BM_FindCallMiss");
    if (!plain || !miss) {
        std::printf("\nmiss / plain read: not computed (both benchmarks must run)\n");
        return 0;
    }
    const double ratio = miss->real / plain->real;
    std::printf("\nplain read of 131 files : %10.1f us real, %10.1f us cpu\n", plain->real / 1e3,
                plain->cpu / 1e3);
    std::printf("check-in search, miss   : %10.1f us real, %10.1f us cpu\n", miss->real / 1e3,
                miss->cpu / 1e3);
    if (const auto* hit = reporter.find("BM_FindCallHitLastArea"))
        std::printf("check-in search, hit 131: %10.1f us real, %10.1f us cpu\n", hit->real / 1e3,
                    hit->cpu / 1e3);
    if (const auto* bare = reporter.find("BM_FindCallMissNoVisitor"))
        std::printf("miss, no visitor        : %10.1f us real, %10.1f us cpu\n", bare->real / 1e3,
                    bare->cpu / 1e3);
    std::printf("miss / plain read       : %10.2f (real), %.2f (cpu); target <= 2.00 -> %s\n", ratio,
                miss->cpu / plain->cpu, ratio <= 2.0 ? "met" : "NOT met");
    return 0;
}
