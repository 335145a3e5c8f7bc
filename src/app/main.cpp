// The composition root: builds the real services and shows the main window.

#include "area_table.h"
#include "clock.h"
#include "folder_tree.h"
#include "frm_process_data_files.h"
#include "instance_lock.h"
#include "keyboard_locks.h"
#include "main_window.h"
#include "member_panel.h"
#include "member_store.h"
#include "message_boxes.h"
#include "screen_info.h"
#include "settings_store.h"
#include "sound_player.h"
#include "starter_tree.h"
#include "startup_values.h"
#include "volumes.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QTimer>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VRAX Net Control"));
    QApplication::setOrganizationName(QStringLiteral("Orvane Software"));

    vrax::QtMessageBoxes messages;
    const vrax::FolderTree folders = vrax::FolderTree::forCurrentUser();
    // One copy at a time on the same data; held until the program ends.
    vrax::InstanceLock instanceLock(vrax::InstanceLock::pathFor(folders.dataPath()));
    if (instanceLock.acquire() == vrax::InstanceLock::Outcome::HeldByAnother) {
        messages.inform(QString(), vrax::InstanceLock::alreadyRunningText(), vrax::MessageIcon::Exclamation);
        return EXIT_SUCCESS;
    }

    const QString layoutFailure = vrax::layOutStarterTree(folders);
    if (!layoutFailure.isEmpty())
        messages.inform(QString(), QStringLiteral("THE STARTER DATABASE COULD NOT BE SET UP: %1").arg(layoutFailure),
                        vrax::MessageIcon::Exclamation);

    vrax::SettingsStore settings(vrax::SettingsStore::defaultFolder());
    // A damaged settings file has been kept aside by the store; the operator is told once the
    // window is up.
    settings.setNoticeHandler([&messages](const QString& notice) {
        QTimer::singleShot(0, qApp, [&messages, notice] { messages.inform(QString(), notice, vrax::MessageIcon::Exclamation); });
    });
    const vrax::AreaTable areas = vrax::AreaTable::deployment();
    const vrax::SystemClock clock;
    vrax::MemberStore store(clock);
    vrax::QtSoundPlayer sound;
    vrax::SystemKeyboardLocks locks;
    const vrax::QtScreenInfo screen;

    vrax::StartupValues startup = vrax::StartupValues::fromSettings(settings, clock, screen);
    startup.PrinterCount = int(QPrinterInfo::availablePrinterNames().size());

    const vrax::MountedVolumes volumes;
    QWidget* mainWindow = nullptr;
    vrax::SessionServices services{settings, folders, areas, store, clock, messages, sound, locks, screen,
                                   [] { std::_Exit(EXIT_FAILURE); }};
    services.openBackupWindow = [&] {
        vrax::frmProcessDataFiles backup(areas, folders, messages, screen, volumes, clock, mainWindow);
        backup.exec();
    };
    vrax::MainWindow window(std::move(services), startup);
    mainWindow = &window;
    vrax::MemberPanel memberPanel(window);
    messages.setParent(&window);
    window.Form_Load();
    window.show();
    return app.exec();
}
