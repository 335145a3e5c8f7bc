// The composition root: builds the real services, runs the start-up sequence behind the splash and
// hands over to the main window.

#include "area_table.h"
#include "callbook_lookup.h"
#include "clock.h"
#include "deferred_services.h"
#include "deployment_data.h"
#include "find_member.h"
#include "folder_tree.h"
#include "frm_process_data_files.h"
#include "frm_qrz.h"
#include "frm_splash.h"
#include "frm_update.h"
#include "help_windows.h"
#include "instance_lock.h"
#include "keyboard_locks.h"
#include "keyring.h"
#include "main_window.h"
#include "member_panel.h"
#include "member_store.h"
#include "message_boxes.h"
#include "net_log.h"
#include "presentation.h"
#include "print_commands.h"
#include "program_icon.h"
#include "qrz_credentials.h"
#include "qt_printer.h"
#include "report_commands.h"
#include "roster_editor.h"
#include "screen_info.h"
#include "server_addresses.h"
#include "settings_store.h"
#include "shell.h"
#include "standard_dialogs.h"
#include "starter_tree.h"
#include "startup_services.h"
#include "startup_values.h"
#include "update_checker.h"
#include "volumes.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdlib>
#include <exception>
#include <optional>

namespace {
// The home counties of the deployment, or nothing after telling the operator why the program cannot run.
std::optional<vrax::AreaTable> readAreaTable(const vrax::DeploymentData& deployment, vrax::MessageBoxes& messages)
{
    try {
        return vrax::AreaTable::deployment(deployment);
    } catch (const std::exception& error) {
        messages.inform(QStringLiteral("VRAX NET CONTROL"),
                        QStringLiteral("THE PROGRAM'S DATA FOLDER IS MISSING OR DAMAGED:\n%1\n\n%2\n\n"
                                       "PLEASE INSTALL VRAX NET CONTROL AGAIN.")
                            .arg(QDir::toNativeSeparators(deployment.folder()), QString::fromStdString(error.what())),
                        vrax::MessageIcon::Critical);
        return std::nullopt;
    }
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VRAX Net Control"));
    QApplication::setOrganizationName(QStringLiteral("Orvane Software"));
    QApplication::setDesktopFileName(vrax::DesktopId);

    vrax::QtMessageBoxes messages;
    const vrax::DeploymentData deployment = vrax::DeploymentData::forProgram();
    const std::optional<vrax::AreaTable> deployedAreas = readAreaTable(deployment, messages);
    if (!deployedAreas)
        return EXIT_FAILURE;
    const vrax::AreaTable& areas = *deployedAreas;

    const vrax::FolderTree folders = vrax::FolderTree::forCurrentUser();
    // One program per data tree, taken before anything of the tree is written; held until it ends.
    vrax::InstanceLock instanceLock(vrax::InstanceLock::pathFor(folders.dataPath()));
    if (instanceLock.acquire() == vrax::InstanceLock::Outcome::HeldByAnother) {
        messages.inform(QString(), vrax::InstanceLock::alreadyRunningText(), vrax::MessageIcon::Exclamation);
        return EXIT_SUCCESS;
    }
    const QString layoutFailure = vrax::layOutStarterTree(folders, deployment);
    if (!layoutFailure.isEmpty())
        messages.inform(QString(), QStringLiteral("THE STARTER DATABASE COULD NOT BE SET UP: %1").arg(layoutFailure),
                        vrax::MessageIcon::Exclamation);

    vrax::SettingsStore settings(vrax::SettingsStore::defaultFolder());
    // A damaged settings file has been kept aside by the store; the operator is told once the
    // window is up.
    settings.setNoticeHandler([&messages](const QString& notice) {
        QTimer::singleShot(0, qApp, [&messages, notice] { messages.inform(QString(), notice, vrax::MessageIcon::Exclamation); });
    });
    const vrax::SystemClock clock;
    vrax::DeferredSoundPlayer sound;
    vrax::SystemKeyboardLocks locks;
    const vrax::QtScreenInfo screen;
    // One HTTP client for every caller: roster, callbook and update checker.
    vrax::DeferredHttpClient http;
    vrax::DesktopShell shell;
    const vrax::ServerAddresses servers =
        vrax::loadServerAddresses(deployment.path(QStringLiteral("servers.conf")), settings);

    vrax::QtKeychainKeyring keyring(QStringLiteral("vrax-net-control"));
    vrax::QrzCredentials qrzCredentials(settings, keyring, messages);
    qrzCredentials.moveClearPassword();
    vrax::QrzLoginWindow qrzLoginWindow(settings, qrzCredentials, locks, screen);

    // The start: splash, first-run questions, calendar notices, update check, offers and reminders.
    vrax::UpdateServices updates{http, servers, folders, deployment, settings, messages, shell,
                                 QCoreApplication::applicationFilePath(), [] { std::_Exit(EXIT_SUCCESS); }};
    vrax::StartupServices start{settings, folders, deployment, clock, screen, messages, sound};
    // The icon's eight sizes are read and handed to the window system once the first window is up.
    start.afterFirstPicture = [] { QApplication::setWindowIcon(vrax::programIcon(vrax::programIconFolder())); };
    start.checkForUpdates = [&](vrax::StartupValues& values) { vrax::RunUpdateCheck(updates, values, screen); };
    start.offerCallbookLogin = [&] { qrzLoginWindow.offerAtStartup(); };
#ifdef VRAX_QUIT_AT_FIRST_PICTURE
    // The start-time measurement (bench/) ends here, with the splash on screen.
    start.afterFirstPicture = [] { std::_Exit(EXIT_SUCCESS); };
#endif
    // At times no window is on screen during the start: a prompt has closed, or the greeting hides the splash.
    QApplication::setQuitOnLastWindowClosed(false);
    vrax::frmsplash splash(start);
    splash.Form_Load();
    if (!vrax::waitForHandOver(splash))
        return EXIT_SUCCESS;

    // The main window and what joins it. The printers are asked for only now: the print support's
    // plugin is not needed for the splash.
    vrax::QtPrinter printer;
    vrax::QtStandardDialogs dialogs;
    vrax::MemberStore store(clock);
    const vrax::MountedVolumes volumes;
    QWidget* mainWindow = nullptr;
    vrax::SessionServices services{settings, folders, areas, store, clock, messages, sound, locks, screen,
                                   [] { std::_Exit(EXIT_FAILURE); }};
    services.openBackupWindow = [&] {
        vrax::frmProcessDataFiles backup(areas, folders, messages, screen, volumes, clock, mainWindow);
        backup.useKeyboardLocks(locks);
        backup.offerFolderChooser(dialogs, settings);
        backup.exec();
    };
    vrax::MainWindow window(std::move(services), std::move(splash.values()));
    mainWindow = &window;
    vrax::MemberPanel memberPanel(window);
    vrax::RosterEditor roster(window, http, {servers.updateFile(QStringLiteral("files/encdb.txt"))});
    vrax::CallbookLookup callbook(window, memberPanel, {http, qrzCredentials, qrzLoginWindow, shell, servers});
    vrax::PrintCommands printCommands(window, printer, dialogs);
    vrax::ReportCommands reportCommands(window, printer, dialogs);
    vrax::NetLog netLog(window, dialogs, vrax::NetLog::defaultFolder());
    vrax::FindMember findMember(window);
    vrax::HelpWindows help(window, [&] { printCommands.setPrintPreambleFlag(false); });
    // Last: it notes the place and font of every control the window and its parts have built.
    vrax::Presentation presentation(window, dialogs);
    messages.setParent(&window);
    window.Form_Load();
    window.show();
    splash.close();
    // The splash and the start's dialogs held the focus; the net is typed into the main window.
    window.raise();
    window.activateWindow();
    QApplication::setQuitOnLastWindowClosed(true);
    if (!servers.problems.isEmpty())
        messages.inform(QString(), servers.problems.join(QStringLiteral("\n")), vrax::MessageIcon::Exclamation);
    // With the main window on screen: the check-ins of a session that ended without its close.
    netLog.offerRestore();
    return app.exec();
}
