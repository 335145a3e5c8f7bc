/*
 * Runs the start's monthly report reminder from stored settings. The "ResetReport" flag under
 * "Report" is created as "True" the first time today's net control starts. It can warn that net
 * control during the first week of a month, and it goes back to "False" on the 8th.
 */
#include "report_reminder.h"

#include "message_boxes.h"
#include "month_totals.h"
#include "settings_store.h"
#include "startup_values.h"

namespace vrax {

void ReportReminder(SettingsStore& settings, StartupValues& values, MessageBoxes& messages)
{
    const QString report = QStringLiteral("Report");
    const QString resetKey = QStringLiteral("ResetReport");
    values.UserName = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Name"));
    values.UserCall = settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"));
    const int day = counterValue(values.TodayDay);

    // The match is exact text on both name and callsign, so a differently written callsign counts
    // as another operator.
    if (values.TodayNetControlName == values.UserName && values.TodayNetControlCall == values.UserCall) {
        QString reset = settings.GetSetting(Vrax, report, resetKey);
        // A missing flag counts as reset, so no warning can appear before the flag has been
        // written once.
        if (reset.isEmpty()) {
            reset = QStringLiteral("True");
            settings.SaveSetting(Vrax, report, resetKey, reset);
        }
        // Example: flag "False", day 4 and Checkins "12" warn. Day 9, Checkins "0" or a flag of
        // "True" do not.
        if (reset != QLatin1String("True") && day >= 1 && day <= 7
            && counterValue(settings.GetSetting(Vrax, report, QStringLiteral("Checkins"))) > 0) {
            messages.inform(QStringLiteral("RESET NET REPORT"),
                            QStringLiteral("Your Net Report for last month has not been reset.\r\n"
                                           "Please reset your report before you save todays report!"),
                            MessageIcon::Exclamation);
        }
    }

    // Runs for every operator, not only net control. It reads the stored flag again, so one just
    // created as "True" is turned to "False" on the 8th too.
    if (settings.GetSetting(Vrax, report, resetKey) == QLatin1String("True") && day == 8)
        settings.SaveSetting(Vrax, report, resetKey, QStringLiteral("False"));
}

} // namespace vrax
