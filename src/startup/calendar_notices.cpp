/*
 * Runs the calendar step of the start. It writes today's date texts into StartupValues and reads
 * the stored DST flag. It then acts on daylightSavingStep for today: it either shows a reminder
 * through the callback or saves the new DST setting.
 */
#include "calendar_notices.h"

#include "calendar_rules.h"
#include "clock.h"
#include "settings_store.h"
#include "startup_values.h"

namespace vrax {

namespace {
const QString DaylightSavingCaption = QStringLiteral("DAYLIGHT SAVINGS TIME CHANGE");
} // namespace

void CheckCalendarNotices(SettingsStore& settings, const Clock& clock, StartupValues& values,
                          const std::function<void(const HolidayNotice&)>& showHoliday)
{
    const QDate today = clock.today();
    // For 9 March 2024 this gives "03", "09" and "2024".
    const TodayTexts texts = todayTexts(today);
    values.ReportYear = texts.year;
    values.TodayMonth = texts.month;
    values.TodayDay = texts.day;

    // Any other text than these two leaves the value as it was, like an empty one.
    const QString stored = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("DST"));
    // The comparison is exact and case-sensitive, so "true" leaves DstInEffect as it was.
    if (stored == QLatin1String("True"))
        values.DstInEffect = true;
    else if (stored == QLatin1String("False"))
        values.DstInEffect = false;

    // Only one case applies per day, so a reminder day never also stores the setting.
    switch (daylightSavingStep(today)) {
    case DaylightSavingStep::RemindClocksForward:
        // The notice is shown before the start goes on, because showHoliday returns only once the
        // operator has read it.
        showHoliday({DaylightSavingCaption, QStringLiteral("REMIND THE NET TO SET THEIR CLOCK FORWARD ONE HOUR TONIGHT!!")});
        break;
    case DaylightSavingStep::RemindClocksBack:
        showHoliday({DaylightSavingCaption, QStringLiteral("REMIND THE NET TO SET THEIR CLOCK BACK ONE HOUR TONIGHT!!")});
        break;
    case DaylightSavingStep::StoreInEffect:
        // This is written on every start from the change day to the end of March, so each later
        // start that month writes it again.
        settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("DST"), QStringLiteral("True"));
        break;
    case DaylightSavingStep::StoreNotInEffect:
        settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("DST"), QStringLiteral("False"));
        break;
    case DaylightSavingStep::Nothing:
        break;
    }
}

} // namespace vrax
