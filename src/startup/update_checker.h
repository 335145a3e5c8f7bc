#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace vrax {

class DeploymentData;
class FolderTree;
class HttpClient;
class MessageBoxes;
class SettingsStore;
class Shell;
struct ServerAddresses;
struct StartupValues;

// What the update check works with; the composition root owns them all.
struct UpdateServices {
    HttpClient& http;
    const ServerAddresses& addresses;
    const FolderTree& folders;
    // Holds the net's public signing key (update-key.pub) and the maintainer's callsign (update.conf).
    const DeploymentData& deployment;
    SettingsStore& settings;
    MessageBoxes& messages;
    Shell& shell;
    // The running program's file, copied into the backup folder before a program update.
    QString programFile;
    // Ends the process at once once an installer has been handed to the desktop.
    std::function<void()> endProgramNow;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
};

// The deployment data files of the update check.
inline constexpr char UpdateKeyFile[] = "update-key.pub";
inline constexpr char UpdateConfigFile[] = "update.conf";

// At every start: asks the net's server for a newer version, build, instructions, preamble and
// member database, and fetches them. Silent when nothing is new and when the server cannot be
// reached. Leaves DatabaseUpdateStarted and ServerDatabaseDate in values for the main window. May
// end the program (through endProgramNow) after starting an installer.
void CheckForUpdates(UpdateServices& services, StartupValues& values);

// A program download: stored with its verified signature, failed to arrive (quietly), or refused
// because its signature did not verify against the net's key (the operator was told).
struct ProgramDownload {
    enum class Outcome { Stored, FetchFailed, Refused };
    Outcome outcome = Outcome::FetchFailed;
    QByteArray signature; // when stored: checked again against the file before it is started
};

// Fetches a program from the update server (relative address, e.g. "files/dBUpdate.zip") with its
// signature (the same address plus ".sig") and stores it as path only when the signature verifies.
// A refusal deletes path and tells the operator refusalText. Failures of the store itself are
// ignored: the caller looks for the file.
ProgramDownload DownloadFile(UpdateServices& services, const QString& relativeUrl, const QString& path,
                             const QString& refusalText);

} // namespace vrax
