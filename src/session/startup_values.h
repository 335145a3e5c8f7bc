#pragma once

#include <QString>

namespace vrax {

class Clock;
class ScreenInfo;
class SettingsStore;

// Values the start-up sequence works out before the main window opens.
struct StartupValues {
    QString ProgramVersion = QStringLiteral("1.1");
    QString ProgramBuild = QStringLiteral("12.8");
    QString WindowsVersionName;
    QString TodayWeekdayName;
    QString TodayNetControlName;
    QString TodayNetControlCall;
    QString NetManagerName;
    QString NetManagerCall;
    bool NetControlChanged = false;
    bool DatabaseUpdateStarted = false;
    QString ServerDatabaseDate;
    int ScreenWidth = 1024;
    int ScreenHeight = 768;

    // Today's net control and the net manager from the stored roster, the screen from the seam.
    static StartupValues fromSettings(const SettingsStore& settings, const Clock& clock, const ScreenInfo& screen);
};

} // namespace vrax
