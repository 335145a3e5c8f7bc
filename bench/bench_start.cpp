// The program's first picture against a bare Qt window of the same size. Both are started as whole
// programs, in turn, on the X display (run under xvfb-run): the program on a home seeded as a later
// run, so that its first picture is the splash, built to end once the splash is drawn; the bare
// window ends once it is drawn. Each pair gives a time ratio; the peak memory of each run is the
// kernel's account of the finished process.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
    double milliseconds = 0;
    double peakMiB = 0;
};

QString programFolder() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2); }

// A home of an operator who has run the program before: no prompt, no offer, no reminder.
class LaterRunHome {
public:
    LaterRunHome()
    {
        const QString config = m_dir.path() + QStringLiteral("/.config/vrax-net-control");
        QDir().mkpath(config);
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(config + QStringLiteral("/vrax.json"),
              R"({"sections": [
  {"name": "First", "keys": [["Firstime", "FALSE"]]},
  {"name": "Settings", "keys": [["User Name", "CHECK"], ["User Call", "N0CALL"]]},
  {"name": "Report", "keys": [["ResetReport", "True"]]}
]})");
        write(config + QStringLiteral("/quillo.json"),
              R"({"sections": [{"name": "Settings", "keys": [["chkNoShow", "1"]]}]})");
    }
    QString path() const { return m_dir.path(); }
    QString runtime() const { return m_dir.path() + QStringLiteral("/runtime"); }

private:
    static void write(const QString& path, const char* text)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
            std::abort();
    }
    QTemporaryDir m_dir;
};

Run runProgram(const std::string& program, const LaterRunHome& home)
{
    const std::string homePath = home.path().toStdString();
    const std::string config = homePath + "/.config";
    const std::string data = homePath + "/.local/share";
    const std::string runtime = home.runtime().toStdString();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("HOME", homePath.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {std::chrono::duration<double, std::milli>(end - start).count(), double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_SplashAgainstBareWindow(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return;
    }
    const std::string folder = programFolder().toStdString();
    const std::string program = folder + "/bench_first_picture";
    const std::string bare = folder + "/bench_bare_window";
    const LaterRunHome home;
    // The first start lays out the tree; both programs' files are then in the cache.
    runProgram(program, home);
    runProgram(bare, home);

    std::vector<double> programTimes, bareTimes, timeRatios, programPeaks, barePeaks, memoryRatios;
    for (auto _ : state) {
        const Run b = runProgram(bare, home);
        const Run p = runProgram(program, home);
        if (b.milliseconds <= 0 || p.milliseconds <= 0) {
            state.SkipWithError("a program did not end by itself");
            return;
        }
        state.SetIterationTime(p.milliseconds / 1000.0);
        programTimes.push_back(p.milliseconds);
        bareTimes.push_back(b.milliseconds);
        timeRatios.push_back(p.milliseconds / b.milliseconds);
        programPeaks.push_back(p.peakMiB);
        barePeaks.push_back(b.peakMiB);
        memoryRatios.push_back(p.peakMiB / b.peakMiB);
    }
    state.counters["splash_ms"] = median(programTimes);
    state.counters["bare_ms"] = median(bareTimes);
    state.counters["time_ratio"] = median(timeRatios);
    state.counters["splash_MiB"] = median(programPeaks);
    state.counters["bare_MiB"] = median(barePeaks);
    state.counters["memory_ratio"] = median(memoryRatios);
}
BENCHMARK(BM_SplashAgainstBareWindow)->UseManualTime()->Iterations(25)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
