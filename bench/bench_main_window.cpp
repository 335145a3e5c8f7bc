// The main window's start-up and the roster view of a full area, each against a plain read of
// the same files in the same run.

#include "bench_support.h"
#include "clock.h"
#include "folder_tree.h"
#include "keyboard_locks.h"
#include "main_window.h"
#include "member_store.h"
#include "message_boxes.h"
#include "screen_info.h"
#include "settings_store.h"
#include "sound_player.h"

#include <QApplication>
#include <QListWidget>

#include <memory>

namespace {

using namespace vrax;
using namespace vrax::bench;

// Its play does nothing, so a window can be built and timed without producing any sound.
class SilentPlayer final : public SoundPlayer {
public:
    void play(const QString&) override {}
};

// A main window over the full database, as the program builds it.
struct Desk {
    // Members are built in declaration order, so db and its temporary folder exist before folders
    // and settings take their paths from db.dir. Every file the window touches therefore lies in
    // that one temporary folder.
    AreaDatabase db{QStringLiteral("c/VRAX/DatFiles")};
    FolderTree folders{db.dir.path() + QStringLiteral("/c"), db.dir.path()};
    SettingsStore settings{db.dir.path() + QStringLiteral("/settings")};
    SystemClock clock;
    MemberStore store{clock};
    QtMessageBoxes messages;
    SilentPlayer sound;
    SystemKeyboardLocks locks;
    QtScreenInfo screen;

    // Each call builds a fresh window over the same Desk services, which are moved in. A benchmark
    // can therefore discard a window and build another.
    std::unique_ptr<MainWindow> window()
    {
        SessionServices services{settings, folders, db.areas, store, clock, messages, sound, locks, screen, [] {}};
        return std::make_unique<MainWindow>(std::move(services), StartupValues{});
    }
};

// Built once, on first use. main's prepare step calls it, so the database files exist before any
// timing starts.
Desk& desk()
{
    static Desk d;
    return d;
}

void BM_PlainRead131Files(benchmark::State& state) { plainReadBenchmark(state, desk().db.paths); }

// Only Form_Load is timed; building and destroying the window fall between PauseTiming and
// ResumeTiming.
void BM_MainWindowLoad(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MainWindow> window = desk().window();
        state.ResumeTiming();
        window->Form_Load();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_PlainReadOneArea(benchmark::State& state) { plainReadBenchmark(state, {desk().db.paths.first()}); }

// The window is built and loaded once, outside the timed loop. Each iteration re-selects the row
// and runs the click handler, and the result is set against a plain read of that one area file.
void BM_RosterViewOfAFullArea(benchmark::State& state)
{
    std::unique_ptr<MainWindow> window = desk().window();
    window->Form_Load();
    auto* counties = window->findChild<QListWidget*>(QStringLiteral("lstCounties"));
    for (auto _ : state) {
        counties->setCurrentRow(1); // the first area
        window->lstCounties_Click();
    }
}

BENCHMARK(BM_PlainRead131Files)->Apply(configure);
BENCHMARK(BM_MainWindowLoad)->Apply(configure);
BENCHMARK(BM_PlainReadOneArea)->Apply(configure);
BENCHMARK(BM_RosterViewOfAFullArea)->Apply(configure);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, because the platform is chosen at construction; the
    // windows then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv, [] { desk(); },
                         {{"main window start-up", "BM_MainWindowLoad", "BM_PlainRead131Files"},
                          {"roster view, full area", "BM_RosterViewOfAFullArea", "BM_PlainReadOneArea"}});
}
