#pragma once

#include <QString>

#include <functional>

namespace vrax {

class Clock;
class SettingsStore;
struct StartupValues;

// The holiday notice window's caption and text.
struct HolidayNotice {
    QString caption;
    QString text;
};

// The first calendar step of the start: today's month, day and year into values, DstInEffect from
// the stored setting, then the daylight-saving step of the day: the reminder the evening before a
// change (shown through showHoliday, which returns once the operator has read it) or the setting
// stored on and after the change.
void CheckCalendarNotices(SettingsStore& settings, const Clock& clock, StartupValues& values,
                          const std::function<void(const HolidayNotice&)>& showHoliday);

} // namespace vrax
