/*
 * Fills StartupValues with the weekday from the clock's date, today's net control and the net
 * manager from the settings, and the screen size. fromSettings must call setWeekday before
 * readRoster, because the roster is looked up by the weekday's name.
 */
#include "startup_values.h"

#include "clock.h"
#include "screen_info.h"
#include "settings_store.h"

#include <QLocale>

namespace vrax {

void StartupValues::setWeekday(const QDate& today)
{
    // Maps Qt's Monday 1 to Sunday 7 onto Sunday 1 to Saturday 7: Sunday gives 7 % 7 + 1 = 1,
    // Monday 2 and Saturday 7.
    TodayWeekday = today.dayOfWeek() % 7 + 1; // Qt counts Monday 1 ... Sunday 7
    // The English locale keeps the name equal to the NetCtl keys, which default_roster writes with
    // English names, whatever the system language.
    TodayWeekdayName = QLocale(QLocale::English).dayName(today.dayOfWeek(), QLocale::LongFormat);
}

void StartupValues::readRoster(const SettingsStore& settings)
{
    TodayNetControlName = settings.GetSetting(Vrax, QStringLiteral("NetCtl"), TodayWeekdayName);
    TodayNetControlCall = settings.GetSetting(Vrax, QStringLiteral("NetCtlCall"), TodayWeekdayName);
    NetManagerName = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("NetMgr"));
    NetManagerCall = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("NetMgrCall"));
}

StartupValues StartupValues::fromSettings(const SettingsStore& settings, const Clock& clock, const ScreenInfo& screen)
{
    StartupValues values;
    values.setWeekday(clock.today());
    values.readRoster(settings);
    values.ScreenWidth = screen.size().width();
    values.ScreenHeight = screen.size().height();
    return values;
}

} // namespace vrax
