#include "startup_values.h"

#include "clock.h"
#include "screen_info.h"
#include "settings_store.h"

#include <QLocale>

namespace vrax {

StartupValues StartupValues::fromSettings(const SettingsStore& settings, const Clock& clock, const ScreenInfo& screen)
{
    StartupValues values;
    const QString vrax = QStringLiteral("VRAX");
    values.TodayWeekdayName = QLocale(QLocale::English).dayName(clock.today().dayOfWeek(), QLocale::LongFormat);
    values.TodayNetControlName = settings.GetSetting(vrax, QStringLiteral("NetCtl"), values.TodayWeekdayName);
    values.TodayNetControlCall = settings.GetSetting(vrax, QStringLiteral("NetCtlCall"), values.TodayWeekdayName);
    values.NetManagerName = settings.GetSetting(vrax, QStringLiteral("Settings"), QStringLiteral("NetMgr"));
    values.NetManagerCall = settings.GetSetting(vrax, QStringLiteral("Settings"), QStringLiteral("NetMgrCall"));
    values.ScreenWidth = screen.size().width();
    values.ScreenHeight = screen.size().height();
    return values;
}

} // namespace vrax
