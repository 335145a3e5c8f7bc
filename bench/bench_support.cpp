/*
 * Builds a member database of 131 area files in a temporary folder, times a plain open, read and
 * close of those files, and reports each benchmark's time against a baseline. AreaDatabase writes
 * every file once as fixed-width records whose fields all derive from a running slot number n,
 * with callFor giving the call, and sharedDatabase keeps one such database per program. configure
 * gives each benchmark five repetitions and keeps their minimum. RatioReporter stores that minimum
 * by name as runs are reported, and runBenchmarks prints the ratios only after every benchmark has
 * run.
 */
#include "bench_support.h"

#include "member_record.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vrax::bench {

namespace {
// Cuts or pads text to exactly width Latin-1 bytes, so each field sits at a fixed offset in the
// record; e.g. "MARY" at width 10 becomes MARY followed by six spaces.
QByteArray field(const QString& text, int width)
{
    QByteArray bytes = text.left(width).toLatin1();
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

// The "min" statistic of configure's repetitions: the smallest repetition time.
double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }
} // namespace

// n numbers every slot from 0 across all areas in order, and each character takes its own digit of
// n: the prefix from n mod 4, then n/4 mod 26, a digit from n/104 mod 10, then n/1040 mod 26. E.g.
// area 1, slot 1 gives n = 0 and "AA0AA", with no sixth letter because 0 is divisible by 3.
QString callFor(int area, int slot)
{
    const int n = (area - 1) * MaxRecords + (slot - 1);
    QString call;
    call += QChar(u"AKNW"[n % 4]);
    call += QChar(u'A' + (n / 4) % 26);
    call += QChar(u'0' + (n / 104) % 10);
    call += QChar(u'A' + (n / 1040) % 26); // n < 27040, so the first five characters are unique
    call += QChar(u'A' + (n * 7) % 26);
    // Two of every three calls get a sixth letter, so calls are 5 or 6 characters long.
    if (n % 3 != 0)
        call += QChar(u'A' + (n * 11) % 26);
    return call;
}

// Exits the whole program if the temporary folder or any file cannot be made, because no benchmark
// can run without the data.
AreaDatabase::AreaDatabase(const QString& dataFolder)
{
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        std::exit(1);
    }
    // The path always ends in '/', so file names append directly; e.g. "c/VRAX/DatFiles" gives
    // <temp>/c/VRAX/DatFiles/, and an empty folder gives <temp>/.
    dataPath = dir.path() + QLatin1Char('/') + (dataFolder.isEmpty() ? QString() : dataFolder + QLatin1Char('/'));
    QDir().mkpath(dataPath);
    static const char* const names[] = {"JOHN", "MARY", "ROBERT", "PATRICIA", "MICHAEL",
                                        "LINDA", "WILLIAM", "ELIZABETH", "DAVID", "CNTY EOC"};
    static const char* const classes[] = {"EXTRA", "GENERAL", "TECH", "ADVANCED", "GENERAL"};
    static const char* const weekdays[] = {"SUN", "MON", "TUE", "WED", "THURSDAY", "FRI", "SAT"};
    static const char* const cities[] = {"SPRINGFIELD", "RIVERTON", "OAK HOLLOW", "MILLBROOK",
                                         "FAIRVIEW HEIGHTS", "LAKE CRESTWOOD VILLAGE"};
    const QDate today = QDate::currentDate();
    for (int area = 1; area <= AreaCount; ++area) {
        const QString path = dataPath + areas.AreaFileNames(area);
        paths.append(path);
        QByteArray bytes;
        // Each file is exactly MaxRecords records of RecordLength bytes, built in memory and
        // written in one piece.
        bytes.reserve(RecordLength * MaxRecords);
        for (int slot = 1; slot <= MaxRecords; ++slot) {
            const int n = (area - 1) * MaxRecords + (slot - 1);
            // Every 50th record carries a weekday code, like the net control stations.
            const QString status = QString::fromLatin1(n % 50 == 7 ? weekdays[(n / 50) % 7] : classes[n % 5]);
            QString city = QString::fromLatin1(cities[n % 6]);
            // Areas that isHomeArea rejects get " TX" after the city.
            if (!AreaTable::isHomeArea(area))
                city += QStringLiteral(" TX");
            // Last dates run back at most 299 days from the build day, so the whole database stays
            // within the header's 300-day window.
            const QDate last = today.addDays(-(n % 300));
            // Month/day/year without leading zeros; e.g. March 7 gives "3/7/" followed by the
            // year.
            const QString date = QStringLiteral("%1/%2/%3").arg(last.month()).arg(last.day()).arg(last.year());
            // The fields are appended in the record's order: call, name, county, status, city,
            // last date.
            bytes += field(callFor(area, slot), MemberRecord::CallWidth);
            bytes += field(QString::fromLatin1(names[n % 10]), MemberRecord::NameWidth);
            bytes += field(areas.AreaNames(area), MemberRecord::CountyWidth);
            bytes += field(status, MemberRecord::StatusWidth);
            bytes += field(city, MemberRecord::CityWidth);
            bytes += field(date, MemberRecord::LastDateWidth);
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
    }
}

AreaDatabase& sharedDatabase()
{
    static AreaDatabase db;
    return db;
}

// One buffer, sized for a full file, is reused for every file. The function returns the total
// bytes read, or -1 as soon as a file fails to open. DoNotOptimize keeps the reads from being
// dropped.
qint64 plainRead(const QStringList& paths)
{
    std::vector<char> buffer(RecordLength * MaxRecords);
    qint64 total = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        total += file.read(buffer.data(), qint64(buffer.size()));
    }
    benchmark::DoNotOptimize(buffer.data());
    return total;
}

void plainReadBenchmark(benchmark::State& state, const QStringList& paths)
{
    for (auto _ : state)
        if (plainRead(paths) < 0)
            state.SkipWithError("cannot read an area file");
}

// Times are in microseconds, over five repetitions, with a "min" statistic added; only aggregates
// are reported.
void configure(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
}

// Keeps each function name's real time in nanoseconds, taken from the "min" aggregate when there
// are repetitions and otherwise from the single run. Once a min is stored, later plain runs of
// that name cannot overwrite it. Errored runs are passed over, so their ratio prints as not
// computed.
void RatioReporter::ReportRuns(const std::vector<Run>& runs)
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
        // The adjusted real time is in the run's own unit; dividing by that unit's multiplier
        // gives seconds. E.g. 250 us is 250 / 1e6 s, which is 250000 ns.
        m_realNs[name] = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (aggregate)
            m_fromMin.insert(name);
    }
}

// If either name has no stored time (filtered out, skipped or errored), it prints "not computed".
// Otherwise, e.g. 300000 ns of work against 200000 ns of baseline prints 300.0 against 200.0 us
// with ratio 1.50, and a target of 2.0 is met.
void RatioReporter::printRatio(const std::string& label, const std::string& work, const std::string& baseline,
                               double target) const
{
    const auto w = m_realNs.find(work);
    const auto b = m_realNs.find(baseline);
    if (w == m_realNs.end() || b == m_realNs.end()) {
        std::printf("%s: not computed (both benchmarks must run)\n", label.c_str());
        return;
    }
    const double ratio = w->second / b->second;
    std::printf("%-28s %10.1f us against %10.1f us: ratio %.2f", label.c_str(), w->second / 1e3, b->second / 1e3, ratio);
    if (target > 0)
        std::printf("; target <= %.2f %s", target, ratio <= target ? "met" : "NOT met");
    std::printf("\n");
}

// Initialize takes the benchmark flags out of argv, and any unrecognized leftover returns 1 before
// anything is built. prepare runs before the benchmarks, so building the data is never timed. The
// ratios print after Shutdown, when the reporter holds every time.
int runBenchmarks(int argc, char** argv, const std::function<void()>& prepare, const std::vector<Ratio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    prepare();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n");
    for (const Ratio& ratio : ratios)
        reporter.printRatio(ratio.label, ratio.work, ratio.baseline, ratio.target);
    return 0;
}

} // namespace vrax::bench
