#pragma once

// Shared by the benchmark programs: a full member database in a temporary folder, the plain
// read that stands for the physical limit, and a reporter that prints one time against another.

#include "area_table.h"
#include "deployment_data.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vrax::bench {

// A distinct, valid-looking callsign for every (area, slot). None has a digit in position 2.
QString callFor(int area, int slot);

// 131 full area files (100 members each) built once in a temporary folder. Every member
// checked in within the last 300 days, so a roster view retires nobody and writes nothing.
struct AreaDatabase {
    // The files go into `dataFolder` below the temporary folder (the folder itself when empty).
    explicit AreaDatabase(const QString& dataFolder = {});
    QTemporaryDir dir;
    AreaTable areas = AreaTable::deployment(DeploymentData::forProgram());
    QString dataPath;
    QStringList paths; // in table order
};

// The database of a program whose benchmarks share the plain one, built on first use.
AreaDatabase& sharedDatabase();

// Opens, reads 100 slots of and closes each file: what any search of them must at least do.
qint64 plainRead(const QStringList& paths);
// The plain read of `paths` as a benchmark: the baseline the searches are held against.
void plainReadBenchmark(benchmark::State& state, const QStringList& paths);

// Five repetitions; the fastest stands for the benchmark, since other work only adds time.
void configure(benchmark::internal::Benchmark* b);

// The console output as usual, plus each benchmark's fastest time kept by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints both times and work / baseline; with a target, whether it is met.
    void printRatio(const std::string& label, const std::string& work, const std::string& baseline,
                    double target = 0) const;

private:
    std::map<std::string, double> m_realNs;
    std::set<std::string> m_fromMin;
};

// One line of a program's summary: the time of `work` against `baseline`.
struct Ratio {
    std::string label;
    std::string work;
    std::string baseline;
    double target = 0; // the most work / baseline may be; 0 for none
};

// The main() of a benchmark program, once its Qt application exists: reads the benchmark
// options, runs `prepare` (what must be built before any timing), runs the benchmarks and prints
// the ratios. Returns the program's exit code.
int runBenchmarks(int argc, char** argv, const std::function<void()>& prepare, const std::vector<Ratio>& ratios);

} // namespace vrax::bench
