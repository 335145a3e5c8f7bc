#pragma once

#include <functional>

class QDialog;

namespace vrax {

class Clock;
class DeploymentData;
class FolderTree;
class MessageBoxes;
class ScreenInfo;
class SettingsStore;
class SoundPlayer;
struct StartupValues;

// What the start-up sequence works with; the composition root owns them all. The steps that other
// parts of the program provide are entry points the composition root fills; an empty one is skipped.
struct StartupServices {
    SettingsStore& settings;
    const FolderTree& folders;
    // Holds the default roster of the first start.
    const DeploymentData& deployment;
    const Clock& clock;
    const ScreenInfo& screen;
    MessageBoxes& messages;
    SoundPlayer& sound;
    // Shows a window modally and returns once it has closed.
    std::function<void(QDialog&)> showModal = [](QDialog& dialog) { showDialogModally(dialog); };
    // Runs once the first window of the start is up (the splash, or a question before it): what the
    // first picture does not need waits until then.
    std::function<void()> afterFirstPicture = {};
    // The update check with its notice window; may end the program to run an installer.
    std::function<void(StartupValues&)> checkForUpdates = {};
    // The callsign service's login window, offered unless a login is stored or the operator asked
    // not to be asked again.
    std::function<void()> offerCallbookLogin = {};
    // The instructions window's EXIT: File > Print > Instructions prints the instructions again
    // rather than the preamble.
    std::function<void()> clearPrintPreambleFlag = {};

    static void showDialogModally(QDialog& dialog);
};

} // namespace vrax
