#pragma once

#include <QString>

class QDate;

namespace vrax {

class Clock;
class ScreenInfo;
class SettingsStore;

// Values the start-up sequence works out before the main window opens; it hands them on to the
// main window, which keeps them for the run.
struct StartupValues {
    QString ProgramVersion = QStringLiteral("1.1");
    QString ProgramBuild = QStringLiteral("12.8");
    QString WindowsVersionName;
    int TodayWeekday = 0; // 1 = Sunday ... 7 = Saturday
    QString TodayWeekdayName;
    QString TodayMonth;   // "01" ... "12"
    QString TodayDay;     // "01" ... "31"
    QString ReportYear;   // four digits
    QString TodayNetControlName;
    QString TodayNetControlCall;
    QString NetManagerName;
    QString NetManagerCall;
    QString UserName;
    QString UserCall;
    bool DstInEffect = false;
    bool NetControlChanged = false;
    bool DatabaseUpdateStarted = false;
    QString ServerDatabaseDate;
    int ScreenWidth = 1024;
    int ScreenHeight = 768;

    // TodayWeekday and its English name.
    void setWeekday(const QDate& today);
    // Today's net control (by TodayWeekdayName) and the net manager from the stored roster.
    void readRoster(const SettingsStore& settings);

    // Today's net control and the net manager from the stored roster, the screen from the seam.
    static StartupValues fromSettings(const SettingsStore& settings, const Clock& clock, const ScreenInfo& screen);
};

} // namespace vrax
