#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace vrax {

// One year's daylight-saving changes: the evening the net is reminded and the day the clocks change.
struct DaylightSavingYear {
    int year = 0;
    std::optional<QDate> springReminder; // clocks forward the next day
    std::optional<QDate> springChange;   // in effect from this day
    QDate autumnReminder;                // clocks back the next day
    QDate autumnChange;                  // standard time from this day
};

// The changes of 2020 (autumn only) to 2026 as the net published them.
std::optional<DaylightSavingYear> daylightSavingTableYear(int year);

// The US rule the published dates follow: clocks forward on the second Sunday of March, back on
// the first Sunday of November, each reminder on the day before.
DaylightSavingYear usDaylightSavingYear(int year);

// The changes of a year: the published dates while they last, the US rule after them, and
// nothing before 2020.
std::optional<DaylightSavingYear> daylightSavingYear(int year);

// What the start does about daylight saving on a day: at most one thing.
enum class DaylightSavingStep {
    Nothing,
    RemindClocksForward, // the evening before the spring change
    RemindClocksBack,    // the evening before the autumn change
    StoreInEffect,       // March, on or after the spring change
    StoreNotInEffect,    // November, on or after the autumn change
};
DaylightSavingStep daylightSavingStep(const QDate& today);

// Month, day and year of a date as the start-up keeps them: "MM", "dd" and "yyyy".
struct TodayTexts {
    QString month;
    QString day;
    QString year;
};
TodayTexts todayTexts(const QDate& today);

// The greeting sound of the start-up tick in the Christmas season, or "" when there is no greeting:
// "merryxmas.wav" from December 19 to 25 on a later run, "home.wav" from December 18 to 25 on the
// first run.
QString christmasGreetingSound(int month, int day, bool firstRun);

} // namespace vrax
