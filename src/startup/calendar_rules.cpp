/*
 * Works out a year's daylight-saving dates, from the published table through 2026 and by the US
 * rule after that, and picks the single start-up action for a day. It also splits a date into the
 * start-up texts and chooses the Christmas greeting sound.
 */
#include "calendar_rules.h"

#include <array>

namespace vrax {

namespace {
// A springChange of 0 means the year has no spring dates, and autumnReminderMonth is 10 when the
// reminder falls on October 31.
struct PublishedYear {
    int year;
    int springReminder; // day in March; 0 for none
    int springChange;
    int autumnReminderMonth;
    int autumnReminder;
    int autumnChange;   // day in November
};

// As the net published them; the spring of 2020 had passed when the table began.
constexpr std::array<PublishedYear, 7> Published{{
    {2020, 0, 0, 10, 31, 1},
    {2021, 13, 14, 11, 6, 7},
    {2022, 12, 13, 11, 5, 6},
    {2023, 11, 12, 11, 4, 5},
    {2024, 9, 10, 11, 2, 3},
    {2025, 8, 9, 11, 1, 2},
    {2026, 7, 8, 10, 31, 1},
}};

QDate nthSunday(int year, int month, int n)
{
    const QDate first(year, month, 1);
    // This counts the days from the 1st to the first Sunday: a 1st that is a Sunday (7) gives 0,
    // and a Wednesday (3) gives 4.
    const int toSunday = (7 - first.dayOfWeek()) % 7; // dayOfWeek: Monday 1 ... Sunday 7
    // March 2024 begins on a Friday (5), so toSunday is 2, and n = 2 gives the 10th, as the table
    // has.
    return first.addDays(toSunday + 7 * (n - 1));
}
} // namespace

std::optional<DaylightSavingYear> daylightSavingTableYear(int year)
{
    for (const PublishedYear& row : Published) {
        if (row.year != year)
            continue;
        DaylightSavingYear dates;
        dates.year = year;
        // Only springChange is tested, so the 2020 row leaves both spring dates empty.
        if (row.springChange != 0) {
            dates.springReminder = QDate(year, 3, row.springReminder);
            dates.springChange = QDate(year, 3, row.springChange);
        }
        dates.autumnReminder = QDate(year, row.autumnReminderMonth, row.autumnReminder);
        dates.autumnChange = QDate(year, 11, row.autumnChange);
        return dates;
    }
    return std::nullopt;
}

DaylightSavingYear usDaylightSavingYear(int year)
{
    DaylightSavingYear dates;
    dates.year = year;
    dates.springChange = nthSunday(year, 3, 2);
    // springChange was set on the line above, so it always holds a value here.
    dates.springReminder = dates.springChange->addDays(-1);
    // November 2027 begins on a Monday, so the change falls on the 7th and the reminder on the
    // 6th.
    dates.autumnChange = nthSunday(year, 11, 1);
    dates.autumnReminder = dates.autumnChange.addDays(-1);
    return dates;
}

std::optional<DaylightSavingYear> daylightSavingYear(int year)
{
    // Years before 2020 go to the table, find no row and give nothing.
    if (year > Published.back().year)
        return usDaylightSavingYear(year);
    return daylightSavingTableYear(year);
}

DaylightSavingStep daylightSavingStep(const QDate& today)
{
    const std::optional<DaylightSavingYear> dates = daylightSavingYear(today.year());
    if (!dates)
        return DaylightSavingStep::Nothing;
    // Each reminder day is the day before its change, so checking reminders first never hides a
    // store step.
    if (dates->springReminder && today == *dates->springReminder)
        return DaylightSavingStep::RemindClocksForward;
    if (today == dates->autumnReminder)
        return DaylightSavingStep::RemindClocksBack;
    // A change date counts only within its own month, so a start in April or December changes nothing.
    if (dates->springChange && today.month() == 3 && today >= *dates->springChange)
        return DaylightSavingStep::StoreInEffect;
    // In 2024, November 3 to 30 give StoreNotInEffect and November 2 gives RemindClocksBack.
    if (today.month() == 11 && today >= dates->autumnChange)
        return DaylightSavingStep::StoreNotInEffect;
    return DaylightSavingStep::Nothing;
}

TodayTexts todayTexts(const QDate& today)
{
    // The fields are zero-padded, so the month sits at 0 to 1, the day at 3 to 4 and the year in
    // the last four characters.
    const QString text = today.toString(QStringLiteral("MM/dd/yyyy"));
    return {text.left(2), text.mid(3, 2), text.right(4)};
}

QString christmasGreetingSound(int month, int day, bool firstRun)
{
    // Days after the 25th and other months get no sound.
    if (month != 12 || day > 25)
        return {};
    // On December 18 a first run plays "home.wav" and a later run plays nothing.
    if (firstRun)
        return day >= 18 ? QStringLiteral("home.wav") : QString();
    return day >= 19 ? QStringLiteral("merryxmas.wav") : QString();
}

} // namespace vrax
