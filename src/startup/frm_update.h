#pragma once

#include <QDialog>

namespace vrax {

class ScreenInfo;
struct StartupValues;
struct UpdateServices;

// The notice on screen while the update check runs: no caption, no buttons, centred on the screen.
class frmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdate(const ScreenInfo& screen, QWidget* parent = nullptr);
};

// The update step of the start: shows frmUpdate (modeless), runs CheckForUpdates and closes the
// notice. Like the check it may end the program to run an installer.
void RunUpdateCheck(UpdateServices& services, StartupValues& values, const ScreenInfo& screen);

} // namespace vrax
