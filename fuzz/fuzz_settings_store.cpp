// A settings file of any bytes: the store reads what it can, keeps the file aside when it is not
// sound, and a value saved afterwards is on disk and reads back.

#include "fuzz_support.h"
#include "settings_store.h"

#include <cstdint>

using namespace vrax;
using vrax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once per process; the next two lines empty it for each input, so no file kept aside for
    // an earlier input can pass the damaged-file check.
    static const QString folder = vrax::fuzz::scratchFolder("settings");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    vrax::fuzz::writeFile(folder + QStringLiteral("/vrax.json"), bytes);

    SettingsStore store(folder);
    // Read before any save, so that after the save and a reopen the same value must come back,
    // whatever the fuzzed file held.
    const QString sessions = store.GetSetting(Vrax, QStringLiteral("Report"), QStringLiteral("Sessions"));
    const QStringList notices = store.takeNotices();
    require(notices.size() <= 1, "a damaged file is told once");
    require(store.takeNotices().isEmpty(), "a notice is taken once");
    if (!notices.isEmpty())
        require(vrax::fuzz::readFile(QDir(folder).filePath(QDir(folder).entryList({QStringLiteral("vrax.json.damaged-*")}).value(0)))
                    == bytes,
                "the damaged file is kept aside unchanged");

    require(store.SaveSetting(Vrax, QStringLiteral("Report"), QStringLiteral("Traffic"), QStringLiteral("11")),
            "a save on a sound disk succeeds");
    SettingsStore reopened(folder);
    // Section and key are spelled in another case than at the save, so this read-back passes only
    // if the store matches names without regard to case.
    require(reopened.GetSetting(Vrax, QStringLiteral("report"), QStringLiteral("TRAFFIC")) == QLatin1String("11"),
            "the saved value reads back");
    require(reopened.GetSetting(Vrax, QStringLiteral("Report"), QStringLiteral("Sessions")) == sessions,
            "what was read before the save is kept");
    require(reopened.takeNotices().isEmpty(), "the file the store writes is sound");
    return 0;
}
